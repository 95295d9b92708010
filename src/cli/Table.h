// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Config.h"
#include "model/Nations.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The places of a NationTable as tables for people and programs: a readable
// listing, JSON and CSV out, JSON and CSV in. Places are named as the model names
// them (model/PlaceNames.h): "Spain", "UEFA Cup", in any case, places counted from
// 1 within a competition.

namespace vantrel {

// A table that cannot be applied: the message says where and why.
class TableError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One place a table names, checked against the layout and converted to game bytes.
struct PlaceEdit {
    int Nation; // index into NationLayout
    int Slot;   // index into a table's [Nation].Slots
    std::string Bytes;
    std::string Where; // "Spain / UEFA Cup / place 2", for messages
};

// One line a place: nation, competition, place number, club. Control characters
// show as \xNN with the byte's value, so that a line is always one line and no
// text can steer the terminal.
std::string ShowTable(const NationTable &table);

// Every place, as JSON: nations in layout order, each an object of its
// competitions, each an array of its places.
std::string ExportJson(const NationTable &table);

// Every place, as CSV (RFC 4180): the header nation,competition,place,club, then a
// record per place, fields apart by delimiter (',' or ';', as the spreadsheets of
// many locales want it), led by a UTF-8 byte order mark when bom is set.
std::string ExportCsv(const NationTable &table, char delimiter = ',', bool bom = false);

// Appends the game bytes of one CSV field to csv as UTF-8: in quotes, with each
// quote doubled, when they hold delimiter, a quote, CR or LF.
void AppendCsvField(std::string &csv, std::string_view bytes, char delimiter);

// The place that a nation, competition and place number name, holding text (UTF-8)
// in place of what held has there. Throws TableError when any of them is unknown
// or out of range, or when the text cannot be stored (model/GameText.h).
PlaceEdit CheckPlace(std::string_view nation, std::string_view competition, std::string_view place,
                     std::string_view text, const NationTable &held);

// What an edit that is otherwise fine calls for a word about, or empty: spaces
// before or after a club's name that the place did not have. They are kept, as the
// file may want them, but one left over from a spreadsheet's cell would otherwise
// go unseen until the game lists the club out of line.
std::string EditWarning(const PlaceEdit &edit, const NationTable &held);

// How the bytes of a table stand for its text: UTF-8 (a byte order mark allowed),
// or Windows-1252 as a spreadsheet's "CSV" of Western Europe writes it.
enum class TableEncoding { Utf8, Windows1252 };

// What a table is: told from its first character (Any), or as the user says it is.
enum class TableFormat { Any, Json, Csv };

// The places a JSON or CSV table names, in place of what held has there. A CSV
// table takes ',' or ';' between fields (the header line tells which), quoted
// fields, CR LF, LF or CR line ends, and its columns in any order, found by the
// names in its header; other columns are left unread. The whole table is checked:
// the first problem throws TableError and nothing is returned. What the user
// should hear of, the columns left unread and each EditWarning, goes to warnings.
std::vector<PlaceEdit> ParseTable(std::string_view table, const NationTable &held,
                                  TableEncoding encoding = TableEncoding::Utf8, TableFormat format = TableFormat::Any,
                                  std::vector<std::string> *warnings = nullptr);

// Stores the texts of edits in table.
void ApplyEdits(NationTable &table, const std::vector<PlaceEdit> &edits);

} // namespace vantrel
