// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli diff: the places that differ between two files or kept versions.
#include "cli/Table.h"
#include "cli/commands/Common.h"

#include "history/Changes.h"
#include "model/GameText.h"
#include "model/PlaceNames.h"
#include "save/FileAccess.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

namespace vantrel::cli {

namespace {

constexpr ArgumentSpec arguments[] = {
    {"A", "a euro.cfg, or FILE@N for version N of FILE"},
    {"B", "a euro.cfg, or FILE@N for version N of FILE"},
};
constexpr OptionSpec options[] = {
    {"", "--format", "FORMAT", "text (the default), json or csv, in any case"},
    LfOption,
};
constexpr std::string_view notes[] = {"One line per place that differs, in file order:\n"
                                      "  Spain / UEFA Cup / place 3: Sevilla \u2192 Real Betis\n"
                                      "Exit status as diff(1): 0 when every place is the same, 1 when some differ, 2\n"
                                      "when a file or version cannot be read or the command line is wrong."};

// FILE@N: version N of FILE, unless a file has that very name.
std::optional<std::pair<std::string, std::string>> versionOperand(const std::string &operand)
{
    // The last @ splits the operand, so a file name may hold others: a@b@3 is version 3 of a@b.
    // With nothing before the @, or anything but digits after it, the operand is a plain file
    // name. The disk is asked last, and a file really called euro.cfg@12 wins over version 12 of
    // euro.cfg.
    const size_t at = operand.rfind('@');
    if (at == std::string::npos || at == 0 || !IsVersionNumber(std::string_view(operand).substr(at + 1))
        || StampFile(operand).Exists) {
        return std::nullopt;
    }
    // Only the part before the @ is looked up in any case; the number stays text, as FindVersion
    // compares it.
    return std::pair(PathInAnyCase(operand.substr(0, at)), operand.substr(at + 1));
}

void loadOperand(const std::string &operand, LineEnds ends, NationTable &table)
{
    if (const auto version = versionOperand(operand)) {
        const FileHistory history = HistoryOf(version->first);
        const std::vector<Version> versions = KeptVersions(history, version->first);
        // kept refers into versions, so the vector has to live until the load below is done.
        const Version &kept = FindVersion(versions, version->first, version->second);
        try {
            // The content itself is not used here. The call is made for the HistoryError it can
            // throw, so that a bad version is reported under the name of its file before its path
            // in the store is read.
            history.content(kept);
        } catch (const HistoryError &e) {
            throw Failure{ExitStatus::FileFailed, version->first + ": " + e.what() + "."};
        }
        // Kept versions are always read with the game's line ends; --lf reaches only operands that
        // are files on disk.
        Load(history.contentPath(kept), LineEnds::Game, table);
        return;
    }
    Load(PathInAnyCase(operand), ends, table);
}

std::string json(const std::vector<PlaceChange> &changes)
{
    // Started as an array so that no differences print as [] and not as null. The ordered kind of
    // JSON keeps the keys in the order written here.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PlaceChange &change : changes) {
        const Place place = PlaceOfSlot(change.Nation, change.Slot);
        // Club names are turned into UTF-8 because a JSON string must be UTF-8, and dump throws on
        // bytes that are not.
        list.push_back({{"nation", NationLayout[change.Nation].ListText},
                        {"competition", CompetitionName(place.Group)},
                        {"place", place.Number},
                        {"before", GameTextToUtf8(change.Before)},
                        {"after", GameTextToUtf8(change.After)}});
    }
    return list.dump(2) + "\n";
}

std::string csv(const std::vector<PlaceChange> &changes)
{
    // The header is written even when nothing differs. Only the two clubs go through
    // AppendCsvField; the names from the layout are appended as they are.
    std::string text = "nation,competition,place,before,after\r\n";
    for (const PlaceChange &change : changes) {
        const Place place = PlaceOfSlot(change.Nation, change.Slot);
        text += NationLayout[change.Nation].ListText;
        text += ',';
        text += CompetitionName(place.Group);
        text += ',';
        text += std::to_string(place.Number);
        text += ',';
        AppendCsvField(text, change.Before, ',');
        text += ',';
        AppendCsvField(text, change.After, ',');
        text += "\r\n";
    }
    return text;
}

int run(const CommandLine &line, const std::string &)
{
    std::vector<PlaceChange> changes;
    std::string text;
    try {
        // The format is checked before either operand is read. A wrong one throws UsageError,
        // which the handler below does not catch, so main adds the hint about help.
        const std::string_view format = Choice(line, "--format", {"text", "json", "csv"}, true);
        NationTable a;
        NationTable b;
        loadOperand(std::string(line.argument(0, "")), LineEndsOf(line), a);
        loadOperand(std::string(line.argument(1, "")), LineEndsOf(line), b);
        changes = ComparePlaces(a, b);
        if (format == "json") {
            text = json(changes);
        } else if (format == "csv") {
            text = csv(changes);
        } else {
            for (const PlaceChange &change : changes) {
                text += ChangeLine(change) + "\n";
            }
        }
        Print(text);
    } catch (const Failure &failure) {
        throw Failure{ExitStatus::Trouble, failure.Message}; // trouble, as diff(1) says it
    }
    // Decided by changes and not by text, which is never empty for json or csv. This is why
    // changes is declared outside the try.
    return int(changes.empty() ? ExitStatus::Success : ExitStatus::Differ);
}

} // namespace

const CommandSpec DiffCommand{
    "diff", "List the places that differ between two files or versions.", arguments, options, notes, run};

} // namespace vantrel::cli
