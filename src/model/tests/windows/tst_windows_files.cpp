// SPDX-License-Identifier: GPL-3.0-or-later
// The model's file handling on Windows, on real files: the codes of real failures,
// a file that another program holds, attributes and hard links kept, folders named
// outside the ANSI code page, saves that fail or are killed part way, and stamps.
// Runs on Windows and under Wine, without Qt.
//
//   tst_windows_files FIXTURE [--root FOLDER] [--locked FOLDER]
//
// FIXTURE is a euro.cfg like the game's. The test makes its folders under
// FOLDER\Users (a new folder in %TEMP% by default, removed at the end). --locked
// names a folder that refuses new files and holds a writable euro.cfg; without it
// that test is skipped.
#include "model/Config.h"
#include "model/FileAccess.h"
#include "model/FileHooks.h"
#include "model/IoError.h"
#include "model/Nations.h"
#include "model/tests/FailureCode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <windows.h>

using namespace vantrel;
using testsupport::failureCode;

namespace {

// ---- the runner: a case is a function, run once per row of its table

std::string currentCase;
// Set by report() and cleared by beginCase(), so a row with several failed checks still counts as
// one failed case.
bool caseFailed = false;
int failedCases = 0;

// Records the failure and returns, so the rest of the row still runs. The flush keeps the line in
// the output even if a later step crashes or hangs.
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
// Prints at most the first 60 bytes, with bytes outside printable ASCII as \xNN, so a whole file
// that differs gives a readable line. The full length follows when the text was cut.
std::string show(const std::string &s)
{
    std::string out = "\"";
    for (size_t k = 0; k < s.size() && k < 60; ++k) {
        // Without the cast, a byte such as 0xE9 could be negative as a char, and would then fail
        // the range test's meaning and print as \xFFFFFFE9 instead of \xE9.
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

// The do/while makes the macro one statement, so it can stand in an if without braces. A failed
// check does not leave the case.
#define CHECK(cond)                                                                                                            \
    do {                                                                                                                       \
        if (!(cond)) {                                                                                                         \
            report(__LINE__, #cond);                                                                                           \
        }                                                                                                                      \
    } while (0)
// Each argument is evaluated once and held by reference, which also keeps a temporary alive until
// it is printed. An argument with a comma inside braces needs parentheses of its own, or the
// preprocessor takes it for two.
#define CHECK_EQ(got, want)                                                                                                    \
    do {                                                                                                                       \
        const auto &got_ = (got);                                                                                              \
        const auto &want_ = (want);                                                                                            \
        if (!(got_ == want_)) {                                                                                                \
            report(__LINE__, std::string(#got) + " is " + show(got_) + ", expected " + show(want_));                           \
        }                                                                                                                      \
    } while (0)

void beginCase(const std::string &name)
{
    currentCase = name;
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

// Prints the reason but counts nothing. The caller then leaves the row without endCase(), which
// would otherwise print it as ok.
void skip(const std::string &reason)
{
    std::printf("SKIP %s: %s\n", currentCase.c_str(), reason.c_str());
}

// ---- files, through the system's own wide-character calls

std::wstring root;
// The path of this program, which Child starts again in another role.
std::wstring selfPath;
// Empty when --locked was not given, which makes folderRefusingNewFiles() skip its rows.
std::wstring lockedFolder;
std::wstring fixturePath;
std::string fixture; // the bytes of the game's file

// The first call measures and the second converts. The length is passed explicitly, so no
// terminator is counted or written.
std::string utf8(const std::wstring &wide)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// A file that cannot be opened gives the text "<unreadable>" instead of an empty string, so it
// compares unlike an empty file. wmain() looks for the same text after reading the fixture.
std::string readBytes(const std::wstring &path)
{
    // Sharing everything lets this open succeed beside other handles to the file, as long as those
    // share reading.
    const HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        return "<unreadable>";
    }
    std::string bytes;
    char buf[64 * 1024];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, so the count has to be tested as well
    // as the result.
    while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got > 0) {
        bytes.append(buf, got);
    }
    CloseHandle(f);
    return bytes;
}

// CREATE_ALWAYS replaces the old content. OPEN_EXISTING writes over it from the start without
// cutting the file, so the new bytes must be as many as the old ones if none of the old are to
// remain.
bool writeBytes(const std::wstring &path, const std::string &bytes, DWORD how = CREATE_ALWAYS)
{
    const HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, how, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD put = 0;
    const bool ok = WriteFile(f, bytes.data(), DWORD(bytes.size()), &put, nullptr) && put == bytes.size();
    // CloseHandle stands first so that the handle is closed even when the write failed.
    return CloseHandle(f) && ok;
}

// The names in folder, hidden ones included, sorted.
std::vector<std::string> entries(const std::wstring &folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    // A folder that is missing or cannot be listed gives an empty list.
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    // FindFirstFileW has already filled in the first entry, so it is handled before the next is
    // asked for.
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") {
            names.push_back(utf8(name));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // The system promises no order, and the cases compare two listings directly.
    std::sort(names.begin(), names.end());
    return names;
}

// Deletes a file or a folder with all it holds. A missing path is no error, since Scratch calls
// this before its folder exists.
void removeTree(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    // DeleteFileW refuses a read-only file, and failuresCarryTheCodesOfRealErrors() leaves one
    // behind.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        for (const std::string &name : entries(path)) {
            // entries() gives UTF-8 names, which go back to wide characters here so that names
            // outside the ANSI code page are deleted too.
            const int n = MultiByteToWideChar(CP_UTF8, 0, name.data(), int(name.size()), nullptr, 0);
            std::wstring wide(size_t(n), L'\0');
            MultiByteToWideChar(CP_UTF8, 0, name.data(), int(name.size()), wide.data(), n);
            removeTree(path + L"\\" + wide);
        }
        // RemoveDirectoryW takes an empty folder only, hence the contents first.
        RemoveDirectoryW(path.c_str());
    } else {
        DeleteFileW(path.c_str());
    }
}

// Creates each parent in turn. The search starts at 3 to pass the root: "C:\a\b" makes "C:\a" at
// the separator found at 4, then the whole path. Folders that exist already make the call fail,
// which is ignored.
void makeFolders(const std::wstring &path)
{
    for (size_t at = path.find_first_of(L"\\/", 3); at != std::wstring::npos; at = path.find_first_of(L"\\/", at + 1)) {
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    }
    CreateDirectoryW(path.c_str(), nullptr);
}

// A fresh folder for one row, under a folder whose name is outside the ANSI code page.
struct Scratch {
    std::wstring dir;
    Scratch()
    {
        // Static, so each Scratch gets a new number. The folder is still cleared first, because a
        // --root folder may hold remains of an earlier run.
        static int count = 0;
        dir = root + L"\\Users\\\u0141ukasz\\Grasshaven\\" + std::to_wstring(++count);
        removeTree(dir);
        makeFolders(dir);
    }
    // Removes the numbered folder alone. Its parents stay until wmain() removes a root of its own
    // making.
    ~Scratch() { removeTree(dir); }
    // The wide path for the system's calls; model() gives the same path in UTF-8 for the model's
    // functions. With an empty name both end in a backslash.
    std::wstring operator()(const std::wstring &name) const { return dir + L"\\" + name; }
    std::string model(const std::wstring &name) const { return utf8((*this)(name)); }
};

// ---- the table and the file's layout

std::vector<std::string> samplePlaces(const std::string &stem = "Club ")
{
    // Names such as "Club 0" and "Club 1", one for each place. The cases put them in the table
    // before a load, so a table that still holds them was not touched.
    std::vector<std::string> places;
    for (int k = 0; k < PlaceCount; ++k) {
        places.push_back(stem + std::to_string(k));
    }
    return places;
}

// Fills the table nation by nation and slot by slot, with k running on across nations.
// tablePlaces() and buildFile() walk in the same order, so one list of places serves all three.
// The list needs a name for every slot in use.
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

// Builds the bytes a save is expected to write, independently of WriteConfig: a header line, a
// line per place, and a blank line between nations but not after the last. Every line ends in CR
// LF.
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

// Reads into the global Nations table and returns the failure as a code, 0 for success, so a case
// can compare it with its row. Without a counter the progress calls do nothing.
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
// Counts the calls to a failing hook. A case sets it to 0, and seamError to the wanted error,
// before it installs the hook.
int seamCalls = 0;
HANDLE seamReady = nullptr; // set by a write that then stalls for ever

// Lets the first call through for at most 300 bytes and fails the later ones, so the error arrives
// after some data was read.
SysSize readThenFail(int fd, void *buf, size_t n)
{
    if (seamCalls++ == 0) {
        return systemFileHooks.Read(fd, buf, std::min<size_t>(n, 300));
    }
    // The error is set last, right before the return, so that no other call can overwrite it.
    SetLastError(seamError);
    return -1;
}
// The first write is cut to 300 bytes, so the caller has to come back for the rest and then meets
// the error. Every later write through the hook fails as well, including one meant to repair the
// file.
SysSize writeThenFail(int fd, const void *buf, size_t n)
{
    if (seamCalls++ == 0) {
        return systemFileHooks.Write(fd, buf, std::min<size_t>(n, 300));
    }
    SetLastError(seamError);
    return -1;
}
SysSize writeThenStall(int fd, const void *buf, size_t n)
{
    const SysSize put = systemFileHooks.Write(fd, buf, std::min<size_t>(n, 300));
    // Signalled after the bytes are written, so a parent that kills this process on the signal
    // interrupts a save that has really begun.
    SetEvent(seamReady);
    Sleep(INFINITE);
    return put;
}

// ---- other processes: a copy of this program that holds a file or stalls a save

struct Child {
    // Zeroed, so the destructor can tell from the null handle that no process was started.
    PROCESS_INFORMATION process{};
    HANDLE ready = nullptr;
    // True only if the child signalled that it is ready; a case checks this before it relies on
    // the child.
    bool started = false;

    // Starts this program with args and waits until it reports that it is ready.
    explicit Child(const std::wstring &args)
    {
        static int count = 0;
        // The process id keeps test runs side by side apart, and the count keeps the children of
        // one run apart.
        const std::wstring event = L"vantrel-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++count);
        // The event must exist before the child starts, since the child opens it by name. It is
        // manual-reset and starts unsignalled.
        ready = CreateEventW(nullptr, TRUE, FALSE, event.c_str());
        // The event name goes last, where wmain() expects it in both child modes.
        std::wstring line = L"\"" + selfPath + L"\" " + args + L" " + event;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // The command line is passed from a writable string because CreateProcessW may change it
        // in place.
        if (!CreateProcessW(selfPath.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            return;
        }
        // Waiting on the process too means that a child that exits early ends the wait at once
        // with started left false, instead of using up the whole timeout.
        const HANDLE either[] = {ready, process.hProcess};
        // A guard against a child that hangs, not a measure of time.
        started = WaitForMultipleObjects(2, either, FALSE, 60000) == WAIT_OBJECT_0;
    }
    // TerminateProcess returns before the process is gone, so the wait is needed: after it, the
    // child's handles are closed and its files can be read and deleted. It also runs after kill(),
    // when the process has already ended and the wait returns at once.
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
    // Ends the child in the middle of its work and waits until it is gone, so the folder can be
    // examined. The handles stay open for the destructor.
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
    // The sharing flags arrive as a decimal number: "3" is FILE_SHARE_READ | FILE_SHARE_WRITE, 1 +
    // 2.
    const HANDLE file = CreateFileW(path, GENERIC_READ, DWORD(_wtoi(share)), nullptr, OPEN_EXISTING, 0, nullptr);
    // Exiting here, without a signal, is what leaves the parent's started false.
    if (file == INVALID_HANDLE_VALUE) {
        return 2;
    }
    // Signalled only once the file is open, so the parent's load and save do meet the held file.
    signalReady(event);
    Sleep(INFINITE);
    return 0;
}

// Child: saves to path and stalls for ever after the first bytes are written.
int stallSave(const wchar_t *path, const wchar_t *event)
{
    seamReady = OpenEventW(EVENT_MODIFY_STATE, FALSE, event);
    fileHooks.Write = writeThenStall;
    // Names that no other case uses, so bytes of this save cannot pass for the fixture or the
    // sample places.
    fillTable(samplePlaces("Stalled "));
    return save(utf8(path));
}

// ---- the cases

void failuresCarryTheCodesOfRealErrors()
{
    // Every row runs one load or save against a folder prepared in the same way. Besides the code,
    // the row checks that the files, the listing and the table are as they were.
    struct Row {
        const char *name;
        bool save;
        const char *target; // in the row's folder, unless inFolder is false
        bool inFolder;
        int code;
    };
    // The byte 0xFF occurs in no valid UTF-8 text. The last two targets are used without the
    // folder in front, and NUL is the one row that is expected to succeed.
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
        {"save to the NUL device", true, "NUL", false, 0},
    };
    for (const Row &row : rows) {
        beginCase(std::string(__func__) + "/" + row.name);
        Scratch dir;
        CHECK(CreateDirectoryW(dir(L"folder").c_str(), nullptr));
        CHECK(writeBytes(dir(L"euro.cfg"), fixture));
        CHECK(writeBytes(dir(L"readonly.cfg"), fixture));
        CHECK(SetFileAttributesW(dir(L"readonly.cfg").c_str(), FILE_ATTRIBUTE_READONLY));
        // Listed after the setup and compared after the call, so a temporary file left behind
        // shows up.
        const std::vector<std::string> before = entries(dir.dir);
        fillTable(samplePlaces());
        const std::string path = row.inFolder ? dir.model(L"") + row.target : row.target;
        int steps = 0;
        std::string message;
        // The model is called directly here, not through load() or save(), because the message is
        // checked along with the code.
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
        // Checked for both directions: a failed load must not put anything in the table, and a
        // save must not alter what it writes.
        CHECK_EQ(tablePlaces(), samplePlaces());
        endCase();
    }
}

// The game running with euro.cfg open: what it shares decides what a direct
// write may do, and the save does no more.
void heldByAnotherProgram()
{
    // Windows checks a new open against the sharing of those that exist, so share, the other
    // program's choice, decides the codes for the load and the save.
    struct Row {
        const char *name;
        DWORD share;
        int loadCode;
        int saveCode;
    };
    // Loading needs FILE_SHARE_READ and saving needs FILE_SHARE_WRITE as well. Sharing deletion on
    // top changes neither result.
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
            // Lives in a block of its own because the file is read back after it. While the first
            // row's child runs, readBytes() would be refused too and give "<unreadable>".
            Child game(L"--hold \"" + dir(L"euro.cfg") + L"\" " + std::to_wstring(row.share));
            CHECK(game.started);
            fillTable(samplePlaces());
            CHECK_EQ(load(dir.model(L"euro.cfg")), row.loadCode);
            if (row.loadCode != 0) {
                CHECK_EQ(tablePlaces(), samplePlaces());
            } else {
                CHECK(tablePlaces() != samplePlaces());
            }
            // A successful load has replaced the sample places, so they are put back to make the
            // saved bytes predictable.
            fillTable(samplePlaces());
            CHECK_EQ(save(dir.model(L"euro.cfg")), row.saveCode);
            if (row.saveCode != 0) {
                // Checked while the file is still held, so a refused save has to clean up without
                // waiting for the other program to end.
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
    // Windows-1252 has a byte for ö but none for Ł or the Chinese characters.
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
        // Loading and saving without an edit has to give back the game's file byte for byte.
        CHECK_EQ(readBytes(file), fixture);

        // Again with the path as the window hands it over, in forward slashes.
        std::string slashed = utf8(file);
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        // 0xE9 is a single game byte, not UTF-8, and must come back unchanged even though the path
        // beside it is UTF-8.
        Nations[2].Slots[0] = "Champions \xE9";
        const std::vector<std::string> edited = tablePlaces();
        CHECK_EQ(save(slashed), 0);
        // Clears the edit from the table, so finding it again below proves that the load read it
        // from the file.
        fillTable(samplePlaces());
        CHECK_EQ(load(slashed), 0);
        CHECK_EQ(tablePlaces(), edited);
        CHECK_EQ(entries(data), std::vector<std::string>{"euro.cfg"});
        const FileStamp stamp = StampFile(slashed);
        CHECK(stamp.Exists);
        // The hash is taken from the expected bytes in memory, so the stamp has to cover the
        // file's raw content, line ends included.
        CHECK_EQ(stamp.Hash, HashBytes(buildFile(edited).data(), buildFile(edited).size()));
        // Removes Data alone, because the first user's Grasshaven folder is also where Scratch
        // makes its numbered folders.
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
    // Deals the 254 values out in turn, starting again at the first place after the last. k counts
    // the bytes dealt, so the two skipped ones leave no gap. A lone LF is among them and has to
    // stay in its name, not end the line.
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

// Saves over a file with special attributes and expects them kept, with the archive bit added:
// hidden, 0x02, becomes 0x22.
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
        // Set after the file is written, since CREATE_ALWAYS refuses an existing hidden or system
        // file unless the same attributes are passed.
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
    // Access 0 is enough to query a file's information, and the open reads no data.
    const HANDLE f = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 0, nullptr);
    GetFileInformationByHandle(f, &info);
    CloseHandle(f);
    return info;
}

// Saves through one of two names for the same file. A save that put a new file in place of
// euro.cfg would leave the old bytes under backup.cfg and break the link.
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
    // The volume's file index is compared because equal bytes alone would also fit two separate
    // copies.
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
    // Both disk-full errors must give the same code, while ERROR_CRC comes back as OtherErrorBase
    // plus its own number. The hard-linked rows need the old content kept in the very file that is
    // written, not just a temporary file dropped.
    static const Row rows[] = {
        {"disk full", ERROR_DISK_FULL, false, 101},
        {"handle disk full", ERROR_HANDLE_DISK_FULL, false, 101},
        {"an error without a message", ERROR_CRC, false, OtherErrorBase + ERROR_CRC},
        {"disk full writing in place", ERROR_DISK_FULL, true, 101},
        {"handle disk full writing in place", ERROR_HANDLE_DISK_FULL, true, 101},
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
        fileHooks.Write = writeThenFail;
        std::string message;
        const int code = failureCode([&] { WriteConfig(dir.model(L"euro.cfg"), [] {}); }, &message);
        // The system's hooks come back before the checks, so the failure is confined to the one
        // save.
        fileHooks = systemFileHooks;
        CHECK_EQ(code, row.code);
        CHECK_EQ(message, IoErrorMessage(row.code));
        // Shows that a write succeeded before the failing one. Without this, a save that stopped
        // at once would pass as well.
        CHECK(seamCalls > 1);
        // Since the hook fails every write after the first, the old bytes must survive without a
        // second successful write through it.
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
    // The text is spelled out here, not taken from IoErrorMessage(), and so fixes the wording for
    // a code without a message of its own.
    CHECK_EQ(message, "I/O error " + std::to_string(OtherErrorBase + ERROR_CRC));
    CHECK(steps > 1 && steps < ConfigSteps); // places read before the failure were reported
    // Some places had already been read when the error came, so the table may not be filled until
    // the whole file is in.
    CHECK_EQ(tablePlaces(), samplePlaces());
    endCase();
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
            // Leaves the row without endCase(), so it is reported neither as ok nor as failed.
            skip("needs --locked, a folder that refuses new files to this user");
            continue;
        }
        const std::wstring file = lockedFolder + L"\\" + row.file;
        const std::vector<std::string> before = entries(lockedFolder);
        // For new.cfg this is "<unreadable>", and getting the same text after the save shows that
        // no file was made. The other row leaves the folder's euro.cfg holding the sample places.
        const std::string old = readBytes(file);
        fillTable(samplePlaces());
        CHECK_EQ(save(utf8(file)), row.code);
        CHECK_EQ(readBytes(file), row.code == 0 ? buildFile(samplePlaces()) : old);
        CHECK_EQ(entries(lockedFolder), before);
        endCase();
    }
}

// A save killed part way, as when the machine goes down, leaves the old file and
// nothing beside it; the next save works.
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
        // Empty in the row without an old file, so there the killed save may leave nothing at all.
        const std::vector<std::string> before = entries(dir.dir);
        {
            Child saving(L"--stall-save \"" + dir(L"euro.cfg") + L"\"");
            CHECK(saving.started);
            // The child has reported its first bytes written and ends without running any clean-up
            // code. Its unfinished file therefore has to disappear without the program's help.
            saving.kill();
        }
        CHECK_EQ(entries(dir.dir), before);
        if (row.exists) {
            CHECK_EQ(readBytes(dir(L"euro.cfg")), fixture);
        }
        fillTable(samplePlaces());
        // Nothing of the killed save, such as a lock or a leftover name, may stand in the way of
        // this one.
        CHECK_EQ(save(dir.model(L"euro.cfg")), 0);
        CHECK_EQ(readBytes(dir(L"euro.cfg")), buildFile(samplePlaces()));
        CHECK_EQ(entries(dir.dir), std::vector<std::string>{"euro.cfg"});
        endCase();
    }
}

