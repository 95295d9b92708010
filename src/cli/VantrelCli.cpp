// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli: shows, exports, imports and sets the places of one euro.cfg.
#include "cli/CommandLine.h"
#include "cli/Table.h"

#include "Version.h"
#include "history/Changes.h"
#include "history/History.h"
#include "model/Config.h"
#include "model/FileAccess.h"
#include "model/GameText.h"
#include "model/IoError.h"
#include "model/NameCase.h"
#include "model/PlaceNames.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#endif

using namespace vantrel;

namespace {

enum ExitStatus { Success = 0, FileFailed = 1, UsageFailed = 2 };

// A failure on its way to standard error and the exit status.
struct Failure {
    ExitStatus Status;
    std::string Message;
};

// Runs op on the file called name; an IoError becomes the window's message for it.
template<typename Op>
void onFile(const std::string &name, Op op)
{
    try {
        op();
    } catch (const IoError &e) {
        throw Failure{FileFailed, name + ": " + e.what() + "."};
    }
}

// A file with LF line ends and no CR reads as empty, as the game reads it: a
// command that only reads warns, one that would write it back refuses, so that no
// club is ever wiped unseen.
void checkLineEnds(const std::string &file, const ReadReport &report, bool toChange)
{
    if (!report.LfWithoutCr) {
        return;
    }
    const std::string found = file + ": has LF line ends and no CR, so the game reads no places from it";
    if (toChange) {
        throw Failure{UsageFailed, found
                                       + "; nothing written. --lf reads LF as line ends and writes the file back "
                                         "with the game's CR LF, every club kept."};
    }
    std::fprintf(stderr, "vantrel-cli: warning: %s; --lf reads LF as line ends.\n", found.c_str());
}

// vantrel-cli reads and writes at once and never asks whether the file changed in
// between, so it never stamps what it reads.
ReadReport readConfig(const std::string &file, LineEnds ends, NationTable &table)
{
    const StepSink noSteps = [] {};
    return ReadConfig(file, table, noSteps, ends, Stamping::No);
}

// Reads file into table when it is there; an import creates a missing one.
ReadReport loadIfThere(const std::string &file, LineEnds ends, NationTable &table)
{
    try {
        return readConfig(file, ends, table);
    } catch (const IoError &e) {
        if (e.code() != FileNotFound) {
            throw Failure{FileFailed, file + ": " + e.what() + "."};
        }
    }
    return ReadReport{};
}

void load(const std::string &file, LineEnds ends, NationTable &table, bool toChange = false)
{
    ReadReport report;
    onFile(file, [&] { report = readConfig(file, ends, table); });
    checkLineEnds(file, report, toChange);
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
// the write, and forgotten again when it fails.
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
    try {
        onFile(file, writeFile);
    } catch (...) {
        if (kept) {
            onHistory(file, [&] { history->forget(kept); });
        }
        throw;
    }
}

void save(const std::string &file, const NationTable &table, Author by)
{
    saveWithHistory(file, ConfigBytes(table), by, [&] {
        WriteConfig(
            file, table, [] {}, Stamping::No);
    });
}

void print(std::string_view text)
{
    onFile("standard output", [&] {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
            throw IoError(IoCodeOf(errno, ""));
        }
    });
}

void printed()
{
    onFile("standard output", [&] {
        if (std::fflush(stdout) != 0) {
            throw IoError(IoCodeOf(errno, ""));
        }
    });
}

