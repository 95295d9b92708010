// SPDX-License-Identifier: GPL-3.0-or-later
// Files on POSIX systems: reading, stamps, and the routes of a save.
//
// A save goes where a direct write by the user would go, and nowhere else: the
// kernel opens the path the user chose (it follows links with all its own
// protections) and the save then works on the file it opened, keeping all that
// file had. Which way the new content reaches it is decided in one place,
// OutFile's constructor, by this table:
//
//  what the kernel opened             route    a crash at any moment leaves
//  ---------------------------------  -------  -----------------------------------
//  a character device (/dev/null,     Device   what the device took, as a direct
//    /dev/full)                                write would
//  nothing: no file at the path       Create   no file, or the whole new one (*)
//  a link to a file that is not yet   InPlace  the created file, empty or part
//    (made with O_EXCL; a failure              written
//    removes only that file)
//  a file with one name, in a folder  Replace  the old file whole or the new one
//    of its file system that takes a           whole (*)
//    new file carrying all it has
//    (owner, mode, xattrs and ACL,
//    chattr flags)
//  anything else: other names (hard   InPlace  the old bytes or the new ones; a
//    links), another user's file,              mix only while the new bytes are
//    attributes or flags the saver             being written (InPlaceWrite.cpp)
//    cannot give, a folder refusing
//    new files, a file mounted on its
//    own, no room for a second copy
//  a FIFO, a socket, a block device   refused  nothing ("File access denied")
//
//  (*) and, if the new version had a name by then (always where new files
//  cannot start unnamed: NFS, vfat; else only in the instant before its rename),
//  that temporary file, which the next save of the file removes (Temp.cpp).
//
// Create makes the file itself, in place, and Replace turns to InPlace, when all
// the temporary names are taken (Temp.cpp). Replace turns to InPlace when it
// meets what a write in place does not (a full disk, a rename refused, the name
// no longer the opened file). InPlace writes under the lock of other Vantrel
// saves (Lock.cpp): two are never interleaved. A write in place that fails
// before it has written over any old byte only cuts its reservation back; later,
// it puts the old bytes back, else keeps them in a copy it has read back
// (InPlaceWrite.cpp). Once the new content is renamed into place, or written
// and synced in place, the save has succeeded: a failing close does not undo it.
#include "save/FileAccess.h"
#include "save/FileHooks.h"
#include "save/InPlaceWrite.h"
#include "save/IoError.h"
#include "save/posix/Internal.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace vantrel {

using namespace posix;

// ---- reading

InFile::InFile(const std::string &path)
    : m_path(path)
{
    // Without blocking, so that a FIFO cannot hold the load; then only regular
    // files are read: a device such as /dev/zero never ends.
    const int fd = openRetry(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        throw IoError(IoCodeOf(errno, path));
    }
    struct stat st;
    int error = ::fstat(fd, &st) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(st.st_mode)) {
        error = EACCES;
    }
    if (error != 0) {
        ::close(fd);
        throw IoError(IoCodeOf(error, path));
    }
    m_handle = fd;
    m_sizeHint = uint64_t(st.st_size);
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
    const int fd = int(std::exchange(m_handle, -1));
    if (::close(fd) != 0 && errno != EINTR) {
        throw IoError(IoCodeOf(errno, m_path));
    }
}

// ---- writing

namespace {

// Failures of the rename route that a write in place may not meet. EEXIST:
// every temporary name is taken.
bool routeRefused(int error)
{
    return error == EEXIST || error == EACCES || error == EPERM || error == EBUSY || error == EXDEV || error == EROFS
           || error == ENOSPC || error == EDQUOT;
}

} // namespace

struct OutFile::State {
    enum class Route { Device, Create, Replace, InPlace };
    Route route = Route::InPlace;
    std::string path;                   // as the user gave it, for the codes
    int fd = -1;                        // the file the kernel opened at path
    struct stat old = {};               // what it was then
    OldBytes oldBytes = OldBytes::Keep; // what a failed write in place puts back
    bool created = false;               // made by this save through a link to nothing
    bool committed = false;
    int dirFd = -1;        // the folder holding it, when known
    std::string name;      // its name there
    TempFile temp;         // the new content (Create, Replace)
    bool copyAgain = true; // writing may clear what was copied to it
    std::string pending;   // the new content (InPlace)

