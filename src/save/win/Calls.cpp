// SPDX-License-Identifier: GPL-3.0-or-later
// The system's calls on open files, and Windows' own error numbers.
#include "save/FileAccess.h"
#include "save/IoError.h"
#include "save/win/Internal.h"

namespace vantrel {

using namespace win;

bool underWine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;

namespace {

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
constexpr DWORD errorNoSuchDevice = 433;       // ERROR_NO_SUCH_DEVICE, likewise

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
    {ERROR_CANT_RESOLVE_FILENAME, PathNotFound},  // a loop of links
    {ERROR_NO_UNICODE_TRANSLATION, PathNotFound}, // a path that is not UTF-8
    {ERROR_TOO_MANY_OPEN_FILES, TooManyOpenFiles},
    {ERROR_ACCESS_DENIED, AccessDenied},
    {errorNoSuchDevice, AccessDenied},       // under Wine, a Unix socket (as it reads on Linux)
    {ERROR_SHARING_VIOLATION, AccessDenied}, // another program holds the file
    {ERROR_LOCK_VIOLATION, AccessDenied},
    {ERROR_WRITE_PROTECT, AccessDenied},
    {ERROR_NETWORK_ACCESS_DENIED, AccessDenied},
    {ERROR_DISK_FULL, DiskFull},
    {ERROR_HANDLE_DISK_FULL, DiskFull},
    {errorDiskQuotaExceeded, DiskFull},
};

} // namespace

const FileHooks systemFileHooks{sysRead, sysWrite};
FileHooks fileHooks = systemFileHooks;

namespace win {
const NameCalls systemNameCalls{ReplaceFileW, MoveFileExW,      DeleteFileW,
                                GetTempPathW, SetFilePointerEx, SetFileInformationByHandle};
NameCalls nameCalls = systemNameCalls;
} // namespace win

int IoCodeOf(int sysError, const std::string &)
{
    for (const ErrorCodeRow &row : errorCodes) {
        if (int(row.sysError) == sysError) {
            return row.code;
        }
    }
    return OtherErrorBase + sysError;
}

namespace win {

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

[[noreturn]] void fail(DWORD sysError, const std::string &path)
{
    throw IoError(IoCodeOf(int(sysError), path));
}

bool isDiskFull(DWORD sysError)
{
    return IoCodeOf(int(sysError), {}) == DiskFull;
}

bool removeMade(const std::wstring &path)
{
    // A program that opens every new file a moment (a virus scanner, an indexer,
    // a backup) may hold it when the save is done with it.
    for (int tries = 0;; ++tries) {
        if (nameCalls.deleteFile(path.c_str())) {
            return true;
        }
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) {
            return true;
        }
        if (tries == 4) {
            SetLastError(error);
            return false;
        }
        Sleep(20u << tries);
    }
}

bool isRegularFile(HANDLE file)
{
    FILE_ATTRIBUTE_TAG_INFO info;
    return GetFileType(file) == FILE_TYPE_DISK
           && GetFileInformationByHandleEx(file, FileAttributeTagInfo, &info, sizeof info)
           && !(info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool deleteOnClose(HANDLE file, bool on)
{
    FILE_DISPOSITION_INFO disposition{static_cast<BOOLEAN>(on)};
    return nameCalls.setFileInformation(file, FileDispositionInfo, &disposition, sizeof disposition);
}

bool seekTo(HANDLE file, uint64_t offset)
{
    LARGE_INTEGER to;
    to.QuadPart = LONGLONG(offset);
    return nameCalls.setFilePointer(file, to, nullptr, FILE_BEGIN);
}

bool setLength(HANDLE file, uint64_t length)
{
    return seekTo(file, length) && SetEndOfFile(file);
}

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

DWORD writeAll(HANDLE file, const char *data, size_t n, FileHooks hooks, size_t *done)
{
    for (size_t put = 0; put < n;) {
        const SysSize once = hooks.Write(fdOf(file), data + put, n - put);
        if (once <= 0) {
            return once < 0 ? GetLastError() : ERROR_WRITE_FAULT;
        }
        put += size_t(once);
        if (done) {
            *done = put;
        }
    }
    return 0;
}

} // namespace win
} // namespace vantrel
