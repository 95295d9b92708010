// SPDX-License-Identifier: GPL-3.0-or-later
// What a console program (vantrel-cli) asks of Windows besides the save
// (StandardStreams.h): its standard streams, its arguments in UTF-8, and who a
// file is.
#include "save/StandardStreams.h"

#include "save/FileAccess.h"
#include "save/IoError.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <utility>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

namespace vantrel {

namespace {

// What of a UTF-8 text waits for the rest of its last character, per stream.
std::string pending[2];

// How many bytes at the end of text begin a character that is not yet whole.
size_t incompleteTail(std::string_view text)
{
    for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const unsigned char c = static_cast<unsigned char>(text[text.size() - back]);
        if ((c & 0xC0) != 0x80) { // the first byte of the last character
            const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            return length > back ? back : 0;
        }
    }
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
        end -= incompleteTail(std::string_view(waiting).substr(at, end - at));
        const int bytes = int(end - at);
        const int size = MultiByteToWideChar(CP_UTF8, 0, waiting.data() + at, bytes, nullptr, 0);
        wide.resize(size_t(size));
        MultiByteToWideChar(CP_UTF8, 0, waiting.data() + at, bytes, wide.data(), size);
        for (size_t done = 0; done < wide.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(console, wide.data() + done, DWORD(wide.size() - done), &written, nullptr)) {
                const DWORD error = GetLastError();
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
    // Tables go in and out byte for byte: a text-mode stream would turn each LF into
    // CR LF on the way out, drop CRs and end at the first 0x1A on the way in.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

// Windows hands main its arguments in the system's ANSI code page, where a club or
// a folder named in another script is lost; vantrel-cli takes texts and paths as
// UTF-8 everywhere, so it reads them from the wide command line.
std::vector<std::string> Utf8Arguments()
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int k = 0; wide && k < count; ++k) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[k], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? size : 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[k], -1, arg.data(), size, nullptr, nullptr);
        arg.resize(arg.size() - 1);
        args.push_back(std::move(arg));
    }
    LocalFree(wide);
    return args;
}

void WriteStandard(StandardStream stream, std::string_view text)
{
    const HANDLE handle = GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        throw StreamFailure(ERROR_INVALID_HANDLE);
    }
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        writeConsole(handle, pending[int(stream)], text);
        return;
    }
    while (!text.empty()) {
        DWORD written = 0;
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

std::optional<FileId> FileIdentity(const std::string &path)
{
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), nullptr, 0);
    std::wstring wide(size_t(size > 0 ? size : 0), L'\0');
    if (size <= 0
        || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), wide.data(), size)
               != size) {
        return std::nullopt;
    }
    // No access asked for, and every kind of sharing allowed: a look at who the
    // file is, which neither waits for nor gets in the way of another program.
    const HANDLE file = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    return FileId{uint64_t(info.dwVolumeSerialNumber), (uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

} // namespace vantrel
