// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each system's side of OutFile provides (posix/FileAccess.cpp,
// win/FileAccess.cpp). The steps of a write and a commit, and their order, are
// OutFile's own, in FileAccess.cpp, for every system.

#include "save/FileAccess.h"

#include <cstddef>

namespace vantrel::route {

// The system's error number: errno, or GetLastError().
using SysError = unsigned long;

// Whether the new content waits in memory, for a write in place at commit.
bool waitsInMemory(const OutFile::State &s);
// Writes to the new file (or the device): 0, or the system's error, with the
// bytes that were written in done.
SysError writeNew(OutFile::State &s, const char *data, size_t n, size_t &done);
// After writeNew failed: turns to a write in place where the file itself may
// still take the content (the disk has no room for a second copy), else throws
// the error.
void inPlaceOrFail(OutFile::State &s, SysError error);
// Keeps new content in memory for the write in place.
void keep(OutFile::State &s, const char *data, size_t n);
// Puts the new content in place by the route chosen.
void commit(OutFile::State &s);

} // namespace vantrel::route
