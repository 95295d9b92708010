// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files: the new version of a file, before it takes the file's name.
//
// Where the file system has unnamed files (O_TMPFILE) the new version has no name
// until the instant before its rename; elsewhere (NFS, vfat, CIFS, many FUSE file
// systems) it is named from the start. A save killed while its new version has a
// name leaves it behind, and the next save of the same file removes it, and
// never a file that is not one:
//
// - A lock, held from before a temporary file has a name until it is renamed or
//   removed: an open-file-description lock (F_OFD_SETLK), which the kernel drops
//   when the saver dies, holds between two saves of one process as between two
//   processes, and reaches the server on NFS. A locked file belongs to a save
//   in progress, and is left alone.
// - A mark, in the name, which every file system keeps (an extended attribute
//   would not do: vfat has none, and a save killed between creating a file and
//   marking it would leave an unmarked one). The name is ".vantrel-", eight
//   letters that follow from the saved file's name and a slot number, a dash and
//   four letters that check them under a key of this program: no one types it
//   by chance, and a user's ".vantrel-notes123" or ".vantrel-ABCDEFGH" is not
//   one. A save tries the names of sixteen slots in turn and afterwards looks
//   up just those sixteen: no save lists the folder, however many files it
//   holds, and none leaves a name that a later save would not look up. With all
//   sixteen taken (leftovers another user owns), a save writes in place.
// - Only the saver's own regular files with a single name are removed.
//
// A save named from the start creates its file and then locks it; a cleaner
// may take the file in between. So the save checks, once it holds the lock,
// that the name is still its file, and else makes another.
#include "save/FileHooks.h"
#include "save/posix/Internal.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace vantrel::posix {

namespace {

constexpr char prefix[] = ".vantrel-";
constexpr size_t randomLength = 8;
constexpr size_t checkLength = 4;
constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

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

// The names a save of the file target tries for its temporary, in turn. They
// follow from target's name alone, so that a later save finds every one a killed
// save can have left without listing the folder.
constexpr int slotCount = 16;

std::string candidateName(const std::string &target, int slot)
{
    std::string letters8;
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : target + '/' + std::to_string(slot)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    for (; letters8.size() < randomLength; hash /= sizeof letters - 1) {
        letters8 += letters[hash % (sizeof letters - 1)];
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
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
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
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::string candidate = candidateName(target, slot);
        fd = openRetry(dirFd, candidate.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW, mode);
        if (fd < 0 && errno != EEXIST) {
            return errno;
        }
        if (fd < 0) {
            continue;
        }
        // Between the create and the lock a cleaner may take it (vfat): then the
        // name is no longer ours, and the next slot is tried.
        struct stat mine;
        struct stat there;
        lockFile(fd, F_WRLCK, true);
        if (::fstat(fd, &mine) != 0 || ::fstatat(dirFd, candidate.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
            // Which file the name holds cannot be told (a file system whose
            // identities fail): it is the one just made, and goes with the save.
            const int error = errno;
            ::unlinkat(dirFd, candidate.c_str(), 0);
            ::close(std::exchange(fd, -1));
            return error;
        }
        if (sameFile(mine, there)) {
            name = candidate;
            return 0;
        }
        ::close(std::exchange(fd, -1));
    }
    return EEXIST;
}

int TempFile::giveName(int dirFd)
{
    if (!name.empty()) {
        return 0;
    }
    for (int slot = 0; slot < slotCount; ++slot) {
        const std::string candidate = candidateName(target, slot);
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

int TempFile::renameTo(int dirFd, const std::string &to)
{
    if (const int error = giveName(dirFd)) {
        return error;
    }
    saveHooks.BeforeRename();
    if (::renameat(dirFd, name.c_str(), dirFd, to.c_str()) != 0) {
        return errno;
    }
    name.clear();
    return 0;
}

int TempFile::linkAs(int dirFd, const std::string &to)
{
    return ::linkat(AT_FDCWD, procPath(fd).c_str(), dirFd, to.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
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
        // Ours, unlocked (its save is dead) and so now locked by us, and still
        // the file under that name.
        struct stat st;
        struct stat there;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1
            && lockFile(fd, F_RDLCK, false) == 0 && ::fstatat(dirFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(there, st)) {
            ::unlinkat(dirFd, name.c_str(), 0);
        }
        ::close(fd);
    }
}

} // namespace vantrel::posix
