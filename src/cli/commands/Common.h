// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the commands of vantrel-cli share: the words of their help, loading a
// euro.cfg with its check of what a write-back would drop, the save that keeps a
// version in the history, and the failures of files and histories as messages.

#include "cli/CommandLine.h"
#include "cli/Output.h"

#include "history/History.h"
#include "model/Config.h"
#include "save/IoError.h"
#include "save/NameCase.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::cli {

// The program and its commands, in the order its help lists them (VantrelCli.cpp).
extern const ProgramSpec Program;
extern const CommandSpec ShowCommand, ExportCommand, ImportCommand, SetCommand, HistoryCommand, DiffCommand,
    RestoreCommand, MendCommand, CheckCommand, HelpCommand;

inline constexpr std::string_view NamesHelp =
    "Nations are named as in the editor's list (Belgium ... Sweden); competitions are\n"
    "Champions League, Cup Winners Cup, UEFA Cup, InterToto Cup and Unknown; both match\n"
    "in any case. Places count from 1 within a competition.";

inline constexpr OptionSpec LfOption{"", "--lf", "",
                                     "read LF as a line end too (a euro.cfg whose CRs were lost); saves write CR LF"};

inline constexpr OptionSpec AsGameReadsOption{
    "", "--as-game-reads", "", "write FILE back as the game reads it, dropping what the game does not read"};

// A file's name as messages show it: an empty one as '', so that it still shows.
std::string ShownName(const std::string &name);

// Runs op on the file called name; an IoError becomes the window's message for it.
template<typename Op>
void OnFile(const std::string &name, Op op)
{
    try {
        op();
    } catch (const IoError &e) {
        throw Failure{ExitStatus::FileFailed, ShownName(name) + ": " + e.what() + "."};
    }
}

// How --lf says the command reads line ends.
LineEnds LineEndsOf(const CommandLine &line);

// The choice that the option's value names (itself, or with anyCase the choice it
// spells in any case of ASCII letters); the first choice when the option is not given.
std::string_view Choice(const CommandLine &line, std::string_view option,
                        std::initializer_list<std::string_view> choices, bool anyCase);

// Reads file into table. vantrel-cli reads and writes at once and never asks
// whether the file changed in between, so it never stamps what it reads.
ReadReport ReadPlaces(const std::string &file, LineEnds ends, NationTable &table);

// What a load found that a write-back would drop, in vantrel-cli's words: "line 1
// ends in CR CR LF, a 0x1A byte on line 108, and more".
std::string LossesText(const ReadReport &report);

// A file whose write-back would drop what the game does not read of it (odd line
// ends, a 0x1A, lines past the layout, another file altogether): a command that
// only reads warns, one that would write it back (toChange) refuses unless
// asGameReads, so that nothing of it is ever dropped unseen. A file with LF line
// ends and no CR reads as empty, and --lf reads it whole.
void CheckLosses(const std::string &file, const ReadReport &report, bool toChange, bool asGameReads = false);

// Reads file into table and checks it as CheckLosses does; a file that cannot be
// read is a Failure.
void Load(const std::string &file, LineEnds ends, NationTable &table, bool toChange = false, bool asGameReads = false);

// Saves through write, keeping in the history the bytes on disk (unless kept
// already) and bytes, the content written, as a version by by: kept just before
// the write, and forgotten again when it fails. A store that cannot be written
// never stops a save: its first failure is a warning, and the save goes on.
void SaveWithHistory(const std::string &file, const std::string &bytes, Author by, const std::function<void()> &write);

// Saves table to file as a version by by.
void Save(const std::string &file, const NationTable &table, Author by);

// The history of file, the versions it keeps (damaged entries warned of and left
// out) and one of them by its number, or a Failure that says why not.
FileHistory HistoryOf(const std::string &file);
std::vector<Version> KeptVersions(const FileHistory &history, const std::string &file);
const Version &FindVersion(const std::vector<Version> &versions, const std::string &file, std::string_view number);

// Whether text is a number of digits alone, as a version number is written.
bool IsVersionNumber(std::string_view text);

} // namespace vantrel::cli
