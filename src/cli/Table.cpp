// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Table.h"

#include "model/GameText.h"
#include "model/Nations.h"
#include "model/PlaceNames.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace vantrel {

namespace {

using Json = nlohmann::ordered_json; // keeps the layout's order on the way out and the table's on the way in

constexpr std::string_view CsvHeader = "nation,competition,place,club";

bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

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
std::vector<PlaceEdit> parseJson(std::string_view text)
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
                    CheckPlace(nation, competition, place, ""); // kept as it is, but it must exist
                    continue;
                }
                if (!places[k].is_string()) {
                    throw TableError(nation + " / " + competition + " / place " + place
                                     + ": expected a text, or null to keep the place");
                }
                addEdit(edits, CheckPlace(nation, competition, place, places[k].get_ref<const std::string &>()));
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

std::vector<PlaceEdit> parseCsv(std::string_view text)
{
    const std::vector<CsvRecord> records = splitCsv(text, csvDelimiter(text));
    if (records.empty()) {
        throw TableError("the table is empty");
    }
    const CsvRecord &header = records.front();
    std::string headerLine;
    for (const std::string &f : header.Fields) {
        headerLine += (headerLine.empty() ? "" : ",") + f;
    }
    if (header.Fields.size() != 4 || !sameName(headerLine, CsvHeader)) {
        throw TableError("line " + std::to_string(header.Line) + ": the first line must be the header "
                         + std::string(CsvHeader) + " (or with ; between the names)");
    }
    std::vector<PlaceEdit> edits;
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records[r];
        const std::string line = "line " + std::to_string(record.Line) + ": ";
        if (record.Fields.size() != 4) {
            throw TableError(line + "expected 4 fields (" + std::string(CsvHeader) + "), found "
                             + std::to_string(record.Fields.size()));
        }
        try {
            addEdit(edits, CheckPlace(record.Fields[0], record.Fields[1], record.Fields[2], record.Fields[3]));
        } catch (const TableError &e) {
            throw TableError(line + e.what());
        }
    }
    return edits;
}

// Where text stops being UTF-8: the offset of the first byte of the first malformed
// sequence (overlong forms, surrogates and values above U+10FFFF included), or npos.
size_t firstNonUtf8(std::string_view text)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        size_t extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, least = 0x10000;
        } else {
            return i;
        }
        if (text.size() - i <= extra) {
            return i;
        }
        for (size_t k = 1; k <= extra; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) {
                return i;
            }
            c = (c << 6) | (byte(i + k) & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return i;
        }
        i += extra + 1;
    }
    return std::string_view::npos;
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

std::string ShowTable(const NationTable &table)
{
    size_t nationWidth = 0;
    for (const NationInfo &n : NationLayout) {
        nationWidth = std::max(nationWidth, std::string_view(n.ListText).size());
    }
    size_t competitionWidth = 0;
    for (int g = 0; g < GroupCount; ++g) {
        competitionWidth = std::max(competitionWidth, CompetitionName(g).size());
    }
    std::string out;
    forEachPlace([&](int i, int g, int k, int slot) {
        std::string line = NationLayout[i].ListText;
        line.resize(nationWidth + 2, ' ');
        line += CompetitionName(g);
        line.resize(nationWidth + 2 + competitionWidth + 2, ' ');
        line += std::to_string(k);
        const std::string &bytes = table[i].Slots[slot];
        if (!bytes.empty()) {
            line += "  ";
        }
        for (char c : bytes) {
            const unsigned char b = static_cast<unsigned char>(c);
            // C0 controls, DEL, and the bytes Windows-1252 leaves undefined, which
            // stand for C1 controls.
            if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
                char escape[5];
                std::snprintf(escape, sizeof escape, "\\x%02X", b);
                line += escape;
            } else {
                line += GameTextToUtf8(std::string_view(&c, 1));
            }
        }
        out += line + '\n';
    });
    return out;
}

std::string ExportJson(const NationTable &nations)
{
    Json table = Json::object();
    for (int i = 0; i < NationCount; ++i) {
        table[NationLayout[i].ListText] = Json::object();
    }
    forEachPlace([&](int i, int g, int, int slot) {
        Json &places = table[NationLayout[i].ListText][std::string(CompetitionName(g))];
        places.push_back(GameTextToUtf8(nations[i].Slots[slot]));
    });
    return table.dump(2) + '\n';
}

std::string ExportCsv(const NationTable &table, char delimiter, bool bom)
{
    const char special[] = {delimiter, '"', '\r', '\n', '\0'};
    const auto field = [&](const std::string &text) {
        if (text.find_first_of(special) == std::string::npos) {
            return text;
        }
        std::string quoted = "\"";
        for (char c : text) {
            quoted += c == '"' ? "\"\"" : std::string(1, c);
        }
        return quoted + '"';
    };
    std::string header(CsvHeader);
    std::ranges::replace(header, ',', delimiter);
    std::string out = (bom ? "\xEF\xBB\xBF" : "") + header + "\r\n";
    forEachPlace([&](int i, int g, int k, int slot) {
        out += std::string(NationLayout[i].ListText) + delimiter + std::string(CompetitionName(g)) + delimiter
               + std::to_string(k) + delimiter + field(GameTextToUtf8(table[i].Slots[slot])) + "\r\n";
    });
    return out;
}

PlaceEdit CheckPlace(std::string_view nation, std::string_view competition, std::string_view place,
                     std::string_view text)
{
    const auto [n, group] = findCompetition(nation, competition);
    const std::string where = PlaceName(int(n - NationLayout.data()), group, place);
    int number = 0;
    const auto [end, error] = std::from_chars(place.data(), place.data() + place.size(), number);
    if (error != std::errc() || end != place.data() + place.size() || number < 1) {
        throw TableError(where + ": a place is a number from 1 up");
    }
    if (number > n->Places[group]) {
        throw TableError(where + ": " + placesOf(*n, group));
    }
    std::optional<std::string> bytes = PlaceBytes(text);
    if (!bytes) {
        throw TableError(where + ": " + WhyNotPlaceText(text));
    }
    return {int(n - NationLayout.data()), n->FirstSlot(group) + number - 1, *std::move(bytes), where};
}

std::vector<PlaceEdit> ParseTable(std::string_view table, TableEncoding encoding)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF"; // the byte order mark spreadsheets write
    std::string converted;
    if (encoding == TableEncoding::Windows1252) {
        if (table.starts_with(bom)) {
            throw TableError("the table starts with a UTF-8 byte order mark: it is UTF-8, not Windows-1252");
        }
        converted = GameTextToUtf8(table); // every byte stands for one character
        table = converted;
    } else if (table.starts_with(bom)) {
        table.remove_prefix(bom.size());
    }
    if (const size_t bad = firstNonUtf8(table); bad != std::string_view::npos) {
        throw TableError("line " + std::to_string(lineAt(table, bad))
                         + ": the table is not valid UTF-8 (a spreadsheet's ANSI or Windows-1252 CSV reads with "
                           "--encoding windows-1252)");
    }
    const size_t first = table.find_first_not_of(" \t\r\n");
    const bool json = first != std::string_view::npos && (table[first] == '{' || table[first] == '[');
    return json ? parseJson(table) : parseCsv(table);
}

void ApplyEdits(NationTable &table, const std::vector<PlaceEdit> &edits)
{
    for (const PlaceEdit &edit : edits) {
        table[edit.Nation].Slots[edit.Slot] = edit.Bytes;
    }
}

} // namespace vantrel
