// SPDX-License-Identifier: GPL-3.0-or-later
// What a console program (vantrel-cli) asks of a POSIX system besides the save
// (StandardStreams.h): its standard streams, pipes named by a path, and who a
// file is.
#include "save/StandardStreams.h"

#include "save/FileAccess.h"
#include "save/IoError.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// Writes text whole to the open file fd, or throws StreamError with the reason.
void writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw StreamFailure(n < 0 ? errno : EIO);
        }
        text.remove_prefix(size_t(n));
    }
}

} // namespace

void PrepareStandardStreams()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void WriteStandard(StandardStream stream, std::string_view text)
{
    writeAll(stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO, text);
}

StreamError StreamFailure(int sysError)
{
    switch (sysError) {
    case EBADF: // closed, or open for reading only
        return {::fcntl(STDOUT_FILENO, F_GETFD) == -1 ? "Closed" : "Not open for writing"};
    case EPIPE:
        return {"Broken pipe", true};
    default:
        return {IoErrorMessage(IoCodeOf(sysError, {}))};
    }
}

bool IsPipe(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

void WriteIntoPipe(const std::string &path, std::string_view text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        throw IoError(IoCodeOf(errno, path));
    }
    try {
        writeAll(fd, text);
    } catch (const StreamError &) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

std::optional<FileId> FileIdentity(const std::string &path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return FileId{uint64_t(st.st_dev), uint64_t(st.st_ino)};
}

} // namespace vantrel
