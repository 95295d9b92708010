// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// How people name the places: a nation by its name in the window's list
// ("Spain"), a competition by its label without the colon ("UEFA Cup"), a place by
// its number from 1 within its competition; together "Spain / UEFA Cup / place 2".
// Names are looked up without regard to ASCII case.

namespace vantrel {

// A place as people count it.
struct Place {
    int Nation; // index into NationLayout
    int Group;  // Group
    int Number; // from 1 within the group
};

// The place that slot of nation is; both must be in range.
Place PlaceOfSlot(int nation, int slot);

// The slot that holds place number of group at nation, or -1 when the nation has
// no such place.
int SlotOfPlace(int nation, int group, int number);

// The shape of a place's name: %1 the nation, %2 the competition, %3 the number.
// The window translates it and fills in its own competition names.
constexpr const char *PlaceNameFormat = "%1 / %2 / place %3";

// "Spain / UEFA Cup / place 2" for slot 5 of Spain.
std::string PlaceName(int nation, int slot);
// The same for a place number as given, which need not be one the nation has
// ("Spain / UEFA Cup / place 9"), for a message that refuses it.
std::string PlaceName(int nation, int group, std::string_view number);

// The nation, or the competition (a Group), that name stands for, in any ASCII
// case; -1 for none.
int FindNation(std::string_view name);
int FindCompetition(std::string_view name);

// Every nation's name, and every competition's, in layout order, apart by ", ".
std::string NationNames();
std::string CompetitionNames();

} // namespace vantrel
