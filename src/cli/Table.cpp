// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Table.h"

#include "cli/PlaceText.h"
#include "model/GameText.h"
#include "model/Nations.h"
#include "model/PlaceNames.h"
#include "save/NameCase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace vantrel {

namespace {

using Json = nlohmann::ordered_json; // keeps the layout's order on the way out and the table's on the way in

// ExportCsv turns every comma in this into the chosen delimiter, so no column name may hold one.
// csvColumns repeats the same names for the reader, and the two have to change together.
constexpr std::string_view CsvHeader = "nation,competition,place,club";

// Calls f(nation, group, place number from 1, slot) for every place in file order.
template<typename F>
void forEachPlace(F f)
{
    // The slot number restarts for each nation but runs on through its groups: with 4 places in
    // the first group, place 1 of the second is slot 4. CheckPlace must reach the same slot
    // through FirstSlot.
    for (int i = 0; i < NationCount; ++i) {
        int slot = 0;
        for (int g = 0; g < GroupCount; ++g) {
            for (int k = 1; k <= NationLayout[i].Places[g]; ++k) {
                f(i, g, k, slot++);
            }
        }
    }
}

// Words the refusal of a place number beyond the layout. Counts of 0, 1 and 4 end in "has no ...
// places", "has 1 ... place" and "has 4 ... places".
std::string placesOf(const NationInfo &nation, int group)
{
    const int count = nation.Places[group];
    const std::string competition(CompetitionName(group));
    if (count == 0) {
        return std::string(nation.ListText) + " has no " + competition + " places";
    }
    return std::string(nation.ListText) + " has " + std::to_string(count) + " " + competition
           + (count == 1 ? " place" : " places");
}

// The result refers to the entry inside NationLayout itself, not to a copy: CheckPlace subtracts
// the array's start from its address to get the nation's index.
const NationInfo &findNation(std::string_view nation)
{
    const int n = FindNation(nation);
    if (n < 0) {
        throw TableError(std::string(nation) + ": unknown nation (the nations are " + NationNames() + ")");
    }
    return NationLayout[n];
}

// The nation and the group that two names stand for.
std::pair<const NationInfo *, int> findCompetition(std::string_view nation, std::string_view competition)
{
    const NationInfo &n = findNation(nation);
    const int group = FindCompetition(competition);
    if (group < 0) {
        throw TableError(std::string(n.ListText) + " / " + std::string(competition)
                         + ": unknown competition (the competitions are " + CompetitionNames() + ")");
    }
    return {&n, group};
}

// Compares the resolved indices and not the names as written, so "spain" and "Spain" for the same
// place are caught as one. JSON needs this as well, since its own check for repeated names
// compares them exactly.
void addEdit(std::vector<PlaceEdit> &edits, PlaceEdit edit)
{
    for (const PlaceEdit &earlier : edits) {
        if (earlier.Nation == edit.Nation && earlier.Slot == edit.Slot) {
            throw TableError(edit.Where + ": named twice in the table");
        }
    }
    edits.push_back(std::move(edit));
}

// The places of a JSON table.
std::vector<PlaceEdit> parseJson(std::string_view text, const NationTable &held)
{
    // The names read so far in each object being read: a name given twice would
    // otherwise be settled silently, one of them lost.
    std::vector<std::vector<std::string>> names;
    // The parser calls this for each event. names works as a stack with one list per open object,
    // and the last name of each list is the key now being read. A second "UEFA Cup" under "Spain"
    // finds names[0] ending in "Spain", and so reports "Spain / UEFA Cup: named twice in the
    // table".
    const auto refuseTwice = [&](int, Json::parse_event_t event, Json &parsed) {
        if (event == Json::parse_event_t::object_start) {
            names.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            names.pop_back();
        } else if (event == Json::parse_event_t::key) {
            const std::string &name = parsed.get_ref<const std::string &>();
            if (std::ranges::find(names.back(), name) != names.back().end()) {
                std::string where;
                for (size_t k = 0; k + 1 < names.size(); ++k) {
                    where += names[k].back() + " / ";
                }
                throw TableError(where + name + ": named twice in the table");
            }
            names.back().push_back(name);
        }
        // Returning false would make the parser discard the value it has just read.
        return true;
    };
    Json table;
    try {
        // A TableError thrown by the callback is not a Json::exception, so it passes the handler
        // below with its message unchanged.
        table = Json::parse(text, refuseTwice);
    } catch (const Json::exception &e) { // a syntax error, or a number out of range (1e999)
        std::string message = e.what();
        // The library's messages begin with a tag in square brackets. Everything up to and
        // including the first "] " is cut; if there is none, zero characters are erased and the
        // message stays whole.
        message.erase(0, message.find("] ") == std::string::npos ? 0 : message.find("] ") + 2);
        throw TableError("invalid JSON: " + message);
    }
    if (!table.is_object()) {
        throw TableError("a JSON table is an object of nations, as export writes it");
    }
    std::vector<PlaceEdit> edits;
    for (const auto &[nation, competitions] : table.items()) {
        findNation(nation); // a known name even where no competition is named
        if (!competitions.is_object()) {
            throw TableError(nation + ": expected an object of competitions");
        }
        for (const auto &[competition, places] : competitions.items()) {
            if (!places.is_array()) {
                throw TableError(nation + " / " + competition + ": expected an array of places");
            }
            findCompetition(nation, competition); // known names even where no place is named
            // An element's position gives its place number, so element 0 is place "1". A shorter
            // array leaves the remaining places alone; a longer one fails in CheckPlace at the
            // first number beyond the layout.
            for (size_t k = 0; k < places.size(); ++k) {
                const std::string place = std::to_string(k + 1);
                if (places[k].is_null()) {
                    CheckPlace(nation, competition, place, "", held); // kept as it is, but it must exist
                    continue;
                }
                if (!places[k].is_string()) {
                    throw TableError(nation + " / " + competition + " / place " + place
                                     + ": expected a text, or null to keep the place");
                }
                addEdit(edits, CheckPlace(nation, competition, place, places[k].get_ref<const std::string &>(), held));
            }
        }
    }
    return edits;
}

// The records of a CSV text (RFC 4180, fields apart by delimiter; a line may also
// end in LF or CR alone), each with the line it starts on. Empty lines are skipped.
struct CsvRecord {
    int Line;
    std::vector<std::string> Fields;
};

// The length of the line end at text[i]: 2 for CR LF, 1 for LF or CR, 0 for none.
size_t lineEndAt(std::string_view text, size_t i)
{
    // An index at or past the end counts as no line end, so callers may ask without checking the
    // bounds first.
    if (i >= text.size() || (text[i] != '\r' && text[i] != '\n')) {
        return 0;
    }
    return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

// Throughout, i is the next unread byte and line is the line it lies on. Each branch that steps
// over a line end must add one to line, or the numbers in later messages would be off.
std::vector<CsvRecord> splitCsv(std::string_view text, char delimiter)
{
    std::vector<CsvRecord> records;
    const size_t n = text.size();
    size_t i = 0;
    int line = 1;
    // line is captured by reference, so the message gives the line reached when the problem is
    // found.
    const auto problem = [&](const std::string &what) {
        return TableError("line " + std::to_string(line) + ": " + what);
    };
    while (i < n) {
        // This is tested only where a record would start, so an empty line yields no record, while
        // an empty field within a record is kept.
        if (const size_t end = lineEndAt(text, i)) {
            i += end;
            ++line;
            continue;
        }
        CsvRecord record{line, {}};
        for (;;) {
            std::string field;
            if (i < n && text[i] == '"') {
                // An unclosed quote swallows the rest of the text, and line moves on with it. The
                // message needs the line where the quote opened.
                const int opened = line;
                for (++i;;) {
                    if (i == n) {
                        throw TableError("line " + std::to_string(opened) + ": a quoted field is not closed");
                    }
                    if (text[i] == '"') {
                        // Two quotes stand for one and do not close the field: \"a \"\"b\"\"\" is
                        // read as a "b", the last quote being the one that closes it.
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // A line end inside quotes belongs to the field and is kept byte for byte. CR
                    // LF is taken as a unit so that it counts as one line, not two.
                    if (const size_t end = lineEndAt(text, i)) {
                        field.append(text.substr(i, end));
                        i += end;
                        ++line;
                        continue;
                    }
                    field += text[i++];
                }
                // After the closing quote only a delimiter, a line end or the end of the text may
                // follow.
                if (i < n && text[i] != delimiter && !lineEndAt(text, i)) {
                    throw problem("text after the closing quote of a field");
                }
            } else {
                for (; i < n && text[i] != delimiter && !lineEndAt(text, i); ++i) {
                    if (text[i] == '"') {
                        throw problem("a quote inside a field that does not start with one");
                    }
                    field += text[i];
                }
            }
            record.Fields.push_back(std::move(field));
            if (i < n && text[i] == delimiter) {
                ++i; // a delimiter at the very end leaves one more, empty, field
                continue;
            }
            // Both kinds of field stop at a delimiter, a line end or the end of the text, and the
            // delimiter was handled above. Any byte left here therefore begins a line end, which
            // closes the record.
            if (i < n) {
                i += lineEndAt(text, i);
                ++line;
            }
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

// The delimiter of a CSV table: the first ',' or ';' of its header line outside
// quotes (the header's names hold neither).
char csvDelimiter(std::string_view text)
{
    bool quoted = false;
    for (size_t i = 0; i < text.size() && (quoted || !lineEndAt(text, i)); ++i) {
        if (text[i] == '"') {
            // A doubled quote flips this twice and so leaves the state as it was.
            quoted = !quoted;
        } else if (!quoted && (text[i] == ',' || text[i] == ';')) {
            return text[i];
        }
    }
    return ',';
}

// The columns a CSV table must have, in the order CheckPlace takes them.
constexpr std::array<std::string_view, 4> csvColumns = {"nation", "competition", "place", "club"};

// Works in three steps: split the text into records, map the needed columns to field positions by
// the header, then check each later record with CheckPlace. A failure in any step throws, so the
// caller gets either all the edits or none.
std::vector<PlaceEdit> parseCsv(std::string_view text, const NationTable &held, std::vector<std::string> *warnings)
{
    const std::vector<CsvRecord> records = splitCsv(text, csvDelimiter(text));
    if (records.empty()) {
        throw TableError("the table is empty");
    }
    // The columns are found by their names, in any order and any case, so that a
    // table a spreadsheet has rearranged, or given a column of notes, still reads.
    const CsvRecord &header = records.front();
    const std::string headerAt = "line " + std::to_string(header.Line) + ": ";
    // Holds, for each name in csvColumns, its field position in the header, with npos for one not
    // found yet. The header club;notes;nation;competition;place gives {2, 3, 4, 0} and leaves
    // "notes" unread.
    std::array<size_t, csvColumns.size()> column;
    column.fill(std::string::npos);
    std::string unread;
    int unreadCount = 0;
    for (size_t f = 0; f < header.Fields.size(); ++f) {
        const std::string &name = header.Fields[f];
        const auto known = std::ranges::find_if(
            csvColumns, [&](std::string_view needed) { return SameIgnoringAsciiCase(name, needed); });
        if (known == csvColumns.end()) {
            unread += (unread.empty() ? "\"" : ", \"") + name + '"';
            ++unreadCount;
            continue;
        }
        size_t &at = column[size_t(known - csvColumns.begin())];
        if (at != std::string::npos) {
            throw TableError(headerAt + "the header names the column " + std::string(*known) + " twice");
        }
        at = f;
    }
    // With none of the four names found, the first record is taken to be no header at all, and the
    // message asks for one. When only some are found, the loop below names the first that is
    // missing.
    if (std::ranges::count(column, std::string::npos) == std::ssize(column)) {
        throw TableError(headerAt + "the first line must be the header " + std::string(CsvHeader)
                         + " (its names in any order, with , or ; between them)");
    }
    for (size_t c = 0; c < csvColumns.size(); ++c) {
        if (column[c] == std::string::npos) {
            throw TableError(headerAt + "the header has no column " + std::string(csvColumns[c])
                             + " (the header names the columns " + std::string(CsvHeader) + " in any order)");
        }
    }
    // warnings may be null, in which case the unread columns are skipped without a word.
    if (!unread.empty() && warnings) {
        warnings->push_back(headerAt + (unreadCount == 1 ? "the column " : "the columns ") + unread
                            + (unreadCount == 1 ? " is" : " are") + " left unread: only " + std::string(CsvHeader)
                            + " are read");
    }
    // Joins the table's own header, extra columns included, so that the message about a wrong
    // field count shows what that count is measured against.
    std::string headerLine;
    for (const std::string &f : header.Fields) {
        headerLine += (headerLine.empty() ? "" : ",") + f;
    }
    std::vector<PlaceEdit> edits;
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records[r];
        const std::string line = "line " + std::to_string(record.Line) + ": ";
        // Equal counts keep the positions in column within the record's fields, which are indexed
        // below without a further check.
        if (record.Fields.size() != header.Fields.size()) {
            throw TableError(line + "expected " + std::to_string(header.Fields.size()) + " fields (" + headerLine
                             + "), found " + std::to_string(record.Fields.size()));
        }
        // CheckPlace and addEdit know the place but not the line, so their errors are caught here
        // and thrown again with the line number in front.
        try {
            addEdit(edits, CheckPlace(record.Fields[column[0]], record.Fields[column[1]], record.Fields[column[2]],
                                      record.Fields[column[3]], held));
        } catch (const TableError &e) {
            throw TableError(line + e.what());
        }
    }
    return edits;
}

// The line that the byte at offset lies on, counting CR LF, LF and CR as line ends.
int lineAt(std::string_view text, size_t offset)
{
    int line = 1;
    for (size_t i = 0; i < offset;) {
        const size_t end = lineEndAt(text, i);
        line += end != 0;
        i += end != 0 ? end : 1;
    }
    return line;
}

} // namespace

namespace {

// Appends the game bytes of a text as UTF-8, the bytes for which escapes(byte)
// holds as escape(byte, out) writes them.
template<typename Escapes, typename Escape>
void appendText(std::string &out, std::string_view bytes, Escapes escapes, Escape escape)
{
    // run marks the first byte not yet appended. Plain stretches are converted in one call each,
    // and the call after the loop adds what follows the last escaped byte, or the whole text when
    // nothing was escaped.
    size_t run = 0;
    for (size_t k = 0; k < bytes.size(); ++k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        if (escapes(b)) {
            AppendGameTextAsUtf8(out, bytes.substr(run, k - run));
            escape(b, out);
            run = k + 1;
        }
    }
    AppendGameTextAsUtf8(out, bytes.substr(run));
}

void appendNumber(std::string &out, int n)
{
    // A 32-bit int takes at most 11 characters, sign included, so the conversion always fits.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

} // namespace

std::string ShowTable(const NationTable &table)
{
    // Both column widths are worked out at compile time as the longest name in the layout, so a
    // new nation or competition widens its column by itself.
    static constexpr size_t nationWidth = [] {
        size_t width = 0;
        for (const NationInfo &n : NationLayout) {
            width = std::max(width, std::string_view(n.ListText).size());
        }
        return width;
    }();
    static constexpr size_t competitionWidth = [] {
        size_t width = 0;
        for (int g = 0; g < GroupCount; ++g) {
            width = std::max(width, CompetitionName(g).size());
        }
        return width;
    }();
    std::string listing;
    forEachPlace([&](int i, int g, int k, int slot) {
        const size_t start = listing.size();
        listing += NationLayout[i].ListText;
        // Pads with spaces, measured from the start of this row. resize would cut off a longer
        // text, which cannot happen because the width is the maximum over the same names; the
        // extra 2 separates the columns.
        listing.resize(start + nationWidth + 2, ' ');
        listing += CompetitionName(g);
        listing.resize(start + nationWidth + 2 + competitionWidth + 2, ' ');
        appendNumber(listing, k);
        // An empty place ends its row after the number, without trailing spaces.
        if (const std::string &bytes = table[i].Slots[slot]; !bytes.empty()) {
            listing += "  ";
            // C0 controls, DEL, and the bytes Windows-1252 leaves undefined, which
            // stand for C1 controls.
            appendText(
                listing, bytes,
                [](unsigned char b) {
                    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
                },
                [](unsigned char b, std::string &to) {
                    // The two halves of the byte pick one digit each: 0x1B gives digits 1 and B,
                    // shown as \x1B.
                    static constexpr char hex[] = "0123456789ABCDEF";
                    to += "\\x";
                    to += hex[b >> 4];
                    to += hex[b & 0xF];
                });
        }
        listing += '\n';
    });
    return listing;
}

std::string ExportJson(const NationTable &table)
{
    Json nations = Json::object();
    for (int i = 0; i < NationCount; ++i) {
        const NationInfo &nation = NationLayout[i];
        Json competitions = Json::object();
        // Declared outside the loop over groups because slots run on from one competition to the
        // next. A competition without places takes up no slots, so skipping it leaves the count
        // right.
        int slot = 0;
        for (int g = 0; g < GroupCount; ++g) {
            if (nation.Places[g] == 0) {
                continue;
            }
            Json places = Json::array();
            for (int k = 0; k < nation.Places[g]; ++k, ++slot) {
                // Empty places are written too: parseJson numbers places by their position in the
                // array, so leaving one out would shift those after it.
                places.push_back(GameTextToUtf8(table[i].Slots[slot]));
            }
            competitions[std::string(CompetitionName(g))] = std::move(places);
        }
        nations[nation.ListText] = std::move(competitions);
    }
    return nations.dump(2) + "\n";
}

void AppendCsvField(std::string &csv, std::string_view bytes, char delimiter)
{
    // The characters that call for quotes are all ASCII: the game bytes have
    // them where the UTF-8 text has them.
    const char special[] = {delimiter, '"', '\r', '\n', '\0'};
    // special is searched as a C string, so its closing zero ends the set and is not itself looked
    // for.
    const bool quoted = bytes.find_first_of(special) != std::string_view::npos;
    if (quoted) {
        csv += '"';
    }
    // Only a quoted field has its quotes doubled. A field that holds a quote is always quoted,
    // since the quote is in special.
    appendText(
        csv, bytes, [quoted](unsigned char b) { return quoted && b == '"'; },
        [](unsigned char, std::string &to) { to += "\"\""; });
    if (quoted) {
        csv += '"';
    }
}

std::string ExportCsv(const NationTable &table, char delimiter, bool bom)
{
    std::string csv = bom ? "\xEF\xBB\xBF" : "";
    csv += CsvHeader;
    // Done while csv holds nothing but the byte order mark and the header, so commas in clubs'
    // names are untouched.
    std::ranges::replace(csv, ',', delimiter);
    csv += "\r\n";
    forEachPlace([&](int i, int g, int k, int slot) {
        csv += NationLayout[i].ListText;
        csv += delimiter;
        csv += CompetitionName(g);
        csv += delimiter;
        appendNumber(csv, k);
        csv += delimiter;
        // Only the club goes through quoting. The nation and competition names are written as they
        // are, so the layout's names must hold no delimiter, quote or line end.
        AppendCsvField(csv, table[i].Slots[slot], delimiter);
        csv += "\r\n";
    });
    return csv;
}

// Both readers send each place through here, so JSON and CSV share the same rules and messages.
// Names are resolved first, then the number, then the text, and the first failure is the one
// reported.
PlaceEdit CheckPlace(std::string_view nation, std::string_view competition, std::string_view place,
                     std::string_view text, const NationTable &held)
{
    const auto [n, group] = findCompetition(nation, competition);
    const int i = int(n - NationLayout.data());
    // Built from the place as it was written, before it is read as a number, so that a bad number
    // still appears in the message.
    const std::string where = PlaceName(i, group, place);
    int number = 0;
    const auto [end, error] = std::from_chars(place.data(), place.data() + place.size(), number);
    // The whole text must be digits: an empty text, "2x", " 2" and "+2" are refused, as is a
    // number too large for int, while "02" reads as 2.
    if (error != std::errc() || end != place.data() + place.size() || number < 1) {
        throw TableError(where + ": a place is a number from 1 up");
    }
    if (number > n->Places[group]) {
        throw TableError(where + ": " + placesOf(*n, group));
    }
    // Place numbers count from 1 and slots from 0: if the group's first slot is 4, place 2 is slot
    // 5.
    const int slot = n->FirstSlot(group) + number - 1;
    const std::string &now = held[i].Slots[slot];
    // The bytes now in the place take part in the conversion. WhyNotPlaceText must be given the
    // same text and the same bytes, so that its reason matches this refusal.
    std::optional<std::string> bytes = PlaceBytes(text, now);
    if (!bytes) {
        throw TableError(where + ": " + WhyNotPlaceText(text, now));
    }
    return {i, slot, *std::move(bytes), where};
}

std::string EditWarning(const PlaceEdit &edit, const NationTable &held)
{
    const std::string &bytes = edit.Bytes;
    // The space and the no-break space (0xA0 in Windows-1252) that spreadsheets keep.
    const auto space = [](char c) { return c == ' ' || c == '\xA0'; };
    // The test for empty comes first because front and back need at least one character. A text
    // equal to what the place holds gives no warning, so spaces already in the file are not
    // reported.
    if (bytes.empty() || bytes == held[edit.Nation].Slots[edit.Slot]
        || (!space(bytes.front()) && !space(bytes.back()))) {
        return std::string();
    }
    return edit.Where + ": \"" + GameTextToUtf8(bytes)
           + "\" has spaces before or after the club's name; kept as they are";
}

namespace {

// The first text of a table read as Windows-1252 that is UTF-8 with letters beyond
// ASCII, as the field it stands in gives it, or empty when there is none: such a
// table is almost never Windows-1252, whose accented letters are rarely followed
// by exactly the bytes that UTF-8 would continue them with.
std::string_view utf8Inside(std::string_view table)
{
    // Any byte sequence that is not UTF-8 settles the question for the whole table. Pure ASCII
    // reads the same in both encodings, so it gives no answer either.
    if (FirstNonUtf8(table) != std::string_view::npos) {
        return {};
    }
    const auto high = std::ranges::find_if(table, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (high == table.end()) {
        return {};
    }
    const size_t at = size_t(high - table.begin());
    // These characters bound a field in CSV or JSON. In Spain,UEFA Cup,1,Atlético Madrid the
    // search goes out from the first byte of é to the last comma and to the end of the text,
    // giving "Atlético Madrid".
    constexpr std::string_view bounds = ",;\"\r\n\t{}[]:";
    const size_t from = table.find_last_of(bounds, at);
    const size_t start = from == std::string_view::npos ? 0 : from + 1;
    const size_t end = std::min(table.find_first_of(bounds, at), table.size());
    std::string_view text = table.substr(start, end - start);
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // The view still points into table, and ParseTable relies on that to work out its offset by
    // subtracting pointers. It cannot be empty, as it holds the byte that was found.
    return text;
}

} // namespace

std::vector<PlaceEdit> ParseTable(std::string_view table, const NationTable &held, TableEncoding encoding,
                                  TableFormat format, std::vector<std::string> *warnings)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF"; // the byte order mark spreadsheets write
    // Declared at this level because table becomes a view of it after the conversion, and it has
    // to live until parsing is done.
    std::string converted;
    // After this step table is meant to be UTF-8 without a byte order mark whichever encoding was
    // named, so the readers below deal with one form only. The checks for a wrongly named encoding
    // come before the conversion, which would hide the evidence.
    if (encoding == TableEncoding::Windows1252) {
        if (table.starts_with(bom)) {
            throw TableError("the table starts with a UTF-8 byte order mark: it is UTF-8, not Windows-1252");
        }
        if (const std::string_view utf8 = utf8Inside(table); !utf8.empty()) {
            throw TableError("line " + std::to_string(lineAt(table, size_t(utf8.data() - table.data()))) + ": \""
                             + std::string(utf8) + "\" is UTF-8 (as Windows-1252 it would read \""
                             + GameTextToUtf8(utf8) + "\"): the table is UTF-8; drop --encoding windows-1252");
        }
        converted = GameTextToUtf8(table); // every byte stands for one character
        table = converted;
    } else if (table.starts_with(bom)) {
        table.remove_prefix(bom.size());
    }
    if (const size_t bad = FirstNonUtf8(table); bad != std::string_view::npos) {
        throw TableError("line " + std::to_string(lineAt(table, bad))
                         + ": the table is not valid UTF-8 (a spreadsheet's ANSI or Windows-1252 CSV reads with "
                           "--encoding windows-1252)");
    }
    const size_t first = table.find_first_not_of(" \t\r\n");
    // An opening [ counts as JSON although only an object is accepted, so that such a table gets
    // parseJson's message and not one about a CSV header.
    const bool json = first != std::string_view::npos && (table[first] == '{' || table[first] == '[');
    // With a format named, it has to agree with what the first character shows; it never overrides
    // it. A table that is empty or all white space counts as not JSON.
    if (format != TableFormat::Any && json != (format == TableFormat::Json)) {
        throw TableError(json ? "--format csv, but the table is JSON: it starts with " + std::string(1, table[first])
                              : std::string("--format json, but the table is not JSON: it does not start with { or ["));
    }
    std::vector<PlaceEdit> edits = json ? parseJson(table, held) : parseCsv(table, held, warnings);
    // Reached only when the whole table has passed, so no warning about spaces is given for a
    // table that is refused.
    if (warnings) {
        for (const PlaceEdit &edit : edits) {
            if (std::string warning = EditWarning(edit, held); !warning.empty()) {
                warnings->push_back(std::move(warning));
            }
        }
    }
    return edits;
}

void ApplyEdits(NationTable &table, const std::vector<PlaceEdit> &edits)
{
    // The indices are used unchecked, so edits should come from CheckPlace or ParseTable.
    // ParseTable names each slot at most once, which makes the order of its edits irrelevant.
    for (const PlaceEdit &edit : edits) {
        table[edit.Nation].Slots[edit.Slot] = edit.Bytes;
    }
}

} // namespace vantrel
