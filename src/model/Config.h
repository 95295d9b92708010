// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Nations.h"
#include "save/FileAccess.h"
#include "save/IoError.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// euro.cfg: for each nation in layout order its header line, then one line per
// place; an empty line between nations; every line ends with CR LF.

// Called once per progress step: one as an operation starts, one per place, one
// as it ends.
using StepSink = std::function<void()>;
constexpr int ConfigSteps = 1 + PlaceCount + 1;

// Where lines end. Game: as the game reads them, a CR ends a line (with one LF
// right after it) and a lone LF is text. Lf: a lone LF ends a line too, for a
// file whose CRs were lost on the way (git, a Linux editor, a download).
enum class LineEnds { Game, Lf };

// What writing the table read back would drop of the file. Adding what the
// game's layout needs drops nothing: the last line end, the lines of a short file,
// the exact header and empty line where a short file ends part way through one;
// nor does leaving out empty lines after the last, or a 0x1A that ends the file
// at the start of a line.
enum class Loss {
    LfLineEnds, // LF line ends and no CR at all: the game reads no places
    CrCrLf,     // a line ends in CR CR LF (a CR LF file converted once more)
    CrLineEnd,  // a line ends in a CR with no LF after it
    LfLineEnd,  // a line ends in a LF with no CR before it, among CR LF ones
    EndOfData,  // a 0x1A byte inside a line, or with data after it
    Header,     // a nation's header line differs from its header
    Separator,  // the line between two nations is not empty
    AfterLast,  // text after the last line of the layout
    NotConfig,  // no nation's header where the layout has it: not a euro.cfg
};

struct LossFound {
    Loss What;
    uint64_t Line = 0; // from 1, as a text editor counts lines
    int Nation = -1;   // the place the game reads that line into, if any
    int Slot = -1;

    bool operator==(const LossFound &) const = default;
};

// What a load found besides the places.
struct ReadReport {
    // With Stamping::Yes, the stamp of exactly the bytes read (the whole file,
    // read once): the content a later save compares with. Otherwise !Exists.
    FileStamp Stamp;
    // The data has LF line ends and no CR at all, so the game reads no places
    // from it; set only when reading with the game's line ends.
    bool LfWithoutCr = false;
    // The first few things a write-back would drop, in file order; empty when
    // it drops nothing. A file that is missing or empty holds nothing to drop.
    std::vector<LossFound> Losses;
    bool MoreLosses = false; // more than Losses holds
};
constexpr size_t LossesKept = 3;

// Reads the file at path into table, place by place by line position: the one
// reader of every front end. The table is handed over only once the whole file
// has been read; on failure an IoError leaves table exactly as it was.
ReadReport ReadConfig(const std::string &path, NationTable &table, const StepSink &steps,
                      LineEnds ends = LineEnds::Game, Stamping stamping = Stamping::Yes);

// The same over bytes already in memory (a kept version, a draft): the same
// reader, the same report, the stamp that of bytes.
ReadReport ReadConfigBytes(std::string_view bytes, NationTable &table, const StepSink &steps,
                           LineEnds ends = LineEnds::Game);

// Writes table to the file at path, keeping everything the file had (owner,
// mode, ACL, attributes, other names). On failure the file is left as it was, or,
// should even putting its old bytes back fail, the IoError (FileDamaged) says so
// and where a copy of them is.
// Where a rename keeps all that, the new content replaces the old at once, once
// it is on disk; otherwise the file is written over in place, which a crash part
// way can leave mixed. With Stamping::Yes, returns the stamp of exactly the bytes
// it wrote, so that a change another program makes right after is not taken for
// this save's. copies: see LeftCopies.
FileStamp WriteConfig(const std::string &path, const NationTable &table, const StepSink &steps,
                      Stamping stamping = Stamping::Yes, LeftCopies *copies = nullptr);

// The bytes of euro.cfg that hold table, exactly as a save writes them.
std::string ConfigBytes(const NationTable &table);

// Writes bytes, a whole euro.cfg as it is to stand, to the file at path through
// the same safe save, with the steps of a save of the table; the stamp of bytes.
FileStamp WriteConfigBytes(const std::string &path, std::string_view bytes, const StepSink &steps,
                           LeftCopies *copies = nullptr);

// The same on Nations, for the window.
ReadReport ReadConfig(const std::string &path, const StepSink &steps, LineEnds ends = LineEnds::Game);
FileStamp WriteConfig(const std::string &path, const StepSink &steps);

} // namespace vantrel
