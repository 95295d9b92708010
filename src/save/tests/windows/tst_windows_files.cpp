// SPDX-License-Identifier: GPL-3.0-or-later
// The model's file handling on Windows, on real files: the codes of real failures,
// a file that another program holds, attributes and hard links kept, folders named
// outside the ANSI code page, saves that fail or are killed part way, stamps,
// saves through links, in the name's own case, on a nearly full drive, by Unix and
// long paths, and devices refused. Runs on Windows and under Wine, without Qt.
//
//   tst_windows_files FIXTURE [--root FOLDER] [--locked FOLDER] [--owners FOLDER]
//                             [--full FOLDER]
//
// FIXTURE is a euro.cfg like the game's. The test makes its folders under
// FOLDER\Users (a new folder in %TEMP% by default, removed at the end). --locked
// names a folder that refuses new files and holds a writable euro.cfg. --owners
// names a folder with theirs.cfg, a file of another Unix user that this user's
// group may write (Wine only). --full names an empty folder on a drive of 64 KiB.
// Without them those tests are skipped.
//
// Under Wine the cases run twice: as Wine runs the save (in place, which keeps
// the Unix owner, mode and extended attributes), and along the routes it takes
// on Windows. There the test prepares and checks Unix links, modes and extended
// attributes with /bin/sh, which Wine starts as it starts Windows programs.
#include "model/Config.h"
#include "model/Nations.h"
#include "save/FileAccess.h"
#include "save/FileHooks.h"
#include "save/IoError.h"
#include "save/win/Internal.h" // the seam of the save's calls on names
#include "testsupport/FailureCode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <windows.h>

#include <sddl.h>
#include <winioctl.h>

using namespace vantrel;
using testsupport::failureCode;

namespace {

// ---- the runner: a case is a function, run once per row of its table

std::string currentCase;
bool caseFailed = false;
int failedCases = 0;
bool wine = false;    // this runs under Wine
std::string passName; // which routes the save takes, when it is not the only pass

void report(int line, const std::string &what)
{
    std::printf("FAIL %s (line %d): %s\n", currentCase.c_str(), line, what.c_str());
    std::fflush(stdout);
    caseFailed = true;
}

std::string show(long long v)
{
    return std::to_string(v);
}
std::string show(const std::string &s)
{
    std::string out = "\"";
    for (size_t k = 0; k < s.size() && k < 60; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[k]);
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += c >= 0x20 && c < 0x7F ? std::string(1, char(c)) : std::string(hex);
    }
    return out + (s.size() > 60 ? "\"... (" + std::to_string(s.size()) + " bytes)" : "\"");
}
std::string show(const std::vector<std::string> &v)
{
    std::string out = "{";
    for (const std::string &s : v) {
        out += (out.size() > 1 ? ", " : "") + show(s);
    }
    return out + "}";
}

#define CHECK(cond)                                                                                                    \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            report(__LINE__, #cond);                                                                                   \
        }                                                                                                              \
    } while (0)
#define CHECK_EQ(got, want)                                                                                            \
    do {                                                                                                               \
        const auto &got_ = (got);                                                                                      \
        const auto &want_ = (want);                                                                                    \
        if (!(got_ == want_)) {                                                                                        \
            report(__LINE__, std::string(#got) + " is " + show(got_) + ", expected " + show(want_));                   \
        }                                                                                                              \
    } while (0)

void beginCase(const std::string &name)
{
    currentCase = passName.empty() ? name : name + " [" + passName + "]";
    caseFailed = false;
}

void endCase()
{
    if (caseFailed) {
        ++failedCases;
    } else {
        std::printf("ok   %s\n", currentCase.c_str());
    }
    std::fflush(stdout);
}

void skip(const std::string &reason)
{
    std::printf("SKIP %s: %s\n", currentCase.c_str(), reason.c_str());
}

// ---- files, through the system's own wide-character calls

std::wstring root;
std::wstring selfPath;
std::wstring lockedFolder;
std::wstring ownersFolder;
std::wstring fullFolder;
std::wstring unixOutput; // where the Unix side's commands leave what they print
std::wstring fixturePath;
std::string fixture; // the bytes of the game's file

std::string utf8(const std::wstring &wide)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string readBytes(const std::wstring &path)
{
    const HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        return "<unreadable>";
    }
    std::string bytes;
    char buf[64 * 1024];
    DWORD got = 0;
    while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) {
        bytes.append(buf, got);
    }
    CloseHandle(f);
    return bytes;
}

bool writeBytes(const std::wstring &path, const std::string &bytes, DWORD how = CREATE_ALWAYS)
{
    const HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, how, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD put = 0;
    const bool ok = WriteFile(f, bytes.data(), DWORD(bytes.size()), &put, nullptr) && put == bytes.size();
    return CloseHandle(f) && ok;
}

// The names in folder, hidden ones included, sorted.
std::vector<std::string> entries(const std::wstring &folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(utf8(name));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

void removeTree(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        for (const std::string &name : entries(path)) {
            const int n = MultiByteToWideChar(CP_UTF8, 0, name.data(), int(name.size()), nullptr, 0);
            std::wstring wide(size_t(n), L'\0');
            MultiByteToWideChar(CP_UTF8, 0, name.data(), int(name.size()), wide.data(), n);
            removeTree(path + L"\\" + wide);
        }
        RemoveDirectoryW(path.c_str());
    } else {
        DeleteFileW(path.c_str());
    }
}

void makeFolders(const std::wstring &path)
{
    for (size_t at = path.find_first_of(L"\\/", 3); at != std::wstring::npos; at = path.find_first_of(L"\\/", at + 1)) {
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryW(path.c_str(), nullptr);
}

std::wstring wide(const std::string &text)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n);
    return out;
}

// A fresh folder for one row, by default under a folder whose name is outside the
// ANSI code page.
struct Scratch {
    std::wstring dir;
    explicit Scratch(const std::wstring &user = L"\u0141ukasz")
    {
        static int count = 0;
        dir = root + L"\\Users\\" + user + L"\\Grasshaven\\" + std::to_wstring(++count);
        removeTree(dir);
        makeFolders(dir);
    }
    ~Scratch() { removeTree(dir); }
    std::wstring operator()(const std::wstring &name) const { return dir + L"\\" + name; }
    std::string model(const std::wstring &name) const { return utf8((*this)(name)); }
};

// ---- the Unix side of Wine

// The Unix path Wine gives a Windows path; empty on Windows.
std::string unixPathOf(const std::wstring &path)
{
    using UnixName = char *(CDECL *)(LPCWSTR);
    const FARPROC proc = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    UnixName unixName = nullptr;
    static_assert(sizeof unixName == sizeof proc);
    std::memcpy(&unixName, &proc, sizeof unixName);
    char *name = unixName ? unixName(path.c_str()) : nullptr;
    if (!name) {
        return {};
    }
    std::string out = name;
    HeapFree(GetProcessHeap(), 0, name);
    return out;
}

// Runs command (no double quotes in it) with /bin/sh, in folder; its exit status,
// or -1 where it could not run, and what it printed in out. Wine starts a Unix
// program but does not wait for it: the command says it is done by renaming what
// it printed.
int unixCommand(const std::wstring &folder, const std::string &command, std::string *out = nullptr)
{
    static int count = 0;
    const std::wstring done = unixOutput + L"\\" + std::to_wstring(++count);
    const std::string printed = unixPathOf(done);
    if (printed.empty()) {
        return -1;
    }
    const std::string script = "(" + command + ") >'" + printed + ".part' 2>&1; echo $? >>'" + printed + ".part'; mv '"
                               + printed + ".part' '" + printed + "'";
    std::wstring line = L"/bin/sh -c \"" + wide(script) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        return -1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // A guard against a command that hangs, not a measure of time.
    for (int waited = 0; GetFileAttributesW(done.c_str()) == INVALID_FILE_ATTRIBUTES; waited += 10) {
        if (waited > 60000) {
            return -1;
        }
        Sleep(10);
    }
    std::string text = readBytes(done);
    DeleteFileW(done.c_str());
    // The last line is the status.
    const size_t statusLine = text.find_last_of('\n', text.size() >= 2 ? text.size() - 2 : 0);
    const size_t from = statusLine == std::string::npos ? 0 : statusLine + 1;
    const int status = std::atoi(text.c_str() + from);
    if (out) {
        *out = text.substr(0, from);
    }
    return status;
}

// What Unix says of a file: mode, owner, group, inode, and every extended
// attribute this user may read; empty where it cannot tell.
std::string unixMetadata(const std::wstring &folder, const std::string &name)
{
    std::string out;
    return unixCommand(folder, "stat -c '%a %u:%g %i' '" + name + "' && getfattr -d -m - '" + name + "'", &out) == 0
               ? out
               : "";
}

// ---- the table and the file's layout

std::vector<std::string> samplePlaces(const std::string &stem = "Club ")
{
    std::vector<std::string> places;
    for (int k = 0; k < PlaceCount; ++k) {
        places.push_back(stem + std::to_string(k));
    }
    return places;
}

void fillTable(const std::vector<std::string> &places)
{
    size_t k = 0;
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            Nations[i].Slots[j] = places[k++];
        }
    }
}

std::vector<std::string> tablePlaces()
{
    std::vector<std::string> places;
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            places.push_back(Nations[i].Slots[j]);
        }
    }
    return places;
}

std::string buildFile(const std::vector<std::string> &places)
{
    std::string file;
    size_t k = 0;
    for (int i = 0; i < NationCount; ++i) {
        if (i > 0) {
            file += "\r\n";
        }
        file += std::string(NationLayout[i].Header) + "\r\n";
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            file += places[k++] + "\r\n";
        }
    }
    return file;
}

int load(const std::string &path, int *steps = nullptr)
{
    return failureCode([&] { ReadConfig(path, [&] { steps ? void(++*steps) : void(); }); });
}
int save(const std::string &path, int *steps = nullptr)
{
    return failureCode([&] { WriteConfig(path, [&] { steps ? void(++*steps) : void(); }); });
}

