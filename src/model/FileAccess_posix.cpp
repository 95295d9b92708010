// SPDX-License-Identifier: GPL-3.0-or-later
// Files on POSIX systems: the system's calls and error numbers.
//
// A save goes where a direct write by the user would go, and nowhere else: the
// kernel opens the path the user chose (it follows links with all its own
// protections) and the save then works on the file it opened. The save keeps
// everything that file had. When a new file can be given all of it (owner, group,
// permission bits, extended attributes with the ACL among them, and the file has
// no other name) the new content goes to an unnamed file beside it, which is
// renamed over the old one once it is complete and on disk. Otherwise (hard links,
// another user's file, a folder that refuses new files, a file mounted on its own,
// no free inodes) the file is written in place: its old bytes are kept, the new
// size is reserved before any byte changes, and a failure puts the old bytes back.
#include "model/FileAccess.h"

#include "model/FileHooks.h"
#include "model/IoError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// open and fsync interrupted by a signal have done nothing yet: try again.
int openRetry(int dirFd, const char *path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::openat(dirFd, path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int fsyncRetry(int fd)
{
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

// On Linux an interrupted close has released the descriptor all the same, and
// closing it again could close one that another thread has just opened.
int closeOnce(int fd)
{
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

int openFolder(const std::string &folder)
{
    const int fd = openRetry(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY);
    // A folder one may enter but not list still serves the *at calls.
    return fd >= 0 || errno != EACCES ? fd : openRetry(AT_FDCWD, folder.c_str(), O_PATH | O_DIRECTORY);
}

// Regular files ignore O_NONBLOCK; devices must block as usual once opened.
int blockingAgain(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? 0 : errno;
}

std::string procPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// The number of bytes written through the hooks before an error; 0 or errno.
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
        done += static_cast<size_t>(put);
    }
    return 0;
}

// The whole content of fd; 0 or errno.
int readAll(int fd, std::string &out)
{
    out.clear();
    char buf[64 * 1024];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(fd, buf, sizeof buf, at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0 ? 0 : errno;
        }
        out.append(buf, size_t(got));
        at += got;
    }
}

int writeAllAt(int fd, const std::string &data)
{
    for (size_t done = 0; done < data.size();) {
        const ssize_t put = ::pwrite(fd, data.data() + done, data.size() - done, off_t(done));
        if (put < 0 && errno != EINTR) {
            return errno;
        }
        done += put > 0 ? size_t(put) : 0;
    }
    return 0;
}

// Makes the file at least `to` bytes long without touching its first `from`
// bytes, so that a full disk shows before anything is overwritten; 0 or errno.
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

// Short names for temporary files, whatever the length of the file's own name.
constexpr char tempPrefix[] = ".vantrel-";
constexpr size_t tempLength = sizeof tempPrefix - 1 + 8;

std::string temporaryName()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = tempPrefix;
    while (name.size() < tempLength) {
        name += letters[random() % (sizeof letters - 1)];
    }
    return name;
}

