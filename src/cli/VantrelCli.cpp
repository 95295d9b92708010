// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli: shows, exports, imports and sets the places of one euro.cfg.
#include "cli/CommandLine.h"
#include "cli/StandardStreams.h"
#include "cli/Table.h"

#include "Version.h"
#include "model/Config.h"
#include "model/FileAccess.h"
#include "model/IoError.h"
#include "model/NameCase.h"

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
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
    printError("vantrel-cli: warning: " + found + "; --lf reads LF as line ends.\n");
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
            throw Failure{FileFailed, shownName(file) + ": " + e.what() + "."};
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

void save(const std::string &file, const NationTable &table)
{
    onFile(file, [&] {
        WriteConfig(
            file, table, [] {}, Stamping::No);
    });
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
template<typename Write>
void toPipe(const std::string &path, Write write)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        onFile(path, [&] { throw IoError(IoCodeOf(errno, path)); });
    }
    try {
        TableWriter out([fd](std::string_view s) { WriteAll(fd, s); });
        write(out);
        out.finish();
    } catch (const StreamError &e) {
        ::close(fd);
        throw Failure{FileFailed, path + ": " + e.Reason + "."};
    }
    ::close(fd);
}
#endif

// Writes a table as write gives it, piece by piece, to the file called path,
// through the same safe save as euro.cfg, or to standard output for "-".
template<typename Write>
void output(const std::string &path, Write write)
{
    if (path == "-") {
        TableWriter out(print);
        write(out);
        out.finish();
        return;
    }
#ifndef _WIN32
    if (isPipe(path)) {
        toPipe(path, write);
        return;
    }
#endif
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

constexpr ArgumentSpec helpArguments[] = {{"COMMAND", "show, export, import, set or help", false}};
constexpr std::string_view helpNotes[] = {"vantrel-cli help COMMAND prints what vantrel-cli COMMAND --help prints."};

constexpr CommandSpec commands[] = {
    {"show", "List every place: nation, competition, place number, club.", showArguments, showOptions, showNotes},
    {"export", "Write every place as JSON or CSV.", exportArguments, exportOptions, exportNotes},
    {"import", "Set the places a JSON or CSV table names, and save FILE.", importArguments, importOptions, importNotes},
    {"set", "Change one place and save FILE.", setArguments, setOptions, setNotes},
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
    PrepareStandardStreams();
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
        printError("vantrel-cli: " + e.Message + " (see vantrel-cli " + see + ")\n");
        return UsageFailed;
    };

    NationTable table; // the places of file: every place empty until it is read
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
        std::string file(line.argument(0, ""));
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
            save(file, table);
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
            save(file, table);
        }
    } catch (const UsageError &e) {
        return usageError(e);
    } catch (const Failure &failure) {
        printError("vantrel-cli: " + failure.Message + "\n");
        return failure.Status;
    }
    return Success;
}
