// SPDX-License-Identifier: GPL-3.0-or-later
// Files on POSIX systems: reading, stamps, and the routes of a save.
//
// A save goes where a direct write by the user would go, and nowhere else: the
// kernel opens the path the user chose (it follows links with all its own
// protections) and the save then works on the file it opened, keeping all that
// file had. Which way the new content reaches it is chosen once, by OutFile's
// constructor (chooseRoute), by this table. A route turns to a write in place
// only for a reason its last column names, and only through fallBackToInPlace(),
// which is given that reason:
//
//  what the kernel opened          route    a crash at any moment leaves   falls back to InPlace when
//  ------------------------------  -------  -----------------------------  ---------------------------------
//  a character device (/dev/null,  Device   what the device took, as a     never
//    /dev/full)                               direct write would
//  nothing: no file at the path    Create   no file, or the whole new      every temporary name is taken
//                                             one (*)                        (NoTempName): the file itself
//                                                                            is made
//  a link to a file that is not    InPlace  the created file, empty or     (LinkToNothing)
//    yet (made with O_EXCL; a                 part written
//    failure removes only that
//    file)
//  a file with one name, in a      Replace  the old file whole or the      its folder cannot be told
//    folder of its file system                new one whole (*)              (FolderUnknown); it has other
//    that takes a new file                                                   names (OtherNames); the folder
//    carrying all it has (owner,                                             refuses a new file
//    mode, xattrs and ACL,                                                   (FolderRefuses, NoTempName); the
//    chattr flags)                                                           new file cannot carry what the
//                                                                            old one has (CarryRefused); no
//                                                                            room for a second copy
//                                                                            (DiskFull); the name is no longer
//                                                                            the opened file (NameMoved); the
//                                                                            rename is refused, as for a file
//                                                                            mounted on its own
//                                                                            (RenameRefused)
//  any file of the fallbacks above InPlace  the old bytes or the new
//    (hard links, another user's              ones; a mix only while the
//    file, a full disk, ...)                  new bytes are being written
//                                             (InPlaceWrite.h)
//  a FIFO, a socket, a block       refused  nothing ("File access
//    device                                   denied")
//
//  (*) and, if the new version had a name by then (always where new files
//  cannot start unnamed: NFS, vfat; else only in the instant before its rename),
//  that temporary file, which the next save of the file removes (Temp.cpp).
//
// A fallback met while the new content is being written or committed takes back
// into memory what went to the new file so far. InPlace writes under the lock of
// other Vantrel saves (Lock.cpp): two are never interleaved. A write in place that
// fails before it has written over any old byte only cuts its reservation back;
// later, it puts the old bytes back, else keeps them in a copy it has read back
// (InPlaceWrite.h). Once the new content is renamed into place, or written and
// synced in place, the save has succeeded: a failing close does not undo it.
#include "save/FileAccess.h"
#include "save/FileHooks.h"
#include "save/InPlaceWrite.h"
#include "save/IoError.h"
#include "save/OutRoute.h"
#include "save/posix/Internal.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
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

// Why a save writes in place: the last column of the table above.
enum class Reason {
    LinkToNothing, // a link to a file not made yet: made through the link
    NoTempName,    // every temporary name is taken
    FolderUnknown, // the folder holding the opened file cannot be told for sure
    OtherNames,    // the file has hard links
    FolderRefuses, // the folder takes no new file
    CarryRefused,  // a new file cannot carry all the old one has
    DiskFull,      // no room for a second copy
    NameMoved,     // the name no longer leads to the opened file
    RenameRefused, // the rename is refused (a file mounted on its own)
};

// The reason a step of the rename route that failed with error sends the save in
// place (refused: that step's own), or none when a write in place may meet the
// same failure and the save fails.
std::optional<Reason> inPlaceReason(int error, Reason refused)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Reason::DiskFull;
    case EEXIST:
    case EACCES:
    case EPERM:
    case EBUSY:
    case EXDEV:
    case EROFS:
        return refused;
    default:
        return std::nullopt;
    }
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
    void fallBackToInPlace(Reason why);
    void commit();
    void commitCreate();
    void commitReplace();
    void commitInPlace();
};

