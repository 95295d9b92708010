// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/Common.h"
#include "cli/commands/Mending.h"

#include "history/Changes.h"
#include "model/GameText.h"
#include "model/PlaceNames.h"
#include "save/FileAccess.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace vantrel::cli {

namespace {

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

Failure unreadableHistory(const std::string &file, const HistoryError &e)
{
    return Failure{ExitStatus::FileFailed, file + ": its history cannot be read: " + e.what() + "."};
}

} // namespace

std::string ShownName(const std::string &name)
{
    return name.empty() ? "''" : name;
}

LineEnds LineEndsOf(const CommandLine &line)
{
    return line.has("--lf") ? LineEnds::Lf : LineEnds::Game;
}

std::string_view Choice(const CommandLine &line, std::string_view option,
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

Answers::Answers(std::string shown, bool toChange, bool asGameReads)
    : m_shown(std::move(shown))
    , m_toChange(toChange)
    , m_asGameReads(asGameReads)
{
}

std::string LossesText(const std::vector<LossFound> &losses, bool more)
{
    std::string found;
    for (const LossFound &loss : losses) {
        found += (&loss == &losses.front() ? "" : ", ") + lossText(loss);
    }
    return found + (more ? ", and more" : "");
}

// A file a mend would mend is refused by a command that changes it, as any file
// whose write-back would drop what the game does not read; mend itself takes it.
bool Answers::mayMend(const LoadSource &source, const Mend &mend, const std::vector<LossFound> &losses, bool more)
{
    if (m_taken) {
        *m_taken = mend;
        return true;
    }
    if (losses.empty()) {
        // Nothing is dropped by writing it back as it reads (a save as UTF-8): a word
        // of what mend would do, and the command goes on.
        std::string found;
        for (const std::string &finding : MendFindings(mend)) {
            found += (found.empty() ? "" : "; ") + finding;
        }
        Warn(m_shown + ": " + found + "; vantrel-cli mend mends it");
        return false;
    }
    const bool lfOnly = mend.Found.size() == 1 && mend.Found.front().What == MendKind::LfLineEnds;
    if (lfOnly && !losses.empty() && losses.front().What == Loss::LfLineEnds) {
        return readLfLineEnds(source);
    }
    if (m_toChange && !m_asGameReads) {
        throw Failure{ExitStatus::UsageFailed,
                      m_shown + ": " + LossesText(losses, more)
                          + ": writing the places back would drop what the game does not read of it; "
                            "nothing written. --as-game-reads writes it back as the game reads it."};
    }
    foundLosses(source, losses, more);
    return false;
}

bool Answers::readLfLineEnds(const LoadSource &)
{
    if ((m_toChange && m_asGameReads) || m_taken) {
        return false; // mend says itself what it cannot mend
    }
    const std::string found = m_shown + ": has LF line ends and no CR, so the game reads no places from it";
    if (m_toChange) {
        throw Failure{ExitStatus::UsageFailed, found
                                                   + "; nothing written. --lf reads LF as line ends and writes the "
                                                     "file back with the game's CR LF, every club kept. "
                                                     "--as-game-reads writes it as the game reads it, every place "
                                                     "empty."};
    }
    Warn(found + "; --lf reads LF as line ends.");
    return false;
}

void Answers::foundLosses(const LoadSource &, const std::vector<LossFound> &losses, bool more)
{
    if ((m_toChange && m_asGameReads) || m_taken) {
        return;
    }
    const std::string found = m_shown + ": " + LossesText(losses, more);
    if (m_toChange) {
        throw Failure{ExitStatus::UsageFailed,
                      found
                          + ": writing the places back would drop what the game does not read of it; "
                            "nothing written. --as-game-reads writes it back as the game reads it."};
    }
    Warn(found + ": the game does not read all of it; the places are as it reads them.");
}

// Reached only once --as-game-reads has said to drop it: every other load refused.
bool Answers::mayDrop(const std::vector<LossFound> &, bool)
{
    return m_asGameReads;
}

// The lock is held from the read on, so only a program other than Vantrel can
// have written the file meanwhile: its change is not written over.
bool Answers::mayOverwrite(Overwrite why)
{
    throw Failure{ExitStatus::FileFailed,
                  m_shown
                      + (why == Overwrite::Gone ? ": was deleted by another program while vantrel-cli worked on it"
                                                : ": was changed by another program while vantrel-cli worked on it")
                      + "; nothing written."};
}

void Answers::historyTrouble(const std::string &why)
{
    Warn(m_shown + ": the history could not be kept: " + why + ".");
}

void Answers::copiesLeft(const std::vector<std::string> &copies)
{
    for (const std::string &copy : copies) {
        Warn(m_shown + ": an earlier save left a copy of older content in " + copy
             + ", kept nowhere else: look at it, then delete it");
    }
}

void Load(const std::string &file, LineEnds ends, NationTable &table)
{
    EditSession session;
    Answers answers(file, false);
    Load(session, answers, file, ends, table);
}

void Load(EditSession &session, Answers &answers, const std::string &file, LineEnds ends, NationTable &table)
{
    OnFile(file, [&] {
        session.open(
            file, table, answers, [] {}, OpenOptions{ends});
    });
}

void OpenToChange(EditSession &session, Answers &answers, const std::string &file, LineEnds ends, NationTable &table,
                  bool missingIsNew)
{
    OnFile(file, [&] {
        session.open(
            file, table, answers, [] {}, OpenOptions{ends, missingIsNew, true});
    });
}

void SaveChange(EditSession &session, Answers &answers, std::string_view bytes, Author by)
{
    OnSave(session.path(), [&] { session.save(bytes, by, answers, [] {}); });
}

FileHistory HistoryOf(const std::string &file)
{
    try {
        return FileHistory(file);
    } catch (const HistoryError &e) {
        throw unreadableHistory(file, e);
    }
}

std::vector<Version> KeptVersions(const FileHistory &history, const std::string &file)
{
    std::vector<std::string> warnings;
    std::vector<Version> versions;
    try {
        versions = history.versions(warnings);
    } catch (const HistoryError &e) {
        throw unreadableHistory(file, e);
    }
    for (const std::string &warning : warnings) {
        Warn(warning + ".");
    }
    return versions;
}

const Version &FindVersion(const std::vector<Version> &versions, const std::string &file, std::string_view number)
{
    for (const Version &version : versions) {
        if (std::to_string(version.Number) == number) {
            return version;
        }
    }
    std::string kept = versions.empty() ? std::string("none is kept")
                                        : "it keeps " + std::to_string(versions.front().Number) + " to "
                                              + std::to_string(versions.back().Number);
    throw Failure{ExitStatus::FileFailed,
                  file + ": no version " + std::string(number) + " in its history (" + kept + ")."};
}

bool IsVersionNumber(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace vantrel::cli
