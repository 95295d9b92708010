// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to vantrel-cli's table reader and checks the round trip.
// Read as a table (UTF-8 and Windows-1252), any input gives checked edits or a
// TableError, nothing else; and the places that the edits set, or that the input's
// bytes fill directly, export as JSON or as CSV (comma, semicolon with a byte order
// mark, or Windows-1252; the input's length picks one) and parse back as edits of
// exactly those places.
#include "cli/Table.h"
#include "model/GameText.h"
#include "model/Nations.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

using namespace vantrel;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "table round trip broken: %s\n", what);
        std::abort();
    }
}

// Edits name places of the layout, each at most once, with bytes a place can hold.
void checkEdits(const std::vector<PlaceEdit> &edits)
{
    bool named[NationCount][FieldCount] = {};
    for (const PlaceEdit &edit : edits) {
        check(edit.Nation >= 0 && edit.Nation < NationCount, "nation out of range");
        check(edit.Slot >= 0 && edit.Slot < NationLayout[edit.Nation].SlotCount(), "slot out of range");
        check(!named[edit.Nation][edit.Slot], "a place edited twice");
        named[edit.Nation][edit.Slot] = true;
        check(IsPlaceBytes(edit.Bytes), "bytes a place cannot hold");
    }
}

bool samePlaces(const NationTable &a, const NationTable &b)
{
    for (int i = 0; i < NationCount; ++i) {
        if (a[i].Slots != b[i].Slots) {
            return false;
        }
    }
    return true;
}

// One way out of places (of four, by style), read back, gives every place as it is.
void checkRoundTrip(const NationTable &places, size_t style)
{
    std::string table;
    TableEncoding encoding = TableEncoding::Utf8;
    switch (style % 4) {
    case 0:
        table = ExportJson(places);
        break;
    case 1:
        table = ExportCsv(places);
        break;
    case 2:
        table = ExportCsv(places, ';', true);
        break;
    default:
        const std::optional<std::string> ansi = Utf8ToGameText(ExportCsv(places));
        check(ansi.has_value(), "an export that Windows-1252 cannot hold");
        table = *ansi;
        encoding = TableEncoding::Windows1252;
        // Windows-1252 bytes that read as UTF-8 with letters beyond ASCII (the
        // three of a byte order mark, say) are taken for a UTF-8 table read the
        // wrong way, and refused rather than stored garbled.
        const bool looksUtf8 = FirstNonUtf8(table) == std::string::npos && std::ranges::any_of(table, [](char c) {
                                   return static_cast<unsigned char>(c) >= 0x80;
                               });
        if (looksUtf8) {
            bool refused = false;
            try {
                ParseTable(table, places, encoding);
            } catch (const TableError &) {
                refused = true; // its words may quote a NUL of the text, so they are not compared
            }
            check(refused, "a Windows-1252 table that reads as UTF-8 is not refused as one");
            return;
        }
    }
    std::vector<PlaceEdit> edits;
    try {
        edits = ParseTable(table, places, encoding);
    } catch (const TableError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        check(false, "an export does not read back");
    }
    check(edits.size() == size_t(PlaceCount), "an export does not name every place");
    checkEdits(edits);
    NationTable back;
    ApplyEdits(back, edits);
    check(samePlaces(back, places), "an export reads back as other places");

    const std::string listing = ShowTable(places);
    size_t lines = 0;
    for (char c : listing) {
        lines += c == '\n';
    }
    check(lines == size_t(PlaceCount), "the listing is not one line a place");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    for (TableEncoding encoding : {TableEncoding::Utf8, TableEncoding::Windows1252}) {
        std::vector<PlaceEdit> edits;
        try {
            edits = ParseTable(input, NationTable{}, encoding);
        } catch (const TableError &) {
            continue; // refused whole, as it should be when anything is wrong
        }
        checkEdits(edits);
        NationTable places;
        ApplyEdits(places, edits);
        checkRoundTrip(places, size);
    }

    // The input's bytes as the places themselves: CR ends a place (no place holds
    // one), and 0x1A, which no place holds either, is left out.
    NationTable places;
    int nation = 0;
    int slot = 0;
    for (char c : input) {
        if (nation == NationCount) {
            break;
        }
        if (c == '\r') {
            if (++slot == NationLayout[nation].SlotCount()) {
                slot = 0;
                ++nation;
            }
        } else if (c != '\x1A') {
            places[nation].Slots[slot] += c;
        }
    }
    checkRoundTrip(places, size + 1);
    return 0;
}
