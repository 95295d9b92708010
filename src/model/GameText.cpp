// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GameText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vantrel {

namespace {

// Bytes 0x80..0x9F, where Windows-1252 differs from Latin-1; every other byte is
// the code point of the same number.
constexpr std::array<char32_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

// Only 0x80..0x9F go through the table: 0x80 gives high[0], U+20AC, while 0xE9 comes back as
// U+00E9. The parameter is unsigned because a plain char can be negative, which would miss the
// range test.
char32_t codePointOf(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char32_t(byte);
}

// The byte for code point c, or -1 when Windows-1252 has none.
int byteOf(char32_t c)
{
    // U+0080..U+009F are left out here, so they count only if the table lists them: U+0081 is
    // found there, U+0080 is not and gives -1.
    if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
        return int(c);
    }
    for (size_t k = 0; k < high.size(); ++k) {
        if (high[k] == c) {
            // U+2019 sits at k = 18, so its byte is 0x80 + 18 = 0x92.
            return int(0x80 + k);
        }
    }
    return -1;
}

// Decodes the code point at s[i] and moves i past it; -1 for a malformed sequence
// (overlong forms, surrogates and values above U+10FFFF included).
int32_t nextCodePoint(std::string_view s, size_t &i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    int32_t c = 0;
    // The smallest code point that needs this many bytes; a smaller result is an overlong form, as
    // C0 80 is for 0.
    int32_t least = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    // The lead and its extra bytes must all be there: with two bytes left, a three-byte sequence
    // is refused before anything past the end is read.
    if (s.size() - i <= size_t(extra)) {
        return -1;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return -1;
        }
        // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
        return -1;
    }
    // i moves only on success, so after a -1 it still points at the lead byte, and a caller's loop
    // must stop there or it would not advance.
    i += size_t(extra) + 1;
    return c;
}

// Whether text (game bytes or UTF-8: an LF is the same byte in both) holds more
// line breaks than held, the place it would replace.
bool newLineBreaks(std::string_view text, std::string_view held)
{
    return std::ranges::count(text, '\n') > std::ranges::count(held, '\n');
}

} // namespace

size_t FirstNonUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (nextCodePoint(text, i) < 0) {
            return at;
        }
    }
    return std::string_view::npos;
}

void AppendGameTextAsUtf8(std::string &out, std::string_view bytes)
{
    const size_t n = bytes.size();
    size_t at = 0;
    while (at < n) {
        // A run of ASCII, eight bytes at a time, goes out as it is.
        size_t end = at;
        // The bound keeps the eight-byte copy inside the text, and memcpy allows for any
        // alignment.
        for (uint64_t w; end + 8 <= n; end += 8) {
            std::memcpy(&w, bytes.data() + end, 8);
            // A set top bit in any of the eight bytes means one beyond ASCII, whatever the byte
            // order; end stays at the start of this group and the loop below finds the exact byte.
            if (w & 0x8080808080808080ull) {
                break;
            }
        }
        while (end < n && static_cast<unsigned char>(bytes[end]) < 0x80) {
            ++end;
        }
        out.append(bytes.data() + at, end - at);
        // Starts where the ASCII run stopped, so each outer pass takes at least one byte through
        // one loop or the other.
        for (at = end; at < n && static_cast<unsigned char>(bytes[at]) >= 0x80; ++at) {
            AppendUtf8(out, codePointOf(static_cast<unsigned char>(bytes[at])));
        }
    }
}

std::string GameTextToUtf8(std::string_view bytes)
{
    std::string out;
    // Only an estimate: a byte beyond ASCII becomes two or three, and the string grows if there
    // are many.
    out.reserve(bytes.size() + bytes.size() / 4);
    AppendGameTextAsUtf8(out, bytes);
    return out;
}

std::optional<std::string> Utf8ToGameText(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const int32_t c = nextCodePoint(utf8, i);
        const int b = c < 0 ? -1 : byteOf(char32_t(c));
        if (b < 0) {
            return std::nullopt;
        }
        out += char(b);
    }
    return out;
}

bool IsPlaceBytes(std::string_view bytes)
{
    return bytes.find_first_of("\r\x1A") == std::string_view::npos;
}

std::optional<std::string> PlaceBytes(std::string_view utf8, std::string_view held)
{
    std::optional<std::string> bytes = Utf8ToGameText(utf8);
    // The checks run on the converted bytes, the same form as held. With held empty, a single LF
    // is enough to refuse the text.
    if (bytes && (!IsPlaceBytes(*bytes) || newLineBreaks(*bytes, held))) {
        bytes.reset();
    }
    return bytes;
}

PlaceTextFault FindPlaceFault(std::string_view utf8, std::string_view held)
{
    for (size_t i = 0; i < utf8.size();) {
        const size_t start = i;
        const int32_t c = nextCodePoint(utf8, i);
        if (c < 0) {
            return {PlaceFault::NotUtf8, {}};
        }
        // CR and 0x1A are tested first because byteOf has a byte for both and would let them pass.
        const PlaceFault why = c == '\r'                 ? PlaceFault::Cr
                               : c == 0x1A               ? PlaceFault::EndOfData
                               : byteOf(char32_t(c)) < 0 ? PlaceFault::NotInCharset
                                                         : PlaceFault::None;
        if (why != PlaceFault::None) {
            return {why, std::string(utf8.substr(start, i - start))};
        }
    }
    // Reached only when no single character is at fault, so a CR anywhere is reported ahead of an
    // added LF.
    if (newLineBreaks(utf8, held)) {
        return {PlaceFault::LineBreak, {}};
    }
    return {};
}

void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC: the top four bits, then six and six.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace vantrel
