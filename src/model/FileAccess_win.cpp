// SPDX-License-Identifier: GPL-3.0-or-later
// Files on Windows: the wide-character file API and Windows' own error numbers.
// Paths come in as UTF-8 and reach the system as UTF-16, so that a folder named in
// any script is reachable, whatever the ANSI code page of the machine.
#include "model/FileAccess.h"

#include "model/FileHooks.h"
#include "model/IoError.h"

#include <windows.h>

namespace vantrel {

namespace {

// The seam passes a file as an int. Windows handles have only 32 significant
// bits, in 64-bit processes too (so that they can be shared with 32-bit ones),
// and survive the trip by sign extension.
HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd));
}
int fdOf(HANDLE handle)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(handle));
}

constexpr DWORD maxChunk = 1u << 30;

// On failure -1, with the reason left in GetLastError().
SysSize sysRead(int fd, void *buf, size_t n)
{
    DWORD got = 0;
    if (!ReadFile(handleOf(fd), buf, n > maxChunk ? maxChunk : DWORD(n), &got, nullptr)) {
        return -1;
    }
    return SysSize(got);
}
SysSize sysWrite(int fd, const void *buf, size_t n)
{
    DWORD put = 0;
    if (!WriteFile(handleOf(fd), buf, n > maxChunk ? maxChunk : DWORD(n), &put, nullptr)) {
        return -1;
    }
    return SysSize(put);
}

// Windows error numbers that have a code of their own; the first four codes are
// Windows' own numbers for the same failures.
constexpr DWORD errorDiskQuotaExceeded = 1295; // ERROR_DISK_QUOTA_EXCEEDED, which MinGW lacks

struct ErrorCodeRow {
    DWORD sysError;
    int code;
};
constexpr ErrorCodeRow errorCodes[] = {
    {ERROR_FILE_NOT_FOUND, FileNotFound},
    {ERROR_PATH_NOT_FOUND, PathNotFound},
    {ERROR_INVALID_DRIVE, PathNotFound},
    {ERROR_BAD_NETPATH, PathNotFound},
    {ERROR_BAD_NET_NAME, PathNotFound},
    {ERROR_INVALID_NAME, PathNotFound},
    {ERROR_BAD_PATHNAME, PathNotFound},
    {ERROR_DIRECTORY, PathNotFound},
    {ERROR_FILENAME_EXCED_RANGE, PathNotFound},
    {ERROR_CANT_RESOLVE_FILENAME, PathNotFound}, // a loop of links
    {ERROR_NO_UNICODE_TRANSLATION, PathNotFound}, // a path that is not UTF-8
    {ERROR_TOO_MANY_OPEN_FILES, TooManyOpenFiles},
    {ERROR_ACCESS_DENIED, AccessDenied},
    {ERROR_SHARING_VIOLATION, AccessDenied}, // another program holds the file
    {ERROR_LOCK_VIOLATION, AccessDenied},
    {ERROR_WRITE_PROTECT, AccessDenied},
    {ERROR_NETWORK_ACCESS_DENIED, AccessDenied},
    {ERROR_DISK_FULL, DiskFull},
    {ERROR_HANDLE_DISK_FULL, DiskFull},
    {errorDiskQuotaExceeded, DiskFull},
};

[[noreturn]] void fail(DWORD sysError, const std::string &path)
{
    throw IoError(IoCodeOf(int(sysError), path));
}

std::wstring widePath(const std::string &path)
{
    if (path.empty()) {
        return {};
    }
    // A NUL would end the name early and name another file.
    if (path.find('\0') != std::string::npos) {
        fail(ERROR_INVALID_NAME, path);
    }
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), nullptr, 0);
    if (n <= 0) {
        fail(ERROR_NO_UNICODE_TRANSLATION, path);
    }
    std::wstring wide(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), wide.data(), n);
    return wide;
}

