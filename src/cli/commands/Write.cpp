// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli write: a whole euro.cfg's bytes to FILE, the window's Save as
// administrator.
#include "cli/commands/Common.h"

#include "save/FileAccess.h"

namespace vantrel::cli {

namespace {

// Copies the bytes of SOURCE over FILE. run reads SOURCE first, then locks FILE and writes it
// through OutFile, with commit as the last step; tell repeats the outcome in the report file when
// one is named.
constexpr ArgumentSpec arguments[] = {
    {"FILE", "the euro.cfg to write"},
    {"SOURCE", "a whole euro.cfg, as the window saves it"},
};
constexpr OptionSpec options[] = {
    {"", "--report", "REPORT", "write the outcome to REPORT too: empty on success, else the message"},
};
constexpr std::string_view notes[] = {"Writes SOURCE's bytes to FILE through the same safe save, keeping no version:\n"
                                      "the window's Save as administrator runs it elevated, with the window's places\n"
                                      "in a private temporary SOURCE, and keeps the versions itself. An elevated\n"
                                      "program's standard error reaches no window: --report names a file for it."};

// The outcome to report, where one is named: the window that started this
// elevated reads it there.
void tell(const std::string &report, const std::string &outcome)
{
    if (report.empty()) {
        return;
    }
    // A report that cannot be written is passed over: the exit status and standard error still
    // carry the outcome, and throwing here would turn a finished write into a failure.
    try {
        OutFile out(report, Stamping::No);
        out.write(outcome);
        out.commit();
    } catch (const IoError &) {
    }
}

int run(const CommandLine &line, const std::string &file)
{
    const std::string source(line.argument(1, ""));
    const std::string report(line.value("--report", ""));
    try {
        std::string bytes;
        // Read before the lock is taken and FILE is opened, so a SOURCE that cannot be read leaves
        // FILE alone.
        OnFile(source, [&] { bytes = ReadWhole(source); });
        const SaveLock lock(file);
        LeftCopies copies;
        OnFile(file, [&] {
            OutFile out(file, Stamping::No, &copies);
            out.write(bytes);
            out.commit();
        });
        tell(report, {});
    } catch (const Failure &failure) {
        tell(report, failure.Message);
        // Thrown on, so the run still ends as a failure for its caller, whether or not a report
        // was asked for.
        throw;
    }
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec WriteCommand{
    "write", "Write a whole euro.cfg's bytes to FILE (Save as administrator).", arguments, options, notes, run};

} // namespace vantrel::cli
