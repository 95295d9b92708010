// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli: shows, exports, imports and sets the places of one euro.cfg.
#include "cli/Table.h"

#include "Version.h"
#include "model/Config.h"
#include "model/FileAccess.h"
#include "model/IoError.h"
#include "model/NameCase.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string_view>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>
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

// --lf: a lone LF ends a line too, for a euro.cfg whose CRs were lost on the way.
bool lfLineEnds = false;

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
    std::cerr << "vantrel-cli: warning: " << found << "; --lf reads LF as line ends.\n";
}

LineEnds lineEnds()
{
    return lfLineEnds ? LineEnds::Lf : LineEnds::Game;
}

// vantrel-cli reads and writes at once and never asks whether the file changed in
// between, so it never stamps what it reads.
ReadReport readConfig(const std::string &file, NationTable &table)
{
    const StepSink noSteps = [] {};
    return ReadConfig(file, table, noSteps, lineEnds(), Stamping::No);
}

// Reads file into table when it is there; an import creates a missing one.
ReadReport loadIfThere(const std::string &file, NationTable &table)
{
    try {
        return readConfig(file, table);
    } catch (const IoError &e) {
        if (e.code() != FileNotFound) {
            throw Failure{FileFailed, file + ": " + e.what() + "."};
        }
    }
    return ReadReport{};
}

