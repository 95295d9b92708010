// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli: shows, exports, imports and sets the places of one euro.cfg.
#include "cli/CommandLine.h"
#include "cli/StandardStreams.h"
#include "cli/Table.h"

#include "Version.h"
#include "history/Changes.h"
#include "history/History.h"
#include "model/Config.h"
#include "model/GameText.h"
#include "model/PlaceNames.h"
#include "save/FileAccess.h"
#include "save/IoError.h"
#include "save/NameCase.h"
#include "save/VirtualStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

using namespace vantrel;

namespace {

enum ExitStatus { Success = 0, FileFailed = 1, UsageFailed = 2 };

// A failure on its way to standard error and the exit status.
struct Failure {
    ExitStatus Status;
    std::string Message;
};

// A message on standard error; one that cannot be written is lost, as there is
// nowhere left to tell of it.
void printError(const std::string &text)
{
    try {
        WriteStandard(StandardStream::Error, text);
    } catch (const StreamError &) {
    }
}

// A file's name as messages show it: an empty one as '', so that it still shows.
std::string shownName(const std::string &name)
{
    return name.empty() ? "''" : name;
}

// Runs op on the file called name; an IoError becomes the window's message for it.
template<typename Op>
void onFile(const std::string &name, Op op)
{
    try {
        op();
    } catch (const IoError &e) {
        throw Failure{FileFailed, shownName(name) + ": " + e.what() + "."};
    }
}

// Runs op, a save of the file called name, as onFile does. On Windows a save
// refused with access denied names the way out: a folder such as Program Files
// takes changes from an administrator only.
template<typename Op>
void onSave(const std::string &name, Op op)
{
#ifdef _WIN32
    try {
        op();
    } catch (const IoError &e) {
        if (e.code() != AccessDenied) {
            throw Failure{FileFailed, shownName(name) + ": " + e.what() + "."};
        }
        throw Failure{FileFailed, shownName(name) + ": " + e.what()
                                      + ". Where only an administrator may change its folder (Program Files, "
                                        "Windows, ProgramData), run the command prompt as administrator and try "
                                        "again."};
    }
#else
    onFile(name, op);
#endif
}

// One thing a write-back would drop, in the words of vantrel-cli's messages.
std::string lossText(const LossFound &loss)
{
    const std::string line = "line " + std::to_string(loss.Line);
    switch (loss.What) {
    case Loss::LfLineEnds:
        return "LF line ends and no CR";
    case Loss::CrCrLf:
        return line + " ends in CR CR LF";
    case Loss::CrLineEnd:
        return line + " ends in CR without LF";
    case Loss::LfLineEnd:
        return line + " ends in LF without CR";
    case Loss::EndOfData:
        return "a 0x1A byte "
               + (loss.Slot >= 0 ? "in " + PlaceName(loss.Nation, loss.Slot) + " (" + line + ")" : "on " + line);
    case Loss::Header:
        return line + " is not the header " + NationLayout[size_t(loss.Nation)].Header;
    case Loss::Separator:
        return line + " is not empty";
    case Loss::AfterLast:
        return "text after line 107 (on " + line + ")";
    case Loss::NotConfig:
        return std::string("not a euro.cfg (line 1 is not ") + NationLayout[0].Header
               + ", and no nation's header stands where the game looks for one)";
    }
    return line;
}

// A file whose write-back would drop what the game does not read of it (odd line
// ends, a 0x1A, lines past the layout, another file altogether): a command that
// only reads warns, one that would write it back refuses unless asGameReads, so
// that nothing of it is ever dropped unseen. A file with LF line ends and no CR
// reads as empty, and --lf reads it whole.
void checkLosses(const std::string &file, const ReadReport &report, bool toChange, bool asGameReads = false)
{
    if (report.Losses.empty() || (toChange && asGameReads)) {
        return;
    }
    if (report.LfWithoutCr) {
        const std::string found = file + ": has LF line ends and no CR, so the game reads no places from it";
        if (toChange) {
            throw Failure{UsageFailed, found
                                           + "; nothing written. --lf reads LF as line ends and writes the file back "
                                             "with the game's CR LF, every club kept. --as-game-reads writes it as "
                                             "the game reads it, every place empty."};
        }
        printError("vantrel-cli: warning: " + found + "; --lf reads LF as line ends.\n");
        return;
    }
    std::string found = file + ": ";
    for (const LossFound &loss : report.Losses) {
        found += (&loss == &report.Losses.front() ? "" : ", ") + lossText(loss);
    }
    found += report.MoreLosses ? ", and more" : "";
    if (toChange) {
        throw Failure{UsageFailed, found
                                       + ": writing the places back would drop what the game does not read of it; "
                                         "nothing written. --as-game-reads writes it back as the game reads it."};
    }
    printError("vantrel-cli: warning: " + found
               + ": the game does not read all of it; the places are as it reads them.\n");
}

// vantrel-cli reads and writes at once and never asks whether the file changed in
// between, so it never stamps what it reads.
ReadReport readConfig(const std::string &file, LineEnds ends, NationTable &table)
{
    const StepSink noSteps = [] {};
    return ReadConfig(file, table, noSteps, ends, Stamping::No);
}

// Reads file into table when it is there; import --create makes a missing one.
ReadReport loadIfThere(const std::string &file, LineEnds ends, NationTable &table)
{
    try {
        return readConfig(file, ends, table);
    } catch (const IoError &e) {
        if (e.code() != FileNotFound) {
            throw Failure{FileFailed, shownName(file) + ": " + e.what() + "."};
        }
    }
    return ReadReport{};
}

void load(const std::string &file, LineEnds ends, NationTable &table, bool toChange = false, bool asGameReads = false)
{
    ReadReport report;
    onFile(file, [&] { report = readConfig(file, ends, table); });
    checkLosses(file, report, toChange, asGameReads);
}

// Runs op on the history of file. A store that cannot be written never stops a
// save: the first failure is said once on standard error, and the save goes on.
bool historyWarned = false;

template<typename Op>
void onHistory(const std::string &file, Op op)
{
    bool &warned = historyWarned;
    try {
        op();
    } catch (const std::exception &e) {
        if (!warned) {
            std::fprintf(stderr, "vantrel-cli: warning: %s: the history could not be kept: %s.\n", file.c_str(),
                         e.what());
        }
        warned = true;
    }
}

// Saves through writeFile, keeping in the history the bytes on disk (unless kept
// already) and bytes, the content written, as a version by by: kept just before
// the write, and forgotten again when it fails. writeFile is given the copies
// that earlier saves left beside the file: those the history holds go, and each
// other one is named in a warning.
template<typename Write>
void saveWithHistory(const std::string &file, const std::string &bytes, Author by, Write writeFile)
{
    std::optional<FileHistory> history;
    int kept = 0;
    onHistory(file, [&] {
        history.emplace(file);
        history->keepFound();
        kept = history->keep(bytes, by);
    });
    LeftCopies copies;
    copies.KeptElsewhere = [&](const std::string &copy) {
        bool held = false;
        onHistory(file, [&] { held = history && history->holds(copy); });
        return held;
    };
    try {
        onSave(file, [&] { writeFile(copies); });
    } catch (...) {
        if (kept) {
            onHistory(file, [&] { history->forget(kept); });
        }
        throw;
    }
    for (const std::string &copy : copies.Kept) {
        printError("vantrel-cli: warning: " + file + ": an earlier save left a copy of older content in " + copy
                   + ", kept nowhere else: look at it, then delete it\n");
    }
}

void save(const std::string &file, const NationTable &table, Author by)
{
    saveWithHistory(file, ConfigBytes(table), by, [&](LeftCopies &copies) {
        WriteConfig(
            file, table, [] {}, Stamping::No, &copies);
    });
}

// The file the game reads for file: its VirtualStore copy where Windows keeps one
// (FileTheGameReads), said once on standard error; otherwise file itself.
std::string gameCopyOf(const std::string &file)
{
    const std::string copy = PathInAnyCase(FileTheGameReads(file));
    if (copy != file) {
        printError("vantrel-cli: note: " + file + ": the game reads the copy in " + copy
                   + " (Windows' VirtualStore): vantrel-cli works on that one\n");
    }
    return copy;
}

// Who a file is, as the system knows it whatever the path that names it (a link,
// a hard link, another letter case): its device and inode, or on Windows its
// volume and file index; nothing when it cannot be opened.
std::optional<std::pair<uint64_t, uint64_t>> fileIdentity(const std::string &path)
{
#ifdef _WIN32
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), nullptr, 0);
    std::wstring wide(size_t(size > 0 ? size : 0), L'\0');
    if (size <= 0
        || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), int(path.size()), wide.data(), size)
               != size) {
        return std::nullopt;
    }
    // No access asked for, and every kind of sharing allowed: a look at who the
    // file is, which neither waits for nor gets in the way of another program.
    const HANDLE file = CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    return std::pair{uint64_t(info.dwVolumeSerialNumber), (uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
#else
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return std::pair{uint64_t(st.st_dev), uint64_t(st.st_ino)};
#endif
}

// Refuses an output that is the file being read, before anything is written: an
// export -o euro.cfg would put the table where the game's places were.
void refuseOutputOver(const std::string &file, const std::string &output)
{
    if (output == "-") {
        return;
    }
    const auto read = fileIdentity(file);
    if (read && read == fileIdentity(PathInAnyCase(output))) {
        throw Failure{UsageFailed, output + ": -o names the file being read; nothing written"};
    }
}

// A word the user should see, that does not stop the command.
void warn(const std::string &what)
{
    printError("vantrel-cli: warning: " + what + "\n");
}

void print(std::string_view text)
{
    try {
        WriteStandard(StandardStream::Output, text);
    } catch (const StreamError &e) {
        throw Failure{FileFailed, "standard output: " + e.Reason + "."};
    }
}

#ifndef _WIN32
// Whether path names a pipe, such as /dev/stdout when standard output is one.
bool isPipe(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Writes a table into the pipe called path as the shell's > would: a pipe holds
// no file to replace, and its reader takes the table as it comes.
void toPipe(const std::string &path, std::string_view text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        onFile(path, [&] { throw IoError(IoCodeOf(errno, path)); });
    }
    try {
        WriteAll(fd, text);
    } catch (const StreamError &e) {
        ::close(fd);
        throw Failure{FileFailed, path + ": " + e.Reason + "."};
    }
    ::close(fd);
}
#endif

// Writes a table to the file called path, through the same safe save as
// euro.cfg, or to standard output for "-".
void output(const std::string &path, const std::string &text)
{
    if (path == "-") {
        print(text);
        return;
    }
#ifndef _WIN32
    if (isPipe(path)) {
        toPipe(path, text);
        return;
    }
#endif
    onFile(path, [&] {
        OutFile file(path, Stamping::No);
        file.write(text);
        file.commit();
    });
}

// The text of the table called path, or of standard input for "-".
std::string readTable(const std::string &path)
{
    std::string text;
    if (path == "-") {
        char buffer[64 * 1024];
        while (const size_t n = std::fread(buffer, 1, sizeof buffer, stdin)) {
            text.append(buffer, n);
        }
        if (std::ferror(stdin)) {
            throw Failure{FileFailed, "standard input: could not be read."};
        }
        return text;
    }
    onFile(path, [&] {
        InFile file(path);
        char buffer[64 * 1024];
        while (const size_t n = file.read(buffer, sizeof buffer)) {
            text.append(buffer, n);
        }
        file.close();
    });
    return text;
}

// The checked places of a table, or its first problem.
std::vector<PlaceEdit> checkTable(const std::string &source, const std::string &table, const NationTable &held,
                                  TableEncoding encoding, TableFormat format)
{
    std::vector<std::string> warnings;
    std::vector<PlaceEdit> edits;
    try {
        edits = ParseTable(table, held, encoding, format, &warnings);
    } catch (const TableError &e) {
        throw Failure{UsageFailed, source + ": " + e.what()};
    }
    for (const std::string &warning : warnings) {
        warn(source + ": " + warning);
    }
    return edits;
}

constexpr std::string_view namesHelp =
    "Nations are named as in the editor's list (Belgium ... Sweden); competitions are\n"
    "Champions League, Cup Winners Cup, UEFA Cup, InterToto Cup and Unknown; both match\n"
    "in any case. Places count from 1 within a competition.";

constexpr OptionSpec lfOption{"", "--lf", "",
                              "read LF as a line end too (a euro.cfg whose CRs were lost); saves write CR LF"};

constexpr OptionSpec asGameReadsOption{"", "--as-game-reads", "",
                                       "write FILE back as the game reads it, dropping what the game does not read"};

constexpr ArgumentSpec showArguments[] = {{"FILE", "the euro.cfg to read"}};
constexpr OptionSpec showOptions[] = {lfOption};
constexpr std::string_view showNotes[] = {"Control characters in a text show as \\xNN with the byte's value;\n"
                                          "export gives the exact texts."};

constexpr ArgumentSpec exportArguments[] = {{"FILE", "the euro.cfg to read"}};
constexpr OptionSpec exportOptions[] = {
    {"", "--format", "FORMAT", "json (the default) or csv, in any case"},
    {"-o", "--output", "OUT", "the file to write; standard output when omitted or -"},
    {"", "--delimiter", "CHAR", "the CSV field delimiter: , (the default) or ;"},
    {"", "--bom", "", "start the CSV with a UTF-8 byte order mark, as spreadsheets want"},
    lfOption,
};
constexpr std::string_view exportNotes[] = {
    "JSON: an object of nations in the file's order, each an object of its\n"
    "competitions, each an array of its places. CSV (RFC 4180): the header\n"
    "nation,competition,place,club and one record per place, lines ending in CR LF.\n"
    "--delimiter and --bom make CSV without --format; export --delimiter ';' --bom\n"
    "gives what a spreadsheet in most of Europe opens with a double click."};

constexpr ArgumentSpec importArguments[] = {
    {"FILE", "the euro.cfg to change; with --create, made when it does not exist"},
    {"TABLE", "the table to read; standard input when omitted or -", false},
};
constexpr OptionSpec importOptions[] = {
    {"", "--format", "FORMAT", "json or csv, in any case; told from the content when omitted"},
    {"", "--encoding", "NAME", "utf-8 (the default) or windows-1252, in any case"},
    {"", "--create", "", "make FILE, every place empty but those the table names, when it does not exist"},
    lfOption,
    asGameReadsOption,
};
constexpr std::string_view importNotes[] = {
    "TABLE is JSON or CSV as export writes them, told apart by content. CSV may\n"
    "have , or ; between fields (the header line tells which), quoted fields, a\n"
    "UTF-8 byte order mark, and CR LF, LF or CR line ends; a spreadsheet's ANSI\n"
    "CSV reads with --encoding windows-1252. Its columns are found by the names in\n"
    "its header (nation, competition, place, club) in any order; other columns are\n"
    "left unread, with a warning.\n"
    "An import changes only the places the table names: every other place keeps\n"
    "what FILE holds, or stays empty when --create makes FILE. In JSON a\n"
    "competition's array names its places from the first, and null keeps a place\n"
    "as it is. A club may hold no line break; spaces before or after it are kept,\n"
    "with a warning.\n"
    "The whole table is checked first: its first problem is reported and\n"
    "nothing is written.\n\n",
    namesHelp};

constexpr ArgumentSpec setArguments[] = {
    {"FILE", "the euro.cfg to change"},
    {"NATION", "a nation, such as Spain"},
    {"COMPETITION", "a competition, such as \"UEFA Cup\""},
    {"PLACE", "the place number, from 1"},
    {"TEXT", "the club (UTF-8); \"\" empties the place"},
};
constexpr OptionSpec setOptions[] = {lfOption, asGameReadsOption};
constexpr std::string_view setNotes[] = {"Put -- before the arguments when a text starts with a dash.\n\n", namesHelp};

constexpr ArgumentSpec historyArguments[] = {{"FILE", "the euro.cfg whose versions to list"}};
constexpr OptionSpec historyOptions[] = {{"", "--format", "FORMAT", "text (the default) or json, in any case"}};
constexpr std::string_view historyNotes[] = {
    "Every save by vantrel-cli or the editor keeps the version it writes, and the\n"
    "version it replaces when that was not kept yet (\"found on disk\": the file as\n"
    "the game shipped it, or as another program left it). Versions are numbered\n"
    "from 1, the oldest kept; a number never changes while its version is kept. The\n"
    "first version and the last 100 are kept, in the user's state folder\n"
    "($XDG_STATE_HOME/vantrel/history, %LOCALAPPDATA%\\Vantrel\\history on Windows).\n"
    "Each line: number, local time (ISO 8601), by what, places changed against the\n"
    "version before."};

constexpr ArgumentSpec diffArguments[] = {
    {"A", "a euro.cfg, or FILE@N for version N of FILE"},
    {"B", "a euro.cfg, or FILE@N for version N of FILE"},
};
constexpr OptionSpec diffOptions[] = {
    {"", "--format", "FORMAT", "text (the default), json or csv, in any case"},
    lfOption,
};
constexpr std::string_view diffNotes[] = {
    "One line per place that differs, in file order:\n"
    "  Spain / UEFA Cup / place 3: Sevilla \u2192 Real Betis\n"
    "Exit status as diff(1): 0 when every place is the same, 1 when some differ, 2\n"
    "when a file or version cannot be read or the command line is wrong."};

constexpr ArgumentSpec restoreArguments[] = {
    {"FILE", "the euro.cfg to write"},
    {"N", "the number of the version to write back, as history lists it"},
};
constexpr std::string_view restoreNotes[] = {
    "Writes version N back byte for byte through the same safe save, keeping what\n"
    "FILE holds first as a version of its own; the result is a new version."};

// (Save as administrator) The window's elevated helper.
constexpr ArgumentSpec writeArguments[] = {
    {"FILE", "the euro.cfg to write"},
    {"SOURCE", "a whole euro.cfg, as the window saves it"},
};
constexpr OptionSpec writeOptions[] = {
    {"", "--report", "REPORT", "write the outcome to REPORT too: empty on success, else the message"},
};
constexpr std::string_view writeNotes[] = {
    "Writes SOURCE's bytes to FILE through the same safe save, keeping no version:\n"
    "the window's Save as administrator runs it elevated, with the window's places\n"
    "in a private temporary SOURCE, and keeps the versions itself. An elevated\n"
    "program's standard error reaches no window: --report names a file for it."};

constexpr ArgumentSpec helpArguments[] = {
    {"COMMAND", "show, export, import, set, history, diff, restore, write or help", false}};
constexpr std::string_view helpNotes[] = {"vantrel-cli help COMMAND prints what vantrel-cli COMMAND --help prints."};

constexpr CommandSpec commands[] = {
    {"show", "List every place: nation, competition, place number, club.", showArguments, showOptions, showNotes},
    {"export", "Write every place as JSON or CSV.", exportArguments, exportOptions, exportNotes},
    {"import", "Set the places a JSON or CSV table names, and save FILE.", importArguments, importOptions, importNotes},
    {"set", "Change one place and save FILE.", setArguments, setOptions, setNotes},
    {"history", "List the versions of FILE kept by its saves.", historyArguments, historyOptions, historyNotes},
    {"diff", "List the places that differ between two files or versions.", diffArguments, diffOptions, diffNotes},
    {"restore", "Write a kept version of FILE back.", restoreArguments, {}, restoreNotes},
    {"write", "Write a whole euro.cfg's bytes to FILE (Save as administrator).", writeArguments, writeOptions,
     writeNotes},
    {"help", "Print the help of a command, or of vantrel-cli.", helpArguments, {}, helpNotes},
};

constexpr std::string_view programNotes[] = {
    namesHelp, "\n\nExit status: 0 on success, 1 when a file cannot be read or written, 2 for a\n"
               "usage error or an invalid table. vantrel-cli help COMMAND tells more of a command."};

constexpr ProgramSpec program{"vantrel-cli",
                              "Shows and changes the European club places in a football-management game's euro.cfg.",
                              commands, programNotes};

// The choice that the option's value names (itself, or with anyCase the choice it
// spells in any case of ASCII letters); the first choice when the option is not given.
std::string_view choice(const CommandLine &line, std::string_view option,
                        std::initializer_list<std::string_view> choices, bool anyCase)
{
    const std::string_view value = line.value(option, *choices.begin());
    for (std::string_view named : choices) {
        if (anyCase ? SameIgnoringAsciiCase(value, named) : value == named) {
            return named;
        }
    }
    std::string names;
    for (std::string_view named : choices) {
        names += names.empty() ? "" : " or ";
        names += named;
    }
    throw UsageError{std::string(option) + ": " + std::string(value) + " is not " + names, line.Command->Name};
}

FileHistory historyOf(const std::string &file)
{
    try {
        return FileHistory(file);
    } catch (const HistoryError &e) {
        throw Failure{FileFailed, file + ": its history cannot be read: " + e.what() + "."};
    }
}

// The versions of file, or a failure that names why they cannot be read; damaged
// entries are named on standard error and left out.
std::vector<Version> keptVersions(const FileHistory &history, const std::string &file)
{
    std::vector<std::string> warnings;
    std::vector<Version> versions;
    try {
        versions = history.versions(warnings);
    } catch (const HistoryError &e) {
        throw Failure{FileFailed, file + ": its history cannot be read: " + e.what() + "."};
    }
    for (const std::string &warning : warnings) {
        std::fprintf(stderr, "vantrel-cli: warning: %s.\n", warning.c_str());
    }
    return versions;
}

const Version &findVersion(const std::vector<Version> &versions, const std::string &file, std::string_view number)
{
    for (const Version &version : versions) {
        if (std::to_string(version.Number) == number) {
            return version;
        }
    }
    std::string kept = versions.empty() ? std::string("none is kept")
                                        : "it keeps " + std::to_string(versions.front().Number) + " to "
                                              + std::to_string(versions.back().Number);
    throw Failure{FileFailed, file + ": no version " + std::string(number) + " in its history (" + kept + ")."};
}

// The places of a version as the game reads them.
bool versionPlaces(const FileHistory &history, const Version &version, NationTable &table)
{
    try {
        history.content(version);
        ReadConfig(
            history.contentPath(version), table, [] {}, LineEnds::Game, Stamping::No);
        return true;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "vantrel-cli: warning: %s.\n", e.what());
        return false;
    }
}

