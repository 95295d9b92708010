// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli show: every place as a listing for people.
#include "cli/Table.h"
#include "cli/commands/Common.h"

#include "model/PlaceSearch.h"

#include <vector>

namespace vantrel::cli {

namespace {

constexpr ArgumentSpec arguments[] = {{"FILE", "the euro.cfg to read"}};
constexpr OptionSpec options[] = {
    {"", "--find", "TEXT", "only the places whose club holds TEXT, in any case, accents or not"},
    LfOption,
};
constexpr std::string_view notes[] = {"Control characters in a text show as \\xNN with the byte's value;\n"
                                      "export gives the exact texts. --find atletico lists Atl\u00e9tico Madrid."};

// The lines of listing (one a place, in file order) of the places found.
std::string foundLines(std::string_view listing, const std::vector<PlaceRef> &found)
{
    std::vector<bool> wanted(PlaceCount, false);
    for (const PlaceRef &place : found) {
        int index = place.Slot;
        for (int i = 0; i < place.Nation; ++i) {
            index += NationLayout[i].SlotCount();
        }
        wanted[size_t(index)] = true;
    }
    std::string lines;
    for (size_t k = 0; !listing.empty(); ++k) {
        const size_t end = listing.find('\n') + 1;
        if (wanted[k]) {
            lines += listing.substr(0, end);
        }
        listing.remove_prefix(end);
    }
    return lines;
}

int run(const CommandLine &line, const std::string &file)
{
    // The whole file is read before a line is printed: a file that cannot be
    // read prints nothing.
    NationTable table;
    ReadReport report;
    OnFile(file, [&] { report = ReadPlaces(file, LineEndsOf(line), table); });
    if (line.has("--find")) {
        const std::string_view what = line.value("--find", "");
        const std::vector<PlaceRef> found = FindPlaces(table, what);
        Print(foundLines(ShowTable(table), found));
        if (found.empty()) {
            Say(file + ": no club holds \"" + std::string(what) + "\"");
        }
    } else {
        Print(ShowTable(table));
    }
    CheckLosses(file, report, false);
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec ShowCommand{
    "show", "List every place: nation, competition, place number, club.", arguments, options, notes, run};

} // namespace vantrel::cli
