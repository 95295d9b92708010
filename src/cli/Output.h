// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What vantrel-cli tells: its output, its messages and warnings on standard error
// (all through StandardStreams, so that a Windows console shows them in its own
// characters) and the status it ends with.

#include <string>
#include <string_view>

namespace vantrel::cli {

// The exit status: as diff(1) for diff, as a linter for check, 1 for a file and 2
// for the command line for every other command.
enum class ExitStatus {
    Success = 0,
    FileFailed = 1,  // a file, a table or a standard stream could not be read or written
    UsageFailed = 2, // the command line, or a table, is wrong
    Differ = 1,      // diff: some places differ
    Trouble = 2,     // diff and check: a file or version could not be read, or the command line is wrong
    Found = 1,       // check: something found, as a linter says it
};

// A failure on its way to standard error and the exit status.
struct Failure {
    ExitStatus Status;
    std::string Message; // without the program's name: "euro.cfg: File not found."
};

// "vantrel-cli: message" on standard error; a message that cannot be written is
// lost, as there is nowhere left to tell of it.
void Say(std::string_view message);

// "vantrel-cli: warning: what": a word the user should see, that does not stop the command.
void Warn(std::string_view what);

// "vantrel-cli: FILE: out of memory" (or without FILE when it is empty), written
// without asking for memory, which has just run out.
void SayOutOfMemory(std::string_view file);

// Writes text to standard output, or throws Failure when it cannot. What only
// reads ends quietly when its reader has gone (a closed pipe, as after | head):
// the rest of its output is dropped, the command goes on and its status stands,
// as with git and ripgrep. A real write error (a full disk, an I/O error, a
// closed standard output) stays a failure.
void Print(std::string_view text);

} // namespace vantrel::cli
