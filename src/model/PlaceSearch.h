// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Nations.h"

#include <string_view>
#include <vector>

// Looking places up by their clubs: the places whose club holds a text, as a
// player types it into a find box, and the places that hold the same club twice.

namespace vantrel {

// One place: a nation (index into NationLayout) and one of its slots.
struct PlaceRef {
    int Nation = -1;
    int Slot = -1;
    bool operator==(const PlaceRef &) const = default;
};

// The places whose text holds what (UTF-8 as typed), in any case and with or without accents
// ("atletico" finds "Atlético Madrid"; texts are Windows-1252 game bytes), in file order.
std::vector<PlaceRef> FindPlaces(const NationTable &table, std::string_view what);

// Every pair of non-empty places holding the same club, trimmed and in any case, in file order of
// the first; a club held three times gives the pairs (1,2), (1,3), (2,3).
struct SamePlaces {
    PlaceRef First;
    PlaceRef Second;
};
std::vector<SamePlaces> FindSameClubs(const NationTable &table);

} // namespace vantrel
