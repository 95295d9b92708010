// SPDX-License-Identifier: GPL-3.0-or-later
// Files on Windows: loads, the save's routes, and stamps. Paths reach the system
// as Paths.cpp makes them (absolute, \\?\, Unix paths under Wine).
//
// Only regular files are read or written. Device names (CON, NUL, COM1, LPT1.cfg,
// in any folder and any case) are refused before anything is opened, so that no
// load or save waits on a port; pipes, folders and devices reached otherwise are
// refused once opened. All with "File access denied".
#include "save/FileAccess.h"

#include "save/InPlaceWrite.h"
#include "save/IoError.h"
#include "save/OutRoute.h"
#include "save/win/Internal.h"

namespace vantrel {

using namespace win;

namespace {

// The attributes a saved file keeps. The archive bit, which tells backups that
// a file changed, is set by every write.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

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
    LARGE_INTEGER size;
    m_sizeHint = GetFileSizeEx(file, &size) ? uint64_t(size.QuadPart) : 0;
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
// name as it is on disk, whatever case the path used. The route is chosen once,
// by OutFile's constructor (chooseRoute); a route turns to a write in place only
// for a reason its last column names, and only through fallBackToInPlace(), which
// is given that reason:
//
//   the file                  route    a crash at any moment  falls back to in place when
//                                      leaves
//   ------------------------  -------  ---------------------  ------------------------------------------
//   none yet                  create   no file, or the whole  the name is there by the time the new file
//                                        new one                takes it (NameTaken): a link to a file not
//                                                               made yet, which the write makes through
//                                                               the link (a new file would replace the
//                                                               link), or a file made meanwhile
//   any other file            replace  the old file or the    it runs under Wine (UnderWine: its Unix
//                                        new one                owner, mode and extended attributes); it
//                                                               has more than one hard link (OtherNames);
//                                                               it may be written but not replaced
//                                                               (NotReplaceable: its ACL, another program
//                                                               sharing it for writing only); it may be
//                                                               written but not read (Unreadable: a
//                                                               failure cannot put the old bytes back);
//                                                               the system cannot tell its own path
//                                                               (PathUnknown); its folder takes no new file
//                                                               (NoNewFile); the disk has no room for a
//                                                               second copy (DiskFull); no name is free
//                                                               for the old file (NoBackupName);
//                                                               ReplaceFileW refuses as for a file that
//                                                               may be written but not replaced
//                                                               (ReplaceRefused)
//   a fallback of the above   in place the old bytes, the new
//                                        ones, or a mix of both
//
// Replace: the new content goes to a new file beside the old one, which
// ReplaceFileW puts in its place keeping the old one's ACL, attributes, streams
// and creation time. It is given a name for the old file (NAME.before-save beside
// it, removed once the save has succeeded), so that a replacement that cannot be
// moved leaves the old file under its name or under that one, never gone: then
// the new file takes the name, else the old one goes back (the save failed),
// else the error says the file may be damaged and names the old one.
//
// In place: the new content waits in memory until commit (a fallback met while it
// is being written or committed takes back what went to the new file), then
// WriteInPlace (InPlaceWrite.h, shared with POSIX; InPlace.cpp) keeps the old
// bytes, claims the new size, writes, cuts and flushes, and on a failure puts the
// old bytes back; where even that fails, the error says the file may be damaged
// and where a copy of its old bytes is: NAME.before-save beside it, or where its
// folder takes no new file, in %TEMP%, else in %LOCALAPPDATA%\Vantrel; or that
// none could be kept.
//
// A new file the save made and no longer needs is removed; where the system
// will not (another program holds it a while), the save tries again for a
// moment, and where it still stays, the next save of the file removes it: its
// name follows from the file's name (vantrel-XXXXXXXX.tmp). A save in progress
// holds its new file open without sharing until just before it takes the
// file's name, so that no other save removes it meanwhile.

namespace {

// Why a save writes in place: the last column of the table above.
enum class Reason {
    NameTaken,      // create: the name is there after all
    UnderWine,      // a Unix file, whose owner, mode and attributes a new file would lose
    OtherNames,     // the file has hard links
    NotReplaceable, // it may be written but not replaced
    Unreadable,     // it may be written but not read
    PathUnknown,    // the system cannot tell the file's own path
    NoNewFile,      // its folder takes no new file
    DiskFull,       // no room for a second copy
    NoBackupName,   // no name is free for the old file
    ReplaceRefused, // ReplaceFileW refuses to replace it
};

} // namespace

struct OutFile::State {
    enum class Route { Create, Replace, InPlace };
    Route route = Route::InPlace;
    std::string path;                   // as the user gave it, for the codes
    std::wstring target;                // the file's own path, or where a new one goes
    HANDLE file = INVALID_HANDLE_VALUE; // the file itself, open until commit
    HANDLE temp = INVALID_HANDLE_VALUE; // the new content (Create, Replace)
    std::wstring tempName;
    std::wstring backup;                       // where ReplaceFileW puts the old file
    bool readable = true;                      // its old bytes can be read, and so put back
    size_t written = 0;                        // what went to temp
    std::string pending;                       // the new content (InPlace)
    bool made = false;                         // the file, made by a write in place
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
        // One the system would not remove stays, and the next save of the file
        // removes it.
        if (!tempName.empty()) {
            removeMade(tempName);
            tempName.clear();
        }
    }

