// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli history: the versions kept of a file, as text or JSON.
#include "cli/commands/Common.h"

#include "history/Changes.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <exception>
#include <optional>

namespace vantrel::cli {

namespace {

constexpr ArgumentSpec arguments[] = {{"FILE", "the euro.cfg whose versions to list"}};
constexpr OptionSpec options[] = {{"", "--format", "FORMAT", "text (the default) or json, in any case"}};
constexpr std::string_view notes[] = {
    "Every save by vantrel-cli or the editor keeps the version it writes, and the\n"
    "version it replaces when that was not kept yet (\"found on disk\": the file as\n"
    "the game shipped it, or as another program left it). Versions are numbered\n"
    "from 1, the oldest kept; a number never changes while its version is kept. The\n"
    "first version and the last 100 are kept, in the user's state folder\n"
    "($XDG_STATE_HOME/vantrel/history, %LOCALAPPDATA%\\Vantrel\\history on Windows).\n"
    "Each line: number, local time (ISO 8601), by what, places changed against the\n"
    "version before."};

// The places of a version as the game reads them.
bool versionPlaces(const FileHistory &history, const Version &version, NationTable &table)
{
    // One version that cannot be read costs a warning and not the whole listing. On false the
    // table may be in any state, so the caller must not compare it.
    try {
        history.content(version);
        ReadConfig(
            history.contentPath(version), table, [] {}, LineEnds::Game, Stamping::No);
        return true;
    } catch (const std::exception &e) {
        Warn(std::string(e.what()) + ".");
        return false;
    }
}

int run(const CommandLine &line, const std::string &file)
{
    const bool json = Choice(line, "--format", {"text", "json"}, true) == "json";
    const FileHistory history = HistoryOf(file);
    const std::vector<Version> versions = KeptVersions(history, file);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::string text;
    NationTable before;
    bool haveBefore = false;
    for (const Version &version : versions) {
        NationTable places;
        const bool read = versionPlaces(history, version, places);
        // Stays empty unless this version and the one listed before it could both be read. An
        // empty value means unknown, which is not the same as 0 places changed.
        std::optional<size_t> changed;
        if (read && haveBefore) {
            changed = ComparePlaces(before, places).size();
        }
        const std::string when = LocalTimeText(version.Time);
        const std::string_view by = AuthorName(version.By);
        if (json) {
            nlohmann::ordered_json entry = {{"number", version.Number}, {"time", when}, {"by", by}};
            // The key is in every entry: a number when the count is known, otherwise null, which
            // is what a default-made JSON value is.
            entry["changed"] = changed ? nlohmann::ordered_json(*changed) : nlohmann::ordered_json();
            list.push_back(std::move(entry));
        } else {
            // snprintf cuts the text to fit, leaving at most 95 characters and the closing null.
            // The number is padded to three columns, so 7 and 42 line up. by is copied into a
            // string first because a string_view need not end in a null, as %s requires.
            char head[96];
            std::snprintf(head, sizeof head, "%3d  %s  %-13s  ", version.Number, when.c_str(), std::string(by).c_str());
            text += head;
            text += !haveBefore && read ? "first kept"
                    : changed ? std::to_string(*changed) + (*changed == 1 ? " place changed" : " places changed")
                              : "places unknown";
            text += '\n';
        }
        // Set for every version, so the next one is compared with its direct neighbour in the
        // list. After a failed read the table copied below is not used, because haveBefore is
        // false.
        haveBefore = read;
        before = places;
    }
    if (json) {
        // The list is moved into the outer object and must not be used afterwards. With no
        // versions kept, JSON still prints an object with an empty array, while text prints
        // nothing.
        nlohmann::ordered_json all = {{"file", history.file()}, {"versions", std::move(list)}};
        text = all.dump(2) + "\n";
    }
    Print(text);
    return int(ExitStatus::Success);
}

} // namespace

const CommandSpec HistoryCommand{"history", "List the versions of FILE kept by its saves.", arguments, options, notes,
                                 run};

} // namespace vantrel::cli