void load(const std::string &file, NationTable &table, bool toChange = false)
{
    ReadReport report;
    onFile(file, [&] { report = readConfig(file, table); });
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
        std::cin >> std::noskipws;
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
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

// Help that says what each argument is, in its own words: positionals by their
// descriptions, options by the name of their value.
class Help : public CLI::Formatter
{
public:
    Help()
    {
        label("SUBCOMMAND", "COMMAND");
        label("Subcommands", "Commands");
        label("Positionals", "Arguments");
    }

    std::string make_option_opts(const CLI::Option *option) const override
    {
        return option->get_positional() || option->get_type_name().empty() ? "" : " " + option->get_type_name();
    }
};

// The commands, as named on the command line.
constexpr std::string_view commandNames[] = {"show", "export", "import", "set", "help"};

constexpr const char *namesHelp = "Nations are named as in the editor's list (Belgium ... Sweden); competitions are\n"
                                  "Champions League, Cup Winners Cup, UEFA Cup, InterToto Cup and Unknown; both match\n"
                                  "in any case. Places count from 1 within a competition.";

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
    CLI::App app("Shows and changes the European club places in a football-management game's euro.cfg.", "vantrel-cli");
    app.formatter(std::make_shared<Help>());
    app.set_version_flag("--version", "Vantrel " VANTREL_VERSION);
    app.require_subcommand(1);
    app.footer(std::string(namesHelp)
               + "\n\nExit status: 0 on success, 1 when a file cannot be read or written, 2 for a\n"
                 "usage error or an invalid table. vantrel-cli help COMMAND tells more of a command.");

    std::string file;
    std::string format = "json";
    std::string delimiter;
    bool bom = false;
    std::string outputPath = "-";
    std::string tablePath = "-";
    std::string encoding = "utf-8";
    std::string nation;
    std::string competition;
    std::string place;
    std::string text;
    std::string topic;

    // Setting up every command's options is a good part of a short run: with a
    // command named first, only that command is set up, which is all its parsing,
    // help and errors need. The overview, help and a word that is no command get
    // them all.
    const std::string_view named = argc > 1 ? argv[1] : "";
    const bool every = std::ranges::find(commandNames, named) == std::end(commandNames) || named == "help";
    const auto wanted = [&](std::string_view name) { return every || named == name; };
    CLI::App *show = nullptr;
    CLI::App *exportCommand = nullptr;
    CLI::Option *formatOption = nullptr;
    CLI::Option *delimiterOption = nullptr;
    CLI::Option *bomOption = nullptr;
    CLI::App *import = nullptr;
    CLI::App *set = nullptr;

    if (wanted("show")) {
        show = app.add_subcommand("show", "List every place: nation, competition, place number, club.");
        show->add_option("FILE", file, "the euro.cfg to read")->required();
        show->footer("Control characters in a text show as \\xNN with the byte's value;\n"
                     "export gives the exact texts.");
    }

    if (wanted("export")) {
        exportCommand = app.add_subcommand("export", "Write every place as JSON or CSV.");
        exportCommand->add_option("FILE", file, "the euro.cfg to read")->required();
        formatOption = exportCommand->add_option("--format", format, "json (the default) or csv, in any case")
                           ->type_name("FORMAT")
                           ->transform(CLI::IsMember({"json", "csv"}, CLI::ignore_case).description(""));
        exportCommand->add_option("-o,--output", outputPath, "the file to write; standard output when omitted or -")
            ->type_name("OUT");
        delimiterOption =
            exportCommand->add_option("--delimiter", delimiter, "the CSV field delimiter: , (the default) or ;")
                ->type_name("CHAR")
                ->check(CLI::IsMember({",", ";"}).description(""));
        bomOption =
            exportCommand->add_flag("--bom", bom, "start the CSV with a UTF-8 byte order mark, as spreadsheets want");
        exportCommand->footer("JSON: an object of nations in the file's order, each an object of its\n"
                              "competitions, each an array of its places. CSV (RFC 4180): the header\n"
                              "nation,competition,place,club and one record per place, lines ending in CR LF.\n"
                              "--delimiter and --bom make CSV without --format; export --delimiter ';' --bom\n"
                              "gives what a spreadsheet in most of Europe opens with a double click.");
    }

    if (wanted("import")) {
        import = app.add_subcommand("import", "Set the places a JSON or CSV table names, and save FILE.");
        import->add_option("FILE", file, "the euro.cfg to change; created when it does not exist")->required();
        import->add_option("TABLE", tablePath, "the table to read; standard input when omitted or -");
        import->add_option("--encoding", encoding, "utf-8 (the default) or windows-1252, in any case")
            ->type_name("NAME")
            ->transform(CLI::IsMember({"utf-8", "windows-1252"}, CLI::ignore_case).description(""));
        import->footer(std::string("TABLE is JSON or CSV as export writes them, told apart by content. CSV may\n"
                                   "have , or ; between fields (the header line tells which), quoted fields, a\n"
                                   "UTF-8 byte order mark, and CR LF, LF or CR line ends; a spreadsheet's ANSI\n"
                                   "CSV reads with --encoding windows-1252.\n"
                                   "An import changes only the places the table names: every other place keeps\n"
                                   "what FILE holds, or stays empty when FILE is new. In JSON a competition's\n"
                                   "array names its places from the first, and null keeps a place as it is.\n"
                                   "The whole table is checked first: its first problem is reported and\n"
                                   "nothing is written.\n\n")
                       + namesHelp);
    }

    if (wanted("set")) {
        set = app.add_subcommand("set", "Change one place and save FILE.");
        set->add_option("FILE", file, "the euro.cfg to change")->required();
        set->add_option("NATION", nation, "a nation, such as Spain")->required();
        set->add_option("COMPETITION", competition, "a competition, such as \"UEFA Cup\"")->required();
        set->add_option("PLACE", place, "the place number, from 1")->required();
        set->add_option("TEXT", text, "the club (UTF-8); \"\" empties the place")->required();
        set->footer(std::string("Put -- before the arguments when a text starts with a dash.\n\n") + namesHelp);
    }

    for (CLI::App *command : {show, exportCommand, import, set}) {
        if (!command) {
            continue;
        }
        command->add_flag("--lf", lfLineEnds,
                          "read LF as a line end too (a euro.cfg whose CRs were lost); saves write CR LF");
    }

    CLI::App *help = nullptr;
    if (wanted("help")) {
        help = app.add_subcommand("help", "Print the help of a command, or of vantrel-cli.");
        help->add_option("COMMAND", topic, "show, export, import, set or help");
        help->footer("vantrel-cli help COMMAND prints what vantrel-cli COMMAND --help prints.");
    }
    for (CLI::App *sub : app.get_subcommands([](const CLI::App *) { return true; })) {
        sub->group("Commands");
    }

    // What went wrong on the command line, in the program's words.
    const auto usageError = [](const std::string &message, const std::string &command) {
        std::cerr << "vantrel-cli: " << message << " (see vantrel-cli help" << (command.empty() ? "" : " ") << command
                  << ")\n";
        return UsageFailed;
    };
    const auto command = [&](const std::string &name) -> CLI::App * {
        try {
            return app.get_subcommand(name);
        } catch (const CLI::OptionNotFound &) {
            return nullptr;
        }
    };
    if (argc > 1 && argv[1][0] != '-' && !command(argv[1])) {
        std::cerr << "vantrel-cli: '" << argv[1] << "' is not a vantrel-cli command (see vantrel-cli --help)\n";
        return UsageFailed;
    }
    if (argc > 1 && argv[1][0] == '-' && !app.get_option_no_throw(argv[1])) {
        std::cerr << "vantrel-cli: '" << argv[1] << "' is not a vantrel-cli option (see vantrel-cli --help)\n";
        return UsageFailed;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion &e) {
        return app.exit(e);
    } catch (const CLI::ParseError &e) {
        const std::vector<CLI::App *> parsed = app.get_subcommands();
        if (parsed.empty()) {
            return usageError(argc > 1 ? e.what() : "a command is needed: show, export, import, set or help", "");
        }
        return usageError(e.what(), parsed.front()->get_name());
    }

    const auto chosen = [](const auto *commandOrOption) { return commandOrOption && *commandOrOption; };
    if (chosen(help)) {
        if (topic.empty()) {
            std::cout << app.get_formatter()->make_help(&app, "vantrel-cli", CLI::AppFormatMode::Normal);
        } else if (const CLI::App *about = command(topic)) {
            std::cout << about->help("vantrel-cli");
        } else {
            std::cerr << "vantrel-cli: '" << topic << "' is not a vantrel-cli command (see vantrel-cli --help)\n";
            return UsageFailed;
        }
        return Success;
    }
    if (file == "-") {
        return usageError("FILE names a euro.cfg on disk, not standard input or output; ./- names a file called -",
                          app.get_subcommands().front()->get_name());
    }
    const bool csvStyle = chosen(delimiterOption) || chosen(bomOption);
    if (csvStyle && chosen(formatOption) && format != "csv") {
        return usageError("--delimiter and --bom are for CSV, not --format " + format, "export");
    }
    // As Windows and Wine do, euro.cfg names an EURO.CFG when no euro.cfg is there.
    file = PathInAnyCase(file);

    NationTable table; // the places of file: every place empty until it is read
    try {
        if (chosen(show)) {
            // Place by place as the file is read: a place of any length passes
            // through one buffer.
            ReadReport report;
            output("-", [&](TableWriter &out) {
                ShowPlaces places(out);
                onFile(file, [&] { report = ScanConfig(file, places, lineEnds()); });
            });
            checkLineEnds(file, report, false);
        } else if (chosen(exportCommand)) {
            load(file, table);
            if (format == "csv" || csvStyle) {
                output(outputPath,
                       [&](TableWriter &out) { ExportCsv(out, table, delimiter.empty() ? ',' : delimiter[0], bom); });
            } else {
                output(outputPath, [&](TableWriter &out) { ExportJson(out, table); });
            }
        } else if (chosen(import)) {
            const std::vector<PlaceEdit> edits =
                checkTable(tablePath == "-" ? "standard input" : tablePath, readTable(tablePath),
                           encoding == "windows-1252" ? TableEncoding::Windows1252 : TableEncoding::Utf8);
            checkLineEnds(file, loadIfThere(file, table), true);
            ApplyEdits(table, edits);
            save(file, table);
        } else if (chosen(set)) {
            std::vector<PlaceEdit> edits;
            try {
                edits.push_back(CheckPlace(nation, competition, place, text));
            } catch (const TableError &e) {
                throw Failure{UsageFailed, e.what()};
            }
            load(file, table, true);
            ApplyEdits(table, edits);
            save(file, table);
        }
    } catch (const Failure &failure) {
        std::cerr << "vantrel-cli: " << failure.Message << '\n';
        return failure.Status;
    }
    return Success;
}