    // New files that earlier saves of the file could not remove (Temp.cpp).
    void removeLeftovers() const { removeLeftoverTemps(target); }

    // A new file in the folder of target; false, with the reason in
    // GetLastError(), where none can be made.
    bool makeTemp()
    {
        temp = makeTempFor(target, attributes, tempName);
        return temp != INVALID_HANDLE_VALUE;
    }

    void chooseRoute(bool replaceable);
    void fallBackToInPlace(Reason why);
    void takeBackFromOpen();
    void takeBackFromClosed();
    void closeFile(HANDLE &handle);
    // The file holds the new content, synced: a close that fails now does not
    // undo the save, and is not reported as its failure.
    void closeWritten()
    {
        CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
    }
    void commitNew();
    void commitReplace();
    void commitInPlace();
    static std::wstring freeCopyName(const std::wstring &of);
    void recoverFrom(DWORD error);
};

OutFile::OutFile(const std::string &path, Stamping stamping)
    : m_state(std::make_unique<State>())
    , m_stamping(stamping == Stamping::Yes)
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
    if (s.file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        // A file one may write but not read, as a direct write may.
        s.file = CreateFileW(s.target.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        s.readable = false;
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
    s.removeLeftovers();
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
    removeLeftovers();
    route = Route::Replace;
    if (underWine) {
        return fallBackToInPlace(Reason::UnderWine);
    }
    if (info.nNumberOfLinks > 1) {
        return fallBackToInPlace(Reason::OtherNames);
    }
    if (!replaceable) {
        return fallBackToInPlace(Reason::NotReplaceable);
    }
    if (!readable) {
        return fallBackToInPlace(Reason::Unreadable);
    }
    if (own.empty()) {
        return fallBackToInPlace(Reason::PathUnknown);
    }
    if (!makeTemp()) {
        return fallBackToInPlace(Reason::NoNewFile);
    }
}

// Every turn to a write in place, for one of the reasons the table names. The new
// content comes back into memory from wherever it went, and the file is opened
// again where the route had closed it.
void OutFile::State::fallBackToInPlace(Reason why)
{
    switch (why) {
    case Reason::UnderWine:
    case Reason::OtherNames:
    case Reason::NotReplaceable:
    case Reason::Unreadable:
    case Reason::PathUnknown:
    case Reason::NoNewFile:
        break; // chosen before any new file holds a byte
    case Reason::DiskFull:
        takeBackFromOpen();
        break;
    case Reason::NameTaken:
        // The save writes what the name leads to, as a direct write would.
        takeBackFromClosed();
        file = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            fail(GetLastError());
        }
        made = GetLastError() != ERROR_ALREADY_EXISTS;
        if (!isRegularFile(file)) {
            fail(ERROR_ACCESS_DENIED);
        }
        if (made) {
            deleteOnClose(file, true); // until it holds the new content
        }
        break;
    case Reason::NoBackupName:
    case Reason::ReplaceRefused:
        // Both files closed for ReplaceFileW.
        takeBackFromClosed();
        file = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            fail(GetLastError());
        }
        break;
    }
    route = Route::InPlace;
}

// What went to the new file, still open, back into memory; the new file goes,
// with the room it took.
void OutFile::State::takeBackFromOpen()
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

bool route::waitsInMemory(const OutFile::State &s)
{
    return s.route == OutFile::State::Route::InPlace;
}

route::SysError route::writeNew(OutFile::State &s, const char *data, size_t n, size_t &done)
{
    const DWORD error = writeAll(s.temp, data, n, fileHooks, &done);
    s.written += done;
    return error;
}

void route::inPlaceOrFail(OutFile::State &s, SysError error)
{
    if (s.route != OutFile::State::Route::Replace || !isDiskFull(error)) {
        s.fail(error);
    }
    s.fallBackToInPlace(Reason::DiskFull);
}

