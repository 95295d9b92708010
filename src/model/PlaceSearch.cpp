// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PlaceSearch.h"

#include "model/GameText.h"

#include <array>
#include <cstdint>
#include <string>

namespace vantrel {

namespace {

// The letters of Latin-1 and Latin Extended-A without their accents and in lower
// case, a run of code points at a time; a letter the base alphabet writes with two
// (Æ, ß, Œ, Þ) folds to those two, so "Strømsgodset" and "Stromsgodset" are one
// text, as are "Beşiktaş" and "Besiktas".
struct Fold {
    char32_t First;
    char32_t Last;
    const char *Base;
};

// clang-format off
constexpr std::array<Fold, 53> folds{{
    {0x00C0, 0x00C5, "a"}, {0x00C6, 0x00C6, "ae"}, {0x00C7, 0x00C7, "c"}, {0x00C8, 0x00CB, "e"},
    {0x00CC, 0x00CF, "i"}, {0x00D0, 0x00D0, "d"},  {0x00D1, 0x00D1, "n"}, {0x00D2, 0x00D6, "o"},
    {0x00D8, 0x00D8, "o"}, {0x00D9, 0x00DC, "u"},  {0x00DD, 0x00DD, "y"}, {0x00DE, 0x00DE, "th"},
    {0x00DF, 0x00DF, "ss"},
    {0x00E0, 0x00E5, "a"}, {0x00E6, 0x00E6, "ae"}, {0x00E7, 0x00E7, "c"}, {0x00E8, 0x00EB, "e"},
    {0x00EC, 0x00EF, "i"}, {0x00F0, 0x00F0, "d"},  {0x00F1, 0x00F1, "n"}, {0x00F2, 0x00F6, "o"},
    {0x00F8, 0x00F8, "o"}, {0x00F9, 0x00FC, "u"},  {0x00FD, 0x00FD, "y"}, {0x00FE, 0x00FE, "th"},
    {0x00FF, 0x00FF, "y"},
    {0x0100, 0x0105, "a"}, {0x0106, 0x010D, "c"},  {0x010E, 0x0111, "d"}, {0x0112, 0x011B, "e"},
    {0x011C, 0x0123, "g"}, {0x0124, 0x0127, "h"},  {0x0128, 0x0131, "i"}, {0x0132, 0x0133, "ij"},
    {0x0134, 0x0135, "j"}, {0x0136, 0x0138, "k"},  {0x0139, 0x0142, "l"}, {0x0143, 0x014B, "n"},
    {0x014C, 0x0151, "o"}, {0x0152, 0x0153, "oe"}, {0x0154, 0x0159, "r"}, {0x015A, 0x0161, "s"},
    {0x0162, 0x0167, "t"}, {0x0168, 0x0173, "u"},  {0x0174, 0x0175, "w"}, {0x0176, 0x0178, "y"},
    {0x0179, 0x017E, "z"}, {0x017F, 0x017F, "s"},  {0x0192, 0x0192, "f"},
    // Typographic quotes and dashes as the plain ones a keyboard types.
    {0x2018, 0x2019, "'"}, {0x201C, 0x201D, "\""}, {0x2013, 0x2014, "-"}, {0x00A0, 0x00A0, " "},
}};
// clang-format on

void appendFolded(std::string &out, char32_t c)
{
    if (c >= 'A' && c <= 'Z') {
        out += char(c - 'A' + 'a');
        return;
    }
    if (c >= 0xA0) {
        for (const Fold &f : folds) {
            if (c >= f.First && c <= f.Last) {
                out += f.Base;
                return;
            }
        }
    }
    AppendUtf8(out, c);
}

// The code point that starts at text[i], moving i past it; a byte that starts no
// valid UTF-8 sequence stands for itself as U+FFFD, which no game text holds.
char32_t nextCodePoint(std::string_view text, size_t &i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    const int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || text.size() - i <= size_t(extra)) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += size_t(extra) + 1;
    return c;
}

// A UTF-8 text in the form two texts that differ only in case and accents share.
std::string foldUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        appendFolded(out, nextCodePoint(utf8, i));
    }
    return out;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\xA0';
}

// Game bytes without the spaces before and after them, each letter in lower case
// (Windows-1252's own pairs: À..Þ with à..þ, Š Œ Ž Ÿ with š œ ž ÿ); accents stay,
// as "Brøndby" and "Brondby" may be two clubs.
std::string clubKey(std::string_view bytes)
{
    while (!bytes.empty() && isSpace(bytes.front())) {
        bytes.remove_prefix(1);
    }
    while (!bytes.empty() && isSpace(bytes.back())) {
        bytes.remove_suffix(1);
    }
    std::string key(bytes);
    for (char &c : key) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
            c = char(b + 0x20);
        } else if (b == 0x8A || b == 0x8C || b == 0x8E) {
            c = char(b + 0x10);
        } else if (b == 0x9F) {
            c = char(0xFF);
        }
    }
    return key;
}

} // namespace

std::vector<PlaceRef> FindPlaces(const NationTable &table, std::string_view what)
{
    std::vector<PlaceRef> found;
    const std::string wanted = foldUtf8(what);
    if (wanted.empty()) {
        return found;
    }
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            if (foldUtf8(GameTextToUtf8(table[i].Slots[j])).find(wanted) != std::string::npos) {
                found.push_back({i, j});
            }
        }
    }
    return found;
}

std::vector<SamePlaces> FindSameClubs(const NationTable &table)
{
    struct Held {
        PlaceRef Place;
        std::string Key;
    };
    std::vector<Held> held;
    for (int i = 0; i < NationCount; ++i) {
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            std::string key = clubKey(table[i].Slots[j]);
            if (!key.empty()) {
                held.push_back({{i, j}, std::move(key)});
            }
        }
    }
    std::vector<SamePlaces> same;
    for (size_t a = 0; a < held.size(); ++a) {
        for (size_t b = a + 1; b < held.size(); ++b) {
            if (held[a].Key == held[b].Key) {
                same.push_back({held[a].Place, held[b].Place});
            }
        }
    }
    return same;
}

} // namespace vantrel
