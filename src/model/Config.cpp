// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Config.h"

#include "save/FileAccess.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace vantrel {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char EndOfData = '\x1A';

// Where the reader's bytes come from: a file, or bytes already in memory (a kept
// version, a draft).
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    // Up to n bytes; 0 at the end.
    virtual size_t read(char *buf, size_t n) = 0;
    // The size as the source was opened.
    virtual uint64_t sizeHint() const = 0;
};

class FileSource final : public ByteSource
{
public:
    explicit FileSource(InFile &file)
        : m_file(file)
    {
    }
    size_t read(char *buf, size_t n) override { return m_file.read(buf, n); }
    uint64_t sizeHint() const override { return m_file.sizeHint(); }

private:
    InFile &m_file;
};

class MemorySource final : public ByteSource
{
public:
    explicit MemorySource(std::string_view bytes)
        : m_rest(bytes)
        , m_size(bytes.size())
    {
    }
    size_t read(char *buf, size_t n) override
    {
        const size_t got = std::min(n, m_rest.size());
        std::memcpy(buf, m_rest.data(), got);
        m_rest.remove_prefix(got);
        return got;
    }
    uint64_t sizeHint() const override { return m_size; }

private:
    std::string_view m_rest;
    uint64_t m_size;
};

// Lines as the game's own reader sees them: a CR ends a line and eats one LF right
// after it; a lone LF is text (or, with LineEnds::Lf, ends a line too); 0x1A ends
// the data; past the end every line is empty. The file is read once, in steps of
// one buffer; when stamping, every byte of it (the ones past the data too) goes
// into the hash of its stamp as it comes in. As each buffer comes in, its line
// ends are also counted as a text editor counts them, and the odd ones noted.
class LineReader
{
public:
    // How readLine's line ended.
    enum class End { CrLf, Cr, Lf, Data };

    LineReader(ByteSource &file, LineEnds ends, Stamping stamping)
        : m_file(file)
        , m_lfEnds(ends == LineEnds::Lf)
        , m_stamping(stamping == Stamping::Yes)
    {
    }

    // Whether the data read so far held a CR, and a LF while it held no CR.
    bool sawCr() const { return m_sawCr; }
    bool sawLf() const { return m_sawLf; }
    // Whether the data ended at a 0x1A, and whether any byte follows that 0x1A
    // (known for sure once finish() has run).
    bool endedAtMark() const { return m_mark; }
    bool bytesAfterMark() const { return m_afterMark; }
    // Whether the data has no byte left to read: after a line that ended at a CR,
    // whether that CR was its last byte.
    bool atDataEnd() const { return m_pos == m_end && m_atEnd; }
    // The line, counted as a text editor does, that the data read so far ends in.
    uint64_t editorLine() const { return m_editorLine; }
    // The odd line ends seen so far, the first few of them.
    const std::vector<LossFound> &oddLineEnds() const { return m_odd; }
    bool moreOddLineEnds() const { return m_moreOdd; }
    // Once the file's size as opened has been read, takes that for its end
    // without a further read (a reader that does not stamp, looking at the rest).
    void trustSize() { m_trustSize = true; }

    // Reads the next line, handing its bytes to put(bytes) in pieces of one or
    // more bytes (none for an empty line).
    template<typename Put>
    End readLine(Put put)
    {
        for (;;) {
            if (m_pos == m_end && !fill()) {
                return End::Data;
            }
            const char *begin = m_buffer + m_pos;
            const size_t avail = m_end - m_pos;
            const char *cr = static_cast<const char *>(std::memchr(begin, CR, avail));
            m_sawCr = m_sawCr || cr;
            // Only a file without CR needs its LFs looked for, and such a file is
            // read to its end as one line: once a CR is seen, or a LF, no more.
            const size_t before = cr ? static_cast<size_t>(cr - begin) : avail;
            const char *lf = (m_lfEnds || (!m_sawLf && !m_sawCr))
                                 ? static_cast<const char *>(std::memchr(begin, LF, before))
                                 : nullptr;
            m_sawLf = m_sawLf || lf;
            const char *end = m_lfEnds && lf ? lf : cr;
            const size_t len = end ? static_cast<size_t>(end - begin) : avail;
            if (len > 0) {
                put(std::string_view(begin, len));
            }
            if (!end) {
                m_pos = m_end;
                continue;
            }
            m_pos += len + 1;
            if (end == cr && (m_pos < m_end || fill()) && m_buffer[m_pos] == LF) {
                ++m_pos;
                return End::CrLf;
            }
            return end == cr ? End::Cr : End::Lf;
        }
    }

    void skipLine()
    {
        readLine([](std::string_view) {});
    }