DWORD attributesOf(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str());
}

// ---- the seam: reads and writes that fail part way

DWORD seamError = 0;
int seamCalls = 0;
HANDLE seamReady = nullptr; // set by a write that then stalls for ever

SysSize readThenFail(int fd, void *buf, size_t n)
{
    if (seamCalls++ == 0) {
        return systemFileHooks.Read(fd, buf, std::min<size_t>(n, 300));
    }
    SetLastError(seamError);
    return -1;
}
bool seamFailsRollback = false;
// Writes 300 bytes, then fails every write but one that puts the old file (the
// fixture) back, unless seamFailsRollback.
SysSize writeThenFail(int fd, const void *buf, size_t n)
{
    if (seamCalls++ == 0) {
        return systemFileHooks.Write(fd, buf, std::min<size_t>(n, 300));
    }
    if (!seamFailsRollback && n == fixture.size() && std::memcmp(buf, fixture.data(), n) == 0) {
        return systemFileHooks.Write(fd, buf, n);
    }
    SetLastError(seamError);
    return -1;
}
SysSize writeThenStall(int fd, const void *buf, size_t n)
{
    const SysSize put = systemFileHooks.Write(fd, buf, std::min<size_t>(n, 300));
    SetEvent(seamReady);
    Sleep(INFINITE);
    return put;
}

// ---- other processes: a copy of this program that holds a file or stalls a save

struct Child {
    PROCESS_INFORMATION process{};
    HANDLE ready = nullptr;
    bool started = false;

    // Starts this program with args and waits until it reports that it is ready.
    explicit Child(const std::wstring &args)
    {
        static int count = 0;
        const std::wstring event =
            L"vantrel-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++count);
        ready = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
        std::wstring line = L"\"" + selfPath + L"\" " + args + L" " + event;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(selfPath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process)) {
            return;
        }
        const HANDLE either[] = {ready, process.hProcess};
        // A guard against a child that hangs, not a measure of time.
        started = WaitForMultipleObjects(2, either, FALSE, 60000) == WAIT_OBJECT_0;
    }
    ~Child()
    {
        if (process.hProcess) {
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, INFINITE);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
        CloseHandle(ready);
    }
    void kill()
    {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
};

void signalReady(const wchar_t *event)
{
    const HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, event);
    SetEvent(ready);
}

// Child: opens path for reading with the given sharing, as the game does while it
// runs, and keeps it open.
int holdFile(const wchar_t *path, const wchar_t *share, const wchar_t *event)
{
    const HANDLE file = CreateFileW(path, GENERIC_READ, DWORD(_wtoi(share)), nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 2;
    }
    signalReady(event);
    Sleep(INFINITE);
    return 0;
}

// Child: saves to path along the given routes ("wine" or "windows") and stalls
// for ever after the first bytes are written.
int stallSave(const wchar_t *path, const std::wstring &routes, const wchar_t *event)
{
    underWine = underWine && routes == L"wine";
    seamReady = OpenEventW(EVENT_MODIFY_STATE, FALSE, event);
    fileHooks.Write = writeThenStall;
    fillTable(samplePlaces("Stalled "));
    return save(utf8(path));
}

// ---- the cases

void failuresCarryTheCodesOfRealErrors()
{
    struct Row {
        const char *name;
        bool save;
        const char *target; // in the row's folder, unless inFolder is false
        bool inFolder;
        int code;
    };
    static const Row rows[] = {
        {"load a missing file", false, "missing.cfg", true, 2},
        {"load in a missing folder", false, "nofolder\\euro.cfg", true, 3},
        {"load a folder", false, "folder", true, 5},
        {"load a name Windows refuses", false, "euro<1>.cfg", true, 3},
        {"load a path that is not UTF-8", false, "euro\xFF.cfg", true, 3},
        {"save into a missing folder", true, "nofolder\\euro.cfg", true, 3},
        {"save below a file", true, "euro.cfg\\euro.cfg", true, 3},
        {"save over a folder", true, "folder", true, 5},
        {"save over a read-only file", true, "readonly.cfg", true, 5},
        {"save a name Windows refuses", true, "euro?.cfg", true, 3},
        {"save with no file chosen", true, "", false, 105},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        Scratch dir;
        CHECK(CreateDirectoryW(dir(L"folder").c_str(), nullptr));
        CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        CHECK(writeBytes(dir(L"readonly.cfg"), fixture));
        CHECK(SetFileAttributesW(dir(L"readonly.cfg").c_str(), FILE_ATTRIBUTE_READONLY));
        const std::vector<std::string> before = entries(dir.dir);
        fillTable(samplePlaces());
        const std::string path = row.inFolder ? dir.model(L"") + row.target : row.target;
        int steps = 0;
        std::string message;
        const int code = failureCode(
            [&] {
                if (row.save) {
                    WriteConfig(path, [&] { ++steps; });
                } else {
                    ReadConfig(path, [&] { ++steps; });
                }
            },
            &message);
        CHECK_EQ(code, row.code);
        if (code != 0) {
            CHECK_EQ(message, IoErrorMessage(row.code));
            CHECK_EQ(steps, 1);
        }
        CHECK_EQ(entries(dir.dir), before);
        CHECK_EQ(readBytes(dir(L"euro.cfg")), fixture);
        CHECK_EQ(readBytes(dir(L"readonly.cfg")), fixture);
        CHECK_EQ(tablePlaces(), samplePlaces());
        endCase();
    }
}

