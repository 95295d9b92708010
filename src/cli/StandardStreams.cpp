// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StandardStreams.h"

#include "save/FileAccess.h"
#include "save/IoError.h"

#include <algorithm>
#include <cerrno>
#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantrel {

#ifdef _WIN32

namespace {

// What of a UTF-8 text waits for the rest of its last character, per stream.
std::string pending[2];

// How many bytes at the end of text begin a character that is not yet whole.
size_t incompleteTail(std::string_view text)
{
    // A UTF-8 character has at most four bytes, so an unfinished one has at most three. A text
    // ending in E2 82 meets its first byte at back = 2; E2 announces 3 bytes, so 2 is returned.
    for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const unsigned char c = static_cast<unsigned char>(text[text.size() - back]);
        if ((c & 0xC0) != 0x80) { // the first byte of the last character
            const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            return length > back ? back : 0;
        }
    }
    // No first byte within three: the text is empty, or ends in a whole four-byte character or in
    // stray continuation bytes, and nothing is held back.
    return 0;
}

void writeConsole(HANDLE console, std::string &waiting, std::string_view text)
{
    waiting.append(text);
    const size_t whole = waiting.size() - incompleteTail(waiting);
    if (whole == 0) {
        return;
    }
    // Small pieces: a console takes a limited amount at a time.
    constexpr size_t piece = 16 * 1024;
    std::wstring wide;
    for (size_t at = 0; at < whole;) {
        size_t end = std::min(whole, at + piece);
        // Each piece is converted on its own, so a cut that falls inside a character moves back to
        // that character's first byte.
        end -= incompleteTail(std::string_view(waiting).substr(at, end - at));
        const int bytes = int(end - at);
        // Without a buffer the call only counts the wide characters; the second call fills the
        // buffer sized from that count.
        const int size = MultiByteToWideChar(CP_UTF8, 0, waiting.data() + at, bytes, nullptr, 0);
        wide.resize(size_t(size));
        MultiByteToWideChar(CP_UTF8, 0, waiting.data() + at, bytes, wide.data(), size);
        for (size_t done = 0; done < wide.size();) {
            DWORD written = 0;
            // The console may take fewer characters than offered, so the loop goes on from what it
            // reports as written.
            if (!WriteConsoleW(console, wide.data() + done, DWORD(wide.size() - done), &written, nullptr)) {
                const DWORD error = GetLastError();
                // The error number is read first, before another call can change it. Dropping the
                // kept bytes stops the next call from starting with text of the failed one.
                waiting.clear();
                throw StreamFailure(int(error));
            }
            done += written;
        }
        at = end;
    }
    waiting.erase(0, whole);
}

} // namespace

void PrepareStandardStreams()
{
}

void WriteStandard(StandardStream stream, std::string_view text)
{
    const HANDLE handle = GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        throw StreamFailure(ERROR_INVALID_HANDLE);
    }
    DWORD mode = 0;
    // This succeeds for console handles only, which tells a console from a pipe or a file.
    if (GetConsoleMode(handle, &mode)) {
        writeConsole(handle, pending[int(stream)], text);
        return;
    }
    while (!text.empty()) {
        DWORD written = 0;
        // WriteFile takes a 32-bit count, so a larger text goes out in pieces of at most 1 GiB.
        const DWORD size = DWORD(std::min<size_t>(text.size(), 1 << 30));
        if (!WriteFile(handle, text.data(), size, &written, nullptr)) {
            throw StreamFailure(int(GetLastError()));
        }
        text.remove_prefix(written);
    }
}

StreamError StreamFailure(int sysError)
{
    switch (sysError) {
    case ERROR_INVALID_HANDLE:
        return {"Closed"};
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: // the pipe is being closed
        return {"Broken pipe", true};
    default:
        return {IoErrorMessage(IoCodeOf(sysError, {}))};
    }
}

#else

void PrepareStandardStreams()
{
    // With the signal ignored, write fails with EPIPE instead, and StreamFailure reports that with
    // ReaderGone set.
    std::signal(SIGPIPE, SIG_IGN);
}

void WriteStandard(StandardStream stream, std::string_view text)
{
    WriteAll(stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO, text);
}

void WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes written for a text that is not empty would repeat the loop without end, and
        // sets no errno, so it is reported as EIO.
        if (n <= 0) {
            throw StreamFailure(n < 0 ? errno : EIO);
        }
        text.remove_prefix(size_t(n));
    }
}

StreamError StreamFailure(int sysError)
{
    switch (sysError) {
    case EBADF: // closed, or open for reading only
        // Asking for the descriptor's flags fails when it is closed, which separates the two
        // meanings of EBADF.
        return {::fcntl(STDOUT_FILENO, F_GETFD) == -1 ? "Closed" : "Not open for writing"};
    case EPIPE:
        return {"Broken pipe", true};
    default:
        return {IoErrorMessage(IoCodeOf(sysError, {}))};
    }
}

#endif

} // namespace vantrel