    // Reads what is left of the file: into the hash when stamping, and far
    // enough to tell whether a 0x1A that ended the data is the file's last byte.
    // The stamp of all it read.
    FileStamp finish()
    {
        while ((m_stamping || (m_mark && !m_afterMark)) && (!m_atEnd || m_fileLeft)) {
            m_atEnd = true;
            m_pos = m_end = 0;
            fill();
        }
        if (!m_stamping) {
            return FileStamp{};
        }
        FileStamp stamp;
        stamp.Exists = true;
        stamp.Size = m_total;
        stamp.Hash = m_hash.value();
        return stamp;
    }

private:
    bool fill()
    {
        if (m_atEnd && !m_fileLeft) {
            return false;
        }
        if (m_trustSize && !m_atEnd && m_file.sizeHint() > 0 && m_total >= m_file.sizeHint()) {
            m_atEnd = true;
            return false;
        }
        const size_t got = m_file.read(m_buffer, sizeof m_buffer);
        if (m_stamping) {
            m_hash.add(m_buffer, got);
        }
        m_total += got;
        m_fileLeft = got > 0;
        if (m_atEnd) {
            m_afterMark = m_afterMark || (m_mark && got > 0);
            return false; // past the data: read for the stamp alone
        }
        m_pos = 0;
        m_end = got;
        // The data ends at a 0x1A: what follows it is never looked at.
        if (const void *stop = std::memchr(m_buffer, EndOfData, m_end)) {
            m_end = static_cast<size_t>(static_cast<const char *>(stop) - m_buffer);
            m_atEnd = true;
            m_mark = true;
            m_afterMark = m_end + 1 < got;
        }
        m_atEnd = m_atEnd || got == 0;
        countLineEnds(m_buffer, m_end);
        return m_end > 0;
    }

    // Counts the line ends in bytes as a text editor does (CR LF, CR CR LF, a lone
    // CR, a lone LF: one line end each; a CR or two may wait for the next buffer),
    // noting the first few odd ones.
    void countLineEnds(const char *bytes, size_t size)
    {
        if (m_moreOdd) {
            return; // the first few are all a report names: no need to count further
        }
        const char *at = bytes;
        const char *const stop = bytes + size;
        const char *cr = static_cast<const char *>(std::memchr(at, CR, size));
        const char *lf = static_cast<const char *>(std::memchr(at, LF, size));
        while (at < stop && !m_moreOdd) {
            if (m_crs > 0) {
                if (*at == CR && m_crs == 2) {
                    lineEnded(&CrLoss); // the first of three CRs ends a line of its own
                } else if (*at == CR) {
                    ++m_crs;
                } else if (*at == LF) {
                    lineEnded(m_crs == 1 ? nullptr : &CrCrLfLoss);
                    m_crs = 0;
                } else {
                    for (; m_crs > 0; --m_crs) {
                        lineEnded(&CrLoss);
                    }
                    continue;
                }
                ++at;
                continue;
            }
            if (cr && cr < at) {
                cr = static_cast<const char *>(std::memchr(at, CR, size_t(stop - at)));
            }
            if (lf && lf < at) {
                lf = static_cast<const char *>(std::memchr(at, LF, size_t(stop - at)));
            }
            if (lf && (!cr || lf < cr)) {
                lineEnded(m_lfEnds ? nullptr : &LfLoss);
                at = lf + 1;
            } else if (cr) {
                m_crs = 1;
                at = cr + 1;
            } else {
                break;
            }
        }
    }

    void lineEnded(const Loss *odd)
    {
        if (odd) {
            if (m_odd.size() < LossesKept) {
                m_odd.push_back(LossFound{*odd, m_editorLine});
            } else {
                m_moreOdd = true;
            }
        }
        ++m_editorLine;
    }

    static constexpr Loss CrCrLfLoss = Loss::CrCrLf;
    static constexpr Loss CrLoss = Loss::CrLineEnd;
    static constexpr Loss LfLoss = Loss::LfLineEnd;

    ByteSource &m_file;
    char m_buffer[64 * 1024]; // lives on the stack: no allocation, no clearing
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_atEnd = false;     // no more data: the end of the file, or a 0x1A
    bool m_fileLeft = true;   // the file may have bytes not read yet
    bool m_mark = false;      // the data ended at a 0x1A
    bool m_afterMark = false; // a byte follows that 0x1A
    bool m_trustSize = false;
    uint64_t m_total = 0; // bytes read so far
    ContentHash m_hash;
    const bool m_lfEnds;
    const bool m_stamping;
    bool m_sawCr = false;
    bool m_sawLf = false;
    uint64_t m_editorLine = 1;
    size_t m_crs = 0; // CRs just seen (one or two), waiting for the byte after them
    std::vector<LossFound> m_odd;
    bool m_moreOdd = false;
};

