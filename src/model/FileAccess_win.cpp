// SPDX-License-Identifier: GPL-3.0-or-later
// Files on Windows: the wide-character file API and Windows' own error numbers.
// Paths come in as UTF-8 and reach the system as UTF-16, absolute and with the
// \\?\ prefix, so that a folder named in any script is reachable whatever the ANSI
// code page of the machine, and a path may be longer than 260 characters. Under
// Wine a Unix path (/home/.../euro.cfg) works too: Wine gives it a drive.
//
// Only regular files are read or written. Device names (CON, NUL, COM1, LPT1.cfg,
// in any folder and any case) are refused before anything is opened, so that no
// load or save waits on a port; pipes, folders and devices reached otherwise are
// refused once opened. All with "File access denied".
#include "model/FileAccess.h"

#include "model/FileHooks.h"
#include "model/InPlaceWrite.h"
#include "model/IoError.h"

#include <iterator>
#include <string_view>
#include <windows.h>

namespace vantrel {

// Whether this program runs under Wine, whose ntdll has wine_get_version. There a
// file is a Unix file, and a new file renamed over it would lose its owner, mode
// and extended attributes, which no Windows call can see or copy: saves write in
// place. The Windows file test clears it to try the Windows routes under Wine.
bool underWine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;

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
    {ERROR_CANT_RESOLVE_FILENAME, PathNotFound},  // a loop of links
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

bool isDiskFull(DWORD sysError)
{
    return IoCodeOf(int(sysError), {}) == DiskFull;
}

// ---- paths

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

bool isSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

wchar_t upper(wchar_t c)
{
    return c >= L'a' && c <= L'z' ? wchar_t(c - L'a' + L'A') : c;
}

bool sameLetters(std::wstring_view a, std::wstring_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t k = 0; k < a.size(); ++k) {
        if (upper(a[k]) != upper(b[k])) {
            return false;
        }
    }
    return true;
}

bool isDrivePath(std::wstring_view path) // "C:\..."
{
    return path.size() >= 3 && upper(path[0]) >= L'A' && upper(path[0]) <= L'Z' && path[1] == L':'
           && isSeparator(path[2]);
}

// Windows keeps these names for devices in every folder and with any extension:
// "COM1", "nul.txt", "C:\Games\Lpt1.cfg" and "con .cfg" all name a device.
bool namesDevice(std::wstring_view path)
{
    const size_t slash = path.find_last_of(L"\\/");
    std::wstring_view name = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
    if (slash == std::wstring_view::npos && name.size() >= 2 && name[1] == L':') {
        name.remove_prefix(2); // "C:COM1"
    }
    name = name.substr(0, name.find_first_of(L".:"));
    while (!name.empty() && name.back() == L' ') {
        name.remove_suffix(1);
    }
    for (const wchar_t *device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$", L"CLOCK$"}) {
        if (sameLetters(name, device)) {
            return true;
        }
    }
    // COM0 to COM9 and LPT0 to LPT9, and with a superscript 1, 2 or 3
    return name.size() == 4 && (sameLetters(name.substr(0, 3), L"COM") || sameLetters(name.substr(0, 3), L"LPT"))
           && ((name[3] >= L'0' && name[3] <= L'9') || name[3] == L'\u00B9' || name[3] == L'\u00B2'
               || name[3] == L'\u00B3');
}