// The game running with euro.cfg open: what it shares decides what a direct
// write may do, and the save does no more.
void heldByAnotherProgram()
{
    struct Row {
        const char *name;
        DWORD share;
        int loadCode;
        int saveCode;
    };
    static const Row rows[] = {
        {"held without sharing", 0, 5, 5},
        {"shared for reading", FILE_SHARE_READ, 0, 5},
        {"shared for reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE, 0, 0},
        {"shared for everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0, 0},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        Scratch dir;
        CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        {
            Child game(L"--hold \"" + dir(L"euro.cfg") + L"\" " + std::to_wstring(row.share));
            CHECK(game.started);
            fillTable(samplePlaces());
            CHECK_EQ(load(dir.model(L"euro.cfg")), row.loadCode);
            if (row.loadCode != 0) {
                CHECK_EQ(tablePlaces(), samplePlaces());
            } else {
                CHECK(tablePlaces() != samplePlaces());
            }
            fillTable(samplePlaces());
            CHECK_EQ(save(dir.model(L"euro.cfg")), row.saveCode);
            if (row.saveCode != 0) {
                CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg"});
            }
        } // the game ends
        CHECK_EQ(readBytes(dir(L"euro.cfg")), row.saveCode == 0 ? buildFile(samplePlaces()) : fixture);
        CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg"});
        endCase();
    }
}

void foldersOutsideTheAnsiCodePage()
{
    static const wchar_t *users[] = {L"\u0141ukasz", L"J\u00F6rg", L"\u4E2D\u6587"};
    for (const wchar_t *user : users) {
        beginCase(std::string(__func__) + "/" + utf8(user));
        const std::wstring data = root + L"\\Users\\" + user + L"\\Grasshaven\\Data";
        makeFolders(data);
        const std::wstring file = data + L"\\euro.cfg";
        CHECK(writeBytes(file, fixture));
        fillTable(samplePlaces());
        CHECK_EQ(load(utf8(file)), 0);
        CHECK(tablePlaces() != samplePlaces());
        CHECK_EQ(save(utf8(file)), 0);
        CHECK_EQ(readBytes(file), fixture);

        // Again with the path as the window hands it over, in forward slashes.
        std::string slashed = utf8(file);
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        Nations[2].Slots[0] = "Champions \xE9";
        const std::vector<std::string> edited = tablePlaces();
        CHECK_EQ(save(slashed), 0);
        fillTable(samplePlaces());
        CHECK_EQ(load(slashed), 0);
        CHECK_EQ(tablePlaces(), edited);
        CHECK_EQ(entries(data), std::vector<std::string>{"euro.cfg"});
        const FileStamp stamp = StampFile(slashed);
        CHECK(stamp.Exists);
        CHECK_EQ(stamp.Hash, HashBytes(buildFile(edited).data(), buildFile(edited).size()));
        removeTree(root + L"\\Users\\" + user + L"\\Grasshaven\\Data");
        endCase();
    }
}

// Every byte value but CR and 0x1A goes out and comes back: NUL, and the five
// that Windows-1252 leaves undefined (0x81 0x8D 0x8F 0x90 0x9D), among them.
void everyByteValueSurvives()
{
    beginCase(__func__);
    Scratch dir;
    std::vector<std::string> places(PlaceCount);
    for (int b = 0, k = 0; b < 256; ++b) {
        if (b != '\r' && b != 0x1A) {
            places[size_t(k++ % PlaceCount)] += char(b);
        }
    }
    fillTable(places);
    CHECK_EQ(save(dir.model(L"euro.cfg")), 0);
    CHECK_EQ(readBytes(dir(L"euro.cfg")), buildFile(places));
    fillTable(samplePlaces());
    CHECK_EQ(load(dir.model(L"euro.cfg")), 0);
    CHECK_EQ(tablePlaces(), places);
    endCase();
}

void saveKeepsAttributes()
{
    struct Row {
        const char *name;
        DWORD before;
        DWORD after; // a write sets the archive bit
    };
    static const Row rows[] = {
        {"hidden", FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
        {"hidden system archive", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE,
         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE},
        {"archive", FILE_ATTRIBUTE_ARCHIVE, FILE_ATTRIBUTE_ARCHIVE},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        Scratch dir;
        CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        CHECK(SetFileAttributesW(dir(L"euro.cfg").c_str(), row.before));
        // (Wine gives every file the archive bit.)
        CHECK_EQ(attributesOf(dir(L"euro.cfg")) & ~FILE_ATTRIBUTE_ARCHIVE, row.before & ~FILE_ATTRIBUTE_ARCHIVE);
        fillTable(samplePlaces());
        CHECK_EQ(save(dir.model(L"euro.cfg")), 0);
        CHECK_EQ(attributesOf(dir(L"euro.cfg")), row.after);
        CHECK_EQ(readBytes(dir(L"euro.cfg")), buildFile(samplePlaces()));
        CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg"});
        endCase();
    }
}

BY_HANDLE_FILE_INFORMATION infoOf(const std::wstring &path)
{
    BY_HANDLE_FILE_INFORMATION info{};
    const HANDLE f = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    GetFileInformationByHandle(f, &info);
    CloseHandle(f);
    return info;
}

void hardLinksStayOneFile()
{
    beginCase(__func__);
    Scratch dir;
    CHECK(writeBytes(dir(L"euro.cfg"), fixture));
    CHECK(CreateHardLinkW(dir(L"backup.cfg").c_str(), dir(L"euro.cfg").c_str(), nullptr));
    fillTable(samplePlaces());
    CHECK_EQ(save(dir.model(L"euro.cfg")), 0);
    CHECK_EQ(readBytes(dir(L"euro.cfg")), buildFile(samplePlaces()));
    CHECK_EQ(readBytes(dir(L"backup.cfg")), buildFile(samplePlaces()));
    const BY_HANDLE_FILE_INFORMATION a = infoOf(dir(L"euro.cfg"));
    const BY_HANDLE_FILE_INFORMATION b = infoOf(dir(L"backup.cfg"));
    CHECK_EQ(a.nNumberOfLinks, DWORD(2));
    CHECK(a.nFileIndexLow == b.nFileIndexLow && a.nFileIndexHigh == b.nFileIndexHigh);
    CHECK_EQ(entries(dir.dir), (std::vector<std::string>{"backup.cfg", "euro.cfg"}));
    endCase();
}

void failedSaveKeepsTheOldFile()
{
    struct Row {
        const char *name;
        DWORD error;
        bool hardLinked; // written in place
        int code;
    };
    static const Row rows[] = {
        {"disk full", ERROR_DISK_FULL, false, 101},
        {"handle disk full", ERROR_HANDLE_DISK_FULL, false, 101},
        {"an error without a message", ERROR_CRC, false, OtherErrorBase + ERROR_CRC},
        {"disk full writing in place", ERROR_DISK_FULL, true, 101},
        {"handle disk full writing in place", ERROR_HANDLE_DISK_FULL, true, 101},
        {"writing in place, and again putting the old bytes back", ERROR_DISK_FULL, true, FileDamaged},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        Scratch dir;
        CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        if (row.hardLinked) {
            CHECK(CreateHardLinkW(dir(L"backup.cfg").c_str(), dir(L"euro.cfg").c_str(), nullptr));
        }
        const std::vector<std::string> before = entries(dir.dir);
        fillTable(std::vector<std::string>(PlaceCount, std::string(4000, 'n'))); // more than one write
        seamError = row.error;
        seamCalls = 0;
        seamFailsRollback = row.code == FileDamaged;
        fileHooks.Write = writeThenFail;
        std::string message;
        const int code = failureCode([&] { WriteConfig(dir.model(L"euro.cfg"), [] {}); }, &message);
        fileHooks = systemFileHooks;
        CHECK_EQ(code, row.code);
        CHECK(seamCalls > 1);
        if (row.code == FileDamaged) {
            // The old bytes are kept beside it, and the message says where.
            const std::string copy = "euro.cfg.before-save";
            CHECK_EQ(message.substr(0, 68),
                     std::string("The file may be damaged: writing it failed (Disk full) and its old c"));
            CHECK_EQ(message.substr(message.size() - copy.size()), copy);
            CHECK_EQ(readBytes(dir(wide(copy))), fixture);
            std::vector<std::string> withCopy = before;
            withCopy.push_back(copy);
            std::sort(withCopy.begin(), withCopy.end());
            CHECK_EQ(entries(dir.dir), withCopy);
            endCase();
            continue;
        }
        CHECK_EQ(message, IoErrorMessage(row.code));
        CHECK_EQ(readBytes(dir(L"euro.cfg")), fixture);
        if (row.hardLinked) {
            CHECK_EQ(readBytes(dir(L"backup.cfg")), fixture);
        }
        CHECK_EQ(entries(dir.dir), before);
        endCase();
    }
}

void readFailingPartWayChangesNothing()
{
    beginCase(__func__);
    Scratch dir;
    CHECK(writeBytes(dir(L"euro.cfg"), fixture));
    fillTable(samplePlaces());
    seamError = ERROR_CRC;
    seamCalls = 0;
    fileHooks.Read = readThenFail;
    int steps = 0;
    std::string message;
    const int code = failureCode([&] { ReadConfig(dir.model(L"euro.cfg"), [&] { ++steps; }); }, &message);
    fileHooks = systemFileHooks;
    CHECK_EQ(code, OtherErrorBase + ERROR_CRC);
    CHECK_EQ(message, "I/O error " + std::to_string(OtherErrorBase + ERROR_CRC));
    CHECK(steps > 1 && steps < ConfigSteps); // places read before the failure were reported
    CHECK_EQ(tablePlaces(), samplePlaces());
    endCase();
}

// Whether message is the "may be damaged" one expected, naming the same copy:
// the system may spell a folder's name in another case (Wine: C:\users).
bool sameDamage(const std::string &message, const std::string &expected)
{
    const std::string copyIs = "A copy of the old content is in ";
    const size_t at = expected.find(copyIs);
    if (at == std::string::npos || message.compare(0, at + copyIs.size(), expected, 0, at + copyIs.size()) != 0) {
        if (message != expected) {
            report(__LINE__, show(message) + " is not " + show(expected));
            return false;
        }
        return true;
    }
    const std::wstring got = wide(message.substr(at + copyIs.size()));
    const std::wstring want = wide(expected.substr(at + copyIs.size()));
    if (CompareStringOrdinal(got.c_str(), int(got.size()), want.c_str(), int(want.size()), TRUE) != CSTR_EQUAL) {
        report(__LINE__, "the copy is " + show(utf8(got)) + ", expected " + show(utf8(want)));
        return false;
    }
    return true;
}

// ---- the seam for the save's calls on names, failing as Windows may

int replaceCalls = 0;
// ReplaceFileW whose new file cannot take the name, leaving the files as Windows
// documents it: without a backup name the old file is gone; with one, the old
// file keeps its name (ERROR_UNABLE_TO_MOVE_REPLACEMENT) or is under the backup
// name (ERROR_UNABLE_TO_MOVE_REPLACEMENT_2). The new file keeps its own name.
DWORD replaceError = 0;
BOOL WINAPI replaceButCannotMove(LPCWSTR replaced, LPCWSTR, LPCWSTR backup, DWORD, LPVOID, LPVOID)
{
    ++replaceCalls;
    if (!backup) {
        DeleteFileW(replaced);
        replaceError = ERROR_UNABLE_TO_MOVE_REPLACEMENT;
    } else if (replaceError == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        MoveFileExW(replaced, backup, 0);
    }
    SetLastError(replaceError);
    return FALSE;
}
// The first movesFailing renames fail, as for a name another program holds.
int moveCalls = 0;
int movesFailing = 0;
BOOL WINAPI moveThatFails(LPCWSTR from, LPCWSTR to, DWORD flags)
{
    if (moveCalls++ < movesFailing) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return MoveFileExW(from, to, flags);
}
// The first deletesFailing removals of a file that is there fail, as while a
// virus scanner holds it.
int deletesFailing = 0;
BOOL WINAPI deleteThatFails(LPCWSTR path)
{
    if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES && deletesFailing > 0) {
        --deletesFailing;
        SetLastError(ERROR_SHARING_VIOLATION);
        return FALSE;
    }
    return DeleteFileW(path);
}
// GetTempPathW for a TEMP longer than MAX_PATH, as Windows answers it: where the
// buffer is too short, the length it needs with its NUL, and nothing written.
std::wstring longTemp;
DWORD WINAPI longTempPath(DWORD size, LPWSTR buffer)
{
    if (longTemp.size() >= size) {
        return DWORD(longTemp.size() + 1);
    }
    std::copy(longTemp.begin(), longTemp.end(), buffer);
    buffer[longTemp.size()] = L'\0';
    return DWORD(longTemp.size());
}

// ReplaceFileW whose new file cannot take the name never leaves euro.cfg
// missing: the old file stays or comes back, or the new one takes the name, or
// the file may be damaged and the message names the copy that holds its old
// bytes.
void replacementThatCannotBeMoved()
{
    struct Row {
        const char *name;
        DWORD error;
        int movesFailing; // of the renames after ReplaceFileW
        int code;
    };
    static const Row rows[] = {
        {"the old file keeps its name", ERROR_UNABLE_TO_MOVE_REPLACEMENT, 0,
         OtherErrorBase + ERROR_UNABLE_TO_MOVE_REPLACEMENT},
        {"the old file under the backup name: the new one takes the name", ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, 0, 0},
        {"the new one cannot take it either: the old one comes back", ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, 1,
         OtherErrorBase + ERROR_UNABLE_TO_MOVE_REPLACEMENT_2},
        {"nothing can be renamed", ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, 1000, FileDamaged},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        if (underWine) {
            skip("Wine's route writes an existing file in place");
            continue;
        }
        Scratch dir;
        CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        const std::vector<std::string> before = entries(dir.dir);
        fillTable(samplePlaces());
        replaceCalls = moveCalls = 0;
        replaceError = row.error;
        movesFailing = row.movesFailing;
        win::nameCalls.replaceFile = replaceButCannotMove;
        win::nameCalls.moveFile = moveThatFails;
        std::string message;
        const int code = failureCode([&] { WriteConfig(dir.model(L"euro.cfg"), [] {}); }, &message);
        win::nameCalls = win::systemNameCalls;
        CHECK_EQ(replaceCalls, 1);
        CHECK_EQ(code, row.code);
        if (row.code == FileDamaged) {
            const std::wstring copy = dir(L"euro.cfg.before-save");
            CHECK(sameDamage(message, IoError::Damaged(OtherErrorBase + int(row.error), utf8(copy)).what()));
            CHECK_EQ(readBytes(copy), fixture);
            CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg.before-save"});
            endCase();
            continue;
        }
        CHECK_EQ(message, code == 0 ? std::string() : IoErrorMessage(row.code));
        CHECK_EQ(readBytes(dir(L"euro.cfg")), code == 0 ? buildFile(samplePlaces()) : fixture);
        CHECK_EQ(entries(dir.dir), before);
        endCase();
    }
}

// A new file that the system would not let the save remove at once (another
// program holding it a moment, or for good) is removed a moment later, or by the
// next save of the file.
void newFileThatCannotBeRemoved()
{
    struct Row {
        const char *name;
        bool exists; // replaced; else created
        int deletesFailing;
    };
    static const Row rows[] = {
        {"create, held a moment", false, 1},
        {"create, held for good", false, 1000},
        {"replace, held a moment", true, 1},
        {"replace, held for good", true, 1000},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        if (row.exists && underWine) {
            skip("Wine's route writes an existing file in place");
            continue;
        }
        Scratch dir;
        if (row.exists) {
            CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        }
        const std::vector<std::string> before = entries(dir.dir);
        fillTable(samplePlaces());
        // The save fails once its new file is whole and named.
        movesFailing = 1000;
        moveCalls = 0;
        replaceError = ERROR_CRC;
        deletesFailing = row.deletesFailing;
        win::nameCalls.replaceFile = replaceButCannotMove;
        win::nameCalls.moveFile = moveThatFails;
        win::nameCalls.deleteFile = deleteThatFails;
        const int code = save(dir.model(L"euro.cfg"));
        win::nameCalls = win::systemNameCalls;
        CHECK_EQ(code, row.exists ? OtherErrorBase + ERROR_CRC : int(AccessDenied));
        CHECK_EQ(readBytes(dir(L"euro.cfg")), row.exists ? fixture : std::string("<unreadable>"));
        std::vector<std::string> left = entries(dir.dir);
        if (row.deletesFailing > 1) {
            // Left, under a name the next save looks for.
            CHECK_EQ(left.size(), before.size() + 1);
            left.erase(std::remove(left.begin(), left.end(), "euro.cfg"), left.end());
            CHECK(left.size() == 1 && left[0].rfind("vantrel-", 0) == 0);
            CHECK_EQ(save(dir.model(L"euro.cfg")), 0);
            CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg"});
            CHECK_EQ(readBytes(dir(L"euro.cfg")), buildFile(samplePlaces()));
        } else {
            CHECK_EQ(left, before);
        }
        endCase();
    }
}

// Writing in place over a file in a folder that takes no new file, where even
// putting the old bytes back fails: the copy of the old bytes goes to the
// temporary folder, or, where that cannot take it (missing, or a path longer
// than MAX_PATH), to Vantrel's folder in the local application data, and the
// message names it; where no folder takes it, the message says there is none.
void oldBytesKeptOutsideTheFolder()
{
    enum Temp { Usable, Missing, Long };
    struct Row {
        const char *name;
        Temp temp;
        bool localData;        // %LOCALAPPDATA% is there
        const wchar_t *copyIn; // the copy's folder, in the row's folder
    };
    static const Row rows[] = {
        {"in the temporary folder", Usable, true, L"temp"},
        {"no temporary folder: in the local application data", Missing, true, L"local\\Vantrel"},
        {"a temporary folder longer than MAX_PATH", Long, true, nullptr},
        {"nowhere", Missing, false, L""},
    };
    const auto variable = [](const wchar_t *name) {
        wchar_t value[32 * 1024];
        const DWORD n = GetEnvironmentVariableW(name, value, DWORD(std::size(value)));
        return n > 0 && n < std::size(value) ? std::wstring(value, n) : std::wstring();
    };
    const std::wstring tmp = variable(L"TMP");
    const std::wstring temp = variable(L"TEMP");
    const std::wstring local = variable(L"LOCALAPPDATA");
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        if (lockedFolder.empty()) {
            skip("needs --locked, a folder that refuses new files to this user");
            continue;
        }
        Scratch dir;
        CHECK(CreateDirectoryW(dir(L"temp").c_str(), nullptr));
        CHECK(CreateDirectoryW(dir(L"local").c_str(), nullptr));
        const std::wstring tempFolder = dir(row.temp == Usable ? L"temp\\" : L"missing\\");
        SetEnvironmentVariableW(L"TMP", tempFolder.c_str());
        SetEnvironmentVariableW(L"TEMP", tempFolder.c_str());
        SetEnvironmentVariableW(L"LOCALAPPDATA", dir(row.localData ? L"local" : L"missing\\local").c_str());
        std::wstring copyFolder = row.copyIn && *row.copyIn ? dir(row.copyIn) : L"";
        if (row.temp == Long) {
            longTemp = dir(std::wstring(200, L'a') + L"\\" + std::wstring(200, L'b') + L"\\");
            makeFolders(L"\\\\?\\" + longTemp);
            win::nameCalls.tempPath = longTempPath;
            copyFolder = longTemp.substr(0, longTemp.size() - 1);
        }
        const std::wstring file = lockedFolder + L"\\euro.cfg";
        const std::string old = readBytes(file);
        const std::vector<std::string> before = entries(lockedFolder);
        fillTable(std::vector<std::string>(PlaceCount, std::string(4000, 'n'))); // more than one write
        seamError = ERROR_DISK_FULL;
        seamCalls = 0;
        seamFailsRollback = true;
        fileHooks.Write = writeThenFail;
        std::string message;
        const int code = failureCode([&] { WriteConfig(utf8(file), [] {}); }, &message);
        fileHooks = systemFileHooks;
        win::nameCalls = win::systemNameCalls;
        CHECK_EQ(code, int(FileDamaged));
        const std::wstring copy = copyFolder.empty() ? L"" : copyFolder + L"\\euro.cfg.before-save";
        CHECK(sameDamage(message, IoError::Damaged(DiskFull, utf8(copy)).what()));
        if (!copy.empty()) {
            CHECK_EQ(readBytes(L"\\\\?\\" + copy), old);
        }
        CHECK_EQ(entries(lockedFolder), before);
        CHECK(writeBytes(file, old, TRUNCATE_EXISTING));
        removeTree(L"\\\\?\\" + dir.dir);
        endCase();
    }
    SetEnvironmentVariableW(L"TMP", tmp.empty() ? nullptr : tmp.c_str());
    SetEnvironmentVariableW(L"TEMP", temp.empty() ? nullptr : temp.c_str());
    SetEnvironmentVariableW(L"LOCALAPPDATA", local.empty() ? nullptr : local.c_str());
}

// ---- every call failed in turn: the seam's writes and calls on names

int sweepCall = 0;   // calls made so far
int sweepFailAt = 0; // the first call that fails
bool sweepForGood = false;
bool sweepFails()
{
    const int call = sweepCall++;
    if (call == sweepFailAt || (sweepForGood && call > sweepFailAt)) {
        SetLastError(ERROR_WRITE_FAULT);
        return true;
    }
    return false;
}
SysSize sweepWrite(int fd, const void *buf, size_t n)
{
    return sweepFails() ? -1 : systemFileHooks.Write(fd, buf, n);
}
BOOL WINAPI sweepReplace(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, LPVOID, LPVOID)
{
    return !sweepFails() && ReplaceFileW(replaced, replacement, backup, flags, nullptr, nullptr);
}
BOOL WINAPI sweepMove(LPCWSTR from, LPCWSTR to, DWORD flags)
{
    return !sweepFails() && MoveFileExW(from, to, flags);
}
BOOL WINAPI sweepDelete(LPCWSTR path)
{
    return !sweepFails() && DeleteFileW(path);
}

// Each write and each call on names of a save failed in turn, once and for good:
// the file is old or new, or, failing for good, the message says it may be
// damaged and names a copy of its old bytes; a later save leaves no file beside
// it but that copy. On a full drive too, where neither a second copy of the
// file nor a copy of its old bytes has room beside it.
void everyCallFailedInTurn()
{
    enum Route { Create, Replace, HardLinked, FullDrive };
    static const struct {
        const char *name;
        Route route;
    } rows[] = {{"create", Create},
                {"replace", Replace},
                {"hard-linked, in place", HardLinked},
                {"on a full drive", FullDrive}};
    for (const auto &row : rows) {
        for (const bool forGood : {false, true}) {
            beginCase(std::string(__func__) + "/" + row.name + (forGood ? ", for good" : ", once"));
            if (row.route == FullDrive && fullFolder.empty()) {
                skip("needs --full, a folder on a drive of 64 KiB that only root can mount");
                continue;
            }
            int runs = 0;
            for (sweepFailAt = 0;; ++sweepFailAt, ++runs) {
                Scratch dir;
                const std::wstring folder = row.route == FullDrive ? fullFolder : dir.dir;
                const std::wstring file = folder + L"\\euro.cfg";
                if (row.route == FullDrive) {
                    // 38 KiB of 64: no room for a copy of it beside it
                    CHECK(writeBytes(file, buildFile(std::vector<std::string>(PlaceCount, std::string(440, 'o')))));
                } else if (row.route != Create) {
                    CHECK(writeBytes(file, fixture));
                }
                if (row.route == HardLinked) {
                    CHECK(CreateHardLinkW(dir(L"backup.cfg").c_str(), file.c_str(), nullptr));
                }
                const std::vector<std::string> before = entries(folder);
                const std::string old = readBytes(file);
                // several writes, in place on the full drive
                fillTable(std::vector<std::string>(PlaceCount, std::string(row.route == FullDrive ? 300 : 2000, 'n')));
                sweepCall = 0;
                sweepForGood = forGood;
                fileHooks.Write = sweepWrite;
                win::nameCalls = {sweepReplace, sweepMove,        sweepDelete,
                                  GetTempPathW, SetFilePointerEx, SetFileInformationByHandle};
                int code = 0;
                std::string copy;
                try {
                    WriteConfig(utf8(file), [] {});
                } catch (const IoError &e) {
                    code = e.code();
                    copy = e.copy();
                }
                fileHooks = systemFileHooks;
                win::nameCalls = win::systemNameCalls;
                const std::string now = readBytes(file);
                const std::string at = " (call " + std::to_string(sweepFailAt) + ")";
                if (code == 0) {
                    if (now != buildFile(tablePlaces())) {
                        report(__LINE__, "saved, but the file is not the new one" + at);
                    }
                } else if (code == FileDamaged) {
                    if (!forGood || copy.empty() || readBytes(wide(copy)) != old) {
                        report(__LINE__, "may be damaged, with no true copy" + at);
                    }
                } else if (now != old) {
                    report(__LINE__, "failed (" + IoErrorMessage(code) + "), and the file is not the old one" + at);
                }
                // The next save leaves nothing beside the file but a named copy.
                CHECK_EQ(save(utf8(file)), 0);
                std::vector<std::string> after = before;
                if (row.route == Create) {
                    after.push_back("euro.cfg");
                }
                const std::wstring copyFolder = wide(copy.substr(0, copy.find_last_of('\\')));
                if (code == FileDamaged && !copy.empty()
                    && CompareStringOrdinal(copyFolder.c_str(), -1, folder.c_str(), -1, TRUE) == CSTR_EQUAL) {
                    after.push_back(copy.substr(copy.find_last_of('\\') + 1));
                }
                // A backup of the old file that the system would not remove once
                // replaced stays, a true copy of the old bytes.
                const std::wstring stale = folder + L"\\euro.cfg.before-save";
                if (code == 0 && forGood && (row.route == Replace || row.route == FullDrive)
                    && readBytes(stale) == old) {
                    after.push_back("euro.cfg.before-save");
                }
                std::sort(after.begin(), after.end());
                if (entries(folder) != after) {
                    report(__LINE__, "left " + show(entries(folder)) + at);
                }
                if (row.route == FullDrive) {
                    for (const std::string &name : entries(folder)) {
                        DeleteFileW((folder + L"\\" + wide(name)).c_str());
                    }
                    if (!copy.empty()) {
                        DeleteFileW(wide(copy).c_str());
                    }
                }
                if (sweepCall <= sweepFailAt || caseFailed) {
                    break; // every call has failed once
                }
            }
            CHECK(runs > 0); // the save reached the seam
            endCase();
        }
    }
}

// Copies of old bytes that earlier saves left beside the file: a save removes
// those whose bytes are the file's own, or that its caller says are kept
// elsewhere (the history), and keeps every other one, naming it.
void leftCopiesOfOldBytes()
{
    struct Row {
        const char *name;
        bool exists;                      // euro.cfg is there (the fixture)
        const char *copies[2];            // the bytes of .before-save and -2: "file", "kept", "lost" or none
        std::vector<std::string> staying; // the copies left after the save
    };
    static const Row rows[] = {
        {"the file's own bytes: removed", true, {"file", nullptr}, {}},
        {"bytes kept elsewhere: removed", true, {"kept", nullptr}, {}},
        {"bytes nowhere else: kept and named", true, {"lost", nullptr}, {"euro.cfg.before-save"}},
        {"one of two removed, the other kept and named", true, {"file", "lost"}, {"euro.cfg.before-save-2"}},
        {"no file: bytes nowhere else kept and named", false, {"lost", nullptr}, {"euro.cfg.before-save"}},
        {"no file: bytes kept elsewhere removed", false, {"kept", "kept"}, {}},
    };
    const std::string kept = buildFile(samplePlaces("Kept "));
    const std::string lost = buildFile(samplePlaces("Lost "));
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        Scratch dir;
        if (row.exists) {
            CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        }
        const wchar_t *names[] = {L"euro.cfg.before-save", L"euro.cfg.before-save-2"};
        for (int k = 0; k < 2 && row.copies[k]; ++k) {
            const std::string what = row.copies[k];
            CHECK(writeBytes(dir(names[k]), what == "file" ? fixture : what == "kept" ? kept : lost));
        }
        fillTable(samplePlaces());
        LeftCopies copies;
        copies.KeptElsewhere = [&](const std::string &bytes) { return bytes == kept; };
        CHECK_EQ(failureCode([&] {
                     WriteConfig(
                         dir.model(L"euro.cfg"), Nations, [] {}, Stamping::Yes, &copies);
                 }),
                 0);
        CHECK_EQ(readBytes(dir(L"euro.cfg")), buildFile(samplePlaces()));
        std::vector<std::string> after = row.staying;
        std::vector<std::string> named;
        for (const std::string &copy : row.staying) {
            CHECK_EQ(readBytes(dir(wide(copy))), lost);
            named.push_back(utf8(dir(wide(copy))));
        }
        after.push_back("euro.cfg");
        std::sort(after.begin(), after.end());
        CHECK_EQ(entries(dir.dir), after);
        CHECK_EQ(copies.Kept.size(), named.size());
        for (size_t k = 0; k < named.size() && k < copies.Kept.size(); ++k) {
            CHECK(CompareStringOrdinal(wide(copies.Kept[k]).c_str(), -1, wide(named[k]).c_str(), -1, TRUE)
                  == CSTR_EQUAL);
        }
        // A save without the caller's word keeps what it cannot tell is safe.
        if (row.copies[0] == std::string("kept")) {
            CHECK(writeBytes(dir(names[0]), kept));
            CHECK_EQ(save(dir.model(L"euro.cfg")), 0);
            CHECK_EQ(readBytes(dir(names[0])), kept);
        }
        endCase();
    }
}

