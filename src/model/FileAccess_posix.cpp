// SPDX-License-Identifier: GPL-3.0-or-later
// Files on POSIX systems: the system's calls and error numbers.
#include "model/FileAccess.h"

#include "model/FileHooks.h"
#include "model/IoError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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

// System error numbers that have a code of their own. ENOENT is refined by
// IoCodeOf into "file" or "folder on the path" not found.
struct ErrorCodeRow {
    int sysError;
    int code;
};
constexpr ErrorCodeRow errorCodes[] = {
    {ENOENT, FileNotFound},
    {ENOTDIR, PathNotFound},
    {EMFILE, TooManyOpenFiles},
    {ENFILE, TooManyOpenFiles},
    {EACCES, AccessDenied},
    {EPERM, AccessDenied},
    {EROFS, AccessDenied},
    {EISDIR, AccessDenied},
    {ENOSPC, DiskFull},
    {EDQUOT, DiskFull},
};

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

bool isFolder(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

const FileHooks systemFileHooks{sysRead, sysWrite};
FileHooks fileHooks = systemFileHooks;

int IoCodeOf(int sysError, const std::string &path)
{
    for (const ErrorCodeRow &row : errorCodes) {
        if (row.sysError == sysError) {
            if (row.code == FileNotFound && !isFolder(folderOf(path))) {
                return PathNotFound;
            }
            return row.code;
        }
    }
    return OtherErrorBase + sysError;
}

// ---- reading

InFile::InFile(const std::string &path)
    : m_path(path)
{
    m_handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_handle < 0) {
        throw IoError(IoCodeOf(errno, path));
    }
}

InFile::~InFile()
{
    if (m_handle >= 0) {
        ::close(int(m_handle));
    }
}

size_t InFile::read(char *buf, size_t n)
{
    for (;;) {
        const SysSize got = fileHooks.Read(int(m_handle), buf, n);
        if (got >= 0) {
            return static_cast<size_t>(got);
        }
        if (errno != EINTR) {
            throw IoError(IoCodeOf(errno, m_path));
        }
    }
}

void InFile::close()
{
    const int fd = int(m_handle);
    m_handle = -1;
    if (::close(fd) != 0) {
        throw IoError(IoCodeOf(errno, m_path));
    }
}

// ---- writing

struct OutFile::State {
    std::string target; // the real file, symbolic links followed
    std::string temp;   // empty when writing in place
    int fd = -1;

    [[noreturn]] void fail(int sysError) const { throw IoError(IoCodeOf(sysError, target)); }
};

namespace {

std::string followLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            break;
        }
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<size_t>(n) >= link.size()) {
            break; // let the open report what is wrong
        }
        link.resize(static_cast<size_t>(n));
        path = link.front() == '/' ? link : folderOf(path) + "/" + link;
    }
    return path;
}

// The new file takes the old one's permission bits and owner; a new file gets
// what creating it directly would have given.
void keepOwnerAndMode(int fd, const struct stat *old)
{
    if (old) {
        ::fchmod(fd, old->st_mode & 07777);
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
            // only root may give a file away; anyone else already owns it
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
}

} // namespace

OutFile::OutFile(const std::string &path)
    : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    if (path.empty()) {
        throw IoError(NoFileName);
    }
    s.target = followLinks(path);
    struct stat old;
    const bool exists = ::stat(s.target.c_str(), &old) == 0;
    // A device or anything else that is not a plain file is written as it is.
    bool inPlace = exists && !S_ISREG(old.st_mode);
    if (exists && !inPlace) {
        // Refuse now, as a direct write would, what the user may not write.
        const int probe = ::open(s.target.c_str(), O_WRONLY | O_CLOEXEC);
        if (probe < 0) {
            s.fail(errno);
        }
        ::close(probe);
    }
    if (!inPlace) {
        std::string temp = folderOf(s.target) + "/." + nameOf(s.target) + ".XXXXXX";
        s.fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (s.fd >= 0) {
            s.temp = temp;
            keepOwnerAndMode(s.fd, exists ? &old : nullptr);
        } else if (errno == EACCES || errno == EPERM) {
            inPlace = true; // the folder refuses new files; the file itself may still be writable
        } else {
            s.fail(errno);
        }
    }
    if (inPlace) {
        s.fd = ::open(s.target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (s.fd < 0) {
            s.fail(errno);
        }
    }
}

OutFile::~OutFile()
{
    if (m_state->fd >= 0) {
        ::close(m_state->fd);
    }
    if (!m_state->temp.empty()) {
        ::remove(m_state->temp.c_str());
    }
}

void OutFile::writeOut(const char *data, size_t n)
{
    while (n > 0) {
        const SysSize put = fileHooks.Write(m_state->fd, data, n);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_state->fail(errno);
        }
        data += put;
        n -= static_cast<size_t>(put);
    }
}

void OutFile::commit()
{
    flush();
    State &s = *m_state;
    // A device (EINVAL) has nothing to sync; a plain file must reach the disk.
    if (::fsync(s.fd) != 0 && !(s.temp.empty() && errno == EINVAL)) {
        s.fail(errno);
    }
    const int fd = s.fd;
    s.fd = -1;
    if (::close(fd) != 0) {
        s.fail(errno);
    }
    if (!s.temp.empty()) {
        if (::rename(s.temp.c_str(), s.target.c_str()) != 0) {
            s.fail(errno);
        }
        s.temp.clear();
    }
}

// ---- stamps

FileStamp StampFile(const std::string &path, const FileStamp *previous)
{
    FileStamp stamp;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return stamp;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return stamp;
    }
    stamp.Exists = true;
    stamp.Device = uint64_t(st.st_dev);
    stamp.Inode = uint64_t(st.st_ino);
    stamp.Size = uint64_t(st.st_size);
    stamp.ModifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (previous && previous->Exists && previous->Device == stamp.Device && previous->Inode == stamp.Inode
        && previous->Size == stamp.Size && previous->ModifiedNs == stamp.ModifiedNs) {
        stamp.Hash = previous->Hash;
        ::close(fd);
        return stamp;
    }
    uint64_t hash = HashBytes(nullptr, 0);
    char buf[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got > 0) {
            hash = HashBytes(buf, size_t(got), hash);
        } else if (got == 0 || errno != EINTR) {
            stamp.Exists = got == 0; // unreadable counts as missing
            break;
        }
    }
    stamp.Hash = hash;
    ::close(fd);
    return stamp;
}

} // namespace vantrel
