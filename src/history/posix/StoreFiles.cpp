// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/StoreFiles.h"

#include "history/History.h"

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

// Takes the error as a value because a close or an unlink made before the call may change errno.
// The message reads like "cannot read /a/b: Permission denied".
[[noreturn]] void fail(const std::string &what, const std::string &path, int error)
{
    throw HistoryError(what + " " + path + ": " + std::strerror(error));
}

// Gives "a" for "a/b", "/" for "/b" and "." for a bare name. "/" gives itself, which is what ends
// the recursion in MakeFolders.
std::string folderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Puts a new or renamed entry of folder on disk, which syncing the file itself does not promise. A
// failure is not reported: by then the file or folder is already in place.
void syncFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string Environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::string ResolvedPath(const std::string &path)
{
    // realpath allocates the result when given no buffer, hence the free. It fails when any part
    // of the path is missing, and then only the folder is resolved below.
    if (char *real = ::realpath(path.c_str(), nullptr)) {
        std::string resolved = real;
        std::free(real);
        return resolved;
    }
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? "/" : path.substr(0, slash);
    if (char *real = ::realpath(folder.c_str(), nullptr)) {
        folder = real;
        std::free(real);
    } else if (folder.front() != '/') {
        char cwd[PATH_MAX];
        // The folder is missing too and relative, so the working directory is put in front of it,
        // with no link resolved.
        if (::getcwd(cwd, sizeof cwd)) {
            folder = std::string(cwd) + "/" + folder;
        }
    }
    // "/" is handled apart so that a file in the root becomes "/name", not "//name".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

void MakeFolders(const std::string &path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) {
            fail("cannot make the folder", path, ENOTDIR);
        }
        return;
    }
    const std::string parent = folderOf(path);
    // Parents are made first, from the top down; "/" and "." are their own parent and stop here.
    if (parent != path) {
        MakeFolders(parent);
    }
    // EEXIST is passed over below, since another saver may have made the folder after the stat
    // above.
    if (::mkdir(path.c_str(), 0700) == 0) {
        syncFolder(parent); // the new folder's name on disk, as the versions in it will be
    } else if (errno != EEXIST) {
        fail("cannot make the folder", path, errno);
    }
}

std::optional<std::string> ReadFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file counts as nothing. Any other error throws, so that an unreadable
        // file is not taken for an absent one.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        fail("cannot read", path, errno);
    }
    std::string bytes;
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

std::string WriteTemporary(const std::string &folder, std::string_view bytes)
{
    // The process id and this counter, shared by all threads, keep the names of running savers
    // apart. O_EXCL catches a name left behind by an earlier process with the same id.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = folder + "/.new-" + std::to_string(::getpid()) + "-t" + std::to_string(counter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // A taken name moves on to the next counter value. Attempts 0 to 100 may meet one; the
        // 102nd taken name throws.
        if (fd < 0 && (errno != EEXIST || attempt > 100)) {
            fail("cannot write in", folder, errno);
        }
    }
    // A write may take fewer bytes than asked, so it goes on from done until all are written.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            fail("cannot write", temp, error);
        }
        done += size_t(n);
    }
    // Close can be the first to report a failed write, so its result decides whether the temporary
    // is kept.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        fail("cannot write", temp, error);
    }
    return temp;
}

void SyncTemporaries(const std::vector<std::string> &temporaries)
{
    // One failure removes the whole group, including files already synced, then throws; the close
    // at the end of the loop is therefore reached only after a successful sync.
    const auto failAll = [&](const std::string &path, int error) {
        for (const std::string &t : temporaries) {
            ::unlink(t.c_str());
        }
        fail("cannot write", path, error);
    };
    for (const std::string &t : temporaries) {
        // A sync acts on the file, not on the descriptor that wrote it, so a fresh read-only one
        // will do.
        const int each = ::open(t.c_str(), O_RDONLY | O_CLOEXEC);
        if (each < 0 || ::fdatasync(each) != 0) {
            const int why = errno;
            if (each >= 0) {
                ::close(each);
            }
            failAll(t, why);
        }
        ::close(each);
    }
}

bool PlaceTemporary(const std::string &temporary, const std::string &target, bool exclusive, bool durable)
{
    bool placed = true;
    if (!exclusive) {
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            fail("cannot write", target, error);
        }
    } else {
        // link fails with EEXIST where rename would replace, so two savers cannot both take one
        // name. The temporary's own name is removed either way, and errno is read before that.
        placed = ::link(temporary.c_str(), target.c_str()) == 0;
        const int error = errno;
        ::unlink(temporary.c_str());
        if (!placed && error != EEXIST) {
            fail("cannot write", target, error);
        }
    }
    if (placed && durable) {
        syncFolder(folderOf(target));
    }
    return placed;
}

std::vector<std::string> FolderNames(const std::string &path)
{
    // Hidden names are listed too, temporaries still being written among them, in whatever order
    // the system gives.
    std::vector<std::string> names;
    DIR *dir = ::opendir(path.c_str());
    if (!dir) {
        if (errno == ENOENT) {
            return names;
        }
        fail("cannot list", path, errno);
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(dir);
    return names;
}

void RemoveFile(const std::string &path)
{
    ::unlink(path.c_str());
}

bool Exists(const std::string &path)
{
    struct stat st;
    // True for a folder as well; false for a link whose end is missing.
    return ::stat(path.c_str(), &st) == 0;
}

bool OlderThan(const std::string &path, int64_t seconds)
{
    struct stat st;
    // A file last changed at 100 with seconds 10 is older from 111 on, not at 110. A missing file
    // is never older.
    return ::stat(path.c_str(), &st) == 0 && int64_t(st.st_mtime) + seconds < Now();
}

void Touch(const std::string &path)
{
    ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
}

int64_t Now()
{
    return int64_t(std::time(nullptr));
}

} // namespace vantrel::store
