// SPDX-License-Identifier: GPL-3.0-or-later
// The VirtualStore copy of a file under a folder Windows virtualizes.
//
// The folders are the system's own known folders, found without SHELL32 (which
// vantrel-cli does not load): Windows sets ProgramFiles, ProgramFiles(x86),
// ProgramW6432 and ProgramData in every process's environment from its
// registry, in the system's language (C:\Programme, C:\Program, ...), and
// GetSystemWindowsDirectoryW names the Windows folder. A path is under one when
// the folder's full path, with its separator, begins the file's full path, both
// with short (8.3) names made long and letters compared as Windows compares
// names. The copy is the path after its drive, under %LOCALAPPDATA%\VirtualStore.
#include "save/VirtualStore.h"

#include "save/IoError.h"
#include "save/win/Internal.h"

#include <vector>

namespace vantrel {

using namespace win;

namespace {

std::wstring environmentValue(const wchar_t *name)
{
    std::wstring value(MAX_PATH + 1, L'\0');
    for (int tries = 0; tries < 3; ++tries) {
        const DWORD n = GetEnvironmentVariableW(name, value.data(), DWORD(value.size()));
        if (n == 0) {
            return {};
        }
        if (n < value.size()) {
            value.resize(n);
            return value;
        }
        value.assign(size_t(n) + 1, L'\0');
    }
    return {};
}

// A system path (\\?\C:\...) with its short names made long where it exists.
std::wstring longPath(const std::wstring &path)
{
    const DWORD size = GetLongPathNameW(path.c_str(), nullptr, 0);
    if (size == 0) {
        return path;
    }
    std::wstring full(size, L'\0');
    const DWORD n = GetLongPathNameW(path.c_str(), full.data(), size);
    if (n == 0 || n >= size) {
        return path;
    }
    full.resize(n);
    return full;
}

// A folder as a long system path with its separator; empty where there is none.
std::wstring folderPathOf(const std::wstring &folder)
{
    if (folder.empty()) {
        return {};
    }
    try {
        std::wstring path = longPath(systemPath(shownPath(folder)));
        if (path.back() != L'\\') {
            path += L'\\';
        }
        return path;
    } catch (const IoError &) {
        return {};
    }
}

bool startsWith(const std::wstring &path, const std::wstring &folder)
{
    return !folder.empty() && path.size() > folder.size()
           && CompareStringOrdinal(path.c_str(), int(folder.size()), folder.c_str(), int(folder.size()), TRUE)
                  == CSTR_EQUAL;
}

// The folders Windows virtualizes, as long system paths with their separator.
std::vector<std::wstring> virtualizedFolders()
{
    std::vector<std::wstring> folders;
    for (const wchar_t *name : {L"ProgramFiles", L"ProgramFiles(x86)", L"ProgramW6432", L"ProgramData"}) {
        if (std::wstring folder = folderPathOf(environmentValue(name)); !folder.empty()) {
            folders.push_back(std::move(folder));
        }
    }
    std::wstring windows(MAX_PATH + 1, L'\0');
    const UINT n = GetSystemWindowsDirectoryW(windows.data(), UINT(windows.size()));
    windows.resize(n > 0 && n < windows.size() ? n : 0);
    if (std::wstring folder = folderPathOf(windows.empty() ? environmentValue(L"SystemRoot") : windows);
        !folder.empty()) {
        folders.push_back(std::move(folder));
    }
    return folders;
}

} // namespace

std::string FileTheGameReads(const std::string &path)
{
    std::wstring full;
    try {
        full = systemPath(path);
    } catch (const IoError &) {
        return path; // the load or save says why
    }
    full = longPath(full);
    constexpr std::wstring_view drive = L"\\\\?\\C:\\"; // only the letter differs
    if (full.size() <= drive.size() || full.compare(0, 4, drive.substr(0, 4)) != 0 || full[5] != L':') {
        return path; // a share or a volume: never virtualized
    }
    bool virtualized = false;
    for (const std::wstring &folder : virtualizedFolders()) {
        virtualized = virtualized || startsWith(full, folder);
    }
    const std::wstring store = folderPathOf(environmentValue(L"LOCALAPPDATA"));
    if (!virtualized || store.empty()) {
        return path;
    }
    const std::wstring copy = store + L"VirtualStore\\" + full.substr(drive.size());
    const DWORD attributes = GetFileAttributesW(copy.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return path;
    }
    return shownPath(longPath(copy));
}

} // namespace vantrel
