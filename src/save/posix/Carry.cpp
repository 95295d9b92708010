// SPDX-License-Identifier: GPL-3.0-or-later
// What a file carries besides its bytes, given to the new file that replaces it.
#include "save/posix/Internal.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace vantrel::posix {

namespace {

// The names of fd's extended attributes; false when they cannot be listed.
bool listXattrs(int fd, std::vector<std::string> &names)
{
    names.clear();
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size <= 0) {
            return size == 0 || errno == ENOTSUP; // a file system without them: none
        }
        std::string list(size_t(size), '\0');
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE) {
            continue; // grown meanwhile
        }
        if (got < 0) {
            return false;
        }
        for (size_t at = 0; at < size_t(got);) {
            const size_t end = list.find('\0', at);
            names.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        return true;
    }
}

bool getXattr(int fd, const std::string &name, std::string &value)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0) {
            return false;
        }
        value.assign(size_t(size), '\0');
        const ssize_t got = size == 0 ? 0 : ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(size_t(got));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
}

bool copyXattrs(int from, int to, bool &capabilities)
{
    std::vector<std::string> names;
    std::vector<std::string> present;
    if (!listXattrs(from, names) || !listXattrs(to, present)) {
        return false;
    }
    capabilities = std::find(names.begin(), names.end(), "security.capability") != names.end();
    std::string value;
    std::string current;
    for (const std::string &name : names) {
        if (!getXattr(from, name, value)) {
            return false;
        }
        if (getXattr(to, name, current) && current == value) {
            continue; // an attribute the folder gave already (say, a security label)
        }
        if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) {
            return false;
        }
    }
    for (const std::string &name : present) {
        // What the folder gave the new file (a default ACL) and the old one lacked.
        if (std::find(names.begin(), names.end(), name) == names.end() && ::fremovexattr(to, name.c_str()) != 0) {
            return false;
        }
    }
    return true;
}

// The chattr flags a user sets and a file keeps (nodump, noatime, sync, ...);
// what the file system sets on its own (extents, inline data) is not among them.
constexpr long userFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_IMMUTABLE_FL | FS_APPEND_FL
                           | FS_NODUMP_FL | FS_NOATIME_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_DIRSYNC_FL
                           | FS_TOPDIR_FL | FS_NOCOW_FL | FS_PROJINHERIT_FL | FS_NOCOMP_FL;

// A file system without flags has none to lose (ENOTTY, EOPNOTSUPP, ...).
long flagsOf(int fd)
{
    long flags = 0;
    return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? flags & userFlags : 0;
}

// Set while the new file is still empty (some flags take only then); immutable
// and append-only need a privilege the saver may lack: then false, and the save
// writes in place.
bool copyFlags(int from, int to)
{
    const long wanted = flagsOf(from);
    if (flagsOf(to) == wanted) {
        return true;
    }
    long flags = 0;
    if (::ioctl(to, FS_IOC_GETFLAGS, &flags) != 0) {
        return false;
    }
    flags = (flags & ~userFlags) | wanted;
    return ::ioctl(to, FS_IOC_SETFLAGS, &flags) == 0 && flagsOf(to) == wanted;
}

} // namespace

bool copyMetadata(int from, const struct stat &old, int to, bool *writingMayClear)
{
    struct stat now;
    if (::fstat(to, &now) != 0) {
        return false;
    }
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(to, old.st_uid, old.st_gid) != 0) {
        return false; // only root gives a file away; a group member may not either
    }
    bool capabilities = false;
    if (!copyXattrs(from, to, capabilities) || !copyFlags(from, to)) {
        return false;
    }
    if (writingMayClear) {
        // What the kernel takes from a file as it is written to.
        *writingMayClear = capabilities || (old.st_mode & (S_ISUID | S_ISGID)) != 0;
    }
    if (::fchmod(to, old.st_mode & 07777) != 0 || ::fstat(to, &now) != 0) {
        return false;
    }
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == (old.st_mode & 07777);
}

bool locate(int fd, const struct stat &st, int &dirFd, std::string &name)
{
    std::string real(4096, '\0');
    const ssize_t n = ::readlink(procPath(fd).c_str(), real.data(), real.size());
    if (n <= 0 || size_t(n) >= real.size() || real.front() != '/') {
        return false; // no /proc, or a file deleted meanwhile
    }
    real.resize(size_t(n));
    name = nameOf(real);
    const int dir = openFolder(folderOf(real));
    if (dir < 0) {
        return false;
    }
    // Moved meanwhile, a file mounted on its own, a folder on another file system.
    struct stat there;
    struct stat folder;
    if (name.empty() || ::fstatat(dir, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(there, st)
        || ::fstat(dir, &folder) != 0 || folder.st_dev != st.st_dev) {
        ::close(dir);
        return false;
    }
    dirFd = dir;
    return true;
}

} // namespace vantrel::posix