// Writes a table as write gives it, piece by piece, to the file called path,
// through the same safe save as euro.cfg, or to standard output for "-".
template<typename Write>
void output(const std::string &path, Write write)
{
    if (path == "-") {
        TableWriter out(print);
        write(out);
        out.finish();
        printed();
        return;
    }
    onFile(path, [&] {
        OutFile file(path, Stamping::No);
        TableWriter out([&file](std::string_view s) { file.write(s.data(), s.size()); });
        write(out);
        out.finish();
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
std::vector<PlaceEdit> checkTable(const std::string &source, const std::string &table, TableEncoding encoding)
{
    try {
        return ParseTable(table, encoding);
    } catch (const TableError &e) {
        throw Failure{UsageFailed, source + ": " + e.what()};
    }
}

constexpr std::string_view namesHelp =
    "Nations are named as in the editor's list (Belgium ... Sweden); competitions are\n"
    "Champions League, Cup Winners Cup, UEFA Cup, InterToto Cup and Unknown; both match\n"
    "in any case. Places count from 1 within a competition.";

constexpr OptionSpec lfOption{"", "--lf", "",
                              "read LF as a line end too (a euro.cfg whose CRs were lost); saves write CR LF"};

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
    {"FILE", "the euro.cfg to change; created when it does not exist"},
    {"TABLE", "the table to read; standard input when omitted or -", false},
};
constexpr OptionSpec importOptions[] = {
    {"", "--encoding", "NAME", "utf-8 (the default) or windows-1252, in any case"},
    lfOption,
};
constexpr std::string_view importNotes[] = {
    "TABLE is JSON or CSV as export writes them, told apart by content. CSV may\n"
    "have , or ; between fields (the header line tells which), quoted fields, a\n"
    "UTF-8 byte order mark, and CR LF, LF or CR line ends; a spreadsheet's ANSI\n"
    "CSV reads with --encoding windows-1252.\n"
    "An import changes only the places the table names: every other place keeps\n"
    "what FILE holds, or stays empty when FILE is new. In JSON a competition's\n"
    "array names its places from the first, and null keeps a place as it is.\n"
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
constexpr OptionSpec setOptions[] = {lfOption};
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

constexpr ArgumentSpec helpArguments[] = {
    {"COMMAND", "show, export, import, set, history, diff, restore or help", false}};
constexpr std::string_view helpNotes[] = {"vantrel-cli help COMMAND prints what vantrel-cli COMMAND --help prints."};

constexpr CommandSpec commands[] = {
    {"show", "List every place: nation, competition, place number, club.", showArguments, showOptions, showNotes},
    {"export", "Write every place as JSON or CSV.", exportArguments, exportOptions, exportNotes},
    {"import", "Set the places a JSON or CSV table names, and save FILE.", importArguments, importOptions, importNotes},
    {"set", "Change one place and save FILE.", setArguments, setOptions, setNotes},
    {"history", "List the versions of FILE kept by its saves.", historyArguments, historyOptions, historyNotes},
    {"diff", "List the places that differ between two files or versions.", diffArguments, diffOptions, diffNotes},
    {"restore", "Write a kept version of FILE back.", restoreArguments, {}, restoreNotes},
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
    printed();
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
        printed();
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
    std::string bytes;
    try {
        const FileHistory history = historyOf(file);
        bytes = history.content(findVersion(keptVersions(history, file), file, number));
    } catch (const HistoryError &e) {
        throw Failure{FileFailed, file + ": " + e.what() + "."};
    }
    saveWithHistory(file, bytes, Author::Restore, [&] {
        OutFile out(file, Stamping::No);
        out.write(bytes);
        out.commit();
    });
}

} // namespace

#ifdef _WIN32
// Windows hands main its arguments in the system's ANSI code page, where a club or
// a folder named in another script is lost; vantrel-cli takes texts and paths as
// UTF-8 everywhere, so it reads them from the wide command line.
static std::vector<std::string> utf8Arguments()
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int k = 0; wide && k < count; ++k) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[k], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? size : 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[k], -1, arg.data(), size, nullptr, nullptr);
        arg.resize(arg.size() - 1);
        args.push_back(std::move(arg));
    }
    LocalFree(wide);
    return args;
}
#endif

