// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/InPlaceWrite.h"

#include "save/IoError.h"

namespace vantrel {

namespace {

int readAll(InPlaceFile &file, std::string &out)
{
    out.clear();
    char buf[64 * 1024];
    for (;;) {
        size_t got = 0;
        if (const int error = file.readAt(out.size(), buf, sizeof buf, got)) {
            return error;
        }
        if (got == 0) {
            return 0;
        }
        out.append(buf, got);
    }
}

int writeAll(InPlaceFile &file, const std::string &bytes)
{
    for (size_t done = 0; done < bytes.size();) {
        size_t put = 0;
        if (const int error = file.writeAt(done, bytes.data() + done, bytes.size() - done, put)) {
            return error;
        }
        done += put;
    }
    return 0;
}

// Writes bytes as the file's whole content; 0 or the first error.
int writeWhole(InPlaceFile &file, const std::string &bytes)
{
    int error = writeAll(file, bytes);
    if (error == 0) {
        error = file.truncate(bytes.size());
    }
    if (error == 0) {
        error = file.sync();
    }
    return error;
}

} // namespace

InPlaceResult WriteInPlace(InPlaceFile &file, const std::string &content, OldBytes old)
{
    InPlaceResult result;
    std::string before;
    uint64_t oldSize = 0;
    if (old == OldBytes::Keep) {
        result.Error = readAll(file, before);
        oldSize = before.size();
    } else if (old == OldBytes::Unreadable) {
        // Its bytes cannot be kept, but a full disk still shows before any changes.
        result.Error = file.size(oldSize);
    }
    if (result.Error != 0) {
        return result;
    }
    if (content.size() > oldSize) {
        if ((result.Error = file.reserve(oldSize, content.size())) != 0) {
            file.truncate(oldSize); // what the reservation made longer
            return result;
        }
    }
    if ((result.Error = writeWhole(file, content)) == 0) {
        return result;
    }
    if (old == OldBytes::None) {
        return result;
    }
    if (old == OldBytes::Keep && writeWhole(file, before) == 0) {
        return result; // as it was: the first error is what went wrong
    }
    result.Damaged = true;
    if (old == OldBytes::Keep) {
        result.Copy = file.keepCopy(before);
    }
    return result;
}

} // namespace vantrel
