// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli export: every place as JSON or CSV, to a file or standard output.
#include "cli/Table.h"
#include "cli/commands/Common.h"

#include "save/FileAccess.h"
#include "save/StandardStreams.h"

namespace vantrel::cli {

namespace {

constexpr ArgumentSpec arguments[] = {{"FILE", "the euro.cfg to read"}};
constexpr OptionSpec options[] = {
    {"", "--format", "FORMAT", "json (the default) or csv, in any case"},
    {"-o", "--output", "OUT", "the file to write; standard output when omitted or -"},
    {"", "--delimiter", "CHAR", "the CSV field delimiter: , (the default) or ;"},
    {"", "--bom", "", "start the CSV with a UTF-8 byte order mark, as spreadsheets want"},
    LfOption,
};
constexpr std::string_view notes[] = {"JSON: an object of nations in the file's order, each an object of its\n"
                                      "competitions, each an array of its places. CSV (RFC 4180): the header\n"
                                      "nation,competition,place,club and one record per place, lines ending in CR LF.\n"
                                      "--delimiter and --bom make CSV without --format; export --delimiter ';' --bom\n"
                                      "gives what a spreadsheet in most of Europe opens with a double click."};

// Refuses an output that is the file being read, before anything is written: an
// export -o euro.cfg would put the table where the game's places were.
void refuseOutputOver(const std::string &file, const std::string &output)
{
    if (output == "-") {
        return;
    }
    const auto read = FileIdentity(file);
    if (read && read == FileIdentity(PathInAnyCase(output))) {
        throw Failure{ExitStatus::UsageFailed, output + ": -o names the file being read; nothing written"};
    }
}

// Writes a table to the file called path, through the same safe save as
// euro.cfg, or to standard output for "-".
void output(const std::string &path, const std::string &text)
{
    if (path == "-") {
        Print(text);
        return;
    }
#ifndef _WIN32
    if (IsPipe(path)) {
        OnFile(path, [&] {
            try {
                WriteIntoPipe(path, text);
            } catch (const StreamError &e) {
                throw Failure{ExitStatus::FileFailed, path + ": " + e.Reason + "."};
            }
        });
        return;
    }
#endif
    OnFile(path, [&] {
        OutFile file(path, Stamping::No);
        file.write(text);
        file.commit();
    });
}

int run(const CommandLine &line, const std::string &file)
{
    const std::string_view format = Choice(line, "--format", {"json", "csv"}, true);
    const char delimiter = Choice(line, "--delimiter", {",", ";"}, false)[0];
    const bool bom = line.has("--bom");
    const bool csvStyle = line.has("--delimiter") || bom;
    if (csvStyle && line.has("--format") && format != "csv") {
        throw UsageError{"--delimiter and --bom are for CSV, not --format " + std::string(format), line.Command->Name};
    }
    const std::string outputPath(line.value("--output", "-"));
    refuseOutputOver(file, outputPath);
    NationTable table;
    Load(file, LineEndsOf(line), table);
    output(outputPath, format == "csv" || csvStyle ? ExportCsv(table, delimiter, bom) : ExportJson(table));
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec ExportCommand{"export", "Write every place as JSON or CSV.", arguments, options, notes, run};

} // namespace vantrel::cli
