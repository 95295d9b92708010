// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/StoreFiles.h"

#include "history/History.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include <windows.h>

namespace vantrel::store {

namespace {

// Gives the history store its file access on Windows: paths and names are UTF-8 outside and are
// turned into UTF-16 for the system calls. New content takes three steps in order: WriteTemporary
// writes it under a fresh name, SyncTemporaries flushes it to disk, and PlaceTemporary moves it
// onto its target, so a reader of the target does not meet a half-written file. Failures that
// matter become a HistoryError through fail, while a missing file or folder is mostly an ordinary
// answer. The one state shared between calls is the counter behind the temporary names.
std::wstring wide(const std::string &utf8)
{
    if (utf8.empty()) {
        return std::wstring();
    }
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring w(size_t(n > 0 ? n : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), w.data(), n);
    return w;
}

// The size counts UTF-16 units without a terminator, so the system adds none to the result; the
// first call measures, the second fills.
std::string utf8(const wchar_t *w, size_t size)
{
    if (size == 0) {
        return std::string();
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, int(size), nullptr, 0, nullptr, nullptr);
    std::string s(size_t(n > 0 ? n : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, int(size), s.data(), n, nullptr, nullptr);
    return s;
}

std::string systemMessage(DWORD error)
{
    wchar_t *text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer, hence the LocalFree below. No arguments are passed, so inserts have to be ignored.
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::string message = n ? utf8(text, n) : "error " + std::to_string(error);
    LocalFree(text);
    // System texts end in a full stop and a line break, which would sit badly at the end of the
    // exception's message.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) {
        message.pop_back();
    }
    return message;
}

[[noreturn]] void fail(const std::string &what, const std::string &path, DWORD error)
{
    throw HistoryError(what + " " + path + ": " + systemMessage(error));
}

// Takes either slash: "C:\a\b" gives "C:\a", and a bare name gives ".", the current folder.
std::string folderOf(const std::string &path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool notThere(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::string fullPath(const std::string &path)
{
    const std::wstring w = wide(path);
    // Asked with no buffer, the call returns the size including the terminator; the second call
    // returns the length without it. For C:\a that is 5, then 4, so got < n marks success.
    const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) {
        return path;
    }
    std::wstring full(n, L'\0');
    const DWORD got = GetFullPathNameW(w.c_str(), n, full.data(), nullptr);
    return utf8(full.data(), got < n ? got : 0);
}

} // namespace

std::string Environment(const char *name)
{
    const std::wstring w = wide(name);
    const wchar_t *value = _wgetenv(w.c_str());
    return value ? utf8(value, wcslen(value)) : std::string();
}

std::string ResolvedPath(const std::string &path)
{
    const std::string full = fullPath(path);
    // Access 0 asks for no right to the contents, and BACKUP_SEMANTICS is what lets a folder be
    // opened as well as a file.
    HANDLE file = CreateFileW(wide(full).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return full;
    }
    wchar_t buffer[32768];
    const DWORD n = GetFinalPathNameByHandleW(file, buffer, 32768, FILE_NAME_NORMALIZED);
    CloseHandle(file);
    // When the buffer is too small the call returns the size needed, so a large n means the buffer
    // holds no path.
    if (n == 0 || n >= 32768) {
        return full;
    }
    std::string resolved = utf8(buffer, n);
    if (resolved.rfind("\\\\?\\UNC\\", 0) == 0) {
        resolved.erase(0, 6); // \\?\UNC\server\share: \\server\share
        // After the erase the string is C\server\share; overwriting that C supplies the second
        // leading backslash.
        resolved[0] = '\\';
    } else if (resolved.rfind("\\\\?\\", 0) == 0) {
        resolved = resolved.substr(4);
    }
    return resolved;
}

void MakeFolders(const std::string &path)
{
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            fail("cannot make the folder", path, ERROR_DIRECTORY);
        }
        return;
    }
    const std::string parent = folderOf(path);
    // Parents are made first, and a drive such as "C:" ends the recursion: for C:\a\b, C:\a is
    // made and then C:\a\b.
    if (parent != path && parent.size() > 3) {
        MakeFolders(parent);
    }
    // Another process may make the folder after the check above; that counts as success.
    if (!CreateDirectoryW(wide(path).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        fail("cannot make the folder", path, GetLastError());
    }
}

// A missing file gives nullopt, an empty one an empty string, so callers can tell them apart.
std::optional<std::string> ReadFile(const std::string &path)
{
    HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (notThere(error)) {
            return std::nullopt;
        }
        fail("cannot read", path, error);
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        // The :: is needed: within this namespace a plain ReadFile finds the function being
        // defined here.
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            fail("cannot read", path, error);
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, got);
    }
    CloseHandle(file);
    return bytes;
}

