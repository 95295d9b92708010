// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The POSIX save's own tools, shared by its files and by nothing else:
//   Calls.cpp       the system calls with their retries, and the error table;
//   Carry.cpp       what a file carries besides its bytes, copied to a new file;
//   Temp.cpp        temporary files with their lock, mark and clean-up;
//   InPlace.cpp     the in-place write (InPlaceWrite.h) on an open file;
//   Lock.cpp        the lock that holds other Vantrel saves of a file off;
//   FileAccess.cpp  reading, stamps, and the routes of a save;
//   Console.cpp     what a console program asks besides (StandardStreams.h).

#include "save/InPlaceWrite.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace vantrel::posix {

std::string folderOf(const std::string &path);
std::string nameOf(const std::string &path);
std::string procPath(int fd);
bool sameFile(const struct stat &a, const struct stat &b);

// Each returns the descriptor or -1 with errno, or 0 or the error number.
int openRetry(int dirFd, const char *path, int flags, unsigned mode = 0);
int openFolder(const std::string &folder);
int blockingAgain(int fd);
int fsyncRetry(int fd);
int truncateTo(int fd, off_t length);
int closeOnce(int fd);
int writeAll(int fd, const char *data, size_t n, size_t &done);
int readAll(int fd, std::string &out);
int reserve(int fd, off_t from, off_t to);

// Gives the new file `to` everything of the old file `from` that a rename would
// otherwise lose: owner and group, extended attributes (the ACL is one of them),
// file flags (chattr) and permission bits. False when any of it cannot be given.
// writingMayClear, when given, tells whether writing to `to` afterwards may take
// some of it away again (set-user-ID and set-group-ID bits, file capabilities),
// so that it must be copied once more after the writing.
bool copyMetadata(int from, const struct stat &old, int to, bool *writingMayClear = nullptr);

// The folder holding the file the kernel opened as fd, and its name there, read
// from /proc. False when that cannot be told for sure.
bool locate(int fd, const struct stat &st, int &dirFd, std::string &name);

// Whether this process holds the SaveLock of the file st (Lock.cpp).
bool lockHeldHere(const struct stat &st);
// Waits for, then takes, the lock SaveLock takes, on the open file fd.
int lockForWriting(int fd);

// A new file for the content being saved, in the folder dirFd.
struct TempFile {
    int fd = -1;
    std::string name;   // "" while it has none
    std::string target; // the name it is to take

    int make(int dirFd, unsigned mode, const std::string &target);
    int giveName(int dirFd);                        // just before the rename
    int renameTo(int dirFd, const std::string &to); // names it first if need be
    int linkAs(int dirFd, const std::string &to);   // an unnamed one, where nothing is
    void drop(int dirFd);                           // closes and removes it
};

// Writes content over the open file fd in place (InPlaceWrite); dirFd and name
// say where a copy of the old bytes may go (dirFd -1: the temporary folder).
InPlaceResult writeInPlace(int fd, int dirFd, const std::string &name, const std::string &content, OldBytes old);

// Removes what killed saves of the file target have left in the folder dirFd,
// and nothing else.
void removeLeftovers(int dirFd, const std::string &target);

} // namespace vantrel::posix