void listHistory(const std::string &file, bool json)
{
    const FileHistory history = historyOf(file);
    const std::vector<Version> versions = keptVersions(history, file);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::string text;
    NationTable before;
    bool haveBefore = false;
    for (const Version &version : versions) {
        NationTable places;
        const bool read = versionPlaces(history, version, places);
        std::optional<size_t> changed;
        if (read && haveBefore) {
            changed = ComparePlaces(before, places).size();
        }
        const std::string when = LocalTimeText(version.Time);
        const std::string_view by = AuthorName(version.By);
        if (json) {
            nlohmann::ordered_json entry = {{"number", version.Number}, {"time", when}, {"by", by}};
            entry["changed"] = changed ? nlohmann::ordered_json(*changed) : nlohmann::ordered_json();
            list.push_back(std::move(entry));
        } else {
            char head[96];
            std::snprintf(head, sizeof head, "%3d  %s  %-13s  ", version.Number, when.c_str(), std::string(by).c_str());
            text += head;
            text += !haveBefore && read ? "first kept"
                    : changed ? std::to_string(*changed) + (*changed == 1 ? " place changed" : " places changed")
                              : "places unknown";
            text += '\n';
        }
        haveBefore = read;
        before = places;
    }
    if (json) {
        nlohmann::ordered_json all = {{"file", history.file()}, {"versions", std::move(list)}};
        text = all.dump(2) + "\n";
    }
    print(text);
}

