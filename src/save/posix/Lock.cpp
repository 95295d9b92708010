// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that makes one Vantrel's load, change and save a single step against
// every other Vantrel's.
//
// An existing file is locked itself, with an open-file-description lock
// (F_OFD_SETLKW): the kernel drops it when its holder dies, it holds between two
// saves of one process as between two processes, and it reaches the server on
// NFS. A save by rename puts a new file under the name, which the lock on the old
// one does not hold: so a saver that has waited looks again, and when the name is
// no longer the file it locked, locks what is there now. A file not there yet has
// its folder locked instead (flock), so that two creates cannot both read nothing.
// A saver never removes the file, so a name that has a file keeps one.
#include "save/FileAccess.h"
#include "save/posix/Internal.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vantrel {

using namespace posix;

namespace {

// The files this process holds locked, so that its own save of one of them does
// not wait for itself.
std::mutex heldMutex;
std::vector<std::pair<dev_t, ino_t>> held;

int lockWhole(int fd)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd, F_OFD_SETLKW, &lock) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

} // namespace

namespace posix {

bool lockHeldHere(const struct stat &st)
{
    const std::lock_guard guard(heldMutex);
    for (const auto &[dev, ino] : held) {
        if (dev == st.st_dev && ino == st.st_ino) {
            return true;
        }
    }
    return false;
}

int lockForWriting(int fd)
{
    return lockWhole(fd);
}

} // namespace posix

SaveLock::SaveLock(const std::string &path)
{
    if (path.empty()) {
        return;
    }
    // Each round ends with the lock on what the path names now, or with none
    // where the file cannot be locked: then the save itself reports why.
    for (int round = 0; round < 1000; ++round) {
        int fd = openRetry(AT_FDCWD, path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY);
        if (fd < 0 && errno == EACCES) {
            fd = openRetry(AT_FDCWD, path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
        }
        struct stat mine;
        struct stat there;
        if (fd >= 0) {
            if (::fstat(fd, &mine) != 0 || !S_ISREG(mine.st_mode) || lockWhole(fd) != 0) {
                ::close(fd);
                return;
            }
            if (::stat(path.c_str(), &there) == 0 && sameFile(there, mine)) {
                m_handle = fd;
                const std::lock_guard guard(heldMutex);
                held.emplace_back(mine.st_dev, mine.st_ino);
                m_file = true;
                return;
            }
            ::close(fd); // replaced while this one waited: lock the new file
            continue;
        }
        if (errno != ENOENT) {
            return;
        }
        struct stat link;
        const bool dangling = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        // Missing: the folder of the name, or of the dangling link's end.
        std::string at = path;
        if (dangling) {
            char real[4096];
            const ssize_t n = ::readlink(path.c_str(), real, sizeof real);
            if (n <= 0 || size_t(n) >= sizeof real) {
                return;
            }
            const std::string target(real, size_t(n));
            at = target[0] == '/' ? target : folderOf(path) + '/' + target;
        }
        fd = openFolder(folderOf(at));
        if (fd < 0) {
            return;
        }
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd); // a file system without such locks
                return;
            }
        }
        if (::stat(path.c_str(), &there) != 0 && errno == ENOENT) {
            m_handle = fd;
            return;
        }
        ::close(fd); // created while this one waited: lock the file
    }
}

SaveLock::~SaveLock()
{
    if (m_handle < 0) {
        return;
    }
    if (m_file) {
        struct stat st;
        const std::lock_guard guard(heldMutex);
        if (::fstat(int(m_handle), &st) == 0) {
            std::erase(held, std::pair(st.st_dev, st.st_ino));
        }
    }
    ::close(int(m_handle));
}

} // namespace vantrel