// Whether writing the table back gives the file's bytes again, apart from what
// the layout adds, judged line by line as the lines are read: the header and
// separator lines against the layout's, every line end against CR LF (the line
// ends a text editor counts, from LineReader), and what follows the last line
// against nothing. What differs is noted with its line and place.
class WriteBackCheck
{
public:
    enum class Kind { Header, Separator, Place, AfterLast };

    explicit WriteBackCheck(const LineReader &lines)
        : m_lines(lines)
    {
    }

    // The next line is read with readLine(line(kind, expected)), then ended().
    auto line(Kind kind, std::string_view expected = {})
    {
        m_kind = kind;
        m_expected = expected;
        m_matched = 0;
        m_differs = false;
        m_text = false;
        return [this](std::string_view bytes) {
            m_text = true;
            if (!m_differs && m_expected.substr(m_matched).starts_with(bytes)) {
                m_matched += bytes.size();
            } else {
                m_differs = true;
            }
        };
    }

    // A place's line: its bytes are the place, whatever they are; put(bytes)
    // takes note of each piece.
    void place()
    {
        m_kind = Kind::Place;
        m_text = false;
    }
    void put(std::string_view) { m_text = true; }

    // The line just read, number line as the game counts them (and the place it
    // went to, if any), ended as end.
    void ended(LineReader::End end, uint64_t line, int nation = -1, int slot = -1)
    {
        using End = LineReader::End;
        if (m_dataEnded) {
            return; // the empty lines past the end of the data
        }
        if (m_kind == Kind::Header && !m_differs && m_matched == m_expected.size()) {
            ++m_headers;
        }
        const bool complete = end == End::CrLf || end == End::Lf; // a LF alone only with LineEnds::Lf
        m_dataEnded = !complete && m_lines.atDataEnd();
        if (end == End::Cr && !m_dataEnded) {
            // A CR with data after it and no LF: LineReader names its line end.
            m_drops = true;
            return;
        }
        if (m_dataEnded && m_lines.endedAtMark()) {
            // The 0x1A ends the file where a line starts, after the last CR LF,
            // or it drops what stands before it on its line.
            if (m_text || end == End::Cr) {
                add(m_kind == Kind::AfterLast ? Loss::AfterLast : Loss::EndOfData, m_lines.editorLine(), nation, slot);
            } else {
                m_mark = LossFound{Loss::EndOfData, m_lines.editorLine(), nation, slot};
            }
            return;
        }
        // A whole line, or the last of the file, which the layout may complete.
        switch (m_kind) {
        case Kind::Header:
            if (m_differs || (complete && m_matched < m_expected.size())) {
                add(Loss::Header, line, nation);
            }
            break;
        case Kind::Separator:
        case Kind::AfterLast:
            if (m_text) {
                add(m_kind == Kind::Separator ? Loss::Separator : Loss::AfterLast, line);
            }
            break;
        case Kind::Place:
            break;
        }
    }

    bool dataEnded() const { return m_dataEnded; }
    // Whether the rest of the data could change the report no more: the write-back
    // drops something, and more odd line ends came than a report names.
    bool settled() const { return m_drops && m_lines.moreOddLineEnds(); }

    // What the report says of the losses, once the lines and the rest of the
    // file are read.
    void report(ReadReport &report, bool lfWithoutCr) const
    {
        const bool afterMark = m_lines.endedAtMark() && m_lines.bytesAfterMark();
        if (!m_drops && !afterMark) {
            return;
        }
        if (lfWithoutCr) {
            report.Losses.push_back(LossFound{Loss::LfLineEnds, 1});
            return;
        }
        std::vector<LossFound> all = m_lines.oddLineEnds();
        // Not a euro.cfg at all: more of its lines would say no more.
        bool more = m_lines.moreOddLineEnds() || (m_more && m_headers > 0);
        const uint64_t firstOdd = all.empty() ? UINT64_MAX : all.front().Line;
        if (m_headers == 0) {
            all.push_back(LossFound{Loss::NotConfig, 1, 0});
        }
        for (const LossFound &loss : m_found) {
            // Once a line end is odd, the lines after it stand where the game
            // does not look for them: that line end is what is worth naming.
            if (loss.What == Loss::EndOfData || (m_headers > 0 && loss.Line < firstOdd)) {
                all.push_back(loss);
            }
        }
        if (afterMark && m_mark) {
            all.push_back(*m_mark);
        }
        std::stable_sort(all.begin(), all.end(), [](const LossFound &a, const LossFound &b) {
            return std::pair(a.What != Loss::NotConfig, a.Line) < std::pair(b.What != Loss::NotConfig, b.Line);
        });
        if (all.size() > LossesKept) {
            all.resize(LossesKept);
            more = true;
        }
        report.Losses = std::move(all);
        report.MoreLosses = more;
    }

private:
    void add(Loss what, uint64_t line, int nation = -1, int slot = -1)
    {
        m_drops = true;
        if (m_found.size() < 2 * LossesKept) {
            m_found.push_back(LossFound{what, line, nation, slot});
        } else {
            m_more = true;
        }
    }

