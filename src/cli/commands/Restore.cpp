// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli restore: a kept version written back as a new one.
#include "cli/commands/Common.h"

#include "save/FileAccess.h"

namespace vantrel::cli {

namespace {

constexpr ArgumentSpec arguments[] = {
    {"FILE", "the euro.cfg to write"},
    {"N", "the number of the version to write back, as history lists it"},
};
constexpr std::string_view notes[] = {"Writes version N back byte for byte through the same safe save, keeping what\n"
                                      "FILE holds first as a version of its own; the result is a new version."};

int run(const CommandLine &line, const std::string &file)
{
    const std::string_view number = line.argument(1, "");
    if (!IsVersionNumber(number)) {
        throw UsageError{"N: " + std::string(number) + " is not a version number", line.Command->Name};
    }
    const SaveLock lock(file); // what is on disk is kept first, and no other Vantrel writes meanwhile
    std::string bytes;
    try {
        const FileHistory history = HistoryOf(file);
        bytes = history.content(FindVersion(KeptVersions(history, file), file, number));
    } catch (const HistoryError &e) {
        throw Failure{ExitStatus::FileFailed, file + ": " + e.what() + "."};
    }
    SaveWithHistory(file, bytes, Author::Restore, [&] {
        OutFile out(file, Stamping::No);
        out.write(bytes);
        out.commit();
    });
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec RestoreCommand{"restore", "Write a kept version of FILE back.", arguments, {}, notes, run};

} // namespace vantrel::cli
