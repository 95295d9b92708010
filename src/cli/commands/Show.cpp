// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli show: every place as a listing for people.
#include "cli/Table.h"
#include "cli/commands/Common.h"

namespace vantrel::cli {

namespace {

constexpr ArgumentSpec arguments[] = {{"FILE", "the euro.cfg to read"}};
constexpr OptionSpec options[] = {LfOption};
constexpr std::string_view notes[] = {"Control characters in a text show as \\xNN with the byte's value;\n"
                                      "export gives the exact texts."};

int run(const CommandLine &line, const std::string &file)
{
    // The whole file is read before a line is printed: a file that cannot be
    // read prints nothing.
    NationTable table;
    ReadReport report;
    OnFile(file, [&] { report = ReadPlaces(file, LineEndsOf(line), table); });
    Print(ShowTable(table));
    CheckLosses(file, report, false);
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec ShowCommand{
    "show", "List every place: nation, competition, place number, club.", arguments, options, notes, run};

} // namespace vantrel::cli