// ---- seeks that fail from one on, as on a failing drive

int seekCall = 0;
int seekFailAt = 0;
BOOL WINAPI seekThatFails(HANDLE file, LARGE_INTEGER to, PLARGE_INTEGER at, DWORD from)
{
    if (seekCall++ >= seekFailAt) {
        SetLastError(ERROR_SEEK);
        return FALSE;
    }
    return SetFilePointerEx(file, to, at, from);
}

// Every seek of a write in place failing from the first, the second ... on: the
// save reports success exactly when the file holds the new bytes, synced;
// otherwise the file holds its old bytes, or the message says it may be damaged
// and names a true copy of them. A new content as long as the old one or longer
// is whole once its last byte is written, whatever a later step does.
void seeksFailingFromOneOn()
{
    struct Row {
        const char *name;
        size_t placeSize; // the fixture's places are shorter than 40 bytes
    };
    static const Row rows[] = {{"longer than the old file", 60}, {"shorter than the old file", 1}};
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        int runs = 0;
        for (seekFailAt = 0;; ++seekFailAt, ++runs) {
            Scratch dir;
            const std::wstring file = dir(L"euro.cfg");
            CHECK(writeBytes(file, fixture));
            CHECK(CreateHardLinkW(dir(L"backup.cfg").c_str(), file.c_str(), nullptr)); // in place
            const std::vector<std::string> places(PlaceCount, std::string(row.placeSize, 'n'));
            fillTable(places);
            seekCall = 0;
            win::nameCalls.setFilePointer = seekThatFails;
            int code = 0;
            std::string copy;
            try {
                WriteConfig(utf8(file), [] {});
            } catch (const IoError &e) {
                code = e.code();
                copy = e.copy();
            }
            win::nameCalls = win::systemNameCalls;
            const std::string now = readBytes(file);
            const std::string at = " (seek " + std::to_string(seekFailAt) + ")";
            if (code == 0 && now != buildFile(places)) {
                report(__LINE__, "saved, but the file is not the new one" + at);
            } else if (code == FileDamaged && now == buildFile(places)) {
                report(__LINE__, "may be damaged, though the file holds the new bytes" + at);
            } else if (code == FileDamaged && (copy.empty() || readBytes(wide(copy)) != fixture)) {
                report(__LINE__, "may be damaged, with no true copy" + at);
            } else if (code != 0 && code != FileDamaged && now != fixture) {
                report(__LINE__, "failed (" + IoErrorMessage(code) + "), and the file is not the old one" + at);
            }
            if (seekCall <= seekFailAt || caseFailed) {
                break; // every seek has failed
            }
        }
        CHECK(runs > 1);
        endCase();
    }
}