// A new file in folder dirFd for the content being saved. Unnamed where the file
// system allows, so that a save killed before it ends leaves nothing behind; else
// under a short name of its own. 0 or errno.
int makeTemp(int dirFd, mode_t mode, int &fd, std::string &name)
{
    name.clear();
    fd = openRetry(dirFd, ".", O_TMPFILE | O_RDWR, mode);
    if (fd >= 0) {
        return 0;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporaryName();
        fd = openRetry(dirFd, candidate.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW, mode);
        if (fd >= 0) {
            name = candidate;
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// Gives the unnamed file fd a short name in dirFd, just before it is renamed.
int nameTemp(int fd, int dirFd, std::string &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporaryName();
        if (::linkat(AT_FDCWD, procPath(fd).c_str(), dirFd, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name = candidate;
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// Removes what saves killed in the instant between naming their new file and
// renaming it have left in folder dirFd: files of ours with a temporary name that
// no save holds a lock on. Only where new files start unnamed, since only there
// every save in progress locks its file before it has a name.
void removeLeftovers(int dirFd)
{
    const int listFd = openRetry(dirFd, ".", O_RDONLY | O_DIRECTORY);
    DIR *folder = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!folder) {
        if (listFd >= 0) {
            ::close(listFd);
        }
        return;
    }
    while (const dirent *entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() != tempLength || name.compare(0, sizeof tempPrefix - 1, tempPrefix) != 0) {
            continue;
        }
        const int fd = openRetry(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            continue;
        }
        struct stat st;
        struct stat there;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_dev == st.st_dev
            && there.st_ino == st.st_ino) {
            ::unlinkat(dirFd, name.c_str(), 0);
        }
        ::close(fd);
    }
    ::closedir(folder);
}

// Failures of the rename route that a write in place may not meet.
bool routeRefused(int error)
{
    return error == EACCES || error == EPERM || error == EBUSY || error == EXDEV || error == EROFS
        || error == ENOSPC || error == EDQUOT;
}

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

// Gives the new file `to` everything of the old file `from` that a rename would
// otherwise lose: owner and group, extended attributes (the ACL is one of them)
// and permission bits. False when any of it cannot be reproduced.
bool copyMetadata(int from, const struct stat &old, int to)
{
    struct stat now;
    if (::fstat(to, &now) != 0) {
        return false;
    }
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(to, old.st_uid, old.st_gid) != 0) {
        return false; // only root gives a file away; a group member may not either
    }
    std::vector<std::string> names;
    std::vector<std::string> present;
    if (!listXattrs(from, names) || !listXattrs(to, present)) {
        return false;
    }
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
    if (::fchmod(to, old.st_mode & 07777) != 0 || ::fstat(to, &now) != 0) {
        return false;
    }
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == (old.st_mode & 07777);
}

// The folder that holds the file the kernel opened as fd, and its name there,
// read from /proc rather than worked out from the path. False when that cannot be
// told for sure: no /proc, a file moved or deleted meanwhile, a file mounted on
// its own or a folder on another file system.
bool locate(int fd, const struct stat &st, int &dirFd, std::string &name)
{
    std::string real(4096, '\0');
    const ssize_t n = ::readlink(procPath(fd).c_str(), real.data(), real.size());
    if (n <= 0 || size_t(n) >= real.size() || real.front() != '/') {
        return false;
    }
    real.resize(size_t(n));
    name = nameOf(real);
    const int dir = openFolder(folderOf(real));
    if (dir < 0) {
        return false;
    }
    struct stat there;
    struct stat folder;
    if (name.empty() || ::fstatat(dir, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || there.st_dev != st.st_dev
        || there.st_ino != st.st_ino || ::fstat(dir, &folder) != 0 || folder.st_dev != st.st_dev) {
        ::close(dir);
        return false;
    }
    dirFd = dir;
    return true;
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
    // Without blocking, so that a FIFO cannot hold the load; then only files and
    // character devices are read.
    const int fd = openRetry(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        throw IoError(IoCodeOf(errno, path));
    }
    struct stat st;
    int error = ::fstat(fd, &st) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)) {
        error = EACCES;
    }
    if (error == 0 && !S_ISREG(st.st_mode)) {
        error = blockingAgain(fd); // a regular file ignores O_NONBLOCK
    }
    if (error != 0) {
        ::close(fd);
        throw IoError(IoCodeOf(error, path));
    }
    m_handle = fd;
    m_regular = S_ISREG(st.st_mode);
    m_sizeHint = m_regular ? uint64_t(st.st_size) : 0;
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
    if (const int error = closeOnce(fd)) {
        throw IoError(IoCodeOf(error, m_path));
    }
}

// ---- writing

struct OutFile::State {
    enum class Route {
        Device,  // a character device (/dev/null, /dev/full): written as it is
        Create,  // no file yet: the new one takes the name once it is complete
        Replace, // a new file with all the old one had is renamed over it
        InPlace, // the file itself is overwritten; its old bytes are kept to put back
    };
    // clang-format off
    Route route = Route::InPlace;
    std::string path;      // as the user gave it, for the codes
    int fd = -1;           // the file the kernel opened at path
    struct stat old {};    // what it was then
    bool readable = false; // its old bytes can be read back
    bool created = false;  // this save created it, through a link to nothing
    bool committed = false;
    int dirFd = -1;        // the folder holding it
    std::string name;      // its name there
    int tempFd = -1;       // the new content (Create, Replace)
    std::string tempName;  // the new content's name, once it has one
    bool unnamed = false;  // the new content started without a name
    std::string pending;   // the new content (InPlace)
    // clang-format on

    ~State()
    {
        dropTemp();
        if (created && !committed && fd >= 0 && dirFd >= 0) {
            struct stat there;
            if (::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && there.st_ino == old.st_ino
                && there.st_dev == old.st_dev) {
                ::unlinkat(dirFd, name.c_str(), 0);
            }
        }
        for (const int open : {fd, dirFd}) {
            if (open >= 0) {
                ::close(open);
            }
        }
    }

    [[noreturn]] void fail(int sysError) const { throw IoError(IoCodeOf(sysError, path)); }

    void dropTemp()
    {
        if (tempFd >= 0) {
            ::close(tempFd);
            tempFd = -1;
        }
        if (!tempName.empty()) {
            ::unlinkat(dirFd, tempName.c_str(), 0);
            tempName.clear();
        }
    }

    void startNew();
    void chooseRoute();
    void toInPlace();
    void commitNew();
    void commitReplace();
    void commitInPlace();
};

OutFile::OutFile(const std::string &path)
    : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    s.path = path;
    if (path.empty()) {
        throw IoError(NoFileName);
    }
    // The kernel resolves the path as for a direct write, and refuses now what
    // the user may not write. Without blocking, so that a FIFO cannot hold the save.
    s.fd = openRetry(AT_FDCWD, path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY);
    s.readable = s.fd >= 0;
    if (s.fd < 0 && errno == EACCES) {
        s.fd = openRetry(AT_FDCWD, path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    }
    if (s.fd < 0 && errno == ENOENT) {
        s.startNew();
        return;
    }
    if (s.fd < 0 || ::fstat(s.fd, &s.old) != 0) {
        s.fail(errno);
    }
    if (!S_ISREG(s.old.st_mode) && !S_ISCHR(s.old.st_mode)) {
        s.fail(EACCES); // a FIFO, a socket or a block device is not a file to save into
    }
    if (const int error = blockingAgain(s.fd)) {
        s.fail(error);
    }
    if (S_ISCHR(s.old.st_mode)) {
        s.route = State::Route::Device;
        return;
    }
    s.chooseRoute();
}

void OutFile::State::startNew()
{
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // A link to a file that does not exist yet: as a direct write would, the
        // kernel creates the link's target, if it lets the user follow the link.
        fd = openRetry(AT_FDCWD, path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY, 0666);
        if (fd < 0 || ::fstat(fd, &old) != 0) {
            fail(errno);
        }
        created = true;
        if (!S_ISREG(old.st_mode) || !locate(fd, old, dirFd, name)) {
            created = false; // not ours to remove after all
        }
        if (const int error = blockingAgain(fd)) {
            fail(error);
        }
        route = S_ISCHR(old.st_mode) ? Route::Device : Route::InPlace;
        readable = true;
        return;
    }
    route = Route::Create;
    name = nameOf(path);
    if (name.empty() || name == "." || name == "..") {
        fail(EISDIR);
    }
    dirFd = openFolder(folderOf(path));
    if (dirFd < 0) {
        fail(errno);
    }
    // Permission bits and ACL as a direct create gives them (umask, default ACL).
    if (const int error = makeTemp(dirFd, 0666, tempFd, tempName)) {
        fail(error);
    }
    unnamed = tempName.empty();
}