    const LineReader &m_lines;
    Kind m_kind = Kind::Header;
    std::string_view m_expected;
    size_t m_matched = 0;
    bool m_differs = false; // the line is not a start of m_expected
    bool m_text = false;    // the line holds a byte
    bool m_dataEnded = false;
    bool m_drops = false;
    bool m_more = false;
    int m_headers = 0;               // header lines that are their nation's header
    std::optional<LossFound> m_mark; // a 0x1A at a line's start, if bytes follow it
    std::vector<LossFound> m_found;
};

// Reads source into table, the whole of it before table changes; the steps
// between the first and the last.
ReadReport readConfig(ByteSource &source, NationTable &table, const StepSink &steps, LineEnds ends, Stamping stamping)
{
    using Kind = WriteBackCheck::Kind;
    // Read into a table of its own so that a read failing part way changes nothing.
    NationTable loaded;
    LineReader lines(source, ends, stamping);
    WriteBackCheck check(lines);
    uint64_t line = 1;
    for (int i = 0; i < NationCount; ++i) {
        if (i > 0) {
            check.ended(lines.readLine(check.line(Kind::Separator)), line++);
        }
        check.ended(lines.readLine(check.line(Kind::Header, NationLayout[i].Header)), line++, i);
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            check.place();
            const LineReader::End ended = lines.readLine([&](std::string_view bytes) {
                check.put(bytes);
                loaded[i].Slots[j].append(bytes);
            });
            check.ended(ended, line++, i, j);
            steps();
        }
    }
    // The rest of the data: empty lines, or what a write-back would drop.
    lines.trustSize();
    while (!check.dataEnded() && !check.settled()) {
        check.ended(lines.readLine(check.line(Kind::AfterLast)), line++);
    }
    ReadReport report;
    report.Stamp = lines.finish();
    report.LfWithoutCr = ends == LineEnds::Game && lines.sawLf() && !lines.sawCr();
    check.report(report, report.LfWithoutCr);
    table = std::move(loaded);
    return report;
}

} // namespace

ReadReport ReadConfig(const std::string &path, NationTable &table, const StepSink &steps, LineEnds ends,
                      Stamping stamping)
{
    steps();
    InFile file(path);
    FileSource source(file);
    NationTable loaded;
    ReadReport report = readConfig(source, loaded, steps, ends, stamping);
    file.close();
    table = std::move(loaded);
    steps();
    return report;
}

ReadReport ReadConfigBytes(std::string_view bytes, NationTable &table, const StepSink &steps, LineEnds ends)
{
    steps();
    MemorySource source(bytes);
    ReadReport report = readConfig(source, table, steps, ends, Stamping::Yes);
    steps();
    return report;
}

FileStamp WriteConfig(const std::string &path, const NationTable &table, const StepSink &steps, Stamping stamping,
                      LeftCopies *copies)
{
    static constexpr char lineEnd[] = {CR, LF};
    steps();
    OutFile file(path, stamping, copies);
    for (int i = 0; i < NationCount; ++i) {
        if (i > 0) {
            file.write(lineEnd, sizeof lineEnd);
        }
        file.write(NationLayout[i].Header, std::strlen(NationLayout[i].Header));
        file.write(lineEnd, sizeof lineEnd);
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            file.write(table[i].Slots[j]);
            file.write(lineEnd, sizeof lineEnd);
            steps();
        }
    }
    file.commit();
    steps();
    return file.stamp();
}

std::string ConfigBytes(const NationTable &table)
{
    std::string bytes;
    for (int i = 0; i < NationCount; ++i) {
        if (i > 0) {
            bytes += "\r\n";
        }
        bytes += NationLayout[i].Header;
        bytes += "\r\n";
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            bytes += table[i].Slots[j];
            bytes += "\r\n";
        }
    }
    return bytes;
}

FileStamp WriteConfigBytes(const std::string &path, std::string_view bytes, const StepSink &steps, LeftCopies *copies)
{
    steps();
    OutFile file(path, Stamping::Yes, copies);
    file.write(bytes.data(), bytes.size());
    for (int k = 0; k < PlaceCount; ++k) {
        steps();
    }
    file.commit();
    steps();
    return file.stamp();
}

ReadReport ReadConfig(const std::string &path, const StepSink &steps, LineEnds ends)
{
    return ReadConfig(path, Nations, steps, ends);
}

FileStamp WriteConfig(const std::string &path, const StepSink &steps)
{
    return WriteConfig(path, Nations, steps);
}

} // namespace vantrel