    ~State()
    {
        temp.drop(dirFd);
        struct stat there;
        if (created && !committed && dirFd >= 0 && ::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(there, old)) {
            ::unlinkat(dirFd, name.c_str(), 0);
        }
        for (const int open : {fd, dirFd}) {
            if (open >= 0) {
                ::close(open);
            }
        }
    }

    [[noreturn]] void fail(int sysError) const { throw IoError(IoCodeOf(sysError, path)); }

    void chooseRoute();
    int createLinked();
    void toInPlace();
    void commitCreate();
    void commitReplace();
    void commitInPlace();
};

OutFile::OutFile(const std::string &path, Stamping stamping)
    : m_state(std::make_unique<State>())
    , m_stamping(stamping == Stamping::Yes)
{
    m_state->path = path;
    if (path.empty()) {
        throw IoError(NoFileName);
    }
    m_state->chooseRoute();
}

void OutFile::State::chooseRoute()
{
    // The kernel resolves the path as for a direct write, and refuses now what the
    // user may not write. Without blocking, so that a FIFO cannot hold the save.
    fd = openRetry(AT_FDCWD, path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY);
    if (fd < 0 && errno == EACCES) {
        oldBytes = OldBytes::Unreadable;
        fd = openRetry(AT_FDCWD, path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
    }
    struct stat link;
    if (fd < 0 && errno == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // A link to a file that does not exist yet: as a direct write would, the
        // save creates the link's target (the kernel has just followed the link
        // for this user), but only where nothing is yet, so that a failed save
        // removes its own file and never one another program has just made.
        fd = createLinked();
        oldBytes = created ? OldBytes::None : OldBytes::Keep;
    } else if (fd < 0 && errno == ENOENT) {
        route = Route::Create;
        name = nameOf(path);
        if (name.empty() || name == "." || name == "..") {
            fail(EISDIR);
        }
        if ((dirFd = openFolder(folderOf(path))) < 0) {
            fail(errno);
        }
        // Permission bits and ACL as a direct create gives them (umask, default ACL).
        const int error = temp.make(dirFd, 0666, name);
        if (error == 0) {
            return;
        }
        if (error != EEXIST) {
            fail(error);
        }
        // Every temporary name taken (leftovers another user owns): the file
        // itself is made, and written in place.
        fd = openRetry(dirFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd < 0 || ::fstat(fd, &old) != 0) {
            fail(errno);
        }
        route = Route::InPlace;
        created = true;
        oldBytes = OldBytes::None;
        return;
    }
    if (fd < 0 || ::fstat(fd, &old) != 0) {
        fail(errno);
    }
    if (!S_ISREG(old.st_mode) && !S_ISCHR(old.st_mode)) {
        fail(EACCES); // a FIFO, a socket or a block device is not a file to save into
    }
    if (S_ISCHR(old.st_mode)) {
        // A device blocks as usual once opened; a regular file ignores O_NONBLOCK.
        if (const int error = blockingAgain(fd)) {
            fail(error);
        }
        route = Route::Device;
        return;
    }
    const bool located = locate(fd, old, dirFd, name);
    if (created) {
        created = located; // else not ours to remove after all
        return;
    }
    if (!located || old.st_nlink != 1) {
        return;
    }
    if (const int error = temp.make(dirFd, 0600, name)) {
        if (routeRefused(error)) {
            return;
        }
        fail(error);
    }
    if (!copyMetadata(fd, old, temp.fd, &copyAgain)) {
        temp.drop(dirFd);
        return;
    }
    route = Route::Replace;
}

// The file a link with nothing at its end points to, made by this save: its
// descriptor, or -1 with errno. Should another program make the file first, it
// is opened as it is, as an existing file.
int OutFile::State::createLinked()
{
    std::string end = path;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (hops == 40) {
            errno = ELOOP;
            return -1;
        }
        if (::lstat(end.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                return -1;
            }
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            // Made meanwhile: opened as any existing file.
            return openRetry(AT_FDCWD, path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY);
        }
        std::string target(4096, '\0');
        const ssize_t n = ::readlink(end.c_str(), target.data(), target.size());
        if (n <= 0 || size_t(n) >= target.size()) {
            errno = n < 0 ? errno : ENAMETOOLONG;
            return -1;
        }
        target.resize(size_t(n));
        end = target[0] == '/' ? target : folderOf(end) + '/' + target;
    }
    saveHooks.BeforeCreate();
    const int made = openRetry(AT_FDCWD, end.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, 0666);
    if (made < 0) {
        return errno == EEXIST ? openRetry(AT_FDCWD, path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY) : -1;
    }
    // The path must lead to the file made, as the kernel resolves it.
    struct stat mine;
    struct stat there;
    if (::fstat(made, &mine) == 0 && ::stat(path.c_str(), &there) == 0 && sameFile(mine, there)) {
        created = true;
        return made;
    }
    if (::fstat(made, &mine) == 0 && ::lstat(end.c_str(), &there) == 0 && sameFile(mine, there)) {
        ::unlink(end.c_str());
    }
    ::close(made);
    errno = EBUSY;
    return -1;
}

