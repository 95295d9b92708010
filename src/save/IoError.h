// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

namespace vantrel {

// Codes of the failures that have a message of their own.
enum IoCode {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    ReadBeyondEnd = 100,
    DiskFull = 101,
    NoFileName = 105, // a save before any file was chosen
    InvalidNumericInput = 106,
    FileDamaged = 107, // a write in place failed and could not be undone
};

// Any other system error shows as "I/O error N" with N = OtherErrorBase + the
// system's own number, above every code that has a message, so that (say) EIO,
// which is 5 on Linux, never reads "File access denied".
constexpr int OtherErrorBase = 1000;

struct IoCodeMessage {
    int Code;
    const char *Message;
};

constexpr IoCodeMessage IoMessages[] = {
    {FileNotFound, "File not found"},
    {PathNotFound, "Invalid filename"},
    {TooManyOpenFiles, "Too many open files"},
    {AccessDenied, "File access denied"},
    {ReadBeyondEnd, "Read beyond end of file"},
    {DiskFull, "Disk full"},
    {InvalidNumericInput, "Invalid numeric input"},
    {FileDamaged, "The file may be damaged"},
};

// The message of a failure with FileDamaged: %1 the message of the code that made
// the write fail; then, after a space, one of the two sentences below, %1 the path
// of the copy. Each front end fills them in its own way (the window translates them).
constexpr const char *DamagedMessage =
    "The file may be damaged: writing it failed (%1) and its old content could not be put back.";
constexpr const char *DamagedCopyKept = "A copy of the old content is in %1";
constexpr const char *DamagedNoCopy = "No copy of the old content could be kept";

// The message shown for code: its own text, or "I/O error N".
std::string IoErrorMessage(int code);

// The failure of a file operation.
class IoError : public std::exception
{
public:
    explicit IoError(int code);
    // A write that failed with the code cause and could not be undone: the file may
    // be damaged, and copy (or "") holds its old content.
    static IoError Damaged(int cause, std::string copy);
    int code() const noexcept { return m_code; }
    int cause() const noexcept { return m_cause; }
    const std::string &copy() const noexcept { return m_copy; }
    const char *what() const noexcept override { return m_message.c_str(); }

private:
    int m_code;
    std::string m_message;
    int m_cause = 0;
    std::string m_copy;
};

} // namespace vantrel
