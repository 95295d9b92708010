// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/Changes.h"

#include "model/GameText.h"
#include "model/PlaceNames.h"

#include <cstring>

namespace vantrel {

// Slots are matched by index alone, so a text moved to another slot shows up as two changes.
std::vector<PlaceChange> ComparePlaces(const NationTable &before, const NationTable &after)
{
    std::vector<PlaceChange> changes;
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            if (before[i].Slots[j] != after[i].Slots[j]) {
                changes.push_back({i, j, before[i].Slots[j], after[i].Slots[j]});
            }
        }
    }
    return changes;
}

std::string ShownPlaceText(std::string_view bytes)
{
    if (bytes.empty()) {
        return "(empty)";
    }
    std::string shown;
    for (char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the control test
        // below.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            static constexpr char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            // High half first: 0x1A gives 1, then 10, hence \x1A.
            shown += hex[b >> 4];
            shown += hex[b & 15];
        } else {
            AppendGameTextAsUtf8(shown, std::string_view(&c, 1));
        }
    }
    return shown;
}

std::string ChangeLine(const PlaceChange &change)
{
    return PlaceName(change.Nation, change.Slot) + ": " + ShownPlaceText(change.Before) + " \u2192 "
           + ShownPlaceText(change.After);
}

NationTable ConfigPlaces(std::string_view bytes)
{
    // Without a 0x1A, find gives npos and substr keeps everything.
    bytes = bytes.substr(0, bytes.find('\x1A'));
    const auto nextLine = [&bytes] {
        const size_t cr = bytes.find('\r');
        const std::string_view line = bytes.substr(0, cr);
        // With no CR left the rest is the last line; later calls return empty lines, so a short
        // file leaves its remaining slots empty.
        bytes.remove_prefix(cr == std::string_view::npos ? bytes.size() : cr + 1);
        if (!bytes.empty() && bytes.front() == '\n' && cr != std::string_view::npos) {
            bytes.remove_prefix(1);
        }
        return line;
    };
    NationTable table;
    nextLine();
    for (int i = 0; i < NationCount; ++i) {
        if (i > 0) {
            nextLine();
            nextLine();
        }
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            table[i].Slots[j] = std::string(nextLine());
        }
    }
    return table;
}

} // namespace vantrel