// Leaves the rename route part way: what was written so far comes back into memory.
void OutFile::State::toInPlace()
{
    if (const int error = readAll(temp.fd, pending)) {
        fail(error);
    }
    temp.drop(dirFd);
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
    const int error = writeAll(s.route == State::Route::Device ? s.fd : s.temp.fd, data, n, done);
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
        // A device has nothing to sync (EINVAL), but may fail its close.
        if (const int error = fsyncRetry(s.fd); error != 0 && error != EINVAL) {
            s.fail(error);
        }
        if (const int error = closeOnce(std::exchange(s.fd, -1))) {
            s.fail(error);
        }
        break;
    case State::Route::Create:
        s.commitCreate();
        break;
    case State::Route::Replace:
        s.commitReplace();
        break;
    case State::Route::InPlace:
        s.commitInPlace();
        break;
    }
    s.committed = true;
    // The content is on disk under the file's name: what follows cannot undo the
    // save, so its failures are not the save's.
    if (s.dirFd >= 0 && s.route != State::Route::InPlace) {
        ::fsync(s.dirFd); // the rename reaches the disk too
    }
    if (s.dirFd >= 0) {
        removeLeftovers(s.dirFd, s.name);
    }
    for (int *open : {&s.temp.fd, &s.fd}) {
        if (*open >= 0) {
            closeOnce(std::exchange(*open, -1));
        }
    }
}

void OutFile::State::commitCreate()
{
    if (const int error = fsyncRetry(temp.fd)) {
        fail(error);
    }
    // An unnamed file is linked straight under its name: whole or not at all.
    int error = temp.name.empty() ? temp.linkAs(dirFd, name) : EEXIST;
    // Else, or if someone made the name meanwhile, the save replaces it.
    if (error != 0 && (error != EEXIST || (error = temp.renameTo(dirFd, name)) != 0)) {
        fail(error);
    }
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
    if (copyAgain && !copyMetadata(fd, old, temp.fd)) {
        return inPlace(EPERM);
    }
    if (const int error = fsyncRetry(temp.fd)) {
        return inPlace(error);
    }
    // The name must still be the file that was opened; else the save goes to
    // that file, in place, as a direct write would have.
    struct stat there;
    if (::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(there, old)) {
        return inPlace(EBUSY);
    }
    if (const int error = temp.renameTo(dirFd, name)) {
        return inPlace(error); // EBUSY: a file mounted on its own
    }
}

void OutFile::State::commitInPlace()
{
    // Never interleaved with another Vantrel's write of the file: under the lock
    // of a load-change-save of this process, else under one of its own.
    if (!created && !lockHeldHere(old)) {
        lockForWriting(fd); // without locks (some FUSE), as a direct write
    }
    const InPlaceResult result = writeInPlace(fd, dirFd, name.empty() ? nameOf(path) : name, pending, oldBytes);
    if (result.Damaged) {
        throw IoError::Damaged(IoCodeOf(result.Error, path), result.Copy);
    }
    if (result.Error != 0) {
        fail(result.Error);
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
    stamp.Size = hash.size();
    stamp.Hash = hash.value();
    ::close(fd);
    return stamp;
}

} // namespace vantrel
