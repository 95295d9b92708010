// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli: shows, exports, imports and sets the places of one euro.cfg. This
// file parses the command line, hands it to its command (commands/, one file
// each) and turns what fails into a message and an exit status (Output.h).
#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "cli/commands/Common.h"

#include "Version.h"
#include "save/IoError.h"
#include "save/NameCase.h"
#include "save/StandardStreams.h"

#include <new>
#include <span>
#include <string>
#include <vector>

using namespace vantrel;
using namespace vantrel::cli;

namespace vantrel::cli {

namespace {

constexpr const CommandSpec *commands[] = {&ShowCommand,    &ExportCommand, &ImportCommand,  &SetCommand,
                                           &HistoryCommand, &DiffCommand,   &RestoreCommand, &MendCommand,
                                           &CheckCommand,   &HelpCommand};

constexpr std::string_view programNotes[] = {
    NamesHelp, "\n\nExit status: 0 on success, 1 when a file cannot be read or written, 2 for a\n"
               "usage error or an invalid table; for diff and check, 0 when they find nothing,\n"
               "1 when they find something, 2 for trouble. vantrel-cli help COMMAND tells more\n"
               "of a command."};

} // namespace

const ProgramSpec Program{"vantrel-cli",
                          "Shows and changes the European club places in a football-management game's euro.cfg.",
                          commands, programNotes};

} // namespace vantrel::cli

namespace {

// The euro.cfg a command line names, found as Windows and Wine find it: euro.cfg
// names an EURO.CFG when no euro.cfg is there.
std::string fileOf(const CommandLine &line)
{
    std::string file(line.argument(0, ""));
    if (file == "-") {
        throw UsageError{"FILE names a euro.cfg on disk, not standard input or output; ./- names a file called -",
                         line.Command->Name};
    }
    if (file.empty()) {
        // No file has no name: not found, as the system says on Linux, on every system.
        throw Failure{ExitStatus::FileFailed, ShownName(file) + ": " + IoErrorMessage(FileNotFound) + "."};
    }
    return PathInAnyCase(file);
}

} // namespace

int main(int argc, char **argv)
{
    PrepareStandardStreams();
#ifdef _WIN32
    std::vector<std::string> utf8 = Utf8Arguments();
    std::vector<char *> utf8Argv;
    for (std::string &arg : utf8) {
        utf8Argv.push_back(arg.data());
    }
    utf8Argv.push_back(nullptr);
    if (!utf8.empty()) {
        argc = int(utf8.size());
        argv = utf8Argv.data();
    }
#endif
    std::string file; // the euro.cfg named, for a message when memory runs out
    try {
        const CommandLine line = ParseCommandLine(Program, std::span<char *const>(argv + 1, argc > 1 ? argc - 1 : 0));
        if (line.Version) {
            Print("Vantrel " VANTREL_VERSION "\n");
            return int(ExitStatus::Success);
        }
        if (line.Help || line.Command == &HelpCommand) {
            return HelpCommand.Run(line, file);
        }
        file = fileOf(line);
        return line.Command->Run(line, file);
    } catch (const UsageError &e) {
        // What went wrong on the command line, and where its help tells more.
        std::string see = e.OptionHelp ? "--help" : "help";
        if (!e.Command.empty()) {
            see += ' ';
            see += e.Command;
        }
        Say(e.Message + " (see vantrel-cli " + see + ")");
        return int(ExitStatus::UsageFailed);
    } catch (const Failure &failure) {
        Say(failure.Message);
        return int(failure.Status);
    } catch (const std::bad_alloc &) {
        // Nothing is written before the whole table is in memory: the file is as it was.
        SayOutOfMemory(file);
        return int(ExitStatus::FileFailed);
    }
}