void route::keep(OutFile::State &s, const char *data, size_t n)
{
    s.pending.append(data, n);
}

void route::commit(OutFile::State &s)
{
    switch (s.route) {
    case OutFile::State::Route::Create:
        return s.commitNew();
    case OutFile::State::Route::Replace:
        return s.commitReplace();
    case OutFile::State::Route::InPlace:
        return s.commitInPlace();
    }
}

void OutFile::State::commitInPlace()
{
    writeInPlace(file, target, pending, made ? OldBytes::None : readable ? OldBytes::Keep : OldBytes::Unreadable, path);
    if (made && !deleteOnClose(file, false)) {
        fail(GetLastError());
    }
    closeWritten();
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
        if (nameCalls.moveFile(tempName.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
            tempName.clear();
            return;
        }
        error = GetLastError();
    }
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
        fail(error);
    }
    // The name is there after all: a link to a file not made yet, or a file made
    // meanwhile.
    fallBackToInPlace(Reason::NameTaken);
    commitInPlace();
}

// The new content, from the new file once closed, back into memory for a write in
// place; the new file goes.
void OutFile::State::takeBackFromClosed()
{
    const HANDLE newFile =
        CreateFileW(tempName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (newFile == INVALID_HANDLE_VALUE) {
        fail(GetLastError());
    }
    const DWORD error = readAll(newFile, pending);
    CloseHandle(newFile);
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
        fallBackToInPlace(Reason::DiskFull);
        commitInPlace();
        return;
    }
    if (!deleteOnClose(temp, false)) {
        fail(GetLastError());
    }
    closeFile(temp);
    // ReplaceFileW opens the file to replace it, which the save's own handle, shared
    // for reading only, would refuse.
    closeFile(file);
    // Given a name for the old file, ReplaceFileW never leaves the file without
    // its name and the old bytes nowhere: where the new file cannot take the name,
    // the old one keeps it, or is under that name.
    backup = freeCopyName(target);
    if (backup.empty()) {
        fallBackToInPlace(Reason::NoBackupName);
        commitInPlace();
        return;
    }
    if (nameCalls.replaceFile(target.c_str(), tempName.c_str(), backup.c_str(), 0, nullptr, nullptr)) {
        tempName.clear();
        removeMade(backup);
        return;
    }
    const DWORD error = GetLastError();
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        // The file may be written but not replaced (its ACL, or another program
        // that shares it for writing only, or came meanwhile).
        fallBackToInPlace(Reason::ReplaceRefused);
        commitInPlace();
        return;
    default:
        recoverFrom(error);
    }
}

// A name beside the file for a copy of its old bytes, as the write in place
// names one: NAME.before-save, -2, -3 ... when taken; empty when all are.
std::wstring OutFile::State::freeCopyName(const std::wstring &of)
{
    for (int n = 1; n < 100; ++n) {
        const std::wstring name = of + L".before-save" + (n > 1 ? L"-" + std::to_wstring(n) : L"");
        if (!exists(name) && GetLastError() == ERROR_FILE_NOT_FOUND) {
            return name;
        }
    }
    return {};
}

// ReplaceFileW failed. Where the file still has its name, that is the old file
// and the save failed; the new file goes. Otherwise the old file is under the
// backup name (ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, or a system that deleted it)
// and the new one under its own: the new one takes the name, else the old one
// goes back, else the file may be damaged, and its old bytes are under the
// backup name.
void OutFile::State::recoverFrom(DWORD error)
{
    if (exists(target)) {
        fail(error);
    }
    if (nameCalls.moveFile(tempName.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        tempName.clear();
        removeMade(backup);
        return;
    }
    if (nameCalls.moveFile(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        fail(error);
    }
    if (!exists(backup)) {
        tempName.clear(); // the only bytes of the file left stay there
        throw IoError::Damaged(IoCodeOf(int(error), path), {});
    }
    throw IoError::Damaged(IoCodeOf(int(error), path), shownPath(backup));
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
    if (!isRegularFile(file)) {
        CloseHandle(file);
        return stamp;
    }
    // The content alone: its length and hash, as read.
    ContentHash hash;
    char buf[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buf, sizeof buf, &got, nullptr)) {
            CloseHandle(file);
            return stamp; // unreadable counts as missing
        }
        if (got == 0) {
            break;
        }
        hash.add(buf, got);
    }
    CloseHandle(file);
    stamp.Exists = true;
    stamp.Size = hash.size();
    stamp.Hash = hash.value();
    return stamp;
}

} // namespace vantrel
