// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/StoreFiles.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>

#include <windows.h>

namespace vantrel::store {

namespace {

// Invalid UTF-8 does not fail here: without MB_ERR_INVALID_CHARS the system puts a replacement
// character in its place. Empty text returns early because the conversion call treats a length of
// 0 as an error.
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

// FormatMessageW allocates the text itself, so it must go back through LocalFree, which accepts
// the null left when no message was found. The system ends its messages with a full stop and a
// line break; both are stripped so that the text can close a longer message.
std::string systemMessage(DWORD error)
{
    wchar_t *text = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    std::string message = n ? utf8(text, n) : "error " + std::to_string(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) {
        message.pop_back();
    }
    return message;
}

[[noreturn]] void fail(const std::string &what, const std::string &path, DWORD error)
{
    throw StoreError(what + " " + path + ": " + systemMessage(error));
}

// The result has no separator at its end: "C:\a\b" gives "C:\a", and "C:\a" gives "C:". A bare
// name gives ".", the current folder.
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
    const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) {
        return path;
    }
    std::wstring full(n, L'\0');
    // The first call counts the terminating NUL and a successful second one does not: for "C:\a" n
    // is 5 and got is 4. So got < n marks success, and anything else gives an empty string.
    const DWORD got = GetFullPathNameW(w.c_str(), n, full.data(), nullptr);
    return utf8(full.data(), got < n ? got : 0);
}

} // namespace

// A variable that is unset and one that is empty both come back as an empty string. The wide
// lookup keeps characters that the ANSI code page lacks.
std::string Environment(const char *name)
{
    const std::wstring w = wide(name);
    const wchar_t *value = _wgetenv(w.c_str());
    return value ? utf8(value, wcslen(value)) : std::string();
}

std::string ResolvedPath(const std::string &path)
{
    const std::string full = fullPath(path);
    // Asking for no access is enough to query the name, and works on a file that others hold open.
    // FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened at all. A path that cannot be
    // opened, such as one not made yet, is returned absolute but with its links unresolved.
    HANDLE file = CreateFileW(wide(full).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return full;
    }
    wchar_t buffer[32768];
    const DWORD n = GetFinalPathNameByHandleW(file, buffer, 32768, FILE_NAME_NORMALIZED);
    CloseHandle(file);
    if (n == 0 || n >= 32768) {
        return full;
    }
    std::string resolved = utf8(buffer, n);
    if (resolved.rfind("\\\\?\\UNC\\", 0) == 0) {
        // The prefix has 8 characters; erasing 6 leaves "C\server\share", and the C then becomes
        // the first of the two leading backslashes.
        resolved.erase(0, 6); // \\?\UNC\server\share: \\server\share
        resolved[0] = '\\';
    } else if (resolved.rfind("\\\\?\\", 0) == 0) {
        resolved = resolved.substr(4);
    }
    return resolved;
}

namespace {

// Seconds since 1970 of a file time.
int64_t unixTime(const FILETIME &time)
{
    // A FILETIME counts units of 100 nanoseconds from 1601, 10000000 to the second, and
    // 11644473600 seconds lie between 1601 and 1970. The cast comes before the subtraction, so
    // that a time before 1970 turns out negative and does not wrap.
    const uint64_t ticks = (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return int64_t(ticks / 10000000) - 11644473600LL;
}

std::string nameOf(const std::string &path)
{
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the folder at path and any missing folder above it: the folders above the
// store's own.
void makeFolders(const std::string &path)
{
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            fail("cannot make the folder", path, ERROR_DIRECTORY);
        }
        return;
    }
    const std::string parent = folderOf(path);
    // Folders are made from the top down, since CreateDirectoryW makes one level only. The length
    // test ends the climb at a drive: "C:\a\b" goes up to "C:\a", whose parent "C:" is too short
    // to be made.
    if (parent != path && parent.size() > 3) {
        makeFolders(parent);
    }
    // Another process may have made the folder since the check above, so finding it there counts
    // as success.
    if (!CreateDirectoryW(wide(path).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        fail("cannot make the folder", path, GetLastError());
    }
}

// Reads the open file (path for messages) to its end when it is a regular file,
// not a link (a reparse point), a folder or a device; closes it.
std::string readOpen(HANDLE file, const std::string &path)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info)) {
        // The error is saved first, because CloseHandle may overwrite it.
        const DWORD error = GetLastError();
        CloseHandle(file);
        fail("cannot read", path, error);
    }
    // The checks use the open handle, so they describe the very file that is read, even if its
    // name is given to another meanwhile. The link test comes first because a junction also
    // carries the directory attribute and would be reported as a folder.
    const char *wrong = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? " is a link"
                        : (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)   ? " is a folder"
                        : GetFileType(file) != FILE_TYPE_DISK                  ? " is not a regular file"
                                                                               : nullptr;
    if (wrong) {
        CloseHandle(file);
        throw StoreError(path + wrong + ", where a file was expected");
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        // The :: picks the system's call over this namespace's own ReadFile. Success with 0 bytes
        // means the end of the file.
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

// Only a missing file or folder gives nullopt; other failures throw. The flags decide what happens
// to a link: with FILE_FLAG_OPEN_REPARSE_POINT the link itself is opened, and readOpen refuses it;
// without it the link is followed. readOpen closes the handle on every path.
std::optional<std::string> readPath(const std::string &path, DWORD flags)
{
    HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, flags, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (notThere(error)) {
            return std::nullopt;
        }
        fail("cannot read", path, error);
    }
    return readOpen(file, path);
}

} // namespace