// A folder that refuses new files still lets a writable file in it be saved, in
// place, and makes no new file in it.
void folderRefusingNewFiles()
{
    struct Row {
        const char *name;
        const wchar_t *file;
        int code;
    };
    static const Row rows[] = {
        {"writable file saved in place", L"euro.cfg", 0},
        {"no file yet: none made", L"new.cfg", 5},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        if (lockedFolder.empty()) {
            skip("needs --locked, a folder that refuses new files to this user");
            continue;
        }
        const std::wstring file = lockedFolder + L"\\" + row.file;
        const std::vector<std::string> before = entries(lockedFolder);
        const std::string old = readBytes(file);
        fillTable(samplePlaces());
        CHECK_EQ(save(utf8(file)), row.code);
        CHECK_EQ(readBytes(file), row.code == 0 ? buildFile(samplePlaces()) : old);
        CHECK_EQ(entries(lockedFolder), before);
        endCase();
    }
}

// A save killed part way, as when the machine goes down, leaves nothing beside
// the file, and the next save works. A replacement leaves the old file whole; a
// write in place (Wine's route) leaves what it wrote so far over the old bytes,
// as a direct write killed there would.
void killedSaveLeavesNothing()
{
    struct Row {
        const char *name;
        bool exists;
    };
    static const Row rows[] = {
        {"over the old file", true},
        {"of a new file", false},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        Scratch dir;
        if (row.exists) {
            CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        }
        const std::vector<std::string> before = entries(dir.dir);
        {
            Child saving(L"--stall-save \"" + dir(L"euro.cfg") + L"\" " + (underWine ? L"wine" : L"windows"));
            CHECK(saving.started);
            saving.kill();
        }
        CHECK_EQ(entries(dir.dir), before);
        if (row.exists && !underWine) {
            CHECK_EQ(readBytes(dir(L"euro.cfg")), fixture);
        } else if (row.exists) {
            const std::string left = readBytes(dir(L"euro.cfg"));
            CHECK_EQ(left.size(), fixture.size());
            CHECK_EQ(left.substr(0, 300), buildFile(samplePlaces("Stalled ")).substr(0, 300));
            CHECK_EQ(left.substr(300), fixture.substr(300));
        }
        fillTable(samplePlaces());
        CHECK_EQ(save(dir.model(L"euro.cfg")), 0);
        CHECK_EQ(readBytes(dir(L"euro.cfg")), buildFile(samplePlaces()));
        CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg"});
        endCase();
    }
}

