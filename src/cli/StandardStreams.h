// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// vantrel-cli's standard output and standard error. To a pipe or a file they get
// the program's UTF-8 bytes as they are; on a Windows console, whose code page is
// seldom UTF-8, the same text is shown in the console's own wide characters, so
// that "Atlético Madrid" reads right in cmd and PowerShell.

#include <string>
#include <string_view>

namespace vantrel {

enum class StandardStream { Output, Error };

// Why a write to a standard stream failed, in the words vantrel-cli shows after
// the stream's name: "Closed", "Broken pipe", "Disk full", "I/O error 1005".
struct StreamError {
    std::string Reason;
    bool ReaderGone = false; // a pipe whose reading end is closed
};

// Makes a broken pipe a failed write with its reason, rather than a silent end
// by a signal. Call once at start.
void PrepareStandardStreams();

// Writes text whole to stream, or throws StreamError with the system's reason.
// On a console a UTF-8 sequence split between two calls is kept and shown whole.
void WriteStandard(StandardStream stream, std::string_view text);

#ifndef _WIN32
// Writes text whole to the open file fd, or throws StreamError with the reason.
void WriteAll(int fd, std::string_view text);
#endif

// The failure that the system's error number sysError (errno on POSIX,
// GetLastError() on Windows) stands for in a write to standard output.
StreamError StreamFailure(int sysError);

} // namespace vantrel
