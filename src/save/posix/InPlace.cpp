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
        int fd = -1;
        std::string where;
        if (m_dirFd >= 0) {
            for (int k = 1; k < 100 && fd < 0; ++k) {
                where = m_name;
                where += ".before-save";
                if (k > 1) {
                    where += '-';
                    where += std::to_string(k);
                }
                fd = openRetry(m_dirFd, where.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW, 0600);
            }
            if (fd >= 0) {
                std::string real(4096, '\0');
                const ssize_t n = ::readlink(procPath(fd).c_str(), real.data(), real.size());
                where = n > 0 ? real.substr(0, size_t(n)) : where;
            }
        }
        if (fd < 0) {
            const char *tmp = std::getenv("TMPDIR");
            std::string pattern = tmp && *tmp ? tmp : "/tmp";
            pattern += '/';
            pattern += m_name.empty() ? std::string("euro.cfg") : m_name;
            pattern += ".before-save-XXXXXX";
            fd = ::mkostemp(pattern.data(), O_CLOEXEC);
            where = pattern;
        }
        if (fd < 0) {
            return {};
        }
        const bool ok = writeBytes(fd, bytes) && ::fsync(fd) == 0;
        ::close(fd);
        return ok ? where : std::string();
    }

private:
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
