// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/Common.h"

#include "history/Changes.h"
#include "model/GameText.h"
#include "model/PlaceNames.h"
#include "save/FileAccess.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace vantrel::cli {

namespace {

// One thing a write-back would drop, in the words of vantrel-cli's messages.
std::string lossText(const LossFound &loss)
{
    // Built before the switch because most of the messages use it, and it is also what an unlisted
    // kind of loss falls back to at the end.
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
        // A negative Slot means the byte lies in no place, so only the line is named; Nation and
        // Slot are used together or not at all.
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

// Runs op on the history of file; only the first failure is said.
bool historyWarned = false;

template<typename Op>
void onHistory(const std::string &file, Op op)
{
    // The save must outlive whatever the store throws, so each std::exception ends here,
    // std::bad_alloc included. The flag is shared by the whole process: if keeping a version fails
    // and forgetting one fails later, only the first is told.
    try {
        op();
    } catch (const std::exception &e) {
        if (!historyWarned) {
            Warn(file + ": the history could not be kept: " + e.what() + ".");
        }
        historyWarned = true;
    }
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
    // An option not given takes the first choice as its value and so matches in the loop below.
    // The list must not be empty, since its first element is read unchecked.
    const std::string_view value = line.value(option, *choices.begin());
    for (std::string_view named : choices) {
        if (anyCase ? SameIgnoringAsciiCase(value, named) : value == named) {
            // Hands back the choice as the caller spelt it, not as the user typed it: with
            // anyCase, JSON returns json, so callers can compare the result with ==.
            return named;
        }
    }
    // Joins the choices for the message, as in "text or json or csv".
    std::string names;
    for (std::string_view named : choices) {
        names += names.empty() ? "" : " or ";
        names += named;
    }
    throw UsageError{std::string(option) + ": " + std::string(value) + " is not " + names, line.Command->Name};
}

ReadReport ReadPlaces(const std::string &file, LineEnds ends, NationTable &table)
{
    const StepSink noSteps = [] {};
    return ReadConfig(file, table, noSteps, ends, Stamping::No);
}

std::string LossesText(const ReadReport &report)
{
    std::string found;
    for (const LossFound &loss : report.Losses) {
        // The first loss is recognised by its address, which works only while the loop variable is
        // a reference into Losses. Every later one gets a comma before it.
        found += (&loss == &report.Losses.front() ? "" : ", ") + lossText(loss);
    }
    return found + (report.MoreLosses ? ", and more" : "");
}

void CheckLosses(const std::string &file, const ReadReport &report, bool toChange, bool asGameReads)
{
    // asGameReads silences only a command that writes back; one that only reads still warns.
    if (report.Losses.empty() || (toChange && asGameReads)) {
        return;
    }
    // Told apart from the other losses because it has its own way out: --lf keeps the clubs, while
    // --as-game-reads would write every place empty.
    if (report.LfWithoutCr) {
        const std::string found = file + ": has LF line ends and no CR, so the game reads no places from it";
        if (toChange) {
            throw Failure{ExitStatus::UsageFailed,
                          found
                              + "; nothing written. --lf reads LF as line ends and writes the file back "
                                "with the game's CR LF, every club kept. --as-game-reads writes it as "
                                "the game reads it, every place empty."};
        }
        Warn(found + "; --lf reads LF as line ends.");
        return;
    }
    const std::string found = file + ": " + LossesText(report);
    if (toChange) {
        throw Failure{ExitStatus::UsageFailed,
                      found
                          + ": writing the places back would drop what the game does not read of it; "
                            "nothing written. --as-game-reads writes it back as the game reads it."};
    }
    Warn(found + ": the game does not read all of it; the places are as it reads them.");
}

void Load(const std::string &file, LineEnds ends, NationTable &table, bool toChange, bool asGameReads)
{
    ReadReport report;
    // CheckLosses stays outside OnFile because it throws a finished Failure of its own. By then
    // table is already filled, so a caller that catches the Failure must not take the table as
    // accepted.
    OnFile(file, [&] { report = ReadPlaces(file, ends, table); });
    CheckLosses(file, report, toChange, asGameReads);
}

void SaveWithHistory(const std::string &file, const std::string &bytes, Author by, const std::function<void()> &write)
{
    // Empty until the store opens, as the constructor itself may throw. The save then goes on with
    // no history and kept still 0.
    std::optional<FileHistory> history;
    int kept = 0;
    onHistory(file, [&] {
        history.emplace(file);
        // The bytes on disk have to be kept before write replaces them, and before the new content
        // so that the versions stand in the order they were in the file. If this throws, keep is
        // skipped too.
        history->keepFound();
        kept = history->keep(bytes, by);
    });
    try {
        OnFile(file, write);
    } catch (...) {
        // A kept other than 0 means keep returned, so history is certain to hold a value here.
        // onHistory swallows a failure to forget, which lets the rethrow below carry the error of
        // the write itself to the caller.
        if (kept) {
            onHistory(file, [&] { history->forget(kept); });
        }
        throw;
    }
}

void Save(const std::string &file, const NationTable &table, Author by)
{
    // The version kept and the file written both come from the same table, so it must not change
    // between the two. The lambda may hold references because it runs before SaveWithHistory
    // returns.
    SaveWithHistory(file, ConfigBytes(table), by, [&] {
        WriteConfig(
            file, table, [] {}, Stamping::No);
    });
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
        // Damaged entries arrive as warnings and are told only once the listing has succeeded; a
        // history that cannot be read at all gives just the one Failure.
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
    // Numbers are compared as text, so a very long run of digits cannot overflow and simply
    // matches nothing; 007 does not find version 7. The result refers into versions, which the
    // caller must keep alive while using it.
    for (const Version &version : versions) {
        if (std::to_string(version.Number) == number) {
            return version;
        }
    }
    // Takes the lowest and highest number from the two ends of the list, so versions must be in
    // ascending order. Numbers between them can be missing, since a history keeps its first
    // version and the latest ones.
    std::string kept = versions.empty() ? std::string("none is kept")
                                        : "it keeps " + std::to_string(versions.front().Number) + " to "
                                              + std::to_string(versions.back().Number);
    throw Failure{ExitStatus::FileFailed,
                  file + ": no version " + std::string(number) + " in its history (" + kept + ")."};
}

bool IsVersionNumber(std::string_view text)
{
    // The test for empty is needed because all_of is true of an empty range. Signs, spaces and
    // letters are refused, but the length is not limited, so do not convert the text to an int
    // unchecked.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace vantrel::cli