bool setWriteTime(const std::wstring &path, uint64_t ticks)
{
    // FILE_WRITE_ATTRIBUTES is the access that SetFileTime needs; the content is not opened for
    // writing.
    const HANDLE f = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    FILETIME time;
    // FILETIME holds the 64-bit count as two halves: the cast keeps the low 32 bits and the shift
    // gives the high ones.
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
    // Rounded down to a whole second, so that adding second / 2, 5000000 steps, stays within the
    // same second.
    const uint64_t t = 133000000000000000ull / second * second;
    CHECK(writeBytes(file, fixture));
    CHECK(setWriteTime(file, t));
    const FileStamp first = StampFile(utf8(file));
    CHECK(first.Exists);
    CHECK_EQ(first.Size, uint64_t(fixture.size()));
    CHECK_EQ(first.Hash, HashBytes(fixture.data(), fixture.size()));

    std::string changed = fixture;
    // Flips one bit of the fourth byte, which changes the content but not the size.
    changed[3] ^= 0x20;
    // OPEN_EXISTING writes over the same file, and with equal lengths nothing of the old content
    // is left.
    CHECK(writeBytes(file, changed, OPEN_EXISTING));
    CHECK(setWriteTime(file, t + second / 2));
    const FileStamp second_ = StampFile(utf8(file));
    CHECK(second_.Exists);
    CHECK(!SameContent(first, second_));
    // Stamping a file that did not change gives an equal stamp, compared in full and not just by
    // content.
    CHECK(StampFile(utf8(file)) == second_);

    CHECK_EQ(load(utf8(fixturePath)), 0);
    CHECK_EQ(save(utf8(file)), 0);
    const FileStamp third = StampFile(utf8(file));
    // The save wrote the fixture's bytes at a new time, so SameContent must not depend on the
    // write time.
    CHECK(SameContent(first, third));

    CHECK(!StampFile(dir.model(L"missing.cfg")).Exists);
    // A folder counts as no file, just like a missing path.
    CHECK(!StampFile(utf8(dir.dir)).Exists);
    endCase();
}

} // namespace