bool setWriteTime(const std::wstring &path, uint64_t ticks)
{
    const HANDLE f =
        CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    FILETIME time;
    time.dwLowDateTime = DWORD(ticks);
    time.dwHighDateTime = DWORD(ticks >> 32);
    const bool ok = SetFileTime(f, nullptr, nullptr, &time);
    CloseHandle(f);
    return ok;
}

// A stamp tells a changed file from the one it stamped even when the size stays
// and the change comes within the same second; the same bytes saved anew compare
// equal.
void stampsTellChangesApart()
{
    beginCase(__func__);
    Scratch dir;
    const std::wstring file = dir(L"euro.cfg");
    const uint64_t second = 10000000; // in 100 ns steps
    const uint64_t t = 133000000000000000ull / second * second;
    CHECK(writeBytes(file, fixture));
    CHECK(setWriteTime(file, t));
    const FileStamp first = StampFile(utf8(file));
    CHECK(first.Exists);
    CHECK_EQ(first.Size, uint64_t(fixture.size()));
    CHECK_EQ(first.Hash, HashBytes(fixture.data(), fixture.size()));

    std::string changed = fixture;
    changed[3] ^= 0x20;
    CHECK(writeBytes(file, changed, OPEN_EXISTING));
    CHECK(setWriteTime(file, t + second / 2));
    const FileStamp second_ = StampFile(utf8(file));
    CHECK(second_.Exists);
    CHECK(first != second_);
    CHECK(StampFile(utf8(file)) == second_);

    CHECK_EQ(load(utf8(fixturePath)), 0);
    CHECK_EQ(save(utf8(file)), 0);
    const FileStamp third = StampFile(utf8(file));
    CHECK(first == third);

    CHECK(!StampFile(dir.model(L"missing.cfg")).Exists);
    CHECK(!StampFile(utf8(dir.dir)).Exists);
    endCase();
}

// ---- links, names, owners, full drives, paths and devices

// What the links of a row are: for each, its target (Unix) or its identity
// (Windows), so that a link replaced by a file shows.
std::string linkState(const Scratch &dir, const char *name)
{
    std::string target;
    if (wine && unixCommand(dir.dir, std::string("readlink '") + name + "'", &target) == 0) {
        return std::string(name) + " -> " + target;
    }
    const HANDLE f = CreateFileW(dir(wide(name)).c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = f != INVALID_HANDLE_VALUE && GetFileInformationByHandle(f, &info);
    CloseHandle(f);
    if (!known || !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        return std::string(name) + " is no link";
    }
    return std::string(name) + " is link " + std::to_string(info.nFileIndexHigh) + ":"
           + std::to_string(info.nFileIndexLow);
}

// Makes folder link a junction to target; false where the system makes none.
bool makeJunction(const std::wstring &link, const std::wstring &target)
{
    if (!CreateDirectoryW(link.c_str(), nullptr)) {
        return false;
    }
    const HANDLE f = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // A mount point's reparse data: tag, length, then the offsets and lengths of the
    // two names, which follow, each ended by a NUL. MinGW's headers lack the struct.
    const std::wstring names = L"\\??\\" + target + L'\0' + L'\0';
    const WORD substituteLength = WORD((target.size() + 4) * sizeof(wchar_t));
    std::vector<char> data(16 + names.size() * sizeof(wchar_t));
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    const WORD header[6] = {WORD(data.size() - 8), 0, 0, substituteLength, WORD(substituteLength + sizeof(wchar_t)), 0};
    std::memcpy(data.data(), &tag, sizeof tag);
    std::memcpy(data.data() + 4, header, sizeof header);
    std::memcpy(data.data() + 16, names.data(), names.size() * sizeof(wchar_t));
    DWORD returned = 0;
    const bool made =
        f != INVALID_HANDLE_VALUE
        && DeviceIoControl(f, FSCTL_SET_REPARSE_POINT, data.data(), DWORD(data.size()), nullptr, 0, &returned, nullptr);
    CloseHandle(f);
    if (!made) {
        RemoveDirectoryW(link.c_str());
    }
    return made;
}

// A save through a link writes the file the link leads to, as a direct write
// does, and leaves the link as it was.
void savesThroughLinks()
{
    enum Kind { UnixLinks, WindowsLink, Junction };
    struct Row {
        const char *name;
        Kind kind;
        const char *command; // makes Unix links, beside mods/euro.cfg, the file they lead to
        const wchar_t *through;
        const char *links[2];
    };
    static const Row rows[] = {
        {"Unix link to the file", UnixLinks, "ln -s mods/euro.cfg euro.cfg", L"euro.cfg", {"euro.cfg", nullptr}},
        {"Unix link to a file not there yet",
         UnixLinks,
         "rm mods/euro.cfg && ln -s mods/euro.cfg euro.cfg",
         L"euro.cfg",
         {"euro.cfg", nullptr}},
        {"Unix link to the data folder", UnixLinks, "ln -s mods Data", L"Data\\euro.cfg", {"Data", nullptr}},
        {"a Unix link to an absolute link",
         UnixLinks,
         "ln -s $(pwd)/mods/euro.cfg hop && ln -s hop euro.cfg",
         L"euro.cfg",
         {"euro.cfg", "hop"}},
        {"Windows symbolic link to the file", WindowsLink, nullptr, L"euro.cfg", {"euro.cfg", nullptr}},
        {"junction to the data folder", Junction, nullptr, L"Data\\euro.cfg", {"Data", nullptr}},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        Scratch dir(L"links");
        CHECK(CreateDirectoryW(dir(L"mods").c_str(), nullptr));
        CHECK(writeBytes(dir(L"mods\\euro.cfg"), fixture));
        if (row.kind == UnixLinks && !wine) {
            skip("Unix links are made under Wine only");
            continue;
        }
        if (row.kind == UnixLinks) {
            CHECK_EQ(unixCommand(dir.dir, row.command), 0);
        }
        constexpr DWORD unprivileged = 0x2; // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
        if (row.kind == WindowsLink
            && (!CreateSymbolicLinkW(dir(L"euro.cfg").c_str(), dir(L"mods\\euro.cfg").c_str(), unprivileged)
                || attributesOf(dir(L"euro.cfg")) == INVALID_FILE_ATTRIBUTES)) {
            skip("this system makes no symbolic links (Wine's CreateSymbolicLinkW makes nothing; Windows needs the "
                 "right)");
            continue;
        }
        if (row.kind == Junction && !makeJunction(dir(L"Data"), dir(L"mods"))) {
            skip("this system makes no junctions (Wine answers ERROR_NOT_SUPPORTED)");
            continue;
        }
        std::string links;
        std::vector<std::string> names{"mods"}; // what the folder holds
        for (const char *link : row.links) {
            links += link ? linkState(dir, link) + "; " : "";
            if (link) {
                names.push_back(link);
            }
        }
        std::sort(names.begin(), names.end());
        CHECK(links.find("no link") == std::string::npos);
        fillTable(samplePlaces());
        CHECK_EQ(save(dir.model(row.through)), 0);
        CHECK_EQ(readBytes(dir(L"mods\\euro.cfg")), buildFile(samplePlaces()));
        std::string linksAfter;
        for (const char *link : row.links) {
            linksAfter += link ? linkState(dir, link) + "; " : "";
        }
        CHECK_EQ(linksAfter, links);
        CHECK_EQ(entries(dir(L"mods")), std::vector<std::string>{"euro.cfg"});
        CHECK_EQ(entries(dir.dir), names);
        fillTable(samplePlaces("Other "));
        CHECK_EQ(load(dir.model(row.through)), 0);
        CHECK_EQ(tablePlaces(), samplePlaces());
        endCase();
    }
}

// A save through a name in other letters keeps the name as it is on disk.
void keepsTheNameAsOnDisk()
{
    static const wchar_t *spellings[] = {L"EURO.CFG", L"Euro.Cfg"};
    for (const wchar_t *spelling : spellings) {
        beginCase(std::string(__func__) + "/" + utf8(spelling));
        Scratch dir;
        CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        fillTable(samplePlaces());
        CHECK_EQ(save(dir.model(spelling)), 0);
        CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg"});
        CHECK_EQ(readBytes(dir(L"euro.cfg")), buildFile(samplePlaces()));
        fillTable(samplePlaces("Other "));
        CHECK_EQ(load(dir.model(spelling)), 0);
        CHECK_EQ(tablePlaces(), samplePlaces());
        endCase();
    }
}

// Under Wine the file is a Unix file: its owner, group, mode, inode and extended
// attributes stay as a direct write leaves them.
void keepsUnixOwnerModeAndAttributes()
{
    struct Row {
        const char *name;
        bool own; // else --owners' theirs.cfg
    };
    static const Row rows[] = {
        {"the player's own file, mode 640, user attributes", true},
        {"another user's file the player's group may write", false},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        if (!wine) {
            skip("Unix owners and modes are there under Wine only");
            continue;
        }
        if (!underWine) {
            skip("a replacement under Wine keeps no Unix owner, mode or attributes: the save takes Wine's route there");
            continue;
        }
        Scratch dir(L"owners");
        std::wstring folder = dir.dir;
        std::string name = "euro.cfg";
        if (row.own) {
            CHECK(writeBytes(dir(L"euro.cfg"), fixture));
            if (unixCommand(dir.dir, "chmod 640 euro.cfg && setfattr -n user.origin -v mod-manager euro.cfg"
                                     " && setfattr -n user.checked -v 2026 euro.cfg")
                != 0) {
                skip("setfattr (Debian's attr) is missing, or this file system keeps no user attributes");
                continue;
            }
        } else if (ownersFolder.empty()) {
            skip("needs --owners, a file of another user that only root can make");
            continue;
        } else {
            folder = ownersFolder;
            name = "theirs.cfg";
        }
        const std::string before = unixMetadata(folder, name);
        CHECK(before.find("user.origin=") != std::string::npos);
        if (row.own) {
            CHECK_EQ(before.substr(0, 4), std::string("640 "));
        }
        const std::vector<std::string> names = entries(folder);
        fillTable(samplePlaces("Kept "));
        CHECK_EQ(save(utf8(folder) + "\\" + name), 0);
        CHECK_EQ(readBytes(folder + L"\\" + wide(name)), buildFile(samplePlaces("Kept ")));
        CHECK_EQ(unixMetadata(folder, name), before);
        CHECK_EQ(entries(folder), names);
        endCase();
    }
}

// The file's DACL in SDDL, or why it cannot be read.
std::string daclOf(const std::wstring &path)
{
    std::vector<char> descriptor(64 * 1024);
    DWORD need = 0;
    if (!GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), DWORD(descriptor.size()),
                          &need)) {
        return "<error " + std::to_string(GetLastError()) + ">";
    }
    LPWSTR text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor.data(), SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr)) {
        return "<error " + std::to_string(GetLastError()) + ">";
    }
    const std::string dacl = utf8(text);
    LocalFree(text);
    return dacl;
}

