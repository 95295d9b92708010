// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a console program (vantrel-cli) asks of the system besides the save, each
// system's side in its Console.cpp.
//
// Standard output and standard error: to a pipe or a file they get the program's
// UTF-8 bytes as they are; on a Windows console, whose code page is seldom UTF-8,
// the same text is shown in the console's own wide characters, so that "Atlético
// Madrid" reads right in cmd and PowerShell.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

enum class StandardStream { Output, Error };

// Why a write to a standard stream failed, in the words vantrel-cli shows after
// the stream's name: "Closed", "Broken pipe", "Disk full", "I/O error 1005".
struct StreamError {
    std::string Reason;
    bool ReaderGone = false; // a pipe whose reading end is closed
};

// Makes a broken pipe a failed write with its reason, rather than a silent end
// by a signal, and on Windows the streams binary, so that tables go in and out
// byte for byte. Call once at start.
void PrepareStandardStreams();

// Writes text whole to stream, or throws StreamError with the system's reason.
// On a console a UTF-8 sequence split between two calls is kept and shown whole.
void WriteStandard(StandardStream stream, std::string_view text);

#ifdef _WIN32
// The program's arguments in UTF-8, read from the wide command line: Windows
// hands main its arguments in the system's ANSI code page, where a club or a
// folder named in another script is lost.
std::vector<std::string> Utf8Arguments();
#else
// Whether path names a pipe, such as /dev/stdout when standard output is one.
bool IsPipe(const std::string &path);

// Writes text whole into the pipe called path as the shell's > would: a pipe
// holds no file to replace, and its reader takes the text as it comes. Throws
// IoError when it cannot be opened, StreamError when a write fails.
void WriteIntoPipe(const std::string &path, std::string_view text);
#endif

// Who a file is, as the system knows it whatever the path that names it (a link,
// a hard link, another letter case): its device and inode, or on Windows its
// volume and file index.
struct FileId {
    uint64_t Device = 0;
    uint64_t Index = 0;
    bool operator==(const FileId &) const = default;
};

// The identity of the file at path (UTF-8); nothing when it cannot be opened.
std::optional<FileId> FileIdentity(const std::string &path);

// The failure that the system's error number sysError (errno on POSIX,
// GetLastError() on Windows) stands for in a write to standard output.
StreamError StreamFailure(int sysError);

} // namespace vantrel
