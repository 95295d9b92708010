// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli help: the help of a command, or of the program.
#include "cli/commands/Common.h"

namespace vantrel::cli {

namespace {

constexpr ArgumentSpec arguments[] = {
    {"COMMAND", "show, export, import, set, history, diff, restore, mend, check or help", false}};
constexpr std::string_view notes[] = {"vantrel-cli help COMMAND prints what vantrel-cli COMMAND --help prints."};

// The help of the command named (by help COMMAND, or COMMAND --help), or of the program.
int run(const CommandLine &line, const std::string &)
{
    const bool ofHelp = !line.Help && line.Command && line.Command->Run == run;
    const std::string_view topic = ofHelp ? line.argument(0, "") : line.Command ? line.Command->Name : "";
    const CommandSpec *about = FindCommand(Program, topic);
    if (!topic.empty() && !about) {
        throw UsageError{"'" + std::string(topic) + "' is not a vantrel-cli command", {}, true};
    }
    Print(about ? CommandHelp(Program, *about) : ProgramHelp(Program));
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec HelpCommand{"help", "Print the help of a command, or of vantrel-cli.", arguments, {}, notes, run};

} // namespace vantrel::cli
