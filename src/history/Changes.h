// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Config.h"
#include "model/Nations.h"

#include <string>
#include <string_view>
#include <vector>

// What differs between two tables of places, as people read it: "Spain / UEFA Cup
// / place 3: Sevilla → Real Betis".

namespace vantrel {

// One place whose text differs; the texts as game bytes.
struct PlaceChange {
    int Nation;
    int Slot;
    std::string Before;
    std::string After;
};

// Every place whose text differs between before and after, in file order.
std::vector<PlaceChange> ComparePlaces(const NationTable &before, const NationTable &after);

// A text of a place for a line of its own: UTF-8, each control character as \xNN
// with the byte's value, and an empty place as "(empty)".
std::string ShownPlaceText(std::string_view bytes);

// "Spain / UEFA Cup / place 3: Sevilla → Real Betis".
std::string ChangeLine(const PlaceChange &change);

// The places bytes of euro.cfg hold, read by line position as the game reads them
// (a CR ends a line and takes one LF after it along; 0x1A ends the data).
NationTable ConfigPlaces(std::string_view bytes);

} // namespace vantrel