// FILE@N: version N of FILE, unless a file has that very name.
std::optional<std::pair<std::string, std::string>> versionOperand(const std::string &operand)
{
    const size_t at = operand.rfind('@');
    if (at == std::string::npos || at == 0 || at + 1 == operand.size()
        || !std::all_of(operand.begin() + long(at) + 1, operand.end(), [](char c) { return c >= '0' && c <= '9'; })
        || StampFile(operand).Exists) {
        return std::nullopt;
    }
    return std::pair(PathInAnyCase(operand.substr(0, at)), operand.substr(at + 1));
}

void loadOperand(const std::string &operand, LineEnds ends, NationTable &table)
{
    if (const auto version = versionOperand(operand)) {
        const FileHistory history = historyOf(version->first);
        const std::vector<Version> versions = keptVersions(history, version->first);
        const Version &kept = findVersion(versions, version->first, version->second);
        try {
            history.content(kept);
        } catch (const HistoryError &e) {
            throw Failure{FileFailed, version->first + ": " + e.what() + "."};
        }
        load(history.contentPath(kept), LineEnds::Game, table);
        return;
    }
    load(PathInAnyCase(operand), ends, table);
}

// A CSV field, quoted when it must be.
std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

int diffCommand(const CommandLine &line, LineEnds ends)
{
    const std::string_view format = choice(line, "--format", {"text", "json", "csv"}, true);
    std::vector<PlaceChange> changes;
    try {
        NationTable a;
        NationTable b;
        loadOperand(std::string(line.argument(0, "")), ends, a);
        loadOperand(std::string(line.argument(1, "")), ends, b);
        changes = ComparePlaces(a, b);
    } catch (const Failure &failure) {
        throw Failure{UsageFailed, failure.Message}; // trouble, as diff(1) says it
    }
    std::string text;
    if (format == "json") {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const PlaceChange &change : changes) {
            const Place place = PlaceOfSlot(change.Nation, change.Slot);
            list.push_back({{"nation", NationLayout[change.Nation].ListText},
                            {"competition", CompetitionName(place.Group)},
                            {"place", place.Number},
                            {"before", GameTextToUtf8(change.Before)},
                            {"after", GameTextToUtf8(change.After)}});
        }
        text = list.dump(2) + "\n";
    } else if (format == "csv") {
        text = "nation,competition,place,before,after\r\n";
        for (const PlaceChange &change : changes) {
            const Place place = PlaceOfSlot(change.Nation, change.Slot);
            text += std::string(NationLayout[change.Nation].ListText) + "," + std::string(CompetitionName(place.Group))
                    + "," + std::to_string(place.Number) + "," + csvField(GameTextToUtf8(change.Before)) + ","
                    + csvField(GameTextToUtf8(change.After)) + "\r\n";
        }
    } else {
        for (const PlaceChange &change : changes) {
            text += ChangeLine(change) + "\n";
        }
    }
    try {
        print(text);
    } catch (const Failure &failure) {
        throw Failure{UsageFailed, failure.Message};
    }
    return changes.empty() ? Success : FileFailed;
}

