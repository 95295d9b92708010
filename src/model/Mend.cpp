// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Mend.h"

#include "model/Config.h"
#include "model/GameText.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace vantrel {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char EndOfData = '\x1A';
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The lines of a text as a text editor shows them: CR LF and CR CR LF end a line,
// and so does a lone LF, which the game reads as text of its line unless lfEnds.
// A lone CR (or three in a row) is no end any of the mends explains: the lines
// stop there, and loneCr() says so.
class TextLines
{
public:
    TextLines(std::string_view text, bool lfEnds)
        : m_text(text)
        , m_lfEnds(lfEnds)
    {
    }

    // The next line and the line a text editor counts it starts on; false at the
    // end of the text, or at a lone CR.
    bool next(std::string_view &line, uint64_t &editorLine)
    {
        if (m_pos >= m_text.size() || m_loneCr) {
            return false;
        }
        editorLine = m_editorLine;
        for (size_t at = m_pos;;) {
            const size_t stop = m_text.find_first_of("\r\n", at);
            if (stop == std::string_view::npos) {
                line = m_text.substr(m_pos);
                m_pos = m_text.size();
                return true;
            }
            if (m_text[stop] == LF) { // a CR LF is taken at its CR: this LF is alone
                note(m_loneLf, m_firstLoneLf);
                ++m_editorLine;
                if (!m_lfEnds) {
                    at = stop + 1;
                    continue;
                }
                line = m_text.substr(m_pos, stop - m_pos);
                m_pos = stop + 1;
                return true;
            }
            size_t end = 0;
            if (m_text.substr(stop, 2) == "\r\n") {
                end = 2;
            } else if (m_text.substr(stop, 3) == "\r\r\n") {
                note(m_crCrLf, m_firstCrCrLf);
                end = 3;
            } else {
                m_loneCr = true;
                return false;
            }
            line = m_text.substr(m_pos, stop - m_pos);
            m_pos = stop + end;
            ++m_editorLine;
            return true;
        }
    }

    bool loneCr() const { return m_loneCr; }
    uint64_t loneLf() const { return m_loneLf; }
    uint64_t firstLoneLf() const { return m_firstLoneLf; }
    uint64_t crCrLf() const { return m_crCrLf; }
    uint64_t firstCrCrLf() const { return m_firstCrCrLf; }

private:
    // Counts a line end of one kind, on the line it ends.
    void note(uint64_t &count, uint64_t &first) { first = count++ == 0 ? m_editorLine : first; }

    std::string_view m_text;
    const bool m_lfEnds;
    size_t m_pos = 0;
    uint64_t m_editorLine = 1;
    bool m_loneCr = false;
    uint64_t m_loneLf = 0;
    uint64_t m_firstLoneLf = 0;
    uint64_t m_crCrLf = 0;
    uint64_t m_firstCrCrLf = 0;
};

// The layout's line of nation's heading, from 1.
uint64_t headingLine(int nation)
{
    uint64_t line = 1;
    for (int i = 0; i < nation; ++i) {
        line += uint64_t(NationLayout[i].SlotCount()) + 2;
    }
    return line;
}

// Whether a LF in text has no CR before it.
bool holdsLoneLf(std::string_view text)
{
    for (size_t lf = text.find(LF); lf != std::string_view::npos; lf = text.find(LF, lf + 1)) {
        if (lf == 0 || text[lf - 1] != CR) {
            return true;
        }
    }
    return false;
}

// Whether line is one of the nations' headings.
bool isHeading(std::string_view line)
{
    return line.starts_with('*')
           && std::ranges::any_of(NationLayout, [&](const NationInfo &n) { return line == n.Header; });
}

