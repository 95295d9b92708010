// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The history store's few file operations, one set per system. Paths are UTF-8;
// every failure throws HistoryError naming what failed and why.

namespace vantrel::store {

// The path separator of the system.
#ifdef _WIN32
constexpr char Separator = '\\';
#else
constexpr char Separator = '/';
#endif

// The value of an environment variable; empty when unset.
std::string Environment(const char *name);

// The absolute path of path with every link resolved; for a file not there yet,
// its folder resolved and its own name kept.
std::string ResolvedPath(const std::string &path);

// Makes the folder at path and any missing folder above it, private to the user
// (mode 0700); a folder already there is taken as it is.
void MakeFolders(const std::string &path);

// The whole content of the file at path, or nothing when there is no such file.
std::optional<std::string> ReadFile(const std::string &path);

// Writes bytes to a new temporary file in folder, syncs it, and puts it in place
// at target, its name on disk too (the three steps below, on every system). With
// exclusive it is put there only when nothing has that name yet (false otherwise,
// the temporary removed); without, it replaces what is there.
bool PutFile(const std::string &folder, const std::string &target, std::string_view bytes, bool exclusive);

// The same in steps, for files that are synced together: writes bytes to a new
// temporary file in folder and returns its path; syncs the data of temporaries;
// puts a synced temporary in place at target as PutFile does (false when exclusive
// finds target taken). Only with durable is the name itself on disk before it
// returns: without, a version lost to a crash right after is the file's bytes,
// found on disk at the next save. A temporary that is not put in place is removed.
std::string WriteTemporary(const std::string &folder, std::string_view bytes);
void SyncTemporaries(const std::vector<std::string> &temporaries);
bool PlaceTemporary(const std::string &temporary, const std::string &target, bool exclusive, bool durable);

// The names in the folder at path, nothing when it is not there.
std::vector<std::string> FolderNames(const std::string &path);

// Removes the file at path, if it is there; a failure is left to the next try.
void RemoveFile(const std::string &path);

// Whether there is a file at path.
bool Exists(const std::string &path);

// Whether the file at path was last changed more than seconds ago.
bool OlderThan(const std::string &path, int64_t seconds);

// Marks the file at path as just used, so that a sweep of old files spares it.
void Touch(const std::string &path);

// Seconds since 1970, UTC.
int64_t Now();

} // namespace vantrel::store
