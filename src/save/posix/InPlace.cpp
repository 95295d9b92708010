// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX side of InPlaceWrite: an open file's calls, through the tests' seam.
#include "save/FileHooks.h"
#include "save/posix/Internal.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace vantrel::posix {

namespace {

// The opened file as InPlaceWrite sees it.
class InPlaceFd : public InPlaceFile
{
public:
    InPlaceFd(int fd, int dirFd, std::string name)
        : m_fd(fd)
        , m_dirFd(dirFd)
        , m_name(std::move(name))
    {
    }
    int size(uint64_t &bytes) override
    {
        struct stat st;
        if (::fstat(m_fd, &st) != 0) {
            return errno;
        }
        bytes = uint64_t(st.st_size);
        return 0;
    }
    int readAt(uint64_t at, char *buf, size_t n, size_t &got) override
    {
        for (;;) {
            const ssize_t once = ::pread(m_fd, buf, n, off_t(at));
            if (once >= 0) {
                got = size_t(once);
                return 0;
            }
            if (errno != EINTR) {
                return errno;
            }
        }
    }
    int writeAt(uint64_t at, const char *data, size_t n, size_t &put) override
    {
        put = 0;
        if (::lseek(m_fd, off_t(at), SEEK_SET) < 0) {
            return errno;
        }
        const SysSize once = fileHooks.Write(m_fd, data, n);
        if (once < 0) {
            return errno == EINTR ? 0 : errno;
        }
        put = size_t(once);
        return 0;
    }
    int reserve(uint64_t from, uint64_t to) override { return posix::reserve(m_fd, off_t(from), off_t(to)); }
    int truncate(uint64_t length) override { return truncateTo(m_fd, off_t(length)); }
    int sync() override { return fsyncRetry(m_fd); }
    std::string keepCopy(const std::string &bytes) override
    {
        // Beside the file if its folder is known and takes it, else a private file
        // in the temporary folder.
        if (m_dirFd >= 0) {
            for (int k = 1; k < 100; ++k) {
                std::string where = m_name + ".before-save";
                if (k > 1) {
                    where += '-';
                    where += std::to_string(k);
                }
                const int fd = openRetry(m_dirFd, where.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW, 0600);
                if (fd < 0 && errno == EEXIST) {
                    continue;
                }
                if (fd >= 0 && holds(fd, bytes, m_dirFd, where)) {
                    std::string real(4096, '\0');
                    const ssize_t n = ::readlink(procPath(fd).c_str(), real.data(), real.size());
                    ::close(fd);
                    return n > 0 ? real.substr(0, size_t(n)) : where;
                }
                break;
            }
        }
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = tmp && *tmp ? tmp : "/tmp";
        pattern += '/';
        pattern += m_name.empty() ? std::string("euro.cfg") : m_name;
        pattern += ".before-save-XXXXXX";
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd >= 0 && holds(fd, bytes, AT_FDCWD, pattern)) {
            ::close(fd);
            return pattern;
        }
        return {};
    }

private:
    // Writes bytes to the new file fd, called name in dirFd, syncs it and reads it
    // back: true when it holds them; otherwise the file is closed and removed.
    static bool holds(int fd, const std::string &bytes, int dirFd, const std::string &name)
    {
        std::string back;
        if (writeBytes(fd, bytes) && ::fsync(fd) == 0 && readAll(fd, back) == 0 && back == bytes) {
            return true;
        }
        struct stat mine;
        struct stat there;
        if (::fstat(fd, &mine) == 0 && ::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(mine, there)) {
            ::unlinkat(dirFd, name.c_str(), 0);
        }
        ::close(fd);
        return false;
    }

    // The copy's writes bypass the tests' seam, which stands for the file's own.
    static bool writeBytes(int fd, const std::string &bytes)
    {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (put < 0 && errno != EINTR) {
                return false;
            }
            done += put > 0 ? size_t(put) : 0;
        }
        return true;
    }

    int m_fd;
    int m_dirFd;
    std::string m_name;
};

} // namespace

InPlaceResult writeInPlace(int fd, int dirFd, const std::string &name, const std::string &content, OldBytes old)
{
    InPlaceFd file(fd, dirFd, name);
    return WriteInPlace(file, content, old);
}

} // namespace vantrel::posix