void restoreVersion(const std::string &file, std::string_view number)
{
    if (number.empty() || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw UsageError{"N: " + std::string(number) + " is not a version number", "restore"};
    }
    const SaveLock lock(file); // what is on disk is kept first, and no other Vantrel writes meanwhile
    std::string bytes;
    try {
        const FileHistory history = historyOf(file);
        bytes = history.content(findVersion(keptVersions(history, file), file, number));
    } catch (const HistoryError &e) {
        throw Failure{FileFailed, file + ": " + e.what() + "."};
    }
    saveWithHistory(file, bytes, Author::Restore, [&](LeftCopies &copies) {
        OutFile out(file, Stamping::No, &copies);
        out.write(bytes);
        out.commit();
    });
}

// (Save as administrator) SOURCE's bytes to file, through the safe save. The
// outcome goes to REPORT too where one is named: the window that started this
// elevated reads it there.
void writeWhole(const std::string &file, const std::string &source, const std::string &report)
{
    const auto tell = [&](const std::string &outcome) {
        if (!report.empty()) {
            try {
                OutFile out(report, Stamping::No);
                out.write(outcome);
                out.commit();
            } catch (const IoError &) {
            }
        }
    };
    try {
        std::string bytes;
        onFile(source, [&] {
            InFile in(source);
            char buf[64 * 1024];
            for (size_t n; (n = in.read(buf, sizeof buf)) > 0;) {
                bytes.append(buf, n);
            }
            in.close();
        });
        const SaveLock lock(file);
        LeftCopies copies;
        onFile(file, [&] {
            OutFile out(file, Stamping::No, &copies);
            out.write(bytes);
            out.commit();
        });
        tell({});
    } catch (const Failure &failure) {
        tell(failure.Message);
        throw;
    }
}

} // namespace

