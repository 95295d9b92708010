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

constexpr std::string_view CsvHeader = "nation,competition,place,club";

// Calls f(nation, group, place number from 1, slot) for every place in file order.
template<typename F>
void forEachPlace(F f)
{
    for (int i = 0; i < NationCount; ++i) {
        int slot = 0;
        for (int g = 0; g < GroupCount; ++g) {
            for (int k = 1; k <= NationLayout[i].Places[g]; ++k) {
                f(i, g, k, slot++);
            }
        }
    }
}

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
        return true;
    };
    Json table;
    try {
        table = Json::parse(text, refuseTwice);
    } catch (const Json::exception &e) { // a syntax error, or a number out of range (1e999)
        std::string message = e.what();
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
    if (i >= text.size() || (text[i] != '\r' && text[i] != '\n')) {
        return 0;
    }
    return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

std::vector<CsvRecord> splitCsv(std::string_view text, char delimiter)
{
    std::vector<CsvRecord> records;
    const size_t n = text.size();
    size_t i = 0;
    int line = 1;
    const auto problem = [&](const std::string &what) {
        return TableError("line " + std::to_string(line) + ": " + what);
    };
    while (i < n) {
        if (const size_t end = lineEndAt(text, i)) {
            i += end;
            ++line;
            continue;
        }
        CsvRecord record{line, {}};
        for (;;) {
            std::string field;
            if (i < n && text[i] == '"') {
                const int opened = line;
                for (++i;;) {
                    if (i == n) {
                        throw TableError("line " + std::to_string(opened) + ": a quoted field is not closed");
                    }
                    if (text[i] == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (const size_t end = lineEndAt(text, i)) {
                        field.append(text.substr(i, end));
                        i += end;
                        ++line;
                        continue;
                    }
                    field += text[i++];
                }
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
            quoted = !quoted;
        } else if (!quoted && (text[i] == ',' || text[i] == ';')) {
            return text[i];
        }
    }
    return ',';
}

// The columns a CSV table must have, in the order CheckPlace takes them.
constexpr std::array<std::string_view, 4> csvColumns = {"nation", "competition", "place", "club"};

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
    if (!unread.empty() && warnings) {
        warnings->push_back(headerAt + (unreadCount == 1 ? "the column " : "the columns ") + unread
                            + (unreadCount == 1 ? " is" : " are") + " left unread: only " + std::string(CsvHeader)
                            + " are read");
    }
    std::string headerLine;
    for (const std::string &f : header.Fields) {
        headerLine += (headerLine.empty() ? "" : ",") + f;
    }
    std::vector<PlaceEdit> edits;
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records[r];
        const std::string line = "line " + std::to_string(record.Line) + ": ";
        if (record.Fields.size() != header.Fields.size()) {
            throw TableError(line + "expected " + std::to_string(header.Fields.size()) + " fields (" + headerLine
                             + "), found " + std::to_string(record.Fields.size()));
        }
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

// How much a writer gathers before handing it over, and the length from which a
// run of bytes that go out as they are is handed over without a copy.
constexpr size_t writerChunk = 64 * 1024;
constexpr size_t directRun = 16 * 1024;

// Whether c is a printable ASCII byte (0x20..0x7E) other than stop1 and stop2: a
// byte every format copies as it is.
constexpr bool isPlain(char c, char stop1, char stop2)
{
    return c >= 0x20 && c <= 0x7E && c != stop1 && c != stop2;
}

// The length of the run of plain bytes at the start of s. Whole blocks are checked
// without a branch per byte, which the compiler turns into vector instructions.
size_t plainRun(std::string_view s, char stop1, char stop2)
{
    constexpr size_t block = 64;
    const auto *p = reinterpret_cast<const unsigned char *>(s.data());
    const auto u1 = static_cast<unsigned char>(stop1);
    const auto u2 = static_cast<unsigned char>(stop2);
    size_t at = 0;
    for (; at + block <= s.size(); at += block) {
        unsigned char other = 0;
        for (size_t k = 0; k < block; ++k) {
            const unsigned char c = p[at + k];
            other |= static_cast<unsigned char>((c - 0x20u) > 0x5Eu) | (c == u1) | (c == u2);
        }
        if (other) {
            break;
        }
    }
    while (at < s.size() && isPlain(s[at], stop1, stop2)) {
        ++at;
    }
    return at;
}

// Writes the game bytes of a text as UTF-8: plain runs as they are (long ones
// straight from the text), the bytes for which escapes(byte) holds as escape(byte,
// buffer) writes them, and every other run converted in one call.
template<typename Escapes, typename Escape>
void putText(TableWriter &out, std::string_view bytes, char stop1, char stop2, Escapes escapes, Escape escape)
{
    const auto plain = [&](char c) { return isPlain(c, stop1, stop2); };
    while (!bytes.empty()) {
        const size_t run = plainRun(bytes, stop1, stop2);
        if (run >= directRun) {
            out.text(bytes.substr(0, run));
        } else {
            out.buffer().append(bytes.data(), run);
        }
        bytes.remove_prefix(run);
        // Up to the next plain run, one buffer's worth at most before it goes out.
        std::string &buffer = out.buffer();
        size_t k = 0;
        while (k < bytes.size() && buffer.size() < writerChunk && !plain(bytes[k])) {
            const auto b = static_cast<unsigned char>(bytes[k]);
            if (escapes(b)) {
                escape(b, buffer);
                ++k;
                continue;
            }
            size_t end = k + 1;
            while (end < bytes.size() && end - k < writerChunk && !plain(bytes[end])
                   && !escapes(static_cast<unsigned char>(bytes[end]))) {
                ++end;
            }
            AppendGameTextAsUtf8(buffer, bytes.substr(k, end - k));
            k = end;
        }
        bytes.remove_prefix(k);
        out.filled();
    }
}

void appendNumber(std::string &out, int n)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

void appendHex(std::string &out, const char *prefix, unsigned char b, const char *digits)
{
    out += prefix;
    out += digits[b >> 4];
    out += digits[b & 0xF];
}

} // namespace

TableWriter::TableWriter(Put put)
    : m_put(std::move(put))
{
    m_buffer.reserve(writerChunk + writerChunk / 2);
}

void TableWriter::text(std::string_view s)
{
    if (s.size() >= directRun) {
        finish();
        m_put(s);
        return;
    }
    m_buffer.append(s);
    filled();
}

void TableWriter::filled()
{
    if (m_buffer.size() >= writerChunk) {
        finish();
    }
}

void TableWriter::finish()
{
    if (!m_buffer.empty()) {
        m_put(m_buffer);
        m_buffer.clear();
    }
}

namespace {

// A table gathered whole, for the callers that want it as one text.
template<typename Write>
std::string wholeTable(Write write)
{
    std::string table;
    TableWriter out([&](std::string_view s) { table.append(s); });
    write(out);
    out.finish();
    return table;
}

} // namespace

ShowPlaces::ShowPlaces(TableWriter &out)
    : m_out(out)
{
}

void ShowPlaces::head(int nation, int slot, bool filled)
{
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
    const Place place = PlaceOfSlot(nation, slot);
    std::string &line = m_out.buffer();
    const size_t start = line.size();
    line += NationLayout[nation].ListText;
    line.resize(start + nationWidth + 2, ' ');
    line += CompetitionName(place.Group);
    line.resize(start + nationWidth + 2 + competitionWidth + 2, ' ');
    appendNumber(line, place.Number);
    if (filled) {
        line += "  ";
    }
    m_headDone = true;
}

void ShowPlaces::piece(int nation, int slot, std::string_view bytes)
{
    if (!m_headDone) {
        head(nation, slot, true);
    }
    // C0 controls, DEL, and the bytes Windows-1252 leaves undefined, which stand
    // for C1 controls.
    putText(
        m_out, bytes, '\0', '\0',
        [](unsigned char b) {
            return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        },
        [](unsigned char b, std::string &to) { appendHex(to, "\\x", b, "0123456789ABCDEF"); });
}

void ShowPlaces::end(int nation, int slot)
{
    if (!m_headDone) {
        head(nation, slot, false);
    }
    m_headDone = false;
    m_out.buffer() += '\n';
    m_out.filled();
}

void ShowTable(TableWriter &out, const NationTable &table)
{
    ShowPlaces places(out);
    forEachPlace([&](int i, int, int, int slot) {
        if (const std::string &bytes = table[i].Slots[slot]; !bytes.empty()) {
            places.piece(i, slot, bytes);
        }
        places.end(i, slot);
    });
}

std::string ShowTable(const NationTable &table)
{
    return wholeTable([&](TableWriter &out) { ShowTable(out, table); });
}

// The layout of a JSON table is fixed, so it is written straight out, as a JSON
// library writes it with an indent of two: nations in layout order, each an object
// of its competitions that have places, each an array of its places.
void ExportJson(TableWriter &out, const NationTable &table)
{
    const auto key = [&](std::string_view indent, std::string_view name) {
        std::string &b = out.buffer();
        b += indent;
        b += '"';
        b += name; // names from the layout: nothing in them needs an escape
        b += "\": ";
    };
    out.text("{\n");
    for (int i = 0; i < NationCount; ++i) {
        const NationInfo &nation = NationLayout[i];
        key("  ", nation.ListText);
        bool anyGroup = false;
        int slot = 0;
        for (int g = 0; g < GroupCount; ++g) {
            if (nation.Places[g] == 0) {
                continue;
            }
            out.buffer() += anyGroup ? ",\n" : "{\n";
            anyGroup = true;
            key("    ", CompetitionName(g));
            out.buffer() += "[\n";
            for (int k = 0; k < nation.Places[g]; ++k, ++slot) {
                out.buffer() += k > 0 ? ",\n      \"" : "      \"";
                putText(
                    out, table[i].Slots[slot], '"', '\\',
                    [](unsigned char b) { return b < 0x20 || b == '"' || b == '\\'; },
                    [](unsigned char b, std::string &to) {
                        switch (b) {
                        case '"':
                            to += "\\\"";
                            break;
                        case '\\':
                            to += "\\\\";
                            break;
                        case '\b':
                            to += "\\b";
                            break;
                        case '\t':
                            to += "\\t";
                            break;
                        case '\n':
                            to += "\\n";
                            break;
                        case '\f':
                            to += "\\f";
                            break;
                        case '\r':
                            to += "\\r";
                            break;
                        default:
                            appendHex(to, "\\u00", b, "0123456789abcdef");
                        }
                    });
                out.buffer() += '"';
            }
            out.buffer() += "\n    ]";
            out.filled();
        }
        out.buffer() += anyGroup ? "\n  }" : "{}";
        out.buffer() += i + 1 < NationCount ? ",\n" : "\n";
        out.filled();
    }
    out.text("}\n");
}

std::string ExportJson(const NationTable &table)
{
    return wholeTable([&](TableWriter &out) { ExportJson(out, table); });
}

void ExportCsv(TableWriter &out, const NationTable &table, char delimiter, bool bom)
{
    const char special[] = {delimiter, '"', '\r', '\n', '\0'};
    std::string header(CsvHeader);
    std::ranges::replace(header, ',', delimiter);
    if (bom) {
        out.text("\xEF\xBB\xBF");
    }
    out.text(header + "\r\n");
    forEachPlace([&](int i, int g, int k, int slot) {
        std::string &record = out.buffer();
        record += NationLayout[i].ListText;
        record += delimiter;
        record += CompetitionName(g);
        record += delimiter;
        appendNumber(record, k);
        record += delimiter;
        // The characters that call for quotes are all ASCII: the game bytes have
        // them where the UTF-8 text has them.
        const std::string &bytes = table[i].Slots[slot];
        const bool quoted = bytes.find_first_of(special) != std::string::npos;
        if (quoted) {
            record += '"';
        }
        putText(
            out, bytes, quoted ? '"' : '\0', '\0', [quoted](unsigned char b) { return quoted && b == '"'; },
            [](unsigned char, std::string &to) { to += "\"\""; });
        out.buffer() += quoted ? "\"\r\n" : "\r\n";
        out.filled();
    });
}

std::string ExportCsv(const NationTable &table, char delimiter, bool bom)
{
    return wholeTable([&](TableWriter &out) { ExportCsv(out, table, delimiter, bom); });
}

PlaceEdit CheckPlace(std::string_view nation, std::string_view competition, std::string_view place,
                     std::string_view text, const NationTable &held)
{
    const auto [n, group] = findCompetition(nation, competition);
    const int i = int(n - NationLayout.data());
    const std::string where = PlaceName(i, group, place);
    int number = 0;
    const auto [end, error] = std::from_chars(place.data(), place.data() + place.size(), number);
    if (error != std::errc() || end != place.data() + place.size() || number < 1) {
        throw TableError(where + ": a place is a number from 1 up");
    }
    if (number > n->Places[group]) {
        throw TableError(where + ": " + placesOf(*n, group));
    }
    const int slot = n->FirstSlot(group) + number - 1;
    const std::string &now = held[i].Slots[slot];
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
    if (FirstNonUtf8(table) != std::string_view::npos) {
        return {};
    }
    const auto high = std::ranges::find_if(table, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (high == table.end()) {
        return {};
    }
    const size_t at = size_t(high - table.begin());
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
    return text;
}

} // namespace

std::vector<PlaceEdit> ParseTable(std::string_view table, const NationTable &held, TableEncoding encoding,
                                  TableFormat format, std::vector<std::string> *warnings)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF"; // the byte order mark spreadsheets write
    std::string converted;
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
    const bool json = first != std::string_view::npos && (table[first] == '{' || table[first] == '[');
    if (format != TableFormat::Any && json != (format == TableFormat::Json)) {
        throw TableError(json ? "--format csv, but the table is JSON: it starts with " + std::string(1, table[first])
                              : std::string("--format json, but the table is not JSON: it does not start with { or ["));
    }
    std::vector<PlaceEdit> edits = json ? parseJson(table, held) : parseCsv(table, held, warnings);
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
    for (const PlaceEdit &edit : edits) {
        table[edit.Nation].Slots[edit.Slot] = edit.Bytes;
    }
}

} // namespace vantrel