// The folder part of path with its separator ("" for a bare name).
std::wstring folderPrefixOf(const std::wstring &path)
{
    const size_t end = path.find_last_of(L"\\/:");
    return end == std::wstring::npos ? std::wstring() : path.substr(0, end + 1);
}

// A file that the save made is marked for deletion while it is open, so that a
// save that fails, or a process that is killed, leaves nothing behind.
bool deleteOnClose(HANDLE file, bool on)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(on)};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

bool seekTo(HANDLE file, uint64_t offset)
{
    LARGE_INTEGER to;
    to.QuadPart = LONGLONG(offset);
    return SetFilePointerEx(file, to, nullptr, FILE_BEGIN);
}

bool setLength(HANDLE file, uint64_t length)
{
    return seekTo(file, length) && SetEndOfFile(file);
}

// Reads the whole file into bytes; 0, or the error.
DWORD readAll(HANDLE file, std::string &bytes)
{
    if (!seekTo(file, 0)) {
        return GetLastError();
    }
    bytes.clear();
    char buf[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buf, sizeof buf, &got, nullptr)) {
            return GetLastError();
        }
        if (got == 0) {
            return 0;
        }
        bytes.append(buf, got);
    }
}

// Writes bytes at the file's position; 0, or the error.
DWORD writeAll(HANDLE file, const std::string &bytes, FileHooks hooks)
{
    for (size_t done = 0; done < bytes.size();) {
        const SysSize put = hooks.Write(fdOf(file), bytes.data() + done, bytes.size() - done);
        if (put <= 0) {
            return put < 0 ? GetLastError() : ERROR_WRITE_FAULT;
        }
        done += size_t(put);
    }
    return 0;
}

// The attributes a saved file keeps. The archive bit, which tells backups that
// a file changed, is set by every write.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

} // namespace

const FileHooks systemFileHooks{sysRead, sysWrite};
FileHooks fileHooks = systemFileHooks;

int IoCodeOf(int sysError, const std::string &)
{
    for (const ErrorCodeRow &row : errorCodes) {
        if (int(row.sysError) == sysError) {
            return row.code;
        }
    }
    return OtherErrorBase + sysError;
}

// ---- reading

InFile::InFile(const std::string &path)
    : m_path(path)
{
    // Other programs may still read the file meanwhile, and nothing writes it.
    const HANDLE file = CreateFileW(widePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        fail(GetLastError(), path);
    }
    m_handle = reinterpret_cast<intptr_t>(file);
    LARGE_INTEGER size;
    m_regular = GetFileType(file) == FILE_TYPE_DISK;
    m_sizeHint = m_regular && GetFileSizeEx(file, &size) ? uint64_t(size.QuadPart) : 0;
}

InFile::~InFile()
{
    if (m_handle != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    }
}

size_t InFile::read(char *buf, size_t n)
{
    const SysSize got = fileHooks.Read(fdOf(reinterpret_cast<HANDLE>(m_handle)), buf, n);
    if (got >= 0) {
        return static_cast<size_t>(got);
    }
    const DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE) {
        return 0; // a pipe whose writer has gone: the end of the data
    }
    fail(error, m_path);
}

void InFile::close()
{
    const HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    m_handle = -1;
    if (!CloseHandle(file)) {
        fail(GetLastError(), m_path);
    }
}

// ---- writing
//
// A file is replaced by a new one written beside it (ReplaceFileW keeps the old
// file's ACL, attributes, streams and creation time) unless that cannot keep what
// the file had: a file with several hard links, a folder that refuses new files,
// or a file that refuses being replaced while it may be written. Those are written
// in place, at commit, with their old bytes kept to put back if any step fails.
// Devices (NUL, ports) are written as they are.

struct OutFile::State {
    std::string path;
    std::wstring target;
    std::wstring temp;                  // the new file while it has a name of its own
    HANDLE file = INVALID_HANDLE_VALUE; // what write() goes to: the new file, or the target
    bool exists = false;                // the target was there before the save
    bool device = false;
    bool inPlace = false;
    bool made = false;         // file is one this save created: it goes if the save fails
    std::string content;       // in place: the new bytes, written at commit
    DWORD attributes = FILE_ATTRIBUTE_ARCHIVE; // for the new file

