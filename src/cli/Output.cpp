// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Output.h"

#include "save/StandardStreams.h"

#include <new>

namespace vantrel::cli {

namespace {

// Sends messages to standard error and results to standard output, both through WriteStandard.
// Print turns a failed write into a thrown Failure, unless the reader has gone: then outputGone is
// set and later calls return at once.
constexpr std::string_view program = "vantrel-cli: ";

// Whether the reader of standard output has gone: nothing more is written to it.
bool outputGone = false;

void toError(std::string_view text)
{
    // Swallows both errors, so that reporting a failure cannot raise another one.
    try {
        WriteStandard(StandardStream::Error, text);
    } catch (const StreamError &) {
    } catch (const std::bad_alloc &) {
    }
}

} // namespace

void Say(std::string_view message)
{
    std::string line(program);
    line += message;
    line += '\n';
    toError(line);
}

void Warn(std::string_view what)
{
    std::string message = "warning: ";
    message += what;
    Say(message);
}

void SayOutOfMemory(std::string_view file)
{
    // Written piece by piece, since joining the parts into one string could allocate.
    toError(program);
    if (!file.empty()) {
        toError(file);
        toError(": ");
    }
    toError("out of memory\n");
}

void Print(std::string_view text)
{
    if (outputGone) {
        return;
    }
    try {
        WriteStandard(StandardStream::Output, text);
    } catch (const StreamError &e) {
        if (e.ReaderGone) {
            outputGone = true;
            return;
        }
        throw Failure{ExitStatus::FileFailed, "standard output: " + e.Reason + "."};
    }
}

} // namespace vantrel::cli