std::string WriteTemporary(const std::string &folder, std::string_view bytes)
{
    static std::atomic<unsigned> counter{0};
    std::string temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    // CREATE_NEW refuses a name already in use, such as one left by an earlier process with the
    // same id, and the next counter value is tried. Any other error throws at once.
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = folder + "\\.new-" + std::to_string(GetCurrentProcessId()) + "-t" + std::to_string(counter++);
        file = CreateFileW(wide(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt > 100)) {
            fail("cannot write in", folder, GetLastError());
        }
    }
    for (size_t done = 0; done < bytes.size();) {
        DWORD wrote = 0;
        const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr)) {
            // Saved first, since the clean-up calls can change the last error. The handle shares
            // nothing, so it must be closed before the delete can work.
            const DWORD error = GetLastError();
            CloseHandle(file);
            DeleteFileW(wide(temp).c_str());
            fail("cannot write", temp, error);
        }
        done += wrote;
    }
    CloseHandle(file);
    return temp;
}

// All or nothing: if one file cannot be flushed, the whole set is deleted, those already flushed
// included, and the call throws.
void SyncTemporaries(const std::vector<std::string> &temporaries)
{
    for (const std::string &t : temporaries) {
        HANDLE file =
            CreateFileW(wide(t).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        const bool synced = file != INVALID_HANDLE_VALUE && FlushFileBuffers(file);
        const DWORD error = GetLastError();
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
        if (!synced) {
            for (const std::string &each : temporaries) {
                DeleteFileW(wide(each).c_str());
            }
            fail("cannot write", t, error);
        }
    }
}

// The temporary is gone afterwards, whatever the outcome. False means only that an exclusive
// target already existed; other failures throw. No copying is allowed in the move, so both paths
// must be on one volume.
bool PlaceTemporary(const std::string &temporary, const std::string &target, bool exclusive, bool durable)
{
    const DWORD flags = (durable ? MOVEFILE_WRITE_THROUGH : 0) | (exclusive ? 0 : MOVEFILE_REPLACE_EXISTING);
    if (!MoveFileExW(wide(temporary).c_str(), wide(target).c_str(), flags)) {
        const DWORD error = GetLastError();
        DeleteFileW(wide(temporary).c_str());
        if (exclusive && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) {
            return false;
        }
        fail("cannot write", target, error);
    }
    return true;
}

std::vector<std::string> FolderNames(const std::string &path)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(wide(path + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (notThere(error) || error == ERROR_NO_MORE_FILES) {
            return names;
        }
        fail("cannot list", path, error);
    }
    do {
        const std::string name = utf8(found.cFileName, wcslen(found.cFileName));
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
}

void RemoveFile(const std::string &path)
{
    DeleteFileW(wide(path).c_str());
}

bool Exists(const std::string &path)
{
    return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

namespace {

// Seconds since 1970 of a file time.
int64_t unixTime(const FILETIME &time)
{
    // File times count 100-nanosecond ticks from 1601; the subtraction shifts the start to 1970.
    const uint64_t ticks = (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return int64_t(ticks / 10000000) - 11644473600LL;
}

} // namespace

// Strictly older: with seconds 60, a file written at 1000 counts from 1061 on. A file whose times
// cannot be read is not old.
bool OlderThan(const std::string &path, int64_t seconds)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data)
           && unixTime(data.ftLastWriteTime) + seconds < Now();
}

// Moves only the last write time, the one OlderThan reads. A missing file is not created, and
// failure is silent.
void Touch(const std::string &path)
{
    HANDLE file = CreateFileW(wide(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        SetFileTime(file, nullptr, nullptr, &now);
        CloseHandle(file);
    }
}

int64_t Now()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return unixTime(now);
}

} // namespace vantrel::store
