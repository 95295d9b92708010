// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli check: what a player would want to know of a euro.cfg before the
// game reads it, as a linter says it.
#include "cli/commands/Common.h"
#include "cli/commands/Mending.h"

#include "model/GameText.h"
#include "model/PlaceNames.h"
#include "model/PlaceSearch.h"

#include <optional>

namespace vantrel::cli {

namespace {

constexpr ArgumentSpec arguments[] = {{"FILE", "the euro.cfg to check"}};
constexpr std::string_view notes[] = {
    "One line for each thing found, in this order: a club with spaces before or\n"
    "after its name, every two places that hold the same club (trimmed, in any\n"
    "case), and what vantrel-cli mend would change (or what a save would drop that\n"
    "no mend explains). Places are as the mend would read them when FILE needs one.\n"
    "  euro.cfg: England / UEFA Cup / place 2: Chelsea is also England / Cup Winners Cup / place 1\n"
    "Exit status as a linter's: 0 when it finds nothing, 1 when it finds something,\n"
    "2 when FILE cannot be read or the command line is wrong."};

// The space and the no-break space (0xA0 in Windows-1252) that spreadsheets keep.
bool isSpace(char c)
{
    // Club names are tested as the bytes the table holds, not as UTF-8, so a no-break space is one
    // byte here. Both sides are char, so the comparison holds whether char is signed or not.
    return c == ' ' || c == '\xA0';
}

std::string trimmed(std::string_view bytes)
{
    // Emptiness is tested before front() and back(), so a name made of spaces alone ends as an
    // empty string.
    while (!bytes.empty() && isSpace(bytes.front())) {
        bytes.remove_prefix(1);
    }
    while (!bytes.empty() && isSpace(bytes.back())) {
        bytes.remove_suffix(1);
    }
    return std::string(bytes);
}

std::string findings(const std::string &file, const std::string &bytes)
{
    // When a mend is found, the places come from it and report stays empty; otherwise the file is
    // read as the game reads it and report tells what a save would drop. So the mend lines and the
    // loss line below never appear together.
    const std::optional<Mend> mend = FindMend(bytes);
    NationTable table;
    ReadReport report;
    if (mend) {
        table = mend->Places;
    } else {
        OnFile(file, [&] { report = ReadPlaces(file, LineEnds::Game, table); });
    }
    std::string text;
    // Findings are gathered rather than printed one by one, because run takes its exit status from
    // whether this text is empty.
    const auto say = [&](const std::string &what) { text += file + ": " + what + "\n"; };
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            const std::string &club = table[i].Slots[j];
            if (!club.empty() && (isSpace(club.front()) || isSpace(club.back()))) {
                say(PlaceName(i, j) + ": \"" + ShownPlaceText(club) + "\" has spaces before or after the club's name");
            }
        }
    }
    // The table still holds the names untrimmed, so the name is trimmed here for the message. The
    // line is filed under the Second place and points back to the First.
    for (const SamePlaces &same : FindSameClubs(table)) {
        say(PlaceName(same.Second.Nation, same.Second.Slot) + ": "
            + ShownPlaceText(trimmed(table[same.Second.Nation].Slots[same.Second.Slot])) + " is also "
            + PlaceName(same.First.Nation, same.First.Slot));
    }
    if (mend) {
        for (const std::string &finding : MendFindings(*mend)) {
            say("mend: " + finding);
        }
        for (const std::string &warning : MendWarnings(*mend)) {
            say("mend: " + warning);
        }
        for (const PlaceChange &change : MendChanges(bytes, *mend)) {
            say("mend: " + ChangeLine(change));
        }
    } else if (!report.Losses.empty()) {
        say("a save would drop what the game does not read of it, which no mend explains: " + LossesText(report));
    }
    return text;
}

int run(const CommandLine &, const std::string &file)
{
    std::string text;
    try {
        // UsageError is not caught here and reaches main as it is. A Failure is thrown again as
        // Trouble because FileFailed exits with 1, which for this command means that something was
        // found.
        text = findings(file, ReadContent(file));
        Print(text);
    } catch (const Failure &failure) {
        throw Failure{ExitStatus::Trouble, failure.Message};
    }
    return int(text.empty() ? ExitStatus::Success : ExitStatus::Found);
}

} // namespace

const CommandSpec CheckCommand{
    "check", "List a club held twice, spaces around a club, what a mend would change.", arguments, {}, notes, run};

} // namespace vantrel::cli
