// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Nations.h"
#include "save/FileAccess.h"
#include "save/IoError.h"

#include <functional>
#include <string>
#include <string_view>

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

// What a load found besides the places.
struct ReadReport {
    // With Stamping::Yes, the stamp of exactly the bytes read (the whole file,
    // read once): the content a later save compares with. Otherwise !Exists.
    FileStamp Stamp;
    // The data has LF line ends and no CR at all, so the game reads no places
    // from it; set only when reading with the game's line ends.
    bool LfWithoutCr = false;
};

// Reads the file at path into table, place by place by line position. On failure
// an IoError leaves table exactly as it was.
ReadReport ReadConfig(const std::string &path, NationTable &table, const StepSink &steps,
                      LineEnds ends = LineEnds::Game, Stamping stamping = Stamping::Yes);

// The places of a file as they are read, for a reader that passes them on rather
// than keep them: for each place in file order, piece() gets its bytes in one or
// more pieces (none for an empty place), then end(). A piece lives only for the
// call. An IoError may come after some places have gone out.
class PlaceSink
{
public:
    virtual void piece(int nation, int slot, std::string_view bytes) = 0;
    virtual void end(int nation, int slot) = 0;

protected:
    ~PlaceSink() = default;
};

// Reads the file at path as ReadConfig does, holding no more of it than one buffer.
ReadReport ScanConfig(const std::string &path, PlaceSink &places, LineEnds ends = LineEnds::Game,
                      Stamping stamping = Stamping::No);

// Writes table to the file at path, keeping everything the file had (owner,
// mode, ACL, attributes, other names). On failure the file is left as it was, or,
// should even putting its old bytes back fail, the IoError (FileDamaged) says so
// and where a copy of them is.
// Where a rename keeps all that, the new content replaces the old at once, once
// it is on disk; otherwise the file is written over in place, which a crash part
// way can leave mixed. With Stamping::Yes, returns the stamp of exactly the bytes
// it wrote, so that a change another program makes right after is not taken for
// this save's.
FileStamp WriteConfig(const std::string &path, const NationTable &table, const StepSink &steps,
                      Stamping stamping = Stamping::Yes);

// The same on Nations, for the window.
ReadReport ReadConfig(const std::string &path, const StepSink &steps, LineEnds ends = LineEnds::Game);
FileStamp WriteConfig(const std::string &path, const StepSink &steps);

} // namespace vantrel
