// SPDX-License-Identifier: GPL-3.0-or-later
// Files on Windows: the C runtime's calls and error numbers.
#include "model/FileAccess.h"

#include "model/FileHooks.h"
#include "model/IoError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace vantrel {

namespace {

SysSize sysRead(int fd, void *buf, size_t n)
{
    return _read(fd, buf, static_cast<unsigned>(n));
}
SysSize sysWrite(int fd, const void *buf, size_t n)
{
    return _write(fd, buf, static_cast<unsigned>(n));
}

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
};

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

std::string folderOf(const std::string &path)
{
    size_t i = path.size();
    while (i > 0 && !isSeparator(path[i - 1])) {
        --i;
    }
    if (i == 0) {
        return ".";
    }
    return i == 1 ? path.substr(0, 1) : path.substr(0, i - 1);
}

bool isFolder(const std::string &path)
{
    struct _stat st;
    return ::_stat(path.c_str(), &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFDIR;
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
    m_handle = ::_open(path.c_str(), _O_RDONLY | _O_BINARY);
    if (m_handle < 0) {
        throw IoError(IoCodeOf(errno, path));
    }
}

InFile::~InFile()
{
    if (m_handle >= 0) {
        ::_close(int(m_handle));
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
    if (::_close(fd) != 0) {
        throw IoError(IoCodeOf(errno, m_path));
    }
}

// ---- writing

struct OutFile::State {
    std::string target;
    std::string temp; // empty when writing in place
    int fd = -1;

    [[noreturn]] void fail(int sysError) const { throw IoError(IoCodeOf(sysError, target)); }
};

namespace {

int replaceFile(const std::string &from, const std::string &to)
{
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_DISK_FULL:
        errno = ENOSPC;
        break;
    default:
        errno = EIO;
    }
    return -1;
}

} // namespace

OutFile::OutFile(const std::string &path)
    : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    if (path.empty()) {
        throw IoError(NoFileName);
    }
    s.target = path;
    struct _stat old;
    const bool exists = ::_stat(s.target.c_str(), &old) == 0;
    bool inPlace = exists && (old.st_mode & _S_IFMT) != _S_IFREG;
    if (exists && !inPlace) {
        const int probe = ::_open(s.target.c_str(), _O_WRONLY | _O_BINARY);
        if (probe < 0) {
            s.fail(errno);
        }
        ::_close(probe);
    }
    if (!inPlace) {
        for (unsigned n = GetCurrentProcessId();; ++n) {
            std::string candidate = s.target + "." + std::to_string(n);
            s.fd = ::_open(candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
            if (s.fd >= 0) {
                s.temp = candidate;
                break;
            }
            if (errno != EEXIST) {
                break;
            }
        }
        if (s.fd < 0) {
            if (errno == EACCES || errno == EPERM) {
                inPlace = true;
            } else {
                s.fail(errno);
            }
        }
    }
    if (inPlace) {
        s.fd = ::_open(s.target.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (s.fd < 0) {
            s.fail(errno);
        }
    }
}

OutFile::~OutFile()
{
    if (m_state->fd >= 0) {
        ::_close(m_state->fd);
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
    if (::_commit(s.fd) != 0 && !(s.temp.empty() && errno == EINVAL)) {
        s.fail(errno);
    }
    const int fd = s.fd;
    s.fd = -1;
    if (::_close(fd) != 0) {
        s.fail(errno);
    }
    if (!s.temp.empty()) {
        if (replaceFile(s.temp, s.target) != 0) {
            s.fail(errno);
        }
        s.temp.clear();
    }
}

// ---- stamps

FileStamp StampFile(const std::string &path, const FileStamp *previous)
{
    FileStamp stamp;
    const int fd = ::_open(path.c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        return stamp;
    }
    struct _stat64 st;
    if (::_fstat64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
        ::_close(fd);
        return stamp;
    }
    stamp.Exists = true;
    stamp.Size = uint64_t(st.st_size);
    stamp.ModifiedNs = int64_t(st.st_mtime) * 1000000000;
    if (previous && previous->Exists && previous->Size == stamp.Size && previous->ModifiedNs == stamp.ModifiedNs) {
        stamp.Hash = previous->Hash;
        ::_close(fd);
        return stamp;
    }
    uint64_t hash = HashBytes(nullptr, 0);
    char buf[64 * 1024];
    for (;;) {
        const int got = ::_read(fd, buf, sizeof buf);
        if (got > 0) {
            hash = HashBytes(buf, size_t(got), hash);
        } else {
            stamp.Exists = got == 0;
            break;
        }
    }
    stamp.Hash = hash;
    ::_close(fd);
    return stamp;
}

} // namespace vantrel