void OutFile::State::chooseRoute()
{
    route = Route::InPlace;
    if (old.st_nlink != 1 || !locate(fd, old, dirFd, name)) {
        return;
    }
    if (const int error = makeTemp(dirFd, 0600, tempFd, tempName)) {
        if (routeRefused(error)) {
            return;
        }
        fail(error);
    }
    if (!copyMetadata(fd, old, tempFd)) {
        dropTemp();
        return;
    }
    unnamed = tempName.empty();
    route = Route::Replace;
}

// Leaves the rename route part way: what was written so far comes back into memory.
void OutFile::State::toInPlace()
{
    if (const int error = readAll(tempFd, pending)) {
        fail(error);
    }
    dropTemp();
    route = Route::InPlace;
}

OutFile::~OutFile() = default;

void OutFile::writeOut(const char *data, size_t n)
{
    State &s = *m_state;
    if (s.route == State::Route::InPlace) {
        s.pending.append(data, n);
        return;
    }
    size_t done = 0;
    const int error = writeAll(s.route == State::Route::Device ? s.fd : s.tempFd, data, n, done);
    if (error == 0) {
        return;
    }
    if (s.route == State::Route::Replace && (error == ENOSPC || error == EDQUOT)) {
        // No room for a second copy; the file itself may still take the new content.
        s.toInPlace();
        s.pending.append(data + done, n - done);
        return;
    }
    s.fail(error);
}

