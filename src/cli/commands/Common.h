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
#include "session/EditSession.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::cli {

// The program and its commands, in the order its help lists them (VantrelCli.cpp).
extern const ProgramSpec Program;
extern const CommandSpec ShowCommand, ExportCommand, ImportCommand, SetCommand, HistoryCommand, DiffCommand,
    RestoreCommand, WriteCommand, MendCommand, CheckCommand, HelpCommand;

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

// Runs op, a save of the file called name, as OnFile does. On Windows a save
// refused with access denied names the way out: a folder such as Program Files
// takes changes from an administrator only.
template<typename Op>
void OnSave(const std::string &name, Op op)
{
#ifdef _WIN32
    try {
        op();
    } catch (const IoError &e) {
        if (e.code() != AccessDenied) {
            throw Failure{ExitStatus::FileFailed, ShownName(name) + ": " + e.what() + "."};
        }
        throw Failure{ExitStatus::FileFailed, ShownName(name) + ": " + e.what()
                                                  + ". Where only an administrator may change its folder (Program "
                                                    "Files, Windows, ProgramData), run the command prompt as "
                                                    "administrator and try again."};
    }
#else
    OnFile(name, op);
#endif
}

// How --lf says the command reads line ends.
LineEnds LineEndsOf(const CommandLine &line);

// The choice that the option's value names (itself, or with anyCase the choice it
// spells in any case of ASCII letters); the first choice when the option is not given.
std::string_view Choice(const CommandLine &line, std::string_view option,
                        std::initializer_list<std::string_view> choices, bool anyCase);

// The edit session's questions as vantrel-cli answers them, with no one to ask:
// a command that only reads warns of what the game does not read of a file; one
// that would write it back (toChange) refuses unless --as-game-reads says to write
// it as the game reads it, so that nothing of it is ever dropped unseen. A file
// with LF line ends and no CR reads as empty, and --lf reads it whole.
class Answers final : public SessionQuestions
{
public:
    Answers(std::string shown, bool toChange, bool asGameReads = false);

    // For mend: every mend is taken, and the last one kept in taken.
    void takeMends(std::optional<Mend> *taken) { m_taken = taken; }

    bool mayMend(const LoadSource &source, const Mend &mend, const std::vector<LossFound> &losses, bool more) override;
    bool readLfLineEnds(const LoadSource &source) override;
    void foundLosses(const LoadSource &source, const std::vector<LossFound> &losses, bool more) override;
    bool mayDrop(const std::vector<LossFound> &losses, bool more) override;
    bool mayOverwrite(Overwrite why) override;
    void historyTrouble(const std::string &why) override;
    void copiesLeft(const std::vector<std::string> &copies) override;
    OtherWrite writeRefused(const IoError &, std::string_view) override { return OtherWrite::None; }

private:
    std::string m_shown; // the file's name as messages show it
    bool m_toChange;
    bool m_asGameReads;
    std::optional<Mend> *m_taken = nullptr;
};

// What a load found that a write-back would drop, in vantrel-cli's words: "line 1
// ends in CR CR LF, a 0x1A byte on line 108, and more".
std::string LossesText(const std::vector<LossFound> &losses, bool more);

// Reads file into table through an edit session, warning of what the game does
// not read of it; a file that cannot be read is a Failure.
void Load(const std::string &file, LineEnds ends, NationTable &table);
void Load(EditSession &session, Answers &answers, const std::string &file, LineEnds ends, NationTable &table);

// Opens file to change it: the session holds the save lock from before the read
// to the end of its save, so that no other Vantrel's edit is lost in between. A
// missing file is a new one when missingIsNew.
void OpenToChange(EditSession &session, Answers &answers, const std::string &file, LineEnds ends, NationTable &table,
                  bool missingIsNew = false);

// The session's save of bytes as a version by by; a write that fails is a Failure.
void SaveChange(EditSession &session, Answers &answers, std::string_view bytes, Author by);

// The history of file, the versions it keeps (damaged entries warned of and left
// out) and one of them by its number, or a Failure that says why not.
FileHistory HistoryOf(const std::string &file);
std::vector<Version> KeptVersions(const FileHistory &history, const std::string &file);
const Version &FindVersion(const std::vector<Version> &versions, const std::string &file, std::string_view number);

// Whether text is a number of digits alone, as a version number is written.
bool IsVersionNumber(std::string_view text);

} // namespace vantrel::cli
