// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PlaceNames.h"

#include "model/Nations.h"
#include "save/NameCase.h"

#include <algorithm>

namespace vantrel {

// Converts between slots, places as people count them, and names, all from the fixed layout,
// without reading any club. SlotOfPlace undoes PlaceOfSlot for the places a nation has. PlaceName
// on a slot goes through PlaceOfSlot and then fills in PlaceNameFormat.
Place PlaceOfSlot(int nation, int slot)
{
    const NationInfo &info = NationLayout[nation];
    int group = 0;
    // Stops at the last group that starts at or before slot: Denmark's groups start at 0, 1, 2, 4
    // and 5, so slot 3 is UEFA, number 2.
    while (group + 1 < GroupCount && slot >= info.FirstSlot(group + 1)) {
        ++group;
    }
    return {nation, group, slot - info.FirstSlot(group) + 1};
}

int SlotOfPlace(int nation, int group, int number)
{
    const NationInfo &info = NationLayout[nation];
    // Without the upper bound a number would run into the next group: Belgium's third UEFA place
    // would give slot 4, its first InterToto one.
    return number >= 1 && number <= info.Places[group] ? info.FirstSlot(group) + number - 1 : -1;
}

std::string PlaceName(int nation, int slot)
{
    const Place place = PlaceOfSlot(nation, slot);
    return PlaceName(nation, place.Group, std::to_string(place.Number));
}

std::string PlaceName(int nation, int group, std::string_view number)
{
    std::string name;
    // Inserted text is not scanned again, so a "%1" inside number stays as it is.
    for (std::string_view format = PlaceNameFormat; !format.empty();) {
        if (format.size() >= 2 && format[0] == '%' && format[1] >= '1' && format[1] <= '3') {
            name += format[1] == '1'   ? std::string_view(NationLayout[nation].ListText)
                    : format[1] == '2' ? CompetitionName(group)
                                       : number;
            format.remove_prefix(2);
        } else {
            name += format.front();
            format.remove_prefix(1);
        }
    }
    return name;
}

int FindNation(std::string_view name)
{
    const auto n = std::ranges::find_if(
        NationLayout, [&](const NationInfo &info) { return SameIgnoringAsciiCase(info.ListText, name); });
    return n == NationLayout.end() ? -1 : int(n - NationLayout.begin());
}

int FindCompetition(std::string_view name)
{
    for (int g = 0; g < GroupCount; ++g) {
        if (SameIgnoringAsciiCase(CompetitionName(g), name)) {
            return g;
        }
    }
    return -1;
}

std::string NationNames()
{
    std::string names;
    for (const NationInfo &n : NationLayout) {
        // Empty only before the first name, so no separator leads the list.
        names += (names.empty() ? "" : ", ") + std::string(n.ListText);
    }
    return names;
}

std::string CompetitionNames()
{
    std::string names;
    for (int g = 0; g < GroupCount; ++g) {
        names += (names.empty() ? "" : ", ") + std::string(CompetitionName(g));
    }
    return names;
}

} // namespace vantrel
