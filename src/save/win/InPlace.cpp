// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows side of InPlaceWrite: an open handle's calls, through the tests' seam.
#include "save/FileAccess.h"
#include "save/IoError.h"
#include "save/win/Internal.h"

#include <algorithm>

namespace vantrel::win {

namespace {

// Whether the file at path holds exactly bytes, read back through a handle of
// its own from the start (no seek, which may be what fails).
bool readsBack(const std::wstring &path, const std::string &bytes)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    std::string got;
    char buf[64 * 1024];
    DWORD n = 0;
    bool read = true;
    while ((read = ReadFile(file, buf, sizeof buf, &n, nullptr)) && n > 0 && got.size() <= bytes.size()) {
        got.append(buf, n);
    }
    CloseHandle(file);
    return read && got == bytes;
}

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
                const HANDLE file = CreateFileW(copy.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
                if (file == INVALID_HANDLE_VALUE) {
                    if (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS) {
                        continue;
                    }
                    break; // not in this folder
                }
                // Marked for deletion until it is whole, so that no failure (a
                // full drive), nor a crash meanwhile, leaves part of a copy; where
                // the mark does not take, it is removed by name.
                const bool marked = deleteOnClose(file, true);
                const bool kept = writeAll(file, bytes.data(), bytes.size(), systemFileHooks) == 0
                                  && FlushFileBuffers(file) && readsBack(copy, bytes)
                                  && (!marked || deleteOnClose(file, false));
                CloseHandle(file);
                if (kept) {
                    return shownPath(copy);
                }
                if (!marked) {
                    removeMade(copy);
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

} // namespace vantrel::win
