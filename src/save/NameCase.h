// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Windows, and Wine for a game that runs under it, take a file name in any letter
// case as the same file: a game installed from CD often has EURO.CFG where the
// player types euro.cfg. Returns path itself when its last name exists as written
// (the exact name always wins), when nothing else matches, or when the folder
// cannot be read; otherwise path with its last name as an entry of the same folder
// spells it, letters compared without regard to ASCII case. Where several entries
// match, the first in byte order is taken (EURO.CFG before Euro.cfg).
std::string PathInAnyCase(const std::string &path);

// Whether a and b are the same but for the case of ASCII letters.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b);

} // namespace vantrel
