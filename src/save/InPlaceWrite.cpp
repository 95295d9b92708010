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

// changed tells whether any byte of the file has been written over, or its
// length set, so far.
int writeAll(InPlaceFile &file, const std::string &bytes, bool &changed)
{
    for (size_t done = 0; done < bytes.size();) {
        size_t put = 0;
        const int error = file.writeAt(done, bytes.data() + done, bytes.size() - done, put);
        changed = changed || put > 0;
        if (error != 0) {
            return error;
        }
        done += put;
    }
    return 0;
}

// Writes bytes as the file's whole content; 0 or the first error. Once every byte
// is written, a file of their length already (the reservation made it so, or the
// old bytes were as long) holds them whole: a cut that fails there changes
// nothing, and the sync decides.
int writeWhole(InPlaceFile &file, const std::string &bytes, bool &changed)
{
    int error = writeAll(file, bytes, changed);
    if (error == 0) {
        error = file.truncate(bytes.size());
        changed = changed || error == 0;
        uint64_t now = 0;
        if (error != 0 && file.size(now) == 0 && now == bytes.size()) {
            error = 0;
        }
    }
    if (error == 0) {
        error = file.sync();
    }
    return error;
}

// Sets the file back to its old length, where a reservation made it longer:
// whether the file now holds just its old bytes.
bool cutBack(InPlaceFile &file, uint64_t oldSize)
{
    uint64_t now = 0;
    if (file.size(now) == 0 && now == oldSize) {
        return true;
    }
    return file.truncate(oldSize) == 0 && file.size(now) == 0 && now == oldSize;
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
    bool changed = false;
    if (content.size() > oldSize) {
        result.Error = file.reserve(oldSize, content.size());
    }
    if (result.Error == 0 && (result.Error = writeWhole(file, content, changed)) == 0) {
        return result;
    }
    if (old == OldBytes::None) {
        return result;
    }
    // Nothing of the old bytes written over yet: what the reservation added is
    // all there is to undo, and the file is as it was.
    if (!changed && cutBack(file, oldSize)) {
        return result;
    }
    bool restored = false;
    if (old == OldBytes::Keep && writeWhole(file, before, restored) == 0) {
        return result; // as it was: the first error is what went wrong
    }
    result.Damaged = true;
    if (old == OldBytes::Keep) {
        result.Copy = file.keepCopy(before);
    }
    return result;
}

} // namespace vantrel