#ifdef _WIN32
// Windows hands main its arguments in the system's ANSI code page, where a club or
// a folder named in another script is lost; vantrel-cli takes texts and paths as
// UTF-8 everywhere, so it starts at wmain (-municode) and turns the wide arguments
// the C runtime has split into UTF-8. (CommandLineToArgvW would do the same split,
// but pulls SHELL32 and the DLLs it loads into every start.)
static std::vector<std::string> utf8Arguments(int argc, wchar_t **wide)
{
    std::vector<std::string> args;
    for (int k = 0; k < argc; ++k) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[k], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? size : 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[k], -1, arg.data(), size, nullptr, nullptr);
        arg.resize(arg.size() - 1);
        args.push_back(std::move(arg));
    }
    return args;
}

static int run(int argc, char **argv);

int wmain(int argc, wchar_t **wide)
{
    std::vector<std::string> utf8 = utf8Arguments(argc, wide);
    std::vector<char *> utf8Argv;
    for (std::string &arg : utf8) {
        utf8Argv.push_back(arg.data());
    }
    utf8Argv.push_back(nullptr);
    return run(int(utf8.size()), utf8Argv.data());
}

static int run(int argc, char **argv)
#else
int main(int argc, char **argv)
#endif
{
    PrepareStandardStreams();
#ifdef _WIN32
    // Tables go in and out byte for byte: a text-mode stream would turn each LF into
    // CR LF on the way out, drop CRs and end at the first 0x1A on the way in.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    // What went wrong on the command line, in the program's words.
    const auto usageError = [](const UsageError &e) {
        std::string see = e.OptionHelp ? "--help" : "help";
        if (!e.Command.empty()) {
            see += ' ';
            see += e.Command;
        }
        printError("vantrel-cli: " + e.Message + " (see vantrel-cli " + see + ")\n");
        return UsageFailed;
    };

    NationTable table; // the places of file: every place empty until it is read
    std::string file;  // the euro.cfg named, for a message when memory runs out
    try {
        const CommandLine line = ParseCommandLine(program, std::span<char *const>(argv + 1, argc > 1 ? argc - 1 : 0));
        if (line.Version) {
            print("Vantrel " VANTREL_VERSION "\n");
            return Success;
        }
        const std::string_view command = line.Command ? line.Command->Name : "";
        if (line.Help || command == "help") {
            const std::string_view topic = line.Help ? command : line.argument(0, "");
            const CommandSpec *about = FindCommand(program, topic);
            if (!topic.empty() && !about) {
                throw UsageError{"'" + std::string(topic) + "' is not a vantrel-cli command", {}, true};
            }
            print(about ? CommandHelp(program, *about) : ProgramHelp(program));
            return Success;
        }

        const bool lf = line.has("--lf");
        file = line.argument(0, "");
        if (file == "-") {
            throw UsageError{"FILE names a euro.cfg on disk, not standard input or output; ./- names a file called -",
                             command};
        }
        if (file.empty()) {
            // No file has no name: not found, as the system says on Linux, on every system.
            throw Failure{FileFailed, shownName(file) + ": " + IoErrorMessage(FileNotFound) + "."};
        }
        // As Windows and Wine do, euro.cfg names an EURO.CFG when no euro.cfg is there.
        file = PathInAnyCase(file);
        // (VirtualStore) The copy the game reads, where Windows keeps one for it;
        // write, the window's helper, writes the file the window names.
        if (command != "write") {
            file = gameCopyOf(file);
        }
        const LineEnds ends = lf ? LineEnds::Lf : LineEnds::Game;

        if (command == "show") {
            // The whole file is read before a line is printed: a file that cannot be
            // read prints nothing.
            ReadReport report;
            onFile(file, [&] { report = readConfig(file, ends, table); });
            print(ShowTable(table));
            checkLosses(file, report, false);
        } else if (command == "export") {
            const std::string_view format = choice(line, "--format", {"json", "csv"}, true);
            const char delimiter = choice(line, "--delimiter", {",", ";"}, false)[0];
            const bool bom = line.has("--bom");
            const bool csvStyle = line.has("--delimiter") || bom;
            if (csvStyle && line.has("--format") && format != "csv") {
                throw UsageError{"--delimiter and --bom are for CSV, not --format " + std::string(format), command};
            }
            const std::string outputPath(line.value("--output", "-"));
            refuseOutputOver(file, outputPath);
            load(file, ends, table);
            if (format == "csv" || csvStyle) {
                output(outputPath, ExportCsv(table, delimiter, bom));
            } else {
                output(outputPath, ExportJson(table));
            }
        } else if (command == "import") {
            const bool windows1252 = choice(line, "--encoding", {"utf-8", "windows-1252"}, true) == "windows-1252";
            const std::string_view format =
                line.has("--format") ? choice(line, "--format", {"json", "csv"}, true) : std::string_view();
            const bool asGameReads = line.has("--as-game-reads");
            const SaveLock lock(file); // from the read to the save: no other Vantrel's edit lost
            if (line.has("--create")) {
                checkLosses(file, loadIfThere(file, ends, table), true, asGameReads);
            } else {
                load(file, ends, table, true, asGameReads);
            }
            const std::string tablePath(line.argument(1, "-"));
            const std::vector<PlaceEdit> edits =
                checkTable(tablePath == "-" ? "standard input" : tablePath, readTable(tablePath), table,
                           windows1252 ? TableEncoding::Windows1252 : TableEncoding::Utf8,
                           format == "json"  ? TableFormat::Json
                           : format == "csv" ? TableFormat::Csv
                                             : TableFormat::Any);
            ApplyEdits(table, edits);
            save(file, table, Author::Import);
        } else if (command == "set") {
            const SaveLock lock(file);
            load(file, ends, table, true, line.has("--as-game-reads"));
            std::vector<PlaceEdit> edits;
            try {
                edits.push_back(CheckPlace(std::string(line.Arguments[1]), std::string(line.Arguments[2]),
                                           std::string(line.Arguments[3]), std::string(line.Arguments[4]), table));
            } catch (const TableError &e) {
                throw Failure{UsageFailed, e.what()};
            }
            if (const std::string warning = EditWarning(edits.front(), table); !warning.empty()) {
                warn(warning);
            }
            ApplyEdits(table, edits);
            save(file, table, Author::Set);
        } else if (command == "history") {
            listHistory(file, choice(line, "--format", {"text", "json"}, true) == "json");
        } else if (command == "diff") {
            return diffCommand(line, ends);
        } else if (command == "restore") {
            restoreVersion(file, line.argument(1, ""));
        } else if (command == "write") {
            writeWhole(file, std::string(line.argument(1, "")), std::string(line.value("--report", "")));
        }
    } catch (const UsageError &e) {
        return usageError(e);
    } catch (const Failure &failure) {
        printError("vantrel-cli: " + failure.Message + "\n");
        return failure.Status;
    } catch (const std::bad_alloc &) {
        // Nothing is written before the whole table is in memory: the file is as it was.
        // The C library's own buffer, as a message built in a string may need memory.
        if (file.empty()) {
            std::fprintf(stderr, "vantrel-cli: out of memory\n");
        } else {
            std::fprintf(stderr, "vantrel-cli: %s: out of memory\n", file.c_str());
        }
        return FileFailed;
    }
    return Success;
}
