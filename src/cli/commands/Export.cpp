// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli export: every place as JSON or CSV, to a file or standard output.
#include "cli/StandardStreams.h"
#include "cli/Table.h"
#include "cli/commands/Common.h"

#include "save/FileAccess.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
        throw Failure{ExitStatus::UsageFailed, output + ": -o names the file being read; nothing written"};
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
        OnFile(path, [&] { throw IoError(IoCodeOf(errno, path)); });
    }
    try {
        WriteAll(fd, text);
    } catch (const StreamError &e) {
        ::close(fd);
        throw Failure{ExitStatus::FileFailed, path + ": " + e.Reason + "."};
    }
    ::close(fd);
}
#endif

// Writes a table to the file called path, through the same safe save as
// euro.cfg, or to standard output for "-".
void output(const std::string &path, const std::string &text)
{
    if (path == "-") {
        Print(text);
        return;
    }
#ifndef _WIN32
    if (isPipe(path)) {
        toPipe(path, text);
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
