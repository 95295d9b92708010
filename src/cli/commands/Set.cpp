// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli set: one place changed and saved.
#include "cli/Table.h"
#include "cli/commands/Common.h"

#include "save/FileAccess.h"

namespace vantrel::cli {

namespace {

// Changes one place of a euro.cfg: run locks the file, loads it, has CheckPlace turn the four
// texts after FILE into an edit, applies that edit and saves. A text that CheckPlace refuses ends
// in a Failure before the save, so the file stays as it was.
constexpr ArgumentSpec arguments[] = {
    {"FILE", "the euro.cfg to change"},
    {"NATION", "a nation, such as Spain"},
    {"COMPETITION", "a competition, such as \"UEFA Cup\""},
    {"PLACE", "the place number, from 1"},
    {"TEXT", "the club (UTF-8); \"\" empties the place"},
};
constexpr OptionSpec options[] = {LfOption, AsGameReadsOption};
constexpr std::string_view notes[] = {"Put -- before the arguments when a text starts with a dash.\n\n", NamesHelp};

int run(const CommandLine &line, const std::string &file)
{
    NationTable table;
    const SaveLock lock(file);
    Load(file, LineEndsOf(line), table, true, line.has("--as-game-reads"));
    std::vector<PlaceEdit> edits;
    try {
        edits.push_back(CheckPlace(line.Arguments[1], line.Arguments[2], line.Arguments[3], line.Arguments[4], table));
    } catch (const TableError &e) {
        throw Failure{ExitStatus::UsageFailed, e.what()};
    }
    // Asked before ApplyEdits, while table still has the old text of the place. A warning does not
    // stop the save.
    if (const std::string warning = EditWarning(edits.front(), table); !warning.empty()) {
        Warn(warning);
    }
    ApplyEdits(table, edits);
    Save(file, table, Author::Set);
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec SetCommand{"set", "Change one place and save FILE.", arguments, options, notes, run};

} // namespace vantrel::cli