bool IsAbsolute(const std::string &path)
{
    // "C:a" and "\a" do not count as absolute, since they depend on the current folder or drive.
    // The cast is needed because isalpha is undefined for negative values, which bytes above 127
    // may be as plain char.
    const bool drive = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':'
                       && (path[2] == '\\' || path[2] == '/');
    return drive || path.rfind("\\\\", 0) == 0 || path.rfind("//", 0) == 0;
}

Folder::Folder(Folder &&other) noexcept
    : m_open(other.m_open)
    , m_path(std::move(other.m_path))
{
    other.m_open = false;
}

Folder &Folder::operator=(Folder &&other) noexcept
{
    m_open = other.m_open;
    m_path = std::move(other.m_path);
    other.m_open = false;
    return *this;
}

Folder::~Folder() = default;

// The last two parts of path are the store's own. For "C:\Data\Own\store", "C:\Data" is opened
// here and may be a link, while "Own" and then "store" go through sub(), which refuses links.
// Without make, a missing folder gives nullopt and nothing is created.
std::optional<Folder> Folder::OpenStore(const std::string &path, bool make)
{
    const std::string own = folderOf(path);
    const std::string above = folderOf(own);
    if (make) {
        makeFolders(above);
    }
    const DWORD attributes = GetFileAttributesW(wide(above).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // ERROR_DIRECTORY is not among the errors notThere() accepts, so a file standing where the
        // folder should be throws even when make is false.
        const DWORD error = attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_DIRECTORY;
        if (notThere(error) && !make) {
            return std::nullopt;
        }
        fail("cannot open the folder", above, error);
    }
    Folder top;
    top.m_open = true;
    top.m_path = above;
    std::optional<Folder> mine = top.sub(nameOf(own), make);
    if (!mine) {
        return std::nullopt;
    }
    return mine->sub(nameOf(path), make);
}

// Windows: a folder that is a reparse point (a symbolic link, a junction) is
// refused; who owns it and who may write in it are left to its ACL, which the
// user's own profile folder gives the user alone.
std::optional<Folder> Folder::sub(const std::string &name, bool make) const
{
    Folder folder;
    folder.m_path = pathOf(name);
    const std::wstring path = wide(folder.m_path);
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (!notThere(error)) {
            fail("cannot open the folder", folder.m_path, error);
        }
        if (!make) {
            return std::nullopt;
        }
        if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            fail("cannot make the folder", folder.m_path, GetLastError());
        }
        // The attributes are read again because the folder may be one that another process made in
        // between; the checks below must apply to what is there now.
        attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            fail("cannot make the folder", folder.m_path, GetLastError());
        }
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        throw StoreError(folder.m_path + " is a link: the history is not kept through it");
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        fail("cannot open the folder", folder.m_path, ERROR_DIRECTORY);
    }
    folder.m_open = true;
    return folder;
}

