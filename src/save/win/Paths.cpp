// SPDX-License-Identifier: GPL-3.0-or-later
// Paths on Windows: UTF-8 in, UTF-16 to the system, absolute and with the prefix
// \\?\ so that a folder named in any script is reachable whatever the ANSI
// code page of the machine, and a path may be longer than 260 characters. Under
// Wine a Unix path (/home/.../euro.cfg) works too: Wine gives it a drive. Device
// names (CON, NUL, COM1, LPT1.cfg, in any folder and any case) are refused before
// anything is opened, so that no load or save waits on a port.
#include "save/IoError.h"
#include "save/win/Internal.h"

#include <string_view>

namespace vantrel::win {

namespace {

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

} // namespace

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

std::wstring folderOf(const std::wstring &path)
{
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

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

namespace {

// A folder the system named, as a system path with its separator; empty where
// it names none, or a device.
std::wstring folderPath(const std::wstring &folder)
{
    if (folder.empty()) {
        return {};
    }
    try {
        std::wstring path = systemPath(shownPath(folder));
        if (path.back() != L'\\') {
            path += L'\\';
        }
        return path;
    } catch (const IoError &) {
        return {};
    }
}

} // namespace

std::wstring tempFolder()
{
    // The call returns the length it needs, with the terminating NUL, where the
    // buffer is too short (a TEMP longer than MAX_PATH), and the length it wrote
    // otherwise; TEMP may change between two calls.
    std::wstring folder(MAX_PATH + 1, L'\0');
    for (int tries = 0; tries < 3; ++tries) {
        const DWORD n = nameCalls.tempPath(DWORD(folder.size()), folder.data());
        if (n == 0) {
            return {};
        }
        if (n < folder.size()) {
            folder.resize(n);
            return folderPath(folder);
        }
        folder.assign(size_t(n) + 1, L'\0');
    }
    return {};
}

std::wstring localDataFolder()
{
    std::wstring folder(MAX_PATH + 1, L'\0');
    for (int tries = 0; tries < 3; ++tries) {
        const DWORD n = GetEnvironmentVariableW(L"LOCALAPPDATA", folder.data(), DWORD(folder.size()));
        if (n == 0) {
            return {};
        }
        if (n < folder.size()) {
            folder.resize(n);
            const std::wstring local = folderPath(folder);
            if (local.empty()) {
                return {};
            }
            const std::wstring own = local + L"Vantrel";
            if (!CreateDirectoryW(own.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
                return {};
            }
            return own + L'\\';
        }
        folder.assign(size_t(n) + 1, L'\0');
    }
    return {};
}

} // namespace vantrel::win