    State() = default;
    State(const State &) = delete;
    State &operator=(const State &) = delete;
    // Also when the constructor fails part way.
    ~State()
    {
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file); // a file this save made goes with its handle
        }
        if (!temp.empty()) {
            DeleteFileW(temp.c_str());
        }
    }

    [[noreturn]] void fail(DWORD sysError) const { vantrel::fail(sysError, path); }

    bool makeTemp()
    {
        const std::wstring prefix = folderPrefixOf(target) + L"vantrel-" + std::to_wstring(GetCurrentProcessId()) + L"-";
        for (int n = 0; n < 100; ++n) {
            const std::wstring name = prefix + std::to_wstring(n) + L".tmp";
            file = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, attributes, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                temp = name;
                made = true;
                deleteOnClose(file, true);
                return true;
            }
            if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
                return false;
            }
        }
        return false;
    }

    // Writes content over the open target. On failure its old bytes and length are
    // put back and the first error is reported.
    void rewrite()
    {
        std::string old;
        if (const DWORD error = readAll(file, old)) {
            fail(error);
        }
        DWORD error = 0;
        // Claim the space first, so that a full disk refuses before any byte changes.
        if (content.size() > old.size()) {
            FILE_ALLOCATION_INFO size;
            size.AllocationSize.QuadPart = LONGLONG(content.size());
            if (!SetFileInformationByHandle(file, FileAllocationInfo, &size, sizeof size)) {
                const DWORD refused = GetLastError();
                if (IoCodeOf(int(refused), path) == DiskFull) {
                    fail(refused);
                }
            }
        }
        if (!seekTo(file, 0)) {
            error = GetLastError();
        }
        if (!error) {
            error = writeAll(file, content, fileHooks);
        }
        if (!error && !(setLength(file, content.size()) && FlushFileBuffers(file))) {
            error = GetLastError();
        }
        if (error) {
            if (seekTo(file, 0) && writeAll(file, old, systemFileHooks) == 0) {
                setLength(file, old.size());
                FlushFileBuffers(file);
            }
            fail(error);
        }
    }

    void closeFile()
    {
        const HANDLE h = file;
        file = INVALID_HANDLE_VALUE;
        if (!CloseHandle(h)) {
            fail(GetLastError());
        }
    }
};

