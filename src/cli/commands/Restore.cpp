// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli restore: a kept version written back as a new one.
#include "cli/commands/Common.h"

namespace vantrel::cli {

namespace {

constexpr ArgumentSpec arguments[] = {
    {"FILE", "the euro.cfg to write"},
    {"N", "the number of the version to write back, as history lists it"},
};
constexpr OptionSpec options[] = {LfOption, AsGameReadsOption};
constexpr std::string_view notes[] = {"Writes version N back byte for byte through the same safe save, keeping what\n"
                                      "FILE holds first as a version of its own; the result is a new version. A FILE\n"
                                      "that holds what the game does not read is refused, as set refuses it."};

int run(const CommandLine &line, const std::string &file)
{
    const std::string_view number = line.argument(1, "");
    if (!IsVersionNumber(number)) {
        throw UsageError{"N: " + std::string(number) + " is not a version number", line.Command->Name};
    }
    // FILE is checked as set checks it, and no other Vantrel writes meanwhile.
    EditSession session;
    Answers answers(file, true, line.has("--as-game-reads"));
    NationTable table;
    OpenToChange(session, answers, file, LineEndsOf(line), table);
    std::string bytes;
    try {
        const FileHistory history = HistoryOf(file);
        bytes = history.content(FindVersion(KeptVersions(history, file), file, number));
    } catch (const HistoryError &e) {
        throw Failure{ExitStatus::FileFailed, file + ": " + e.what() + "."};
    }
    SaveChange(session, answers, bytes, Author::Restore);
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec RestoreCommand{"restore", "Write a kept version of FILE back.", arguments, options, notes, run};

} // namespace vantrel::cli