// Runs either as the test or, when Child started it, as a helper that holds a file or stalls a
// save. Returns 0 if all cases passed, 1 if one failed, and 2 if the arguments or the fixture
// cannot be used.
int wmain(int argc, wchar_t **argv)
{
    // Keeps Windows from opening an error box that would hold up an unattended run. Child
    // processes inherit the mode.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    // args starts at argv[1], so four of them are the mode, the path, the sharing and the event.
    // The child modes come first because they need neither fixture nor root.
    if (args.size() == 4 && args[0] == L"--hold") {
        return holdFile(argv[2], argv[3], argv[4]);
    }
    if (args.size() == 3 && args[0] == L"--stall-save") {
        return stallSave(argv[2], argv[3]);
    }
    if (args.empty()) {
        std::fprintf(stderr, "usage: tst_windows_files FIXTURE [--root FOLDER] [--locked FOLDER]\n");
        return 2;
    }
    wchar_t self[MAX_PATH * 4];
    selfPath.assign(self, GetModuleFileNameW(nullptr, self, DWORD(std::size(self))));
    fixturePath = args[0];
    bool ownRoot = true;
    // Options are read in pairs after the fixture, so a last option without a value is ignored.
    for (size_t k = 1; k + 1 < args.size(); k += 2) {
        if (args[k] == L"--root") {
            root = args[k + 1];
            // A folder that the caller named is not removed at the end.
            ownRoot = false;
        } else if (args[k] == L"--locked") {
            lockedFolder = args[k + 1];
        }
    }
    if (ownRoot) {
        wchar_t temp[MAX_PATH + 1];
        // GetTempPathW returns the length of the path, which ends in a backslash, so the new
        // folder's name can follow directly.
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
        folderRefusingNewFiles,
        killedSaveLeavesNothing,
        stampsTellChangesApart,
    };
    for (void (*run)() : cases) {
        // Each case starts with a fresh table and the system's own file calls, whatever the case
        // before it left.
        Nations = NationTable();
        fileHooks = systemFileHooks;
        run();
    }
    if (ownRoot) {
        removeTree(root);
    }
    std::printf("%s: %d failed\n", failedCases ? "FAILED" : "PASSED", failedCases);
    return failedCases ? 1 : 0;
}
