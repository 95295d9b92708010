// SPDX-License-Identifier: GPL-3.0-or-later
//
// The one place that knows the host system's file calls and error numbers.
// POSIX is the main road; the _WIN32 branches keep the same behaviour on Windows.
#include "FileAccess.h"

#include "Config.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
SysSize sysRead(int fd, void *buf, size_t n)
{
    return _read(fd, buf, static_cast<unsigned>(n));
}
SysSize sysWrite(int fd, const void *buf, size_t n)
{
    return _write(fd, buf, static_cast<unsigned>(n));
}
int sysClose(int fd)
{
    return _close(fd);
}
int sysSync(int fd)
{
    return _commit(fd);
}
#else
SysSize sysRead(int fd, void *buf, size_t n)
{
    return ::read(fd, buf, n);
}
SysSize sysWrite(int fd, const void *buf, size_t n)
{
    return ::write(fd, buf, n);
}
int sysClose(int fd)
{
    return ::close(fd);
}
int sysSync(int fd)
{
    return ::fsync(fd);
}
#endif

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
#ifdef EDQUOT
    {EDQUOT, DiskFull},
#endif
};
// Any other error shows as "I/O error N" with N above every code that has a
// message, so that (say) EIO, which is 5 on Linux, never reads "File access denied".
constexpr int otherErrorBase = 1000;

bool isSeparator(char c)
{
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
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

std::string nameOf(const std::string &path)
{
    size_t i = path.size();
    while (i > 0 && !isSeparator(path[i - 1])) {
        --i;
    }
    return path.substr(i);
}

bool isFolder(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == S_IFDIR;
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
    return otherErrorBase + sysError;
}

// ---- reading

InFile::InFile(const std::string &path)
    : m_path(path)
{
#ifdef _WIN32
    m_fd = ::_open(path.c_str(), _O_RDONLY | _O_BINARY);
#else
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    if (m_fd < 0) {
        throw IoError(IoCodeOf(errno, path));
    }
}

InFile::~InFile()
{
    if (m_fd >= 0) {
        sysClose(m_fd);
    }
}

size_t InFile::read(char *buf, size_t n)
{
    for (;;) {
        const SysSize got = fileHooks.Read(m_fd, buf, n);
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
    const int fd = m_fd;
    m_fd = -1;
    if (sysClose(fd) != 0) {
        throw IoError(IoCodeOf(errno, m_path));
    }
}

// ---- writing

namespace {

constexpr size_t writeBufferSize = 64 * 1024;

#ifdef _WIN32
std::string followLinks(const std::string &path)
{
    return path;
}

int openInPlace(const std::string &path)
{
    return ::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
}

int createTemp(std::string &name)
{
    for (unsigned n = GetCurrentProcessId();; ++n) {
        std::string candidate = name + std::to_string(n);
        const int fd = ::_open(candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                               _S_IREAD | _S_IWRITE);
        if (fd >= 0 || errno != EEXIST) {
            name = candidate;
            return fd;
        }
    }
}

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

void keepOwnerAndMode(int, const struct stat *)
{
}
#else
std::string followLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            break;
        }
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const SysSize n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<size_t>(n) >= link.size()) {
            break; // let the open report what is wrong
        }
        link.resize(static_cast<size_t>(n));
        path = link.front() == '/' ? link : folderOf(path) + "/" + link;
    }
    return path;
}

int openInPlace(const std::string &path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

int createTemp(std::string &name)
{
    name += "XXXXXX";
    return ::mkostemp(name.data(), O_CLOEXEC);
}

int replaceFile(const std::string &from, const std::string &to)
{
    return ::rename(from.c_str(), to.c_str());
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
#endif

} // namespace

OutFile::OutFile(const std::string &path)
{
    if (path.empty()) {
        throw IoError(NoFileName);
    }
    m_target = followLinks(path);
    struct stat old;
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    // A device or anything else that is not a plain file is written as it is.
    bool inPlace = exists && (old.st_mode & S_IFMT) != S_IFREG;
    if (exists && !inPlace) {
        // Refuse now, as a direct write would, what the user may not write.
#ifdef _WIN32
        const int probe = ::_open(m_target.c_str(), _O_WRONLY | _O_BINARY);
#else
        const int probe = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
#endif
        if (probe < 0) {
            throw IoError(IoCodeOf(errno, m_target));
        }
        sysClose(probe);
    }
    if (!inPlace) {
        std::string temp = folderOf(m_target) + "/." + nameOf(m_target) + ".";
        m_fd = createTemp(temp);
        if (m_fd >= 0) {
            m_temp = temp;
            keepOwnerAndMode(m_fd, exists ? &old : nullptr);
        } else if (errno == EACCES || errno == EPERM) {
            inPlace = true; // the folder refuses new files; the file itself may still be writable
        } else {
            throw IoError(IoCodeOf(errno, m_target));
        }
    }
    if (inPlace) {
        m_fd = openInPlace(m_target);
        if (m_fd < 0) {
            throw IoError(IoCodeOf(errno, m_target));
        }
    }
    m_buffer.reserve(writeBufferSize);
}

OutFile::~OutFile()
{
    if (m_fd >= 0) {
        sysClose(m_fd);
    }
    if (!m_temp.empty()) {
        ::remove(m_temp.c_str());
    }
}

void OutFile::fail(int sysError)
{
    throw IoError(IoCodeOf(sysError, m_target));
}

void OutFile::writeAll(const char *data, size_t n)
{
    while (n > 0) {
        const SysSize put = fileHooks.Write(m_fd, data, n);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno);
        }
        data += put;
        n -= static_cast<size_t>(put);
    }
}

void OutFile::flush()
{
    writeAll(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
}

void OutFile::write(const char *data, size_t n)
{
    if (m_buffer.size() + n > writeBufferSize) {
        flush();
        if (n >= writeBufferSize) {
            writeAll(data, n);
            return;
        }
    }
    m_buffer.append(data, n);
}

void OutFile::commit()
{
    flush();
    // A device (EINVAL) has nothing to sync; a plain file must reach the disk.
    if (sysSync(m_fd) != 0 && !(m_temp.empty() && errno == EINVAL)) {
        fail(errno);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (sysClose(fd) != 0) {
        fail(errno);
    }
    if (!m_temp.empty()) {
        if (replaceFile(m_temp, m_target) != 0) {
            fail(errno);
        }
        m_temp.clear();
    }
}