OutFile::OutFile(const std::string &path, Stamping stamping, LeftCopies *)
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
        // Leftovers another user owns.
        return fallBackToInPlace(Reason::NoTempName);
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
        return fallBackToInPlace(Reason::LinkToNothing);
    }
    if (!located) {
        return fallBackToInPlace(Reason::FolderUnknown);
    }
    if (old.st_nlink != 1) {
        return fallBackToInPlace(Reason::OtherNames);
    }
    if (const int error = temp.make(dirFd, 0600, name)) {
        const auto why = inPlaceReason(error, error == EEXIST ? Reason::NoTempName : Reason::FolderRefuses);
        if (!why) {
            fail(error);
        }
        return fallBackToInPlace(*why);
    }
    route = Route::Replace;
    if (!copyMetadata(fd, old, temp.fd, &copyAgain)) {
        return fallBackToInPlace(Reason::CarryRefused);
    }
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

// Every turn to a write in place, for one of the reasons the table names.
void OutFile::State::fallBackToInPlace(Reason why)
{
    if (route == Route::Create && why == Reason::NoTempName) {
        // The file itself is made, where nothing is yet.
        fd = openRetry(dirFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd < 0 || ::fstat(fd, &old) != 0) {
            fail(errno);
        }
        created = true;
        oldBytes = OldBytes::None;
    } else if (temp.fd >= 0) {
        // The rename route left part way: what went to the new file so far comes
        // back into memory, and the new file goes.
        if (const int error = readAll(temp.fd, pending)) {
            fail(error);
        }
        temp.drop(dirFd);
    }
    route = Route::InPlace;
}

OutFile::~OutFile() = default;

bool route::waitsInMemory(const OutFile::State &s)
{
    return s.route == OutFile::State::Route::InPlace;
}

route::SysError route::writeNew(OutFile::State &s, const char *data, size_t n, size_t &done)
{
    return static_cast<SysError>(writeAll(s.route == OutFile::State::Route::Device ? s.fd : s.temp.fd, data, n, done));
}

void route::inPlaceOrFail(OutFile::State &s, SysError error)
{
    const int sysError = static_cast<int>(error);
    if (s.route != OutFile::State::Route::Replace || (sysError != ENOSPC && sysError != EDQUOT)) {
        s.fail(sysError);
    }
    s.fallBackToInPlace(Reason::DiskFull);
}

void route::keep(OutFile::State &s, const char *data, size_t n)
{
    s.pending.append(data, n);
}

void route::commit(OutFile::State &s)
{
    s.commit();
}

void OutFile::State::commit()
{
    switch (route) {
    case Route::Device:
        // A device has nothing to sync (EINVAL), but may fail its close.
        if (const int error = fsyncRetry(fd); error != 0 && error != EINVAL) {
            fail(error);
        }
        if (const int error = closeOnce(std::exchange(fd, -1))) {
            fail(error);
        }
        break;
    case Route::Create:
        commitCreate();
        break;
    case Route::Replace:
        commitReplace();
        break;
    case Route::InPlace:
        commitInPlace();
        break;
    }
    committed = true;
    // The content is on disk under the file's name: what follows cannot undo the
    // save, so its failures are not the save's.
    if (dirFd >= 0 && route != Route::InPlace) {
        ::fsync(dirFd); // the rename reaches the disk too
    }
    if (dirFd >= 0) {
        removeLeftovers(dirFd, name);
    }
    for (int *open : {&temp.fd, &fd}) {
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
    const auto inPlace = [this](Reason why) {
        fallBackToInPlace(why);
        commitInPlace();
    };
    const auto failed = [this](int error, Reason refused) {
        const auto why = inPlaceReason(error, refused);
        if (!why) {
            fail(error);
        }
        return *why;
    };
    // Writing may have cleared set-user-ID bits or file capabilities: give them
    // back. The new file must reach the disk before its name does.
    if (copyAgain && !copyMetadata(fd, old, temp.fd)) {
        return inPlace(Reason::CarryRefused);
    }
    if (const int error = fsyncRetry(temp.fd)) {
        return inPlace(failed(error, Reason::FolderRefuses));
    }
    // The name must still be the file that was opened; else the save goes to
    // that file, in place, as a direct write would have.
    struct stat there;
    if (::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(there, old)) {
        return inPlace(Reason::NameMoved);
    }
    if (const int error = temp.renameTo(dirFd, name)) {
        return inPlace(failed(error, Reason::RenameRefused));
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
