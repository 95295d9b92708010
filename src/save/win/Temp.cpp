// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files: the new version of a file, before it takes the file's name
// (see FileAccess.cpp for the routes that make them).
//
// A new file is made without sharing and marked for deletion on close, so that
// a save that fails or is killed leaves nothing, and no other save removes it
// while it is open. One the system would not remove stays under a name that
// follows from the saved file's name, and the next save of that file removes it.
#include "save/win/Internal.h"

#include <cwctype>
#include <iterator>

namespace vantrel::win {

namespace {

// The names a save's new file tries in turn: first a few that follow from the
// saved file's name, which every later save of that file removes where they are
// left (a new file the system would not let the save remove), and should all of
// them be held by saves in progress, names of this process.
constexpr int slotCount = 8;

std::wstring tempNameFor(const std::wstring &target, int attempt)
{
    const std::wstring folder = folderOf(target);
    if (attempt >= slotCount) {
        return folder + L"vantrel-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt)
               + L".tmp";
    }
    // The file's name as Windows compares names, whatever case the path gave.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const wchar_t c : target.substr(folder.size()) + L"/" + std::to_wstring(attempt)) {
        hash = (hash ^ uint64_t(std::towlower(c))) * 0x100000001b3ull;
    }
    constexpr wchar_t letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    std::wstring name = folder + L"vantrel-";
    for (int k = 0; k < 8; ++k, hash /= std::size(letters) - 1) {
        name += letters[hash % (std::size(letters) - 1)];
    }
    return name + L".tmp";
}

} // namespace

void removeLeftoverTemps(const std::wstring &target)
{
    for (int slot = 0; slot < slotCount; ++slot) {
        nameCalls.deleteFile(tempNameFor(target, slot).c_str());
    }
}

HANDLE makeTempFor(const std::wstring &target, DWORD attributes, std::wstring &name)
{
    for (int n = 0; n < slotCount + 100; ++n) {
        const std::wstring tried = tempNameFor(target, n);
        const HANDLE temp = CreateFileW(tried.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                        attributes, nullptr);
        if (temp != INVALID_HANDLE_VALUE) {
            name = tried;
            deleteOnClose(temp, true);
            return temp;
        }
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
            return INVALID_HANDLE_VALUE;
        }
    }
    return INVALID_HANDLE_VALUE;
}

} // namespace vantrel::win
