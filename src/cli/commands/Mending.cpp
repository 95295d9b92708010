// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands/Mending.h"

#include "cli/commands/Common.h"

#include "model/PlaceNames.h"
#include "save/FileAccess.h"

namespace vantrel::cli {

namespace {

// "line 4" or "line 4 and 11 more".
std::string linesText(const MendFound &found)
{
    std::string text = "line " + std::to_string(found.FirstLine);
    if (found.Lines > 1) {
        text += " and " + std::to_string(found.Lines - 1) + " more";
    }
    return text;
}

std::string findingText(const MendFound &found)
{
    switch (found.What) {
    case MendKind::LfLineEnds:
        return "lines end in LF without CR (" + linesText(found) + "): LF read as a line end";
    case MendKind::CrCrLf:
        return "lines end in CR CR LF, converted twice (" + linesText(found) + "): read as one line end";
    case MendKind::Utf8:
        return "saved as UTF-8 (" + linesText(found) + "): read as UTF-8 and written in Windows-1252";
    case MendKind::LinesMoved:
        // For this kind Lines is a number of headings, and FirstLine goes unused.
        return "lines inserted or deleted: " + std::to_string(found.Lines)
               + (found.Lines == 1 ? " heading stands" : " headings stand")
               + " on another line than the game's; each nation is read from its own heading";
    }
    return {};
}

std::string countText(int count, const char *one, const char *many)
{
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

} // namespace

std::string ReadContent(const std::string &file)
{
    std::string bytes;
    OnFile(file, [&] {
        InFile in(file);
        char buffer[64 * 1024];
        // The loop ends when read gives 0, so an empty file gives an empty string. The count n
        // goes to append, which keeps bytes of value 0 that a plain C string would end at.
        while (const size_t n = in.read(buffer, sizeof buffer)) {
            bytes.append(buffer, n);
        }
        in.close();
    });
    return bytes;
}

std::vector<std::string> MendFindings(const Mend &mend)
{
    std::vector<std::string> findings;
    for (const MendFound &found : mend.Found) {
        findings.push_back(findingText(found));
    }
    for (const NationMoved &moved : mend.Moved) {
        // To is the line the heading was found on and From the line the game expects it on, so To
        // comes first in the sentence.
        findings.push_back(std::string(NationLayout[moved.Nation].ListText) + ": heading on line "
                           + std::to_string(moved.To) + ", not " + std::to_string(moved.From));
    }
    return findings;
}

std::vector<std::string> MendWarnings(const Mend &mend)
{
    std::vector<std::string> warnings;
    for (const NationOff &off : mend.Off) {
        const NationInfo &nation = NationLayout[off.Nation];
        // Lines is signed: -1 for a nation of 10 places gives "1 line fewer than its 10 places",
        // and 2 gives "2 lines more". The sign picks the word, so the count is printed without it.
        std::string text = std::string(nation.ListText) + ": "
                           + countText(off.Lines < 0 ? -off.Lines : off.Lines, "line", "lines")
                           + (off.Lines < 0 ? " fewer" : " more") + " than its "
                           + countText(nation.SlotCount(), "place", "places") + "; read in order, ";
        // When the doubt covers the whole nation, one phrase stands for the list of its places.
        if (int(off.Slots.size()) == nation.SlotCount()) {
            text += "any of them may be off";
        } else {
            std::string places;
            for (int slot : off.Slots) {
                places += (places.empty() ? "" : ", ") + PlaceName(off.Nation, slot);
            }
            text += places + " may be off";
        }
        if (!off.Dropped.empty()) {
            std::string lines;
            for (uint64_t line : off.Dropped) {
                lines += (lines.empty() ? "" : ", ") + std::to_string(line);
            }
            text += (off.Dropped.size() == 1 ? "; the text on line " : "; the text on lines ") + lines + " is dropped";
        }
        warnings.push_back(std::move(text));
    }
    return warnings;
}

std::vector<PlaceChange> MendChanges(std::string_view bytes, const Mend &mend)
{
    // bytes must be the ones the mend was found in, or the left side of the comparison would
    // describe another file.
    return ComparePlaces(ConfigPlaces(bytes), mend.Places);
}

} // namespace vantrel::cli