// The path as the system is given it: absolute, its folders resolved as a direct
// write resolves them, with the \\?\ prefix that lifts the limit of 260
// characters. Device names, and paths in the device namespace other than a drive,
// a share or a volume (\\.\COM1, \\.\pipe\..., \\?\GLOBALROOT\...), are refused.
std::wstring systemPath(const std::string &path)
{
    const std::wstring wide = widePath(path);
    if (namesDevice(wide)) {
        fail(ERROR_ACCESS_DENIED, path);
    }
    std::wstring full;
    if (wide.rfind(L"\\\\?\\", 0) == 0) {
        full = wide; // \\?\: the path is taken as it stands
    } else {
        const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
        if (size == 0) {
            fail(GetLastError(), path);
        }
        full.resize(size);
        const DWORD n = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
        if (n == 0 || n >= size) {
            fail(n == 0 ? GetLastError() : ERROR_INVALID_NAME, path);
        }
        full.resize(n);
    }
    if (isDrivePath(full)) {
        return L"\\\\?\\" + full;
    }
    if (full.size() < 3 || !isSeparator(full[0]) || !isSeparator(full[1])) {
        fail(ERROR_INVALID_NAME, path);
    }
    if (full[2] != L'.' && full[2] != L'?') {
        return L"\\\\?\\UNC\\" + full.substr(2); // \\server\share\...
    }
    const std::wstring_view rest = std::wstring_view(full).substr(4);
    if (!(isDrivePath(rest) || sameLetters(rest.substr(0, 4), L"UNC\\")
          || sameLetters(rest.substr(0, 7), L"Volume{"))) {
        fail(ERROR_ACCESS_DENIED, path);
    }
    return L"\\\\?\\" + std::wstring(rest);
}