bool holdsBeyondAscii(std::string_view bytes)
{
    return std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The places of a text read one way, each nation from the line after its own
// heading, and whether that reading explains every line of the text.
struct Reading {
    bool Explained = false;
    bool LfEnds = false;
    NationTable Places;
    std::vector<NationMoved> Moved;
    std::vector<NationOff> Off;
    uint64_t DroppedText = 0; // lines holding text that no place holds
    uint64_t LoneLf = 0, FirstLoneLf = 0, CrCrLf = 0, FirstCrCrLf = 0;
    uint64_t BeyondAscii = 0, FirstBeyondAscii = 0;

    // Less is better: the fewest places that may be off, then the fewest lines
    // lost, then the fewest headings away from their lines.
    auto cost() const { return std::tuple(Off.size(), DroppedText, Moved.size()); }
};

// The lines between one nation's heading and the next (or the end of the text).
struct Block {
    int Lines = 0;    // lines in all
    int LastText = 0; // the count up to its last line that holds text
    uint64_t DroppedText = 0;
    std::vector<uint64_t> Dropped;
};

// Whether nation's block took the lines the layout gives it: its places, then
// one empty line (any more empty lines are spare; a last nation's places may end
// the text early, as a short file does). Otherwise a line was inserted or deleted
// among its places, which are read in order and may be off.
void checkBlock(Reading &reading, int nation, const Block &block, bool last)
{
    const int k = NationLayout[nation].SlotCount();
    NationOff off{nation, 0, {}, block.Dropped};
    if (block.LastText > k) {
        off.Lines = block.LastText - k;
    } else if (!last && block.Lines < k + 1 && !(block.Lines == k && block.LastText == k)) {
        off.Lines = block.Lines - 1 - k; // (all its places there but no empty line after them is no loss)
    } else {
        return;
    }
    for (int j = 0; j < k; ++j) {
        off.Slots.push_back(j);
    }
    reading.DroppedText += block.DroppedText;
    reading.Off.push_back(std::move(off));
}

// Reads text (game bytes) into the layout, each nation from its own heading on.
// beyondAscii: count the lines that hold a byte beyond ASCII (a text read from
// UTF-8), with line 1 among them when mark (a byte order mark stood before it).
Reading readLayout(std::string_view text, bool lfEnds, bool beyondAscii, bool mark)
{
    Reading reading;
    reading.LfEnds = lfEnds;
    TextLines lines(text, lfEnds);
    int found = 0; // the headings found so far
    Block block;
    uint64_t index = 0; // the line as the game would count it, were it CR LF throughout
    std::string_view line;
    uint64_t editorLine = 0;
    while (lines.next(line, editorLine)) {
        ++index;
        if (beyondAscii && ((mark && index == 1) || holdsBeyondAscii(line))) {
            reading.FirstBeyondAscii = reading.BeyondAscii++ == 0 ? editorLine : reading.FirstBeyondAscii;
        }
        if (found < NationCount && line == NationLayout[found].Header) {
            if (found > 0) {
                checkBlock(reading, found - 1, block, false);
            }
            if (index != headingLine(found)) {
                reading.Moved.push_back({found, headingLine(found), editorLine});
            }
            ++found;
            block = Block{};
            continue;
        }
        if (found == 0) {
            if (!line.empty()) {
                return reading; // text before the first heading: no nation's place
            }
            continue;
        }
        if (isHeading(line)) {
            return reading; // a heading out of order, or twice: the layout itself is broken
        }
        const int nation = found - 1;
        const int k = NationLayout[nation].SlotCount();
        if (block.Lines < k) {
            reading.Places[nation].Slots[block.Lines] = std::string(line);
        }
        ++block.Lines;
        if (!line.empty()) {
            block.LastText = block.Lines;
            if (block.Lines > k) {
                ++block.DroppedText;
                if (block.Dropped.size() < LossesKept) {
                    block.Dropped.push_back(editorLine);
                }
            }
        }
    }
    reading.LoneLf = lines.loneLf();
    reading.FirstLoneLf = lines.firstLoneLf();
    reading.CrCrLf = lines.crCrLf();
    reading.FirstCrCrLf = lines.firstCrCrLf();
    if (lines.loneCr() || found == 0) {
        return reading;
    }
    const size_t offBefore = reading.Off.size();
    checkBlock(reading, found - 1, block, true);
    // A heading missing: a short file may end before it, but text where it
    // should stand is no line inserted or deleted.
    if (found < NationCount && reading.Off.size() > offBefore) {
        return reading;
    }
    // With every heading on its line, nothing moved: text where the layout has
    // none is not the mend's to drop.
    reading.Explained = !reading.Moved.empty() || reading.Off.empty();
    return reading;
}

} // namespace

std::optional<Mend> FindMend(std::string_view bytes)
{
    // The game's data ends at a 0x1A; one that ends the file where a line starts
    // drops nothing, any other is not a text editor's doing.
    std::string_view data = bytes;
    if (const size_t mark = bytes.find(EndOfData); mark != std::string_view::npos) {
        if (mark + 1 != bytes.size() || (mark > 0 && bytes[mark - 1] != LF)) {
            return std::nullopt;
        }
        data = bytes.substr(0, mark);
    }
    // Valid UTF-8 beyond ASCII, every character of it in Windows-1252: the game
    // would show "BrÃ¸ndby" for what the player's editor shows as "Brøndby".
    std::optional<std::string> decoded;
    bool mark = false;
    if (holdsBeyondAscii(data)) {
        std::string_view body = data;
        mark = body.starts_with(byteOrderMark);
        if (mark) {
            body.remove_prefix(byteOrderMark.size());
        }
        decoded = Utf8ToGameText(body);
    }
    const std::string_view text = decoded ? std::string_view(*decoded) : data;
    const bool utf8 = decoded.has_value();

    // Lone LFs are the game's text of their line, or line ends a LF editor wrote:
    // whichever reading puts the places back best.
    Reading best = readLayout(text, false, utf8, utf8 && mark);
    if (holdsLoneLf(text)) {
        Reading lf = readLayout(text, true, utf8, utf8 && mark);
        if (lf.Explained && (!best.Explained || lf.cost() < best.cost())) {
            best = std::move(lf);
        }
    }
    if (!best.Explained) {
        return std::nullopt;
    }
    Mend mend;
    if (best.LfEnds && best.LoneLf > 0) {
        mend.Found.push_back({MendKind::LfLineEnds, best.FirstLoneLf, best.LoneLf});
    }
    if (best.CrCrLf > 0) {
        mend.Found.push_back({MendKind::CrCrLf, best.FirstCrCrLf, best.CrCrLf});
    }
    if (utf8) {
        mend.Found.push_back({MendKind::Utf8, best.FirstBeyondAscii, best.BeyondAscii});
    }
    if (!best.Moved.empty()) {
        mend.Found.push_back({MendKind::LinesMoved, best.Moved.front().From, best.Moved.size()});
    }
    if (mend.Found.empty()) {
        return std::nullopt; // the game reads it all
    }
    mend.Moved = std::move(best.Moved);
    mend.Off = std::move(best.Off);
    mend.Places = std::move(best.Places);
    mend.Bytes = ConfigBytes(mend.Places);
    return mend;
}

} // namespace vantrel