void OutFile::commit()
{
    flush();
    State &s = *m_state;
    switch (s.route) {
    case State::Route::Device:
        // A device has nothing to sync (EINVAL).
        if (fsyncRetry(s.fd) != 0 && errno != EINVAL) {
            s.fail(errno);
        }
        break;
    case State::Route::Create:
        s.commitNew();
        break;
    case State::Route::Replace:
        s.commitReplace();
        break;
    case State::Route::InPlace:
        s.commitInPlace();
        break;
    }
    s.committed = true;
    for (int *open : {&s.tempFd, &s.fd}) {
        const int fd = std::exchange(*open, -1);
        if (fd >= 0) {
            if (const int error = closeOnce(fd)) {
                s.fail(error);
            }
        }
    }
    if (s.dirFd >= 0) {
        if (s.route != State::Route::InPlace) {
            // The rename reaches the disk too; the content is there already, so a
            // failure here would not mean the save failed.
            ::fsync(s.dirFd);
            if (s.unnamed) {
                removeLeftovers(s.dirFd);
            }
        }
        ::close(std::exchange(s.dirFd, -1));
    }
}

void OutFile::State::commitNew()
{
    if (fsyncRetry(tempFd) != 0) {
        fail(errno);
    }
    if (tempName.empty()) {
        // Linked straight under its name: the file appears whole or not at all.
        if (::linkat(AT_FDCWD, procPath(tempFd).c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return;
        }
        if (errno != EEXIST) {
            fail(errno);
        }
        // Someone made the name meanwhile: the save replaces it.
        if (const int error = nameTemp(tempFd, dirFd, tempName)) {
            fail(error);
        }
    }
    if (::renameat(dirFd, tempName.c_str(), dirFd, name.c_str()) != 0) {
        fail(errno);
    }
    tempName.clear();
}

void OutFile::State::commitReplace()
{
    const auto inPlace = [this](int error) {
        if (!routeRefused(error)) {
            fail(error);
        }
        toInPlace();
        commitInPlace();
    };
    // Writing may have cleared set-user-ID bits or file capabilities: give them
    // back. The new file must reach the disk before its name does.
    if (!copyMetadata(fd, old, tempFd)) {
        return inPlace(EPERM);
    }
    if (fsyncRetry(tempFd) != 0) {
        return inPlace(errno);
    }
    // The name must still be the file that was opened; else the save goes to
    // that file, in place, as a direct write would have.
    struct stat there;
    if (::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || there.st_dev != old.st_dev
        || there.st_ino != old.st_ino) {
        return inPlace(EBUSY);
    }
    if (tempName.empty()) {
        if (const int error = nameTemp(tempFd, dirFd, tempName)) {
            return inPlace(error);
        }
    }
    if (::renameat(dirFd, tempName.c_str(), dirFd, name.c_str()) != 0) {
        return inPlace(errno); // EBUSY: a file mounted on its own
    }
    tempName.clear();
}

void OutFile::State::commitInPlace()
{
    std::string before;
    if (readable && !created) {
        if (const int error = readAll(fd, before)) {
            fail(error);
        }
    } else if (!created) {
        // A file one may write but not read: its bytes cannot be kept, but a
        // full disk still shows before any of them changes.
        struct stat now;
        before.resize(::fstat(fd, &now) == 0 ? size_t(now.st_size) : 0);
    }
    const off_t oldSize = off_t(before.size());
    const off_t newSize = off_t(pending.size());
    if (newSize > oldSize) {
        if (const int error = reserve(fd, oldSize, newSize)) {
            if (::ftruncate(fd, oldSize) != 0) {
                // the reservation made nothing longer
            }
            fail(error);
        }
    }
    size_t done = 0;
    int error = ::lseek(fd, 0, SEEK_SET) == 0 ? 0 : errno;
    if (error == 0) {
        error = writeAll(fd, pending.data(), pending.size(), done);
    }
    if (error == 0 && ::ftruncate(fd, newSize) != 0) {
        error = errno;
    }
    if (error == 0 && fsyncRetry(fd) != 0) {
        error = errno;
    }
    if (error != 0) {
        // Put the old bytes back (a file this save created is removed instead)
        // and report what went wrong in the first place.
        if (readable && !created && writeAllAt(fd, before) == 0 && ::ftruncate(fd, oldSize) == 0) {
            fsyncRetry(fd);
        }
        fail(error);
    }
}

// ---- stamps

FileStamp StampFile(const std::string &path)
{
    FileStamp stamp;
    const int fd = openRetry(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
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
    ContentHash hash;
    char buf[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got > 0) {
            hash.add(buf, size_t(got));
        } else if (got == 0 || errno != EINTR) {
            stamp.Exists = got == 0; // unreadable counts as missing
            break;
        }
    }
    stamp.Hash = hash.value();
    ::close(fd);
    return stamp;
}

} // namespace vantrel
