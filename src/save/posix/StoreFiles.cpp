// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/StoreFiles.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::store {

namespace {

// Callers pass the error number by value, so where a close or unlink has to come first, they save
// errno beforehand; otherwise the message could name the clean-up's error.
[[noreturn]] void fail(const std::string &what, const std::string &path, int error)
{
    throw StoreError(what + " " + path + ": " + std::strerror(error));
}

// Works on the text alone: "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".". "/" and
// "." give themselves back, which is what ends the recursion in makeFolders.
std::string folderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the folder at path and any missing folder above it (mode 0700), links
// followed: the folders above the store's own.
void makeFolders(const std::string &path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) {
            fail("cannot make the folder", path, ENOTDIR);
        }
        return;
    }
    const std::string parent = folderOf(path);
    if (parent != path) {
        makeFolders(parent);
    }
    // EEXIST counts as success because another process may have made the folder since the stat
    // above.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        fail("cannot make the folder", path, errno);
    }
}

// Reads the open file fd (path for messages) to its end when it is a regular file;
// closes it.
std::string readOpen(int fd, const std::string &path)
{
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        fail("cannot read", path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw StoreError(path + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file")
                         + ", where a file was expected");
    }
    std::string bytes;
    // The size is only a hint for the allocation. The loop reads until read returns 0, so a file
    // that grows or shrinks meanwhile is still taken to its actual end.
    bytes.reserve(size_t(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            fail("cannot read", path, error);
        }
        if (n == 0) {
            break;
        }
        bytes.append(buffer, size_t(n));
    }
    ::close(fd);
    return bytes;
}

} // namespace

// An unset variable and one set to nothing both come back as "", so callers cannot tell them
// apart.
std::string Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

bool IsAbsolute(const std::string &path)
{
    return !path.empty() && path.front() == '/';
}

// Gives one absolute spelling for a file that may not exist yet. realpath settles an existing file
// at once; otherwise dangling links are followed by hand, and at the end only the folder is
// resolved and the name put back. With /h/cfg linking to "../d/x" and no x there, path becomes
// "/h/../d/x" and the result "/d/x", provided /d exists and has no links in it.
std::string ResolvedPath(const std::string &given)
{
    std::string path = given;
    // A dangling link: the save writes the file it points to, so that is the key.
    for (int hops = 0; hops < 40; ++hops) {
        if (char *real = ::realpath(path.c_str(), nullptr)) {
            std::string resolved = real;
            std::free(real);
            return resolved;
        }
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            break;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        // Stopping on an empty target also keeps to.front() below valid.
        if (n <= 0) {
            break;
        }
        const std::string to(target, size_t(n));
        // A relative target counts from the folder holding the link, not from the working
        // directory.
        path = to.front() == '/' ? to : folderOf(path) + "/" + to;
    }
    const std::string name = nameOf(path);
    std::string folder = folderOf(path);
    if (char *real = ::realpath(folder.c_str(), nullptr)) {
        folder = real;
        std::free(real);
    } else if (folder.front() != '/') {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd)) {
            folder = std::string(cwd) + "/" + folder;
        }
    }
    // The root is handled apart so that the result is "/name" and not "//name".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

Folder::Folder(Folder &&other) noexcept
    : m_fd(other.m_fd)
    , m_path(std::move(other.m_path))
{
    // The descriptor has one owner: without this, both destructors would close it, and the second
    // close could hit an unrelated file that had since got the same number.
    other.m_fd = -1;
}

Folder &Folder::operator=(Folder &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

Folder::~Folder()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

// Splits path in three: for "/d/app/hist", "/d" is opened with links followed, while "app" and
// then "hist" go through sub, which refuses links and checks owner and mode. Without make, a
// missing part gives nullopt. The folder returned has its own descriptor, so it outlives top and
// mine, which close here.
std::optional<Folder> Folder::OpenStore(const std::string &path, bool make)
{
    const std::string own = folderOf(path);
    const std::string above = folderOf(own);
    if (make) {
        makeFolders(above);
    }
    Folder top;
    top.m_path = above;
    top.m_fd = ::open(above.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top.m_fd < 0) {
        if (errno == ENOENT && !make) {
            return std::nullopt;
        }
        fail("cannot open the folder", above, errno);
    }
    std::optional<Folder> mine = top.sub(nameOf(own), make);
    if (!mine) {
        return std::nullopt;
    }
    return mine->sub(nameOf(path), make);
}

// Opens the folder first and makes it only on ENOENT, then goes round once more to open it. A
// second ENOENT means it vanished again, which throws instead of looping. When anything below
// throws, folder's destructor closes the descriptor.
std::optional<Folder> Folder::sub(const std::string &name, bool make) const
{
    Folder folder;
    folder.m_path = pathOf(name);
    for (int attempt = 0;; ++attempt) {
        folder.m_fd = ::openat(m_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder.m_fd >= 0) {
            break;
        }
        const int error = errno;
        if (error == ENOENT && make && attempt == 0) {
            if (::mkdirat(m_fd, name.c_str(), 0700) == 0) {
                ::fsync(m_fd); // its name on disk, as the versions in it will be
            } else if (errno != EEXIST) {
                fail("cannot make the folder", folder.m_path, errno);
            }
            continue;
        }
        if (error == ENOENT) {
            if (make) {
                fail("cannot make the folder", folder.m_path, error);
            }
            return std::nullopt;
        }
        struct stat st;
        // Opening a link with O_DIRECTORY and O_NOFOLLOW may report either error, and a plain file
        // reports ENOTDIR too, so the entry itself is looked at to choose the message.
        if ((error == ELOOP || error == ENOTDIR) && ::fstatat(m_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(st.st_mode)) {
                throw StoreError(folder.m_path + " is a link: the history is not kept through it");
            }
            fail("cannot open the folder", folder.m_path, ENOTDIR);
        }
        fail("cannot open the folder", folder.m_path, error);
    }
    struct stat st;
    // Asks the open descriptor, not the name, so the owner and mode checked belong to the very
    // folder that later calls work in, even if the name is changed meanwhile.
    if (::fstat(folder.m_fd, &st) != 0) {
        fail("cannot open the folder", folder.m_path, errno);
    }
    if (st.st_uid != ::geteuid()) {
        throw StoreError(folder.m_path + " belongs to another user: the history is not kept in it");
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        throw StoreError(folder.m_path + " can be written by others: the history is not kept in it");
    }
    return folder;
}

// A missing file gives nullopt, an empty one gives "". O_NONBLOCK keeps the open from waiting on a
// FIFO, which readOpen then rejects.
std::optional<std::string> Folder::read(const std::string &name) const
{
    const int fd = ::openat(m_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        if (errno == ELOOP) {
            throw StoreError(pathOf(name) + " is a link, where a file was expected");
        }
        fail("cannot read", pathOf(name), errno);
    }
    return readOpen(fd, pathOf(name));
}

std::vector<Listed> Folder::list() const
{
    std::vector<Listed> names;
    // A fresh descriptor is needed because closedir closes the one given to fdopendir, and m_fd
    // must stay open. A dup would also share its read position, so a second listing could start at
    // the end.
    const int fd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        fail("cannot list", m_path, error);
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.push_back(Listed{entry->d_name, std::to_string(entry->d_ino)});
        }
    }
    ::closedir(dir);
    return names;
}

