// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader as euro.cfg and checks the round trip: the
// table written from any input is the game's exact layout, reads back as the same
// table, and writes again as the same bytes.
#include "model/Config.h"
#include "model/Nations.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace vantrel;

namespace {

std::string folder()
{
    static const std::string dir = [] {
        // Memory-backed where possible: every save syncs its file to disk.
        std::string templ = access("/dev/shm", W_OK) == 0 ? "/dev/shm/vantrel-fuzz-XXXXXX" : "/tmp/vantrel-fuzz-XXXXXX";
        if (!mkdtemp(templ.data())) {
            std::abort();
        }
        return templ;
    }();
    return dir;
}

std::string slurp(const std::string &path)
{
    std::string bytes;
    FILE *f = std::fopen(path.c_str(), "rb");
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        bytes.append(buf, n);
    }
    std::fclose(f);
    return bytes;
}

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "round trip broken: %s\n", what);
        std::abort();
    }
}

// 107 lines, each ending CR LF: exact headers, empty separators, places without CR or 0x1A.
void checkLayout(const std::string &bytes)
{
    size_t pos = 0;
    int lines = 0;
    for (int i = 0; i < NationCount; ++i) {
        const auto line = [&](const char *expected) {
            const size_t end = bytes.find("\r\n", pos);
            check(end != std::string::npos, "a line without CR LF");
            const std::string text = bytes.substr(pos, end - pos);
            check(text.find('\r') == std::string::npos && text.find('\x1A') == std::string::npos,
                  "CR or 0x1A in a line");
            if (expected) {
                check(text == expected, "a header or separator differs");
            }
            pos = end + 2;
            ++lines;
        };
        if (i > 0) {
            line("");
        }
        line(NationLayout[i].Header);
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            line(nullptr);
        }
    }
    check(lines == 107 && pos == bytes.size(), "not exactly 107 lines");
}

// Whether written keeps every byte of in: in is where written starts, or written
// followed by empty lines; a 0x1A may end in where a line starts. With LF line
// ends read, a LF alone in in stands for CR LF.
bool keepsEverything(std::string in, LineEnds ends, const std::string &written)
{
    if (ends == LineEnds::Lf) {
        std::string crlf;
        for (size_t k = 0; k < in.size(); ++k) {
            if (in[k] == '\n' && (k == 0 || in[k - 1] != '\r')) {
                crlf += '\r';
            }
            crlf += in[k];
        }
        in = crlf;
    }
    if (in == "\x1A" || in.ends_with("\r\n\x1A")) {
        in.pop_back();
    }
    if (written.starts_with(in)) {
        return true;
    }
    if (!in.starts_with(written)) {
        return false;
    }
    for (size_t k = written.size(); k < in.size(); ++k) {
        if (in[k] != ((k - written.size()) % 2 ? '\n' : '\r')) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string in = folder() + "/in.cfg";
    const std::string out = folder() + "/out.cfg";
    FILE *f = std::fopen(in.c_str(), "wb");
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    int steps = 0;
    NationTable loaded;
    ReadConfig(in, loaded, [&] { ++steps; });
    check(steps == ConfigSteps, "read steps");
    for (int i = 0; i < NationCount; ++i) {
        for (int j = NationLayout[i].SlotCount(); j < FieldCount; ++j) {
            check(loaded[i].Slots[j].empty(), "a slot past the nation's places is filled");
        }
    }

    // With either line ends; unstamped, the game's line ends read the same places.
    for (const LineEnds ends : {LineEnds::Game, LineEnds::Lf}) {
        NationTable read;
        const ReadReport report = ReadConfig(
            in, read, [] {}, ends, Stamping::No);
        // LF line ends and no CR at all in the data, the bytes before any 0x1A.
        const std::string_view bytes(reinterpret_cast<const char *>(data), size);
        const std::string_view text = bytes.substr(0, bytes.find('\x1A'));
        check(report.LfWithoutCr
                  == (ends == LineEnds::Game && text.find('\n') != text.npos && text.find('\r') == text.npos),
              "the LF line ends found");
        // The losses reported are exactly what writing the table back drops.
        WriteConfig(
            out, read, [] {}, Stamping::No);
        check(report.Losses.empty()
                  == keepsEverything(std::string(reinterpret_cast<const char *>(data), size), ends, slurp(out)),
              "the losses reported are not what a write-back drops");
        check(report.Losses.size() <= LossesKept && (report.Losses.empty() || report.Losses.front().Line >= 1),
              "the losses' shape");
        for (int i = 0; ends == LineEnds::Game && i < NationCount; ++i) {
            check(read[i].Slots == loaded[i].Slots, "the places read unstamped differ from the stamped read");
        }
    }

    steps = 0;
    WriteConfig(out, loaded, [&] { ++steps; });
    check(steps == ConfigSteps, "write steps");
    const std::string first = slurp(out);
    checkLayout(first);

    NationTable reread;
    ReadConfig(out, reread, [] {});
    for (int i = 0; i < NationCount; ++i) {
        check(reread[i].Slots == loaded[i].Slots, "the table read back differs");
    }
    WriteConfig(out, reread, [] {});
    check(slurp(out) == first, "the second write differs");
    return 0;
}