// The folder part of a system path, with its separator.
std::wstring folderOf(const std::wstring &path)
{
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

// The path of an open file as the system knows it: through every link and
// junction, each name spelt as it is on disk; empty where the system cannot tell.
std::wstring finalPathOf(HANDLE file)
{
    std::wstring path(MAX_PATH, L'\0');
    for (int tries = 0; tries < 3; ++tries) {
        const DWORD n =
            GetFinalPathNameByHandleW(file, path.data(), DWORD(path.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0) {
            return {};
        }
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(n);
    }
    return {};
}

// ---- open files

// A regular file on a disk: not a pipe, a console, a port or a folder.
bool isRegularFile(HANDLE file)
{
    FILE_ATTRIBUTE_TAG_INFO info;
    return GetFileType(file) == FILE_TYPE_DISK
           && GetFileInformationByHandleEx(file, FileAttributeTagInfo, &info, sizeof info)
           && !(info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY);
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

// Writes bytes at the file's position; 0, or the error. done counts what went out.
DWORD writeAll(HANDLE file, const char *data, size_t n, FileHooks hooks, size_t *done = nullptr)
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

// The path as the user reads it: without the \\?\ prefix.
std::string shownPath(const std::wstring &path)
{
    std::wstring shown = path;
    if (shown.rfind(L"\\\\?\\UNC\\", 0) == 0) {
        shown = L"\\" + shown.substr(7);
    } else if (shown.rfind(L"\\\\?\\", 0) == 0) {
        shown = shown.substr(4);
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, shown.data(), int(shown.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n > 0 ? n : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, shown.data(), int(shown.size()), out.data(), n, nullptr, nullptr);
    return out;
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
    // Windows claims the clusters now, or says the disk is full; Wine may not
    // claim them, which then shows when the bytes are written.
    int reserve(uint64_t, uint64_t to) override
    {
        FILE_ALLOCATION_INFO size;
        size.AllocationSize.QuadPart = LONGLONG(to);
        if (!SetFileInformationByHandle(m_file, FileAllocationInfo, &size, sizeof size) && isDiskFull(GetLastError())) {
            return int(GetLastError());
        }
        return 0;
    }
    int truncate(uint64_t length) override { return setLength(m_file, length) ? 0 : int(GetLastError()); }
    int sync() override { return FlushFileBuffers(m_file) ? 0 : int(GetLastError()); }
    // Beside the file as NAME.vantrel-old (-2, -3 ... when taken), else in the
    // user's folder for temporary files.
    std::string keepCopy(const std::string &bytes) override
    {
        wchar_t temp[MAX_PATH + 1];
        const DWORD tempLength = GetTempPathW(DWORD(std::size(temp)), temp);
        const std::wstring name = m_path.substr(m_path.find_last_of(L'\\') + 1) + L".vantrel-old";
        for (const std::wstring &folder : {folderOf(m_path), std::wstring(temp, tempLength)}) {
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

// Writes content over the open file at path (see InPlaceWrite.h).
void writeInPlace(HANDLE file, const std::wstring &path, const std::string &content, OldBytes old,
                  const std::string &shown)
{
    HandleInPlace handle(file, path);
    const InPlaceResult result = WriteInPlace(handle, content, old);
    if (result.Damaged) {
        throw IoError(FileDamaged, DamagedMessage(IoCodeOf(result.Error, shown), result.Copy));
    }
    if (result.Error != 0) {
        fail(DWORD(result.Error), shown);
    }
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
    const HANDLE file = CreateFileW(systemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        fail(GetLastError(), path);
    }
    if (!isRegularFile(file)) {
        CloseHandle(file);
        fail(ERROR_ACCESS_DENIED, path);
    }
    m_handle = reinterpret_cast<intptr_t>(file);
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
    if (got < 0) {
        fail(GetLastError(), m_path);
    }
    return static_cast<size_t>(got);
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
// The save opens the path as a direct write would: through every link and
// junction, with the user's rights, and sharing the file as a direct write does.
// It then works on the file it opened, found by the name the system gives that
// file (GetFinalPathNameByHandleW): the link stays a link, and the file keeps its
// name as it is on disk, whatever case the path used. The route:
//
//   condition                            route      a crash at any moment leaves
//   no file yet                          create     no file, or the whole new one
//   under Wine (its Unix owner, mode     in place   the old bytes, the new ones,
//     and extended attributes)                      or a mix of both
//   more than one hard link              in place   (as above)
//   may be written but not replaced      in place   (as above)
//     (its ACL; another program shares
//     it for writing only)
//   no new file beside it (a folder      in place   (as above)
//     that refuses new files, a disk
//     too full for a second copy)
//   any other file                       replace    the old file or the new one
//
// Replace: the new content goes to a new file beside the old one, which
// ReplaceFileW puts in its place keeping the old one's ACL, attributes, streams
// and creation time. In place: the new content waits in memory until commit,
// then WriteInPlace (InPlaceWrite.h, shared with POSIX) keeps the old bytes,
// claims the new size, writes, cuts and flushes, and on a failure puts the old
// bytes back; where even that fails, the error says the file may be damaged and
// where a copy of its old bytes is (NAME.vantrel-old beside it, or in %TEMP%).

struct OutFile::State {
    enum class Route { Create, Replace, InPlace };
    Route route = Route::InPlace;
    std::string path;                   // as the user gave it, for the codes
    std::wstring target;                // the file's own path, or where a new one goes
    HANDLE file = INVALID_HANDLE_VALUE; // the file itself, open until commit
    HANDLE temp = INVALID_HANDLE_VALUE; // the new content (Create, Replace)
    std::wstring tempName;
    size_t written = 0;                        // what went to temp
    std::string pending;                       // the new content (InPlace)
    DWORD attributes = FILE_ATTRIBUTE_ARCHIVE; // for the new file

    State() = default;
    State(const State &) = delete;
    State &operator=(const State &) = delete;
    // Also when the constructor fails part way.
    ~State()
    {
        dropTemp();
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
        }
    }

    [[noreturn]] void fail(DWORD sysError) const { vantrel::fail(sysError, path); }

    void dropTemp()
    {
        if (temp != INVALID_HANDLE_VALUE) {
            CloseHandle(temp); // it goes with its handle
            temp = INVALID_HANDLE_VALUE;
        }
        if (!tempName.empty()) {
            DeleteFileW(tempName.c_str());
            tempName.clear();
        }
    }

    // A new file in the folder of target; false, with the reason in
    // GetLastError(), where none can be made.
    bool makeTemp()
    {
        const std::wstring prefix = folderOf(target) + L"vantrel-" + std::to_wstring(GetCurrentProcessId()) + L"-";
        for (int n = 0; n < 100; ++n) {
            const std::wstring name = prefix + std::to_wstring(n) + L".tmp";
            temp = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, attributes,
                               nullptr);
            if (temp != INVALID_HANDLE_VALUE) {
                tempName = name;
                deleteOnClose(temp, true);
                return true;
            }
            if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
                return false;
            }
        }
        return false;
    }

    void chooseRoute(bool replaceable);
    void toInPlace();
    void readBack();
    void closeFile(HANDLE &handle);
    void commitNew();
    void commitReplace();
};

OutFile::OutFile(const std::string &path)
    : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    if (path.empty()) {
        throw IoError(NoFileName);
    }
    s.path = path;
    s.target = systemPath(path);
    // Open the file as a direct write would, so that what the user may not write,
    // or what another program holds without sharing, is refused before anything
    // is made. Asking to delete it too tells whether it may be replaced: not when
    // its ACL forbids that, nor while another program shares it for writing only.
    s.file = CreateFileW(s.target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool replaceable = s.file != INVALID_HANDLE_VALUE;
    if (!replaceable && (GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_SHARING_VIOLATION)) {
        s.file = CreateFileW(s.target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    if (s.file != INVALID_HANDLE_VALUE) {
        s.chooseRoute(replaceable);
        return;
    }
    if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        s.fail(GetLastError());
    }
    // No file yet: the new one takes the name once it is whole, with the ACL and
    // attributes a direct create would give it.
    s.route = State::Route::Create;
    if (!s.makeTemp()) {
        s.fail(GetLastError());
    }
}

void OutFile::State::chooseRoute(bool replaceable)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!isRegularFile(file) || !GetFileInformationByHandle(file, &info)) {
        fail(ERROR_ACCESS_DENIED);
    }
    attributes = (info.dwFileAttributes & keptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
    // From here on the save works on the file it opened, by its own path.
    const std::wstring own = finalPathOf(file);
    if (!own.empty()) {
        target = own;
    }
    route = Route::InPlace;
    if (underWine || info.nNumberOfLinks > 1 || !replaceable || own.empty()) {
        return;
    }
    if (makeTemp()) {
        route = Route::Replace;
    }
}

// Leaves the replace route part way: what was written so far comes back into
// memory, and the new file goes, with the room it took.
void OutFile::State::toInPlace()
{
    if (const DWORD error = readAll(temp, pending)) {
        fail(error);
    }
    // A write that failed may have left part of its bytes: only those it
    // reported count.
    if (pending.size() < written) {
        fail(ERROR_WRITE_FAULT);
    }
    pending.resize(written);
    dropTemp();
    route = Route::InPlace;
}

void OutFile::State::closeFile(HANDLE &handle)
{
    const HANDLE h = handle;
    handle = INVALID_HANDLE_VALUE;
    if (!CloseHandle(h)) {
        fail(GetLastError());
    }
}

OutFile::~OutFile() = default;

void OutFile::writeOut(const char *data, size_t n)
{
    State &s = *m_state;
    if (s.route == State::Route::InPlace) {
        s.pending.append(data, n);
        return;
    }
    size_t done = 0;
    const DWORD error = writeAll(s.temp, data, n, fileHooks, &done);
    s.written += done;
    if (error == 0) {
        return;
    }
    if (s.route == State::Route::Replace && isDiskFull(error)) {
        // No room for a second copy; the file itself may still take the new content.
        s.toInPlace();
        s.pending.append(data + done, n - done);
        return;
    }
    s.fail(error);
}

void OutFile::commit()
{
    flush();
    State &s = *m_state;
    switch (s.route) {
    case State::Route::Create:
        s.commitNew();
        return;
    case State::Route::Replace:
        s.commitReplace();
        return;
    case State::Route::InPlace:
        writeInPlace(s.file, s.target, s.pending, OldBytes::Keep, s.path);
        s.closeFile(s.file);
        return;
    }
}

void OutFile::State::commitNew()
{
    if (!FlushFileBuffers(temp) || !deleteOnClose(temp, false)) {
        fail(GetLastError());
    }
    closeFile(temp);
    // The new file takes the name only where none is: it appears whole or not at
    // all. Under Wine a Unix link that leads nowhere hides from every call but a
    // create, and a rename would put the new file in the link's place: a create
    // that goes at once tells whether the name is free.
    const HANDLE probe =
        CreateFileW(target.c_str(), DELETE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    DWORD error = probe == INVALID_HANDLE_VALUE ? GetLastError() : 0;
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        if (MoveFileExW(tempName.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
            tempName.clear();
            return;
        }
        error = GetLastError();
    }
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
        fail(error);
    }
    // The name is there after all: a link to a file not made yet, or a file made
    // meanwhile. The save writes what the name leads to, as a direct write would.
    readBack();
    file = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        fail(GetLastError());
    }
    const bool made = GetLastError() != ERROR_ALREADY_EXISTS;
    if (!isRegularFile(file)) {
        fail(ERROR_ACCESS_DENIED);
    }
    if (made) {
        deleteOnClose(file, true); // until it holds the new content
    }
    writeInPlace(file, target, pending, made ? OldBytes::None : OldBytes::Keep, path);
    if (made && !deleteOnClose(file, false)) {
        fail(GetLastError());
    }
    closeFile(file);
}

// The new content, from the new file once closed, back into memory for a write in
// place; the new file goes.
void OutFile::State::readBack()
{
    const HANDLE made =
        CreateFileW(tempName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (made == INVALID_HANDLE_VALUE) {
        fail(GetLastError());
    }
    const DWORD error = readAll(made, pending);
    CloseHandle(made);
    if (error) {
        fail(error);
    }
    dropTemp();
}

void OutFile::State::commitReplace()
{
    if (!FlushFileBuffers(temp)) {
        const DWORD error = GetLastError();
        if (!isDiskFull(error)) {
            fail(error);
        }
        toInPlace();
        writeInPlace(file, target, pending, OldBytes::Keep, path);
        closeFile(file);
        return;
    }
    if (!deleteOnClose(temp, false)) {
        fail(GetLastError());
    }
    closeFile(temp);
    // ReplaceFileW opens the file to replace it, which the save's own handle, shared
    // for reading only, would refuse.
    closeFile(file);
    if (ReplaceFileW(target.c_str(), tempName.c_str(), nullptr, 0, nullptr, nullptr)) {
        tempName.clear();
        return;
    }
    const DWORD error = GetLastError();
    switch (error) {
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
        // The old file is gone and the new one still has its own name.
        if (!MoveFileExW(tempName.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            tempName.clear(); // the new bytes are kept there rather than lost
            fail(error);
        }
        tempName.clear();
        return;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED: {
        // The file may be written but not replaced (its ACL, or another program
        // that shares it for writing only, or came meanwhile): write it in place.
        readBack();
        file = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            fail(GetLastError());
        }
        route = Route::InPlace;
        writeInPlace(file, target, pending, OldBytes::Keep, path);
        closeFile(file);
        return;
    }
    default:
        fail(error);
    }
}

// ---- stamps

FileStamp StampFile(const std::string &path)
{
    FileStamp stamp;
    std::wstring wide;
    try {
        wide = systemPath(path);
    } catch (const IoError &) {
        return stamp; // a device is not opened at all
    }
    // Shares everything, so that the stamp never gets in another program's way.
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return stamp;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!isRegularFile(file) || !GetFileInformationByHandle(file, &info)) {
        CloseHandle(file);
        return stamp;
    }
    constexpr int64_t unixEpoch = 116444736000000000; // 1970-01-01 in 100 ns steps from 1601
    stamp.Exists = true;
    stamp.Device = info.dwVolumeSerialNumber;
    stamp.Inode = uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
    stamp.Size = uint64_t(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    const int64_t written =
        int64_t(uint64_t(info.ftLastWriteTime.dwHighDateTime) << 32 | info.ftLastWriteTime.dwLowDateTime);
    stamp.ModifiedNs = (written - unixEpoch) * 100;
    uint64_t hash = HashBytes(nullptr, 0);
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
        hash = HashBytes(buf, got, hash);
    }
    stamp.Hash = hash;
    CloseHandle(file);
    return stamp;
}

} // namespace vantrel
