// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli import: the places a JSON or CSV table names, set and saved.
#include "cli/Table.h"
#include "cli/commands/Common.h"

#include "save/FileAccess.h"

#include <cstdio>

namespace vantrel::cli {

namespace {

// Changes the places a table names in a euro.cfg and leaves the others as the file holds them. run
// takes the lock first, loads the file into a NationTable, then hands the text from readTable to
// checkTable, which parses it against the held places and returns a list of edits. The edits reach
// the NationTable after the whole table has parsed, and the save comes last, so a table with a
// problem ends in a Failure while the file on disk is still unchanged.
constexpr ArgumentSpec arguments[] = {
    {"FILE", "the euro.cfg to change; with --create, made when it does not exist"},
    {"TABLE", "the table to read; standard input when omitted or -", false},
};
constexpr OptionSpec options[] = {
    {"", "--format", "FORMAT", "json or csv, in any case; told from the content when omitted"},
    {"", "--encoding", "NAME", "utf-8 (the default) or windows-1252, in any case"},
    {"", "--create", "", "make FILE, every place empty but those the table names, when it does not exist"},
    LfOption,
    AsGameReadsOption,
};
constexpr std::string_view notes[] = {"TABLE is JSON or CSV as export writes them, told apart by content. CSV may\n"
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
                                      NamesHelp};

// Reads file into table when it is there; import --create makes a missing one.
ReadReport loadIfThere(const std::string &file, LineEnds ends, NationTable &table)
{
    try {
        return ReadPlaces(file, ends, table);
    } catch (const IoError &e) {
        // A missing file is no failure here: table stays as the caller made it, and the empty
        // report returned below gives CheckLosses no losses. Another IoError, such as denied
        // access, still ends the run, since a file that is there but could not be read must not be
        // written over.
        if (e.code() != FileNotFound) {
            throw Failure{ExitStatus::FileFailed, ShownName(file) + ": " + e.what() + "."};
        }
    }
    return ReadReport{};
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
        // fread gives 0 both at the end of the input and on an error, so ferror has to tell them
        // apart. Without it a table cut short by an error could be imported as if it were
        // complete.
        if (std::ferror(stdin)) {
            throw Failure{ExitStatus::FileFailed, "standard input: could not be read."};
        }
        return text;
    }
    OnFile(path, [&] {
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
        throw Failure{ExitStatus::UsageFailed, source + ": " + e.what()};
    }
    // Shown once the parse has succeeded, so a table that fails reports its problem without the
    // warnings gathered before it.
    for (const std::string &warning : warnings) {
        Warn(source + ": " + warning);
    }
    return edits;
}

int run(const CommandLine &line, const std::string &file)
{
    const bool windows1252 = Choice(line, "--encoding", {"utf-8", "windows-1252"}, true) == "windows-1252";
    // Without --format the view stays empty, matches neither name below and ends as
    // TableFormat::Any.
    const std::string_view format =
        line.has("--format") ? Choice(line, "--format", {"json", "csv"}, true) : std::string_view();
    const bool asGameReads = line.has("--as-game-reads");
    const LineEnds ends = LineEndsOf(line);
    NationTable table;
    const SaveLock lock(file); // from the read to the save: no other Vantrel's edit lost
    // Without --create a missing file fails in Load, so a misspelt FILE makes no new one.
    if (line.has("--create")) {
        CheckLosses(file, loadIfThere(file, ends, table), true, asGameReads);
    } else {
        Load(file, ends, table, true, asGameReads);
    }
    const std::string tablePath(line.argument(1, "-"));
    // The places the file holds go into the check too, because a place may already hold a text
    // that a table could not bring in anew, such as one with a lone LF.
    const std::vector<PlaceEdit> edits =
        checkTable(tablePath == "-" ? "standard input" : tablePath, readTable(tablePath), table,
                   windows1252 ? TableEncoding::Windows1252 : TableEncoding::Utf8,
                   format == "json"  ? TableFormat::Json
                   : format == "csv" ? TableFormat::Csv
                                     : TableFormat::Any);
    ApplyEdits(table, edits);
    Save(file, table, Author::Import);
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec ImportCommand{
    "import", "Set the places a JSON or CSV table names, and save FILE.", arguments, options, notes, run};

} // namespace vantrel::cli
