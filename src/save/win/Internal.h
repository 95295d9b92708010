// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Windows save's own tools, shared by its files and by nothing else:
//   Paths.cpp       the user's paths turned into the system's;
//   Calls.cpp       the system's calls on open files, and the error table;
//   Temp.cpp        temporary files: their names, making them, leftovers;
//   InPlace.cpp     the in-place write (InPlaceWrite.h) on an open handle;
//   Lock.cpp        the lock that holds other Vantrel saves of a file off;
//   FileAccess.cpp  reading, stamps, and the routes of a save;
//   Console.cpp     what a console program asks besides (StandardStreams.h).

#include "save/FileHooks.h"
#include "save/InPlaceWrite.h"

#include <cstdint>
#include <string>
#include <windows.h>

namespace vantrel {

namespace win {

// The save's calls on names, replaceable by the Windows file test so that it can
// make them fail as Windows may and Wine does not (a replacement that cannot be
// moved, a temporary file that cannot be removed, a temporary folder whose path is
// longer than the buffer). Each is the system's call of the same name.
struct NameCalls {
    BOOL(WINAPI *replaceFile)(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID, LPVOID);
    BOOL(WINAPI *moveFile)(LPCWSTR from, LPCWSTR to, DWORD flags);
    BOOL(WINAPI *deleteFile)(LPCWSTR path);
    DWORD(WINAPI *tempPath)(DWORD size, LPWSTR buffer);
};
extern NameCalls nameCalls;
extern const NameCalls systemNameCalls;

// ---- paths (Paths.cpp)

// The path as the system is given it: absolute, its folders resolved as a direct
// write resolves them, with the \\?\ prefix that lifts the limit of 260
// characters. Device names, and paths in the device namespace other than a drive,
// a share or a volume (\\.\COM1, \\.\pipe\..., \\?\GLOBALROOT\...), are refused.
std::wstring systemPath(const std::string &path);

// The folder part of a system path, with its separator.
std::wstring folderOf(const std::wstring &path);

// The path of an open file as the system knows it: through every link and
// junction, each name spelt as it is on disk; empty where the system cannot tell.
std::wstring finalPathOf(HANDLE file);

// The path as the user reads it: without the \\?\ prefix.
std::string shownPath(const std::wstring &path);

// Folders for a copy of a file's old bytes where the file's own folder takes no
// new file, as system paths with their separator, or empty where there is none:
// the user's folder for temporary files, and Vantrel's own folder in the user's
// local application data (%LOCALAPPDATA%\Vantrel, made when missing).
std::wstring tempFolder();
std::wstring localDataFolder();

// Removes a file that the save made and named; false, with the reason in
// GetLastError(), where it stays (see FileAccess.cpp for how a later save
// removes it).
bool removeMade(const std::wstring &path);

// ---- calls on open files (Calls.cpp)

constexpr DWORD maxChunk = 1u << 30; // the most one call reads or writes

// The seam passes a file as an int (see Calls.cpp).
HANDLE handleOf(int fd);
int fdOf(HANDLE handle);

[[noreturn]] void fail(DWORD sysError, const std::string &path);
bool isDiskFull(DWORD sysError);

// A regular file on a disk: not a pipe, a console, a port or a folder.
bool isRegularFile(HANDLE file);

// A file that the save made is marked for deletion while it is open, so that a
// save that fails, or a process that is killed, leaves nothing behind.
bool deleteOnClose(HANDLE file, bool on);

bool seekTo(HANDLE file, uint64_t offset);
bool setLength(HANDLE file, uint64_t length);

// Reads the whole file into bytes; 0, or the error.
DWORD readAll(HANDLE file, std::string &bytes);

// Writes bytes at the file's position; 0, or the error. done counts what went out.
DWORD writeAll(HANDLE file, const char *data, size_t n, FileHooks hooks, size_t *done = nullptr);

// ---- temporary files (Temp.cpp)

// Removes the new files that earlier saves of target could not remove. One that a
// save in progress holds is open, and stays.
void removeLeftoverTemps(const std::wstring &target);

// A new file in the folder of target, opened without sharing and deleted on
// close, and its name in name; INVALID_HANDLE_VALUE, with the reason in
// GetLastError(), where none can be made.
HANDLE makeTempFor(const std::wstring &target, DWORD attributes, std::wstring &name);

// ---- the write in place (InPlace.cpp)

// Writes content over the open file, whose own path is path (see InPlaceWrite.h);
// failures are IoErrors for the path the user gave, shown.
void writeInPlace(HANDLE file, const std::wstring &path, const std::string &content, OldBytes old,
                  const std::string &shown);

} // namespace win
} // namespace vantrel
