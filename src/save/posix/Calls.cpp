// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls of the POSIX side with their retries, and its error table.
#include "save/FileAccess.h"
#include "save/FileHooks.h"
#include "save/IoError.h"
#include "save/posix/Internal.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vantrel {

namespace {

SysSize sysRead(int fd, void *buf, size_t n)
{
    return ::read(fd, buf, n);
}
SysSize sysWrite(int fd, const void *buf, size_t n)
{
    return ::write(fd, buf, n);
}
int sysTruncate(int fd, long long length)
{
    return ::ftruncate(fd, off_t(length));
}
int sysSync(int fd)
{
    return ::fsync(fd);
}
int sysClose(int fd)
{
    return ::close(fd);
}
int sysOpenUnnamed(int dirFd, int flags, unsigned mode)
{
    return ::openat(dirFd, ".", flags | O_TMPFILE, mode_t(mode));
}
void noPause()
{
}

// System error numbers that have a code of their own. ENOENT is refined by
// IoCodeOf into "file" or "folder on the path" not found.
struct ErrorCodeRow {
    int sysError;
    int code;
};
// clang-format off
constexpr ErrorCodeRow errorCodes[] = {
    {ENOENT, FileNotFound},
    {ENOTDIR, PathNotFound},
    {ELOOP, PathNotFound},
    {ENAMETOOLONG, PathNotFound},
    {EMFILE, TooManyOpenFiles},
    {ENFILE, TooManyOpenFiles},
    {EACCES, AccessDenied},
    {EPERM, AccessDenied},
    {EROFS, AccessDenied},
    {EISDIR, AccessDenied},
    {ENXIO, AccessDenied}, // a socket, or a FIFO no one reads
    {ENOSPC, DiskFull},
    {EDQUOT, DiskFull},
};
// clang-format on

} // namespace

const FileHooks systemFileHooks{sysRead, sysWrite};
FileHooks fileHooks = systemFileHooks;
const SaveHooks systemSaveHooks{sysTruncate, sysSync, sysClose, sysOpenUnnamed, noPause, noPause};
SaveHooks saveHooks = systemSaveHooks;

int IoCodeOf(int sysError, const std::string &path)
{
    for (const ErrorCodeRow &row : errorCodes) {
        if (row.sysError == sysError) {
            struct stat st;
            const std::string folder = posix::folderOf(path);
            if (row.code == FileNotFound && !(::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
                return PathNotFound;
            }
            return row.code;
        }
    }
    return OtherErrorBase + sysError;
}

namespace posix {

std::string folderOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string procPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// open and fsync interrupted by a signal have done nothing yet: try again.
int openRetry(int dirFd, const char *path, int flags, unsigned mode)
{
    int fd;
    do {
        fd = ::openat(dirFd, path, flags | O_CLOEXEC, mode_t(mode));
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int openFolder(const std::string &folder)
{
    const int fd = openRetry(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A folder one may enter but not list still serves the *at calls.
    return fd >= 0 || errno != EACCES ? fd : openRetry(AT_FDCWD, folder.c_str(), O_PATH | O_DIRECTORY);
}

// Files are opened without blocking so that a FIFO cannot hold the program;
// a device must block as usual once it is open.
int blockingAgain(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? 0 : errno;
}

int fsyncRetry(int fd)
{
    while (saveHooks.Sync(fd) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

int truncateTo(int fd, off_t length)
{
    while (saveHooks.Truncate(fd, length) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// On Linux an interrupted close has released the descriptor all the same, and
// closing it again could close one that another thread has just opened.
int closeOnce(int fd)
{
    return saveHooks.Close(fd) == 0 || errno == EINTR ? 0 : errno;
}

// At the file's position, through the hooks; done counts what went out.
int writeAll(int fd, const char *data, size_t n, size_t &done)
{
    done = 0;
    while (done < n) {
        const SysSize put = fileHooks.Write(fd, data + done, n - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += size_t(put);
    }
    return 0;
}

int readAll(int fd, std::string &out)
{
    out.clear();
    char buf[64 * 1024];
    for (;;) {
        const ssize_t got = ::pread(fd, buf, sizeof buf, off_t(out.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0 ? 0 : errno;
        }
        out.append(buf, size_t(got));
    }
}

// Makes the file at least `to` bytes long without touching its first `from`
// bytes, so that a full disk shows before anything is overwritten.
int reserve(int fd, off_t from, off_t to)
{
    const int error = ::posix_fallocate(fd, from, to - from);
    if (error != EOPNOTSUPP && error != EINVAL) {
        return error;
    }
    // A file system that cannot allocate ahead: fill the space with zeros.
    static const char zeros[4096] = {};
    for (off_t at = from; at < to;) {
        const ssize_t put = ::pwrite(fd, zeros, size_t(std::min<off_t>(sizeof zeros, to - at)), at);
        if (put < 0 && errno != EINTR) {
            return errno;
        }
        at += put > 0 ? put : 0;
    }
    return 0;
}

} // namespace posix

} // namespace vantrel
