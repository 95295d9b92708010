// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that makes one Vantrel's load, change and save a single step against
// every other Vantrel's, on Windows.
//
// The file is opened with every share mode, so that the game and every other
// program still read, write, rename and replace it, and one byte far past any
// file's end is locked with LockFileEx: Windows enforces byte-range locks on
// reads and writes, and no read or write ever reaches that byte, so the lock
// stops only another Vantrel taking it. ReplaceFileW puts a new file under the
// name, which the lock on the old one does not hold: so a saver that has waited
// looks again, and when the name is no longer the file it locked, locks what is
// there now. Windows drops the lock with its holder.
#include "save/FileAccess.h"
#include "save/win/Internal.h"

#include <windows.h>

namespace vantrel {

namespace {

constexpr DWORD lockOffsetHigh = 0x40000000; // byte 2^62

bool sameFile(HANDLE a, HANDLE b)
{
    BY_HANDLE_FILE_INFORMATION one;
    BY_HANDLE_FILE_INFORMATION two;
    return GetFileInformationByHandle(a, &one) && GetFileInformationByHandle(b, &two)
           && one.dwVolumeSerialNumber == two.dwVolumeSerialNumber && one.nFileIndexHigh == two.nFileIndexHigh
           && one.nFileIndexLow == two.nFileIndexLow;
}

HANDLE openShared(const std::wstring &path, DWORD access)
{
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

SaveLock::SaveLock(const std::string &path)
{
    if (path.empty()) {
        return;
    }
    std::wstring system;
    try {
        system = win::systemPath(path);
    } catch (const std::exception &) {
        return; // a name the save itself refuses, and says why
    }
    for (int round = 0; round < 1000; ++round) {
        const HANDLE file = openShared(system, GENERIC_READ);
        if (file == INVALID_HANDLE_VALUE) {
            return; // missing, or not to be opened: the save says what it finds
        }
        OVERLAPPED at = {};
        at.OffsetHigh = lockOffsetHigh;
        if (!win::isRegularFile(file) || !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) {
            CloseHandle(file);
            return;
        }
        const HANDLE now = openShared(system, 0);
        const bool same = now != INVALID_HANDLE_VALUE && sameFile(file, now);
        if (now != INVALID_HANDLE_VALUE) {
            CloseHandle(now);
        }
        if (same) {
            m_handle = reinterpret_cast<intptr_t>(file);
            m_file = true;
            return;
        }
        CloseHandle(file); // replaced while this one waited: lock the new file
    }
}

SaveLock::~SaveLock()
{
    if (m_handle != -1) {
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    }
}

} // namespace vantrel