bool setDacl(const std::wstring &path, const wchar_t *sddl)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr)) {
        return false;
    }
    const bool set = SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    return set;
}

// A file one may write but not read is saved, as a direct write saves it.
void fileOneMayWriteButNotRead()
{
    beginCase(__func__);
    Scratch dir;
    const std::wstring file = dir(L"euro.cfg");
    CHECK(writeBytes(file, fixture));
    // Everyone may write it and read its attributes, but not its bytes: under
    // Wine a mode of 222.
    CHECK(setDacl(file, L"D:P(A;;0x120196;;;WD)"));
    if (readBytes(file) != "<unreadable>") {
        skip("this user reads the file all the same");
        return;
    }
    const HANDLE direct = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (direct == INVALID_HANDLE_VALUE) {
        skip("a direct write cannot open it either (Wine opens no file for writing that it may not read)");
        return;
    }
    CloseHandle(direct);
    const std::string dacl = daclOf(file);
    fillTable(samplePlaces());
    CHECK_EQ(save(dir.model(L"euro.cfg")), 0);
    CHECK_EQ(daclOf(file), dacl);
    CHECK(setDacl(file, L"D:P(A;;FA;;;WD)"));
    CHECK_EQ(readBytes(file), buildFile(samplePlaces()));
    CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg"});
    endCase();
}

// What a Windows file carries beside its bytes stays: its ACL and its alternate
// data streams.
void keepsWhatWindowsFilesCarry()
{
    static const char *rows[] = {"an ACL of its own", "an alternate data stream"};
    for (const std::string row : rows) {
        beginCase(std::string(__func__) + "/" + row);
        Scratch dir;
        const std::wstring file = dir(L"euro.cfg");
        CHECK(writeBytes(file, fixture));
        const bool acl = row == "an ACL of its own";
        if (acl) {
            // Everyone may read and write it; under Wine that is a mode of 666.
            CHECK(setDacl(file, L"D:P(A;;FA;;;WD)"));
        } else if (!writeBytes(file + L":vantrel.note", "kept")
                   || entries(dir.dir) != std::vector<std::string>{"euro.cfg"}) {
            skip("this file system keeps no streams (Wine makes a file of their own)");
            continue;
        }
        if (acl && wine && !underWine) {
            skip("Wine's ReplaceFileW carries no ACL over; Wine's route writes in place");
            continue;
        }
        const std::string before = acl ? daclOf(file) : readBytes(file + L":vantrel.note");
        CHECK(before.substr(0, 1) != "<");
        fillTable(samplePlaces());
        CHECK_EQ(save(dir.model(L"euro.cfg")), 0);
        CHECK_EQ(readBytes(file), buildFile(samplePlaces()));
        CHECK_EQ(acl ? daclOf(file) : readBytes(file + L":vantrel.note"), before);
        CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg"});
        endCase();
    }
}

uint64_t watchedFile = 0; // the file index whose writes countWrites counts
int watchedWrites = 0;

uint64_t fileIndexOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileInformationByHandle(file, &info) ? uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow : 0;
}

SysSize countWrites(int fd, const void *buf, size_t n)
{
    if (fileIndexOf(reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd))) == watchedFile) {
        ++watchedWrites;
    }
    return systemFileHooks.Write(fd, buf, n);
}

// A drive with room for the file but not for a second copy: the save writes in
// place, as a direct write would; a new content too big for the drive is refused
// before any of the file's bytes changes, and the old one stays.
void nearlyFullDrive()
{
    struct Row {
        const char *name;
        size_t placeSize; // the old file's places are 440 bytes: 38 KiB of 64 KiB
        int code;
    };
    static const Row rows[] = {
        {"room for one copy", 440, 0},
        {"no room for the new content", 900, 101},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        if (fullFolder.empty()) {
            skip("needs --full, a folder on a drive of 64 KiB that only root can mount");
            continue;
        }
        const std::wstring file = fullFolder + L"\\euro.cfg";
        const std::string old = buildFile(std::vector<std::string>(PlaceCount, std::string(440, 'o')));
        CHECK(writeBytes(file, old));
        const std::vector<std::string> places(PlaceCount, std::string(row.placeSize, 'n'));
        fillTable(places);
        const HANDLE f = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        watchedFile = fileIndexOf(f);
        CloseHandle(f);
        watchedWrites = 0;
        fileHooks.Write = countWrites;
        std::string message;
        CHECK_EQ(failureCode([&] { WriteConfig(utf8(file), [] {}); }, &message), row.code);
        fileHooks = systemFileHooks;
        CHECK_EQ(readBytes(file), row.code == 0 ? buildFile(places) : old);
        if (row.code != 0) {
            CHECK_EQ(message, IoErrorMessage(row.code));
            CHECK_EQ(watchedWrites, 0);
        } else {
            CHECK(watchedWrites > 0); // written in place
        }
        CHECK_EQ(entries(fullFolder), std::vector<std::string>{"euro.cfg"});
        DeleteFileW(file.c_str());
        endCase();
    }
}

// Writes to the watched file: the first 300 bytes, then every one fails with a
// full disk, as on a drive that has no room left and fails for good.
SysSize watchedWriteThenFail(int fd, const void *buf, size_t n)
{
    if (fileIndexOf(reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd))) != watchedFile) {
        return systemFileHooks.Write(fd, buf, n);
    }
    if (watchedWrites++ == 0) {
        return systemFileHooks.Write(fd, buf, std::min<size_t>(n, 300));
    }
    SetLastError(ERROR_DISK_FULL);
    return -1;
}

// A mark for deletion that does not take, as on a file system that keeps no
// such mark: the save must remove by name what it made and no longer needs.
BOOL WINAPI markThatFails(HANDLE file, FILE_INFO_BY_HANDLE_CLASS what, LPVOID info, DWORD size)
{
    if (what == FileDispositionInfo && static_cast<FILE_DISPOSITION_INFO *>(info)->DeleteFile) {
        SetLastError(ERROR_INVALID_FUNCTION);
        return FALSE;
    }
    return SetFileInformationByHandle(file, what, info, size);
}

// A full drive, and a write in place whose writes fail again as they put the
// old bytes back: the copy of the old bytes has no room beside the file, so it
// goes to the temporary folder, which the message names, and nothing is left
// beside the file, neither an empty copy nor part of one, also where the mark
// that deletes a copy on its close does not take.
void fullDriveWhereEvenPuttingBackFails()
{
    for (const bool marks : {true, false}) {
        beginCase(std::string(__func__) + (marks ? "" : "/marks for deletion do not take"));
        if (fullFolder.empty()) {
            skip("needs --full, a folder on a drive of 64 KiB that only root can mount");
            continue;
        }
        const std::wstring file = fullFolder + L"\\euro.cfg";
        const std::string old = buildFile(std::vector<std::string>(PlaceCount, std::string(440, 'o'))); // 38 KiB
        CHECK(writeBytes(file, old));
        CHECK(CreateHardLinkW((fullFolder + L"\\backup.cfg").c_str(), file.c_str(), nullptr)); // in place
        fillTable(std::vector<std::string>(PlaceCount, std::string(100, 'n')));
        const HANDLE f = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        watchedFile = fileIndexOf(f);
        CloseHandle(f);
        watchedWrites = 0;
        fileHooks.Write = watchedWriteThenFail;
        if (!marks) {
            win::nameCalls.setFileInformation = markThatFails;
        }
        std::string message;
        std::string copy;
        int code = 0;
        try {
            WriteConfig(utf8(file), [] {});
        } catch (const IoError &e) {
            code = e.code();
            copy = e.copy();
            message = e.what();
        }
        fileHooks = systemFileHooks;
        win::nameCalls = win::systemNameCalls;
        CHECK_EQ(code, int(FileDamaged));
        CHECK(!copy.empty() && readBytes(L"\\\\?\\" + wide(copy)) == old);
        wchar_t temp[MAX_PATH + 1];
        const std::wstring tempFolder(temp, GetTempPathW(DWORD(std::size(temp)), temp));
        CHECK(sameDamage(message, IoError::Damaged(DiskFull, utf8(tempFolder) + "euro.cfg.before-save").what()));
        CHECK_EQ(entries(fullFolder), (std::vector<std::string>{"backup.cfg", "euro.cfg"}));
        DeleteFileW(wide(copy).c_str());
        for (const std::string &name : entries(fullFolder)) {
            DeleteFileW((fullFolder + L"\\" + wide(name)).c_str());
        }
        endCase();
    }
}

