// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to FindMend as euro.cfg: a mend found is the game's exact
// layout holding its places, read back with nothing a save would drop and nothing
// left to mend; a mend of LF line ends alone reads what the LF reader reads.
#include "model/Config.h"
#include "model/Mend.h"
#include "model/Nations.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace vantrel;

namespace {

std::string folder()
{
    static const std::string dir = [] {
        std::string templ = access("/dev/shm", W_OK) == 0 ? "/dev/shm/vantrel-fuzz-XXXXXX" : "/tmp/vantrel-fuzz-XXXXXX";
        if (!mkdtemp(templ.data())) {
            std::abort();
        }
        return templ;
    }();
    return dir;
}

void put(const std::string &path, std::string_view bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "mend broken: %s\n", what);
        std::abort();
    }
}

bool same(const NationTable &a, const NationTable &b)
{
    for (int i = 0; i < NationCount; ++i) {
        if (a[i].Slots != b[i].Slots) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<Mend> mend = FindMend(bytes);
    if (!mend) {
        return 0;
    }
    check(!mend->Found.empty(), "a mend that found nothing");
    check(mend->Moved.empty() == (mend->Found.back().What != MendKind::LinesMoved), "headings moved unnamed");
    check(mend->Off.empty() || !mend->Moved.empty(), "places off with every heading in place");
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < FieldCount; ++j) {
            const std::string &place = mend->Places[i].Slots[j];
            check(j < NationLayout[i].SlotCount() || place.empty(), "a slot past the nation's places is filled");
            check(place.find('\r') == std::string::npos && place.find('\x1A') == std::string::npos,
                  "a CR or 0x1A in a place");
        }
    }

    const std::string path = folder() + "/mended.cfg";
    put(path, mend->Bytes);
    NationTable read;
    const ReadReport report = ReadConfig(
        path, read, [] {}, LineEnds::Game, Stamping::No);
    check(report.Losses.empty() && !report.LfWithoutCr, "the mended file drops something");
    check(same(read, mend->Places), "the mended file holds other places");
    // Nothing left to mend; but lines dropped from a file that was not UTF-8 may
    // have been all that kept it from looking like a save as UTF-8.
    const bool dropped = std::ranges::any_of(mend->Off, [](const NationOff &off) { return !off.Dropped.empty(); });
    const bool utf8 = std::ranges::any_of(mend->Found, [](const MendFound &f) { return f.What == MendKind::Utf8; });
    const std::optional<Mend> again = FindMend(mend->Bytes);
    check(!again || (dropped && !utf8 && again->Found.size() == 1 && again->Found.front().What == MendKind::Utf8),
          "the mended file needs a mend");

    if (mend->Found.size() == 1 && mend->Found.front().What == MendKind::LfLineEnds) {
        put(path, bytes);
        NationTable lf;
        ReadConfig(
            path, lf, [] {}, LineEnds::Lf, Stamping::No);
        check(same(lf, mend->Places), "the LF mend reads other places than the LF reader");
    }
    return 0;
}
