// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files: the new version of a file, before it takes the file's name.
//
// Where the file system has unnamed files (O_TMPFILE) the new version has no name
// until the instant before its rename, so that a save killed meanwhile leaves
// nothing. Elsewhere (NFS, vfat, CIFS, many FUSE file systems) it is named from
// the start, and a save killed part way leaves it behind. Such leftovers are
// removed by later saves, and never a file that is not one:
//
// - A lock, held from before a temporary file has a name until it is renamed or
//   removed: an open-file-description lock (F_OFD_SETLK), which the kernel drops
//   when the saver dies, works between two saves of one process, and reaches the
//   server on NFS. A locked file belongs to a save in progress.
// - A mark. Its name: ".vantrel-" with eight letters, a dash and four letters
//   that check them under a key of this program, which no one types by chance
//   (a user's ".vantrel-notes123" or ".vantrel-ABCDEFGH" is not one). And,
//   on file systems with extended attributes, the attribute user.vantrel.temporary,
//   set only once the lock is held, so that a file there is never seen marked
//   and unlocked while its save lives. On vfat and alike, where there is no such
//   attribute, the name alone marks it; a save that finds its fresh file removed
//   before it took the lock simply makes another.
// - Only the saver's own regular files with a single name are removed.
//
// A save tries a few names that follow from the file's own name before random
// ones, and after it has committed looks up just those few: no save lists the
// folder, however many files it holds. A kill in the instant between naming and
// renaming on a file system with unnamed files leaves the same kind of leftover,
// removed the same way.
#include "model/FileHooks.h"
#include "model/PosixFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/xattr.h>
#include <unistd.h>

namespace vantrel::posix {

namespace {

constexpr char prefix[] = ".vantrel-";
constexpr size_t prefixLength = sizeof prefix - 1;
constexpr size_t randomLength = 8;
constexpr size_t checkLength = 4;
constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr char markName[] = "user.vantrel.temporary";

std::string checkOf(const std::string &random)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : std::string("Vantrel temporary file ") + random) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    std::string check;
    for (size_t k = 0; k < checkLength; ++k, hash /= sizeof letters - 1) {
        check += letters[hash % (sizeof letters - 1)];
    }
    return check;
}

// The names a save of the file target tries for its temporary, in turn: a few
// that follow from target's name, which a later save looks up without listing
// the folder, then random ones should all of those be taken.
constexpr int slotCount = 8;

std::string candidateName(const std::string &target, int attempt)
{
    std::string letters8;
    if (attempt < slotCount) {
        uint64_t hash = 0xcbf29ce484222325ull;
        for (const char c : target + '/' + std::to_string(attempt)) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        }
        for (; letters8.size() < randomLength; hash /= sizeof letters - 1) {
            letters8 += letters[hash % (sizeof letters - 1)];
        }
    } else {
        std::random_device random;
        while (letters8.size() < randomLength) {
            letters8 += letters[random() % (sizeof letters - 1)];
        }
    }
    std::string name = prefix;
    name += letters8;
    name += '-';
    name += checkOf(letters8);
    return name;
}

// Locks the whole file for as long as fd is open: a save for writing, waiting
// for a cleaner that holds it for the moment; a cleaner for reading, at once.
int lockFile(int fd, short type, bool wait)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

void mark(int fd)
{
    ::fsetxattr(fd, markName, "1", 1, 0); // none on vfat and alike: the name marks it
}

void unmark(int fd)
{
    ::fremovexattr(fd, markName);
}

// Marked: by the attribute, or by the name alone where the file system has none.
bool isMarked(int fd)
{
    char value[2];
    return ::fgetxattr(fd, markName, value, sizeof value) >= 0 || errno == ENOTSUP;
}

} // namespace

int TempFile::make(int dirFd, unsigned mode, const std::string &forTarget)
{
    name.clear();
    target = forTarget;
    fd = saveHooks.OpenUnnamed(dirFd, O_RDWR | O_CLOEXEC, mode);
    if (fd >= 0) {
        lockFile(fd, F_WRLCK, false); // without locks (some FUSE) no cleaner can lock it either
        return 0;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = candidateName(target, attempt);
        fd = openRetry(dirFd, candidate.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW, mode);
        if (fd < 0 && errno != EEXIST) {
            return errno;
        }
        if (fd < 0) {
            continue;
        }
        // Between the create and the lock a cleaner may take it (vfat): then the
        // name is no longer ours, and another one is made.
        struct stat mine;
        struct stat there;
        lockFile(fd, F_WRLCK, true);
        if (::fstat(fd, &mine) == 0 && ::fstatat(dirFd, candidate.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(mine, there)) {
            name = candidate;
            mark(fd);
            return 0;
        }
        ::close(fd);
        fd = -1;
    }
    return EEXIST;
}

int TempFile::giveName(int dirFd)
{
    if (!name.empty()) {
        return 0;
    }
    mark(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = candidateName(target, attempt);
        if (::linkat(AT_FDCWD, procPath(fd).c_str(), dirFd, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name = candidate;
            return 0;
        }
        if (errno != EEXIST) {
            unmark(fd);
            return errno;
        }
    }
    unmark(fd);
    return EEXIST;
}

int TempFile::renameTo(int dirFd, const std::string &target)
{
    if (const int error = giveName(dirFd)) {
        return error;
    }
    saveHooks.BeforeRename();
    unmark(fd);
    if (::renameat(dirFd, name.c_str(), dirFd, target.c_str()) != 0) {
        const int error = errno;
        mark(fd);
        return error;
    }
    name.clear();
    return 0;
}

int TempFile::linkAs(int dirFd, const std::string &target)
{
    return ::linkat(AT_FDCWD, procPath(fd).c_str(), dirFd, target.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

void TempFile::drop(int dirFd)
{
    if (!name.empty()) {
        ::unlinkat(dirFd, name.c_str(), 0); // still locked: no cleaner can have it
        name.clear();
    }
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

void removeLeftovers(int dirFd, const std::string &target)
{
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::string name = candidateName(target, slot);
        const int fd = openRetry(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            continue;
        }
        // Ours, unlocked (its save is dead) and so now locked by us, marked, and
        // still the file under that name.
        struct stat st;
        struct stat there;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1
            && lockFile(fd, F_RDLCK, false) == 0 && isMarked(fd)
            && ::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(there, st)) {
            ::unlinkat(dirFd, name.c_str(), 0);
        }
        ::close(fd);
    }
}

} // namespace vantrel::posix