// Paths without a drive letter, which Wine gives to Z:, and paths longer than 260
// characters load and save, over a file and as a new one.
void unixAndLongPaths()
{
    static const char *rows[] = {"a Unix path", "more than 260 characters"};
    for (const std::string row : rows) {
        beginCase(std::string(__func__) + "/" + row);
        const bool unixPath = row == "a Unix path";
        if (unixPath && !wine) {
            skip("Unix paths are there under Wine only");
            continue;
        }
        Scratch dir(L"paths");
        // A Unix path outside the prefix's drive C:, as /home/... is: beside the
        // fixture, which is on Z: under Wine.
        std::wstring folder =
            unixPath ? fixturePath.substr(0, fixturePath.find_last_of(L"\\/")) + L"\\unix-paths" : dir.dir;
        while (!unixPath && folder.size() <= 260) {
            folder += L"\\" + std::wstring(40, L'd');
        }
        const std::wstring system = L"\\\\?\\" + folder; // for the test's own calls
        makeFolders(system);
        CHECK(writeBytes(system + L"\\euro.cfg", fixture));
        // As the user gives it: a Unix path seen from drive C:, or a long one.
        std::string path = unixPath ? unixPathOf(folder) : utf8(folder);
        CHECK_EQ(path.substr(0, 1), unixPath ? std::string("/") : utf8(root.substr(0, 1)));
        wchar_t cwd[MAX_PATH + 1];
        const std::wstring previous(cwd, GetCurrentDirectoryW(DWORD(std::size(cwd)), cwd));
        CHECK(SetCurrentDirectoryW((root + L"\\").c_str()));
        path += unixPath ? "/" : "\\";
        fillTable(samplePlaces());
        CHECK_EQ(save(path + "euro.cfg"), 0);
        CHECK_EQ(readBytes(system + L"\\euro.cfg"), buildFile(samplePlaces()));
        CHECK_EQ(save(path + "new.cfg"), 0);
        CHECK_EQ(readBytes(system + L"\\new.cfg"), buildFile(samplePlaces()));
        CHECK_EQ(entries(system), (std::vector<std::string>{"euro.cfg", "new.cfg"}));
        fillTable(samplePlaces("Other "));
        CHECK_EQ(load(path + "euro.cfg"), 0);
        CHECK_EQ(tablePlaces(), samplePlaces());
        CHECK(StampFile(path + "euro.cfg").Exists);
        SetCurrentDirectoryW(previous.c_str());
        removeTree(system);
        removeTree(L"\\\\?\\" + dir.dir);
        endCase();
    }
}

// Devices, pipes and folders are refused at once, before a port is opened, and a
// save makes nothing: a device may not be a file at all, and a port could wait
// for ever.
void devicesAndOtherNonFilesAreRefused()
{
    enum Where { AsGiven, InFolder, UnixOnly };
    struct Row {
        const char *name;
        const wchar_t *path;
        Where where;
    };
    static const Row rows[] = {
        {"COM1", L"COM1", AsGiven},
        {"CON", L"CON", AsGiven},
        {"NUL", L"NUL", AsGiven},
        {"LPT1", L"LPT1", AsGiven},
        {"com1.cfg", L"com1.cfg", AsGiven},
        {"nul.txt", L"nul.txt", AsGiven},
        {"COM1 with a colon", L"COM1:", AsGiven},
        {"Lpt1.CFG in a folder", L"Lpt1.CFG", InFolder},
        {"aux in a folder", L"aux", InFolder},
        {"con .cfg in a folder", L"con .cfg", InFolder},
        {"COM1 in the device namespace", L"\\\\.\\COM1", AsGiven},
        {"a pipe in the device namespace", L"\\\\.\\pipe\\vantrel", AsGiven},
        {"a folder", L"folder", InFolder},
        {"a Unix FIFO", L"fifo", UnixOnly},
        {"a Unix socket", L"socket", UnixOnly},
        {"a Unix device read for ever", L"Z:\\dev\\zero", UnixOnly},
        {"a Unix device that takes anything", L"Z:\\dev\\null", UnixOnly},
    };
    // Under Wine, COM1 leads to a device that never ends, as a port may never
    // answer: a load that opened it would not come back.
    if (wine) {
        CHECK_EQ(unixCommand(root, "ln -sfn /dev/zero '" + unixPathOf(L"C:\\") + "/../dosdevices/com1'"), 0);
    }
    for (const Row &row : rows) {
        for (const bool saving : {false, true}) {
            beginCase(std::string(__func__) + "/" + (saving ? "save " : "load ") + row.name);
            if (row.where == UnixOnly && !wine) {
                skip("Unix devices and FIFOs are there under Wine only");
                continue;
            }
            Scratch dir;
            CHECK(CreateDirectoryW(dir(L"folder").c_str(), nullptr));
            CHECK(writeBytes(dir(L"euro.cfg"), fixture));
            if (row.where == UnixOnly) {
                CHECK_EQ(unixCommand(dir.dir, "mkfifo fifo"), 0);
                CHECK_EQ(unixCommand(dir.dir, "perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => q(socket), "
                                              "Listen => 1) or exit 1'"),
                         0);
            }
            const std::string path = utf8(row.where == AsGiven || row.path[0] == L'Z' ? row.path : dir(row.path));
            const std::vector<std::string> before = entries(dir.dir);
            fillTable(samplePlaces());
            int steps = 0;
            std::string message;
            const int code = failureCode(
                [&] {
                    if (saving) {
                        WriteConfig(path, [&] { ++steps; });
                    } else {
                        ReadConfig(path, [&] { ++steps; });
                    }
                },
                &message);
            CHECK_EQ(code, int(AccessDenied));
            CHECK_EQ(message, std::string("File access denied"));
            CHECK_EQ(steps, 1);
            CHECK_EQ(tablePlaces(), samplePlaces());
            CHECK_EQ(entries(dir.dir), before);
            CHECK(!StampFile(path).Exists);
            endCase();
        }
    }
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.size() == 4 && args[0] == L"--hold") {
        return holdFile(argv[2], argv[3], argv[4]);
    }
    if (args.size() == 4 && args[0] == L"--stall-save") {
        return stallSave(argv[2], argv[3], argv[4]);
    }
    if (args.empty()) {
        std::fprintf(stderr, "usage: tst_windows_files FIXTURE [--root FOLDER] [--locked FOLDER] [--owners FOLDER]"
                             " [--full FOLDER]\n");
        return 2;
    }
    wchar_t self[MAX_PATH * 4];
    selfPath.assign(self, GetModuleFileNameW(nullptr, self, DWORD(std::size(self))));
    fixturePath = args[0];
    bool ownRoot = true;
    for (size_t k = 1; k + 1 < args.size(); k += 2) {
        if (args[k] == L"--root") {
            root = args[k + 1];
            ownRoot = false;
        } else if (args[k] == L"--locked") {
            lockedFolder = args[k + 1];
        } else if (args[k] == L"--owners") {
            ownersFolder = args[k + 1];
        } else if (args[k] == L"--full") {
            fullFolder = args[k + 1];
        }
    }
    if (ownRoot) {
        wchar_t temp[MAX_PATH + 1];
        root = std::wstring(temp, GetTempPathW(DWORD(std::size(temp)), temp)) + L"vantrel-test-"
               + std::to_wstring(GetCurrentProcessId());
    }
    fixture = readBytes(fixturePath);
    if (fixture == "<unreadable>") {
        std::fprintf(stderr, "cannot read the fixture %s\n", utf8(fixturePath).c_str());
        return 2;
    }

    static void (*const cases[])() = {
        failuresCarryTheCodesOfRealErrors,
        heldByAnotherProgram,
        foldersOutsideTheAnsiCodePage,
        everyByteValueSurvives,
        saveKeepsAttributes,
        hardLinksStayOneFile,
        failedSaveKeepsTheOldFile,
        readFailingPartWayChangesNothing,
        replacementThatCannotBeMoved,
        newFileThatCannotBeRemoved,
        oldBytesKeptOutsideTheFolder,
        everyCallFailedInTurn,
        leftCopiesOfOldBytes,
        seeksFailingFromOneOn,
        folderRefusingNewFiles,
        killedSaveLeavesNothing,
        stampsTellChangesApart,
        savesThroughLinks,
        keepsTheNameAsOnDisk,
        keepsUnixOwnerModeAndAttributes,
        keepsWhatWindowsFilesCarry,
        fileOneMayWriteButNotRead,
        nearlyFullDrive,
        fullDriveWhereEvenPuttingBackFails,
        unixAndLongPaths,
        devicesAndOtherNonFilesAreRefused,
    };
    wine = underWine;
    unixOutput = root + L"\\unix-output";
    makeFolders(unixOutput);
    // Under Wine, once as Wine runs the save and once along Windows' routes.
    for (const bool wineRoutes : wine ? std::vector<bool>{true, false} : std::vector<bool>{false}) {
        underWine = wineRoutes;
        passName = !wine ? "" : wineRoutes ? "Wine's routes" : "Windows' routes";
        for (void (*run)() : cases) {
            Nations = NationTable();
            fileHooks = systemFileHooks;
            win::nameCalls = win::systemNameCalls;
            run();
        }
    }
    if (ownRoot) {
        removeTree(root);
    }
    std::printf("%s: %d failed\n", failedCases ? "FAILED" : "PASSED", failedCases);
    return failedCases ? 1 : 0;
}