// Writes bytes under a new name in this folder and returns that name, for place to move or link to
// its final one. On failure the partial file is removed before the throw.
std::string Folder::writeTemporary(std::string_view bytes, bool sync) const
{
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        // The process number keeps processes apart and the shared atomic counter keeps threads
        // apart, as in ".new-4120-t0". A name left by an earlier process with the same number
        // gives EEXIST, and the next count is tried.
        temp = ".new-" + std::to_string(::getpid()) + "-t" + std::to_string(counter++);
        fd = ::openat(m_fd, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && (errno != EEXIST || attempt > 100)) {
            fail("cannot write in", m_path, errno);
        }
    }
    const auto failWith = [&](int error) {
        ::close(fd);
        ::unlinkat(m_fd, temp.c_str(), 0);
        fail("cannot write", pathOf(temp), error);
    };
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            failWith(errno);
        }
        done += size_t(n);
    }
    // This puts the contents on disk, not the folder entry; the final name is made durable by
    // place.
    if (sync && ::fdatasync(fd) != 0) {
        failWith(errno);
    }
    // Checked because some file systems report a failed write only at close.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlinkat(m_fd, temp.c_str(), 0);
        fail("cannot write", pathOf(temp), error);
    }
    return temp;
}

// Without exclusive, the rename replaces whatever has the name in one step. With exclusive, a hard
// link is used because it fails if the name exists; that case alone returns false. The temporary
// name is gone afterwards either way, so a caller that gets false must write a new one to try
// again.
bool Folder::place(const std::string &temporary, const Folder &target, const std::string &name, bool exclusive,
                   bool durable) const
{
    bool placed = true;
    if (!exclusive) {
        if (::renameat(m_fd, temporary.c_str(), target.m_fd, name.c_str()) != 0) {
            const int error = errno;
            ::unlinkat(m_fd, temporary.c_str(), 0);
            fail("cannot write", target.pathOf(name), error);
        }
    } else {
        placed = ::linkat(m_fd, temporary.c_str(), target.m_fd, name.c_str(), 0) == 0;
        // Saved before the unlink can change it; it is looked at only when the link failed.
        const int error = errno;
        ::unlinkat(m_fd, temporary.c_str(), 0);
        if (!placed && error != EEXIST) {
            fail("cannot write", target.pathOf(name), error);
        }
    }
    // Syncs the target folder, since that is where the new entry lives. A failure here throws
    // although the name is already in place.
    if (placed && durable && ::fsync(target.m_fd) != 0) {
        fail("cannot write", target.pathOf(name), errno);
    }
    return placed;
}

// Replaces an existing newName, whereas link below fails on one. Both report failure as false
// without a reason and do not throw.
bool Folder::rename(const std::string &name, const std::string &newName) const
{
    return ::renameat(m_fd, name.c_str(), m_fd, newName.c_str()) == 0;
}

bool Folder::link(const std::string &name, const std::string &newName) const
{
    return ::linkat(m_fd, name.c_str(), m_fd, newName.c_str(), 0) == 0;
}

void Folder::remove(const std::string &name) const
{
    ::unlinkat(m_fd, name.c_str(), 0);
}

std::optional<uint64_t> Folder::fileSize(const std::string &name) const
{
    struct stat st;
    if (::fstatat(m_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return uint64_t(st.st_size);
}

// False for a missing file, a link or a folder, so true always means a regular file was seen. The
// comparison is strict: with a modification time of 1000 and seconds 60, it turns true at 1061. A
// time in the future counts as not older when seconds is not negative.
bool Folder::olderThan(const std::string &name, int64_t seconds) const
{
    struct stat st;
    return ::fstatat(m_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
           && int64_t(st.st_mtime) + seconds < Now();
}

// Unlike Folder::read, this follows links, including one in the last part of the path.
std::optional<std::string> ReadFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        fail("cannot read", path, errno);
    }
    return readOpen(fd, path);
}

int64_t Now()
{
    return int64_t(std::time(nullptr));
}

uint64_t ProcessId()
{
    return uint64_t(::getpid());
}

} // namespace vantrel::store
