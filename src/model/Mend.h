// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Nations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a text editor breaks in a euro.cfg, and the file mended: the bytes of a
// file are looked at as the player's editor saw them, and the places read back
// into the game's layout. Data only; each front end words it in its own way.

namespace vantrel {

// One way a text editor broke the file, in the order a mend undoes them.
enum class MendKind {
    LfLineEnds, // lines end in LF without CR: a LF is read as a line end too
    CrCrLf,     // lines end in CR CR LF (converted twice): read as one line end
    Utf8,       // saved as UTF-8, every character in Windows-1252: read as UTF-8
    LinesMoved, // a nation's heading on another line than the layout's (lines
                // inserted or deleted): each nation read from its own heading
};

struct MendFound {
    MendKind What;
    // The first line it was found on, counted from 1 as a text editor counts
    // lines, and on how many lines: for LfLineEnds and CrCrLf the lines that end
    // so, for Utf8 the lines that hold a character beyond ASCII (a byte order
    // mark counts), for LinesMoved the layout's line of the first heading found
    // elsewhere and how many headings were.
    uint64_t FirstLine = 0;
    uint64_t Lines = 0;

    bool operator==(const MendFound &) const = default;
};

// A nation whose heading stands on another line than the layout's.
struct NationMoved {
    int Nation = -1;
    uint64_t From = 0; // the layout's line of its heading
    uint64_t To = 0;   // the line of the file it was found on, as a text editor counts

    bool operator==(const NationMoved &) const = default;
};

// A nation whose places took more or fewer lines of the file than the layout
// gives them, so that one line was inserted or deleted among them: its places
// are read in order from the line after its heading, and may be off.
struct NationOff {
    int Nation = -1;
    // The lines its places took, less the layout's count: > 0 gained, < 0 lost.
    int Lines = 0;
    // Its slots whose club may belong to another of its places, in order.
    std::vector<int> Slots;
    // Lines of the file among its places that hold text no place holds now, as a
    // text editor counts them; the first few (LossesKept) of them.
    std::vector<uint64_t> Dropped;

    bool operator==(const NationOff &) const = default;
};

struct Mend {
    std::vector<MendFound> Found;   // what was found, in the order of MendKind, each once
    std::vector<NationMoved> Moved; // for LinesMoved, in layout order
    std::vector<NationOff> Off;     // for LinesMoved, in layout order
    NationTable Places;             // the places of the mended file, as game bytes
    // The mended file: exactly the game's layout (CR LF, Windows-1252) holding
    // Places, which ReadConfig reads with nothing a save would drop.
    std::string Bytes;
};

// What a text editor broke in bytes, a euro.cfg's whole content, and the mended
// file; nothing when the file needs no mend (the game reads it all), or when what
// it holds beyond the game's reading is none of MendKind's doing (a lone CR, a
// 0x1A before its end, a heading missing, changed, out of order or twice, text
// before the first heading, or text after the last place with every heading in
// its place).
std::optional<Mend> FindMend(std::string_view bytes);

} // namespace vantrel