OutFile::OutFile(const std::string &path)
    : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    if (path.empty()) {
        throw IoError(NoFileName);
    }
    s.path = path;
    s.target = widePath(path);
    // Open the file as a direct write would, so that what the user may not write,
    // or what another program holds without sharing, is refused before anything
    // is made. Asking to delete it too tells whether it may be replaced: not when
    // its ACL forbids that, nor while another program shares it for writing only.
    HANDLE target = CreateFileW(s.target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool replaceable = target != INVALID_HANDLE_VALUE;
    if (!replaceable && (GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_SHARING_VIOLATION)) {
        target = CreateFileW(s.target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (target == INVALID_HANDLE_VALUE) {
        if (GetLastError() != ERROR_FILE_NOT_FOUND) {
            s.fail(GetLastError());
        }
    } else {
        s.exists = true;
        s.file = target;
        BY_HANDLE_FILE_INFORMATION info;
        if (GetFileType(target) != FILE_TYPE_DISK) {
            s.device = true;
            return;
        }
        if (!GetFileInformationByHandle(target, &info)) {
            s.fail(GetLastError());
        }
        s.attributes = (info.dwFileAttributes & keptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
        if (info.nNumberOfLinks > 1 || !replaceable) {
            s.inPlace = true;
            return;
        }
    }
    const HANDLE kept = s.file;
    if (s.makeTemp()) {
        if (kept != INVALID_HANDLE_VALUE) {
            CloseHandle(kept);
        }
        return;
    }
    // No new file can be made beside it: write the file itself.
    s.file = kept;
    s.inPlace = true;
    if (!s.exists) {
        s.file = CreateFileW(s.target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (s.file == INVALID_HANDLE_VALUE) {
            s.fail(GetLastError());
        }
        s.made = true;
        deleteOnClose(s.file, true);
    }
}

OutFile::~OutFile() = default;

void OutFile::writeOut(const char *data, size_t n)
{
    State &s = *m_state;
    if (s.inPlace) {
        s.content.append(data, n);
        return;
    }
    while (n > 0) {
        const SysSize put = fileHooks.Write(fdOf(s.file), data, n);
        if (put <= 0) {
            s.fail(put < 0 ? GetLastError() : ERROR_WRITE_FAULT);
        }
        data += put;
        n -= static_cast<size_t>(put);
    }
}

void OutFile::commit()
{
    flush();
    State &s = *m_state;
    if (s.device) {
        s.closeFile();
        return;
    }
    if (s.inPlace) {
        s.rewrite();
        if (s.made && !deleteOnClose(s.file, false)) {
            s.fail(GetLastError());
        }
        s.closeFile();
        return;
    }
    if (!FlushFileBuffers(s.file) || !deleteOnClose(s.file, false)) {
        s.fail(GetLastError());
    }
    s.closeFile();
    if (!s.exists) {
        if (!MoveFileExW(s.temp.c_str(), s.target.c_str(), MOVEFILE_WRITE_THROUGH)) {
            s.fail(GetLastError());
        }
        s.temp.clear();
        return;
    }
    if (ReplaceFileW(s.target.c_str(), s.temp.c_str(), nullptr, 0, nullptr, nullptr)) {
        s.temp.clear();
        return;
    }
    const DWORD error = GetLastError();
    switch (error) {
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        // The old file is gone and the new one still has its own name.
        if (!MoveFileExW(s.temp.c_str(), s.target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            s.temp.clear(); // the new bytes are kept there rather than lost
            s.fail(error);
        }
        s.temp.clear();
        return;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED: {
        // The file may be written but not replaced (its ACL, or another program
        // that shares it for writing only): write it in place.
        const HANDLE made = CreateFileW(s.temp.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (made == INVALID_HANDLE_VALUE) {
            s.fail(GetLastError());
        }
        const DWORD readError = readAll(made, s.content);
        CloseHandle(made);
        if (readError) {
            s.fail(readError);
        }
        s.file = CreateFileW(s.target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (s.file == INVALID_HANDLE_VALUE) {
            s.fail(GetLastError());
        }
        s.inPlace = true;
        s.rewrite();
        s.closeFile();
        return;
    }
    default:
        s.fail(error);
    }
}

// ---- stamps

FileStamp StampFile(const std::string &path)
{
    FileStamp stamp;
    std::wstring wide;
    try {
        wide = widePath(path);
    } catch (const IoError &) {
        return stamp;
    }
    // Shares everything, so that the stamp never gets in another program's way.
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return stamp;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(file);
        return stamp;
    }
    constexpr int64_t unixEpoch = 116444736000000000; // 1970-01-01 in 100 ns steps from 1601
    stamp.Exists = true;
    stamp.Device = info.dwVolumeSerialNumber;
    stamp.Inode = uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
    stamp.Size = uint64_t(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    const int64_t written = int64_t(uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32 | info.ftLastWriteTime.dwLowDateTime);
    stamp.ModifiedNs = (written - unixEpoch) * 100;
    ContentHash hash;
    char buf[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buf, sizeof buf, &got, nullptr)) {
            stamp.Exists = false; // unreadable counts as missing
            break;
        }
        if (got == 0) {
            break;
        }
        hash.add(buf, got);
    }
    stamp.Hash = hash.value();
    CloseHandle(file);
    return stamp;
}

} // namespace vantrel
