// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli mend: a euro.cfg that a text editor broke, written back as the game
// reads it whole.
#include "cli/commands/Common.h"
#include "cli/commands/Mending.h"

#include "save/FileAccess.h"

#include <optional>

namespace vantrel::cli {

namespace {

// Repairs a broken euro.cfg from one reading of its bytes: FindMend works out the mended places,
// the Mending functions put the findings, warnings and changed places into words, and Save writes
// the places unless --dry-run is given. When there is no mend, the run succeeds if the game's own
// reading loses nothing and fails otherwise, writing nothing in both cases.
constexpr ArgumentSpec arguments[] = {{"FILE", "the euro.cfg to mend"}};
constexpr OptionSpec options[] = {{"", "--dry-run", "", "say what a mend would change, and write nothing"}};
constexpr std::string_view notes[] = {
    "Mends what a text editor's save breaks: LF line ends (the CRs lost), CR CR LF\n"
    "(converted twice), a save as UTF-8 (\"Br\u00c3\u00b8ndby\" for \"Br\u00f8ndby\"), and lines inserted\n"
    "or deleted, where each nation is read from the line after its own heading; a\n"
    "nation that lost or gained a line of its own is named with a warning, as its\n"
    "places may be off. What it found goes to standard error, and each place it\n"
    "changes to standard output as diff prints it:\n"
    "  Denmark / Champions League / place 1: Br\u00c3\u00b8ndby IF \u2192 Br\u00f8ndby IF\n"
    "The mended file is written in the game's layout, CR LF and Windows-1252, with\n"
    "the same safe save and history as set. A file the game reads whole needs no\n"
    "mend; one that holds more than it reads for another reason is left as it is\n"
    "(exit 2)."};

int run(const CommandLine &line, const std::string &file)
{
    const bool dryRun = line.has("--dry-run");
    // Optional so that a dry run, which writes nothing, takes no lock, while a real run holds it
    // past the inner block until run returns.
    std::optional<SaveLock> lock;
    if (!dryRun) {
        lock.emplace(file); // from the read to the save: no other Vantrel's edit lost
    }
    const std::string bytes = ReadContent(file);
    const std::optional<Mend> mend = FindMend(bytes);
    if (!mend) {
        NationTable table;
        ReadReport report;
        // The file is read again the way the game reads it, to tell a whole file from one that
        // loses text for a reason no mend covers.
        OnFile(file, [&] { report = ReadPlaces(file, LineEnds::Game, table); });
        if (report.Losses.empty()) {
            Say(file + ": nothing to mend; the game reads all of it");
            return int(ExitStatus::Success);
        }
        throw Failure{ExitStatus::UsageFailed,
                      file + ": " + LossesText(report)
                          + ": not what a text editor's line ends, UTF-8 or lines inserted or deleted leave; "
                            "nothing written"};
    }
    for (const std::string &finding : MendFindings(*mend)) {
        Say(file + ": " + finding);
    }
    for (const std::string &warning : MendWarnings(*mend)) {
        Warn(file + ": " + warning);
    }
    std::string changes;
    // Compared with the same bytes the mend was found in, so the changes shown match the places
    // saved below. They are printed before the save, so a dry run and a real run give the same
    // listing.
    for (const PlaceChange &change : MendChanges(bytes, *mend)) {
        changes += ChangeLine(change) + "\n";
    }
    Print(changes);
    if (dryRun) {
        Say(file + ": --dry-run: nothing written");
        return int(ExitStatus::Success);
    }
    Save(file, mend->Places, Author::Set);
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec MendCommand{
    "mend", "Mend what a text editor broke in FILE: line ends, UTF-8, lines moved.", arguments, options, notes, run};

} // namespace vantrel::cli
