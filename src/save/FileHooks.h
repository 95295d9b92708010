// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A seam for the tests, not part of the model's interface: the raw read and write
// calls, replaceable so that a test can make a read or a write fail part way, which
// a healthy machine will not do on demand.

#include <cstddef>

namespace vantrel {

#ifdef _WIN32
using SysSize = int;
#else
using SysSize = long;
#endif

struct FileHooks {
    SysSize (*Read)(int fd, void *buf, size_t n);
    SysSize (*Write)(int fd, const void *buf, size_t n);
};
extern FileHooks fileHooks;
extern const FileHooks systemFileHooks;

#ifdef _WIN32
// Whether this program runs under Wine, whose ntdll has wine_get_version. There a
// file is a Unix file, and a new file renamed over it would lose its owner, mode
// and extended attributes, which no Windows call can see or copy: saves write in
// place. The Windows file test clears it to try the Windows routes under Wine.
extern bool underWine;
#else
// The further calls of a POSIX save, each 0 or -1 with errno as the system's.
struct SaveHooks {
    int (*Truncate)(int fd, long long length);
    int (*Sync)(int fd);
    int (*Close)(int fd);
    // Opens an unnamed file in the folder dirFd (O_TMPFILE); a test makes it fail
    // as on a file system without unnamed files (NFS, vfat).
    int (*OpenUnnamed)(int dirFd, int flags, unsigned mode);
    // Called between giving the new version a name and renaming it into place.
    void (*BeforeRename)();
    // Called before a save makes the missing file a link points to, where another
    // program may make it first.
    void (*BeforeCreate)();
};
extern SaveHooks saveHooks;
extern const SaveHooks systemSaveHooks;
#endif

} // namespace vantrel
