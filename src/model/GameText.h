// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts of euro.cfg are bytes in the game's character set, Windows-1252. Every
// front end shows and takes them as UTF-8 through these functions, so that a text
// read and written back without edits comes out byte for byte as it went in, and a
// text the file cannot hold is refused rather than altered.

namespace vantrel {

// The UTF-8 form of game bytes. Every byte has one: the five bytes Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081, U+008D, U+008F,
// U+0090 and U+009D, as the system's own code page conversion does.
std::string GameTextToUtf8(std::string_view bytes);

// Appends the code point c to out as UTF-8.
void AppendUtf8(std::string &out, char32_t c);

// The same, appended to out in one pass: runs of ASCII go over as they are.
void AppendGameTextAsUtf8(std::string &out, std::string_view bytes);

// Where text stops being valid UTF-8: the offset of the first byte of the first
// malformed sequence (overlong forms, surrogates and values above U+10FFFF
// included), or npos when it is valid throughout.
size_t FirstNonUtf8(std::string_view text);

// The game bytes of a UTF-8 text, or nothing when the text is not valid UTF-8 or
// holds a character Windows-1252 has no byte for.
std::optional<std::string> Utf8ToGameText(std::string_view utf8);

// Whether game bytes can stand as one place of euro.cfg: a CR would end its line
// and a 0x1A the file's data, shifting or losing every place after it. A lone LF
// can stand (the game shows it inside the name), so a file that holds one reads
// and writes back as it is.
bool IsPlaceBytes(std::string_view bytes);

// The game bytes that store a UTF-8 text as a place that now holds the game bytes
// held, or nothing when the text cannot be stored unchanged: Windows-1252 must hold
// every one of its characters, and it may hold no CR and no 0x1A. Nor may it bring
// a line break (LF) of its own: the game would show it inside the club's name (a
// spreadsheet cell with Alt+Enter, a pasted line); it may hold no more LFs than
// held does, so that a place read with one is kept, and edited, as it stands.
std::optional<std::string> PlaceBytes(std::string_view utf8, std::string_view held = {});

// Why a UTF-8 text cannot be stored as a place: the rule of PlaceBytes, as data
// that each front end words in its own way.
enum class PlaceFault {
    None,         // it can be stored
    NotUtf8,      // the text is not valid UTF-8
    Cr,           // a CR would end the place's line in the file
    EndOfData,    // a 0x1A would end the file's data
    NotInCharset, // Character is not in Windows-1252, the file's character set
    LineBreak,    // an LF the place does not hold: the game would show it inside the name
};

struct PlaceTextFault {
    PlaceFault Why = PlaceFault::None;
    std::string Character; // the first character in the way (UTF-8), for Cr, EndOfData and NotInCharset
};

// Why a UTF-8 text cannot be stored as a place that holds held: the first
// character in the way, in text order, or else the line breaks it adds.
PlaceTextFault FindPlaceFault(std::string_view utf8, std::string_view held = {});

} // namespace vantrel