std::optional<std::string> Folder::read(const std::string &name) const
{
    // The flags open a link or a folder itself, so that readOpen can refuse it by name; without
    // FILE_FLAG_BACKUP_SEMANTICS a folder would fail with a bare system error.
    return readPath(pathOf(name), FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
}

std::vector<Listed> Folder::list() const
{
    std::vector<Listed> names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(wide(m_path + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A folder that has gone lists as empty. Subfolders and links are listed like files.
        if (notThere(error) || error == ERROR_NO_MORE_FILES) {
            return names;
        }
        fail("cannot list", m_path, error);
    }
    do {
        const std::string name = utf8(found.cFileName, wcslen(found.cFileName));
        if (name != "." && name != "..") {
            // The second text changes when the creation time or size does, so it can tell apart
            // two files that had the same name. A file of 10 bytes created 5 seconds into 1970
            // gives "5-3627643008-10".
            names.push_back(Listed{name, std::to_string(unixTime(found.ftCreationTime)) + "-"
                                             + std::to_string(found.ftCreationTime.dwLowDateTime) + "-"
                                             + std::to_string(found.nFileSizeLow)});
        }
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
}

// Returns the bare name, to be passed to place() on this same folder. With process id 4712 the
// first name is ".new-4712-t0"; the atomic counter gives threads of one process different names.
std::string Folder::writeTemporary(std::string_view bytes, bool sync) const
{
    static std::atomic<unsigned> counter{0};
    std::string temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = ".new-" + std::to_string(GetCurrentProcessId()) + "-t" + std::to_string(counter++);
        file = CreateFileW(wide(pathOf(temp)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
        // CREATE_NEW refuses a name already taken, perhaps left by an ended process with the same
        // id, and the next number is tried. Any other error, or too many taken names, ends the
        // loop by throwing.
        if (file == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt > 100)) {
            fail("cannot write in", m_path, GetLastError());
        }
    }
    const auto failWith = [&](DWORD error) {
        // The file was opened without sharing, so it must be closed before it can be deleted.
        // fail() throws, so this does not return to the write loop.
        CloseHandle(file);
        DeleteFileW(wide(pathOf(temp)).c_str());
        fail("cannot write", pathOf(temp), error);
    };
    for (size_t done = 0; done < bytes.size();) {
        DWORD wrote = 0;
        // At most 1 MiB goes out per call, which always fits a DWORD: 2.5 MiB take three calls
        // when each writes all it is given.
        const DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr)) {
            failWith(GetLastError());
        }
        done += wrote;
    }
    // Flushing before the file gets its final name keeps that name from standing for bytes that a
    // power cut could still lose.
    if (sync && !FlushFileBuffers(file)) {
        failWith(GetLastError());
    }
    CloseHandle(file);
    return temp;
}

bool Folder::place(const std::string &temporary, const Folder &target, const std::string &name, bool exclusive,
                   bool durable) const
{
    // Without MOVEFILE_REPLACE_EXISTING the system itself refuses a taken name, so no separate
    // check can be overtaken by another process. False means just that case; other failures throw.
    // The temporary file is deleted after either, so the caller must write a new one to try again.
    const DWORD flags = (durable ? MOVEFILE_WRITE_THROUGH : 0) | (exclusive ? 0 : MOVEFILE_REPLACE_EXISTING);
    if (!MoveFileExW(wide(pathOf(temporary)).c_str(), wide(target.pathOf(name)).c_str(), flags)) {
        const DWORD error = GetLastError();
        DeleteFileW(wide(pathOf(temporary)).c_str());
        if (exclusive && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) {
            return false;
        }
        fail("cannot write", target.pathOf(name), error);
    }
    return true;
}

bool Folder::rename(const std::string &name, const std::string &newName) const
{
    // An existing newName is replaced. Failure is only a false result, not an exception.
    return MoveFileExW(wide(pathOf(name)).c_str(), wide(pathOf(newName)).c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool Folder::link(const std::string &name, const std::string &newName) const
{
    // CreateHardLinkW takes the new name first, and fails if it exists. Afterwards both names
    // stand for the same file.
    return CreateHardLinkW(wide(pathOf(newName)).c_str(), wide(pathOf(name)).c_str(), nullptr);
}

void Folder::remove(const std::string &name) const
{
    // A failure is ignored, so the file may still be there afterwards.
    DeleteFileW(wide(pathOf(name)).c_str());
}

std::optional<uint64_t> Folder::fileSize(const std::string &name) const
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wide(pathOf(name)).c_str(), GetFileExInfoStandard, &data)
        || (data.dwFileAttributes
            & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))) {
        return std::nullopt;
    }
    // The high half counts units of 2^32 bytes: high 1 and low 5 make 4294967301.
    return (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// A file that is missing or cannot be queried counts as not older. The comparison is strict:
// written at 1000 with seconds 60, a file is older from 1061 on.
bool Folder::olderThan(const std::string &name, int64_t seconds) const
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExW(wide(pathOf(name)).c_str(), GetFileExInfoStandard, &data)
           && !(data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
           && unixTime(data.ftLastWriteTime) + seconds < Now();
}

std::optional<std::string> ReadFile(const std::string &path)
{
    // Unlike Folder::read, this follows a link to the file it names.
    return readPath(path, FILE_ATTRIBUTE_NORMAL);
}

// This is the wall clock in whole seconds, on the same scale as file times, and it can jump when
// the system's time is set.
int64_t Now()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return unixTime(now);
}

uint64_t ProcessId()
{
    return uint64_t(GetCurrentProcessId());
}

} // namespace vantrel::store
