// SPDX-License-Identifier: GPL-3.0-or-later
// The system's calls on open files, Windows' own error numbers, and the write in
// place over a Windows handle.
#include "save/FileAccess.h"
#include "save/IoError.h"
#include "save/win/Internal.h"

#include <algorithm>
#include <iterator>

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

// The operations of a write in place on a Windows handle. Its new bytes go
// through the test's seam.
class HandleInPlace final : public InPlaceFile
{
public:
    HandleInPlace(HANDLE file, const std::wstring &path)
        : m_file(file)
        , m_path(path)
    {
    }

    int size(uint64_t &bytes) override
    {
        LARGE_INTEGER length;
        if (!GetFileSizeEx(m_file, &length)) {
            return int(GetLastError());
        }
        bytes = uint64_t(length.QuadPart);
        return 0;
    }
    int readAt(uint64_t at, char *buf, size_t n, size_t &got) override
    {
        DWORD once = 0;
        if (!seekTo(m_file, at) || !ReadFile(m_file, buf, n > maxChunk ? maxChunk : DWORD(n), &once, nullptr)) {
            return int(GetLastError());
        }
        got = once;
        return 0;
    }
    int writeAt(uint64_t at, const char *data, size_t n, size_t &put) override
    {
        if (!seekTo(m_file, at)) {
            return int(GetLastError());
        }
        const SysSize once = fileHooks.Write(fdOf(m_file), data, n);
        if (once <= 0) {
            return once < 0 ? int(GetLastError()) : int(ERROR_WRITE_FAULT);
        }
        put = size_t(once);
        return 0;
    }
    // Windows claims the clusters now, or says the disk is full. Wine does not
    // claim them that way (ERROR_CALL_NOT_IMPLEMENTED): there zeros after the old
    // bytes take the room.
    int reserve(uint64_t from, uint64_t to) override
    {
        FILE_ALLOCATION_INFO size;
        size.AllocationSize.QuadPart = LONGLONG(to);
        if (SetFileInformationByHandle(m_file, FileAllocationInfo, &size, sizeof size)) {
            return 0;
        }
        if (isDiskFull(GetLastError())) {
            return int(GetLastError());
        }
        static const char zeros[64 * 1024] = {};
        for (uint64_t at = from; at < to;) {
            DWORD put = 0;
            const DWORD n = DWORD(std::min<uint64_t>(sizeof zeros, to - at));
            if (!seekTo(m_file, at) || !WriteFile(m_file, zeros, n, &put, nullptr)) {
                return int(GetLastError());
            }
            at += put;
        }
        return 0;
    }
    int truncate(uint64_t length) override { return setLength(m_file, length) ? 0 : int(GetLastError()); }
    int sync() override { return FlushFileBuffers(m_file) ? 0 : int(GetLastError()); }
    // Beside the file as NAME.before-save (-2, -3 ... when taken); where its
    // folder takes no new file, in the user's folder for temporary files, else
    // in Vantrel's folder in the user's local application data.
    std::string keepCopy(const std::string &bytes) override
    {
        const std::wstring name = m_path.substr(m_path.find_last_of(L'\\') + 1) + L".before-save";
        for (int where = 0; where < 3; ++where) {
            const std::wstring folder = where == 0 ? folderOf(m_path) : where == 1 ? tempFolder() : localDataFolder();
            for (int n = 1; n < 100 && !folder.empty(); ++n) {
                const std::wstring copy = folder + name + (n > 1 ? L"-" + std::to_wstring(n) : L"");
                const HANDLE file = CreateFileW(copy.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_NORMAL, nullptr);
                if (file == INVALID_HANDLE_VALUE) {
                    if (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS) {
                        continue;
                    }
                    break; // not in this folder
                }
                const bool kept =
                    writeAll(file, bytes.data(), bytes.size(), systemFileHooks) == 0 && FlushFileBuffers(file);
                if (!kept) {
                    deleteOnClose(file, true);
                }
                CloseHandle(file);
                if (kept) {
                    return shownPath(copy);
                }
                break;
            }
        }
        return {};
    }

private:
    HANDLE m_file;
    std::wstring m_path; // the file's own path
};

} // namespace

const FileHooks systemFileHooks{sysRead, sysWrite};
FileHooks fileHooks = systemFileHooks;

namespace win {
const NameCalls systemNameCalls{ReplaceFileW, MoveFileExW, DeleteFileW, GetTempPathW};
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

void writeInPlace(HANDLE file, const std::wstring &path, const std::string &content, OldBytes old,
                  const std::string &shown)
{
    HandleInPlace handle(file, path);
    const InPlaceResult result = WriteInPlace(handle, content, old);
    if (result.Damaged) {
        throw IoError::Damaged(IoCodeOf(result.Error, shown), result.Copy);
    }
    if (result.Error != 0) {
        fail(DWORD(result.Error), shown);
    }
}

} // namespace win
} // namespace vantrel