int main(int argc, char **argv)
{
#ifdef _WIN32
    std::vector<std::string> utf8 = utf8Arguments();
    std::vector<char *> utf8Argv;
    for (std::string &arg : utf8) {
        utf8Argv.push_back(arg.data());
    }
    utf8Argv.push_back(nullptr);
    if (!utf8.empty()) {
        argc = int(utf8.size());
        argv = utf8Argv.data();
    }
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
        std::fprintf(stderr, "vantrel-cli: %s (see vantrel-cli %s)\n", e.Message.c_str(), see.c_str());
        return UsageFailed;
    };

    NationTable table; // the places of file: every place empty until it is read
    try {
        const CommandLine line = ParseCommandLine(program, std::span<char *const>(argv + 1, argc > 1 ? argc - 1 : 0));
        if (line.Version) {
            print("Vantrel " VANTREL_VERSION "\n");
            printed();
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
            printed();
            return Success;
        }

        const bool lf = line.has("--lf");
        std::string file(line.argument(0, ""));
        if (file == "-") {
            throw UsageError{"FILE names a euro.cfg on disk, not standard input or output; ./- names a file called -",
                             command};
        }
        // As Windows and Wine do, euro.cfg names an EURO.CFG when no euro.cfg is there.
        file = PathInAnyCase(file);
        const LineEnds ends = lf ? LineEnds::Lf : LineEnds::Game;

        if (command == "show") {
            // Place by place as the file is read: a place of any length passes
            // through one buffer.
            ReadReport report;
            output("-", [&](TableWriter &out) {
                ShowPlaces places(out);
                onFile(file, [&] { report = ScanConfig(file, places, ends); });
            });
            checkLineEnds(file, report, false);
        } else if (command == "export") {
            const std::string_view format = choice(line, "--format", {"json", "csv"}, true);
            const char delimiter = choice(line, "--delimiter", {",", ";"}, false)[0];
            const bool bom = line.has("--bom");
            const bool csvStyle = line.has("--delimiter") || bom;
            if (csvStyle && line.has("--format") && format != "csv") {
                throw UsageError{"--delimiter and --bom are for CSV, not --format " + std::string(format), command};
            }
            load(file, ends, table);
            const std::string outputPath(line.value("--output", "-"));
            if (format == "csv" || csvStyle) {
                output(outputPath, [&](TableWriter &out) { ExportCsv(out, table, delimiter, bom); });
            } else {
                output(outputPath, [&](TableWriter &out) { ExportJson(out, table); });
            }
        } else if (command == "import") {
            const bool windows1252 = choice(line, "--encoding", {"utf-8", "windows-1252"}, true) == "windows-1252";
            const std::string tablePath(line.argument(1, "-"));
            const std::vector<PlaceEdit> edits =
                checkTable(tablePath == "-" ? "standard input" : tablePath, readTable(tablePath),
                           windows1252 ? TableEncoding::Windows1252 : TableEncoding::Utf8);
            checkLineEnds(file, loadIfThere(file, ends, table), true);
            ApplyEdits(table, edits);
            save(file, table, Author::Import);
        } else if (command == "set") {
            std::vector<PlaceEdit> edits;
            try {
                edits.push_back(CheckPlace(std::string(line.Arguments[1]), std::string(line.Arguments[2]),
                                           std::string(line.Arguments[3]), std::string(line.Arguments[4])));
            } catch (const TableError &e) {
                throw Failure{UsageFailed, e.what()};
            }
            load(file, ends, table, true);
            ApplyEdits(table, edits);
            save(file, table, Author::Set);
        } else if (command == "history") {
            listHistory(file, choice(line, "--format", {"text", "json"}, true) == "json");
        } else if (command == "diff") {
            return diffCommand(line, ends);
        } else if (command == "restore") {
            restoreVersion(file, line.argument(1, ""));
        }
    } catch (const UsageError &e) {
        return usageError(e);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "vantrel-cli: %s\n", failure.Message.c_str());
        return failure.Status;
    }
    return Success;
}
