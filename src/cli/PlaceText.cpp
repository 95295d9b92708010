// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlaceText.h"

#include "model/GameText.h"

namespace vantrel {

// Each fault returns its own sentence from inside the switch; None alone breaks out of it and
// reaches the empty string that means the text can be stored. There is no default, so a new
// PlaceFault value without a case would end there too and read as storable.
std::string WhyNotPlaceText(std::string_view utf8, std::string_view held)
{
    const PlaceTextFault fault = FindPlaceFault(utf8, held);
    switch (fault.Why) {
    case PlaceFault::None:
        break;
    case PlaceFault::NotUtf8:
        return "the text is not valid UTF-8";
    case PlaceFault::Cr:
        return "a text cannot hold a CR: it would end the line in the file";
    case PlaceFault::EndOfData:
        return "a text cannot hold the character 0x1A: it would end the file's data";
    case PlaceFault::NotInCharset:
        return "\"" + fault.Character + "\" is not in Windows-1252, the file's character set";
    case PlaceFault::LineBreak:
        return "a text cannot hold a line break (LF): the game would show it inside the club's name";
    }
    return std::string();
}

} // namespace vantrel
