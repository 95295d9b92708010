// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Config.h"

#include "save/FileAccess.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace vantrel {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char EndOfData = '\x1A';

// Lines as the game's own reader sees them: a CR ends a line and eats one LF right
// after it; a lone LF is text (or, with LineEnds::Lf, ends a line too); 0x1A ends
// the data; past the end every line is empty. The file is read once, in steps of
// one buffer; when stamping, every byte of it (the ones past the data too) goes
// into the hash of its stamp as it comes in.
class LineReader
{
public:
    LineReader(InFile &file, LineEnds ends, Stamping stamping)
        : m_file(file)
        , m_lfEnds(ends == LineEnds::Lf)
        , m_stamping(stamping == Stamping::Yes)
    {
    }

    // Whether the data read so far held a CR, and a LF while it held no CR.
    bool sawCr() const { return m_sawCr; }
    bool sawLf() const { return m_sawLf; }
    // The bytes the file still holds, by its size when opened.
    uint64_t rest() const { return m_rest; }

    // Reads the next line, handing its bytes to put(bytes, more) in pieces of one
    // or more bytes (none for an empty line); more tells whether the line goes on
    // past the piece.
    template<typename Put>
    void readLine(Put put)
    {
        for (;;) {
            if (m_pos == m_end && !fill()) {
                return;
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
                put(std::string_view(begin, len), !end);
            }
            if (!end) {
                m_pos = m_end;
                continue;
            }
            m_pos += len + 1;
            if (end == cr && (m_pos < m_end || fill()) && m_buffer[m_pos] == LF) {
                ++m_pos;
            }
            return;
        }
    }

    void skipLine()
    {
        readLine([](std::string_view, bool) {});
    }

    // With stamping, reads what is left of the file into the hash; the stamp of
    // all it read.
    FileStamp finish()
    {
        if (!m_stamping) {
            return FileStamp{};
        }
        while (!m_atEnd || m_fileLeft) {
            m_atEnd = true;
            m_pos = m_end = 0;
            fill();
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
        const size_t got = m_file.read(m_buffer, sizeof m_buffer);
        if (m_stamping) {
            m_hash.add(m_buffer, got);
        }
        m_total += got;
        m_rest = m_total < m_file.sizeHint() ? m_file.sizeHint() - m_total : 0;
        m_fileLeft = got > 0;
        if (m_atEnd) {
            return false; // past the data: read for the stamp alone
        }
        m_pos = 0;
        m_end = got;
        // The data ends at a 0x1A: what follows it is never looked at.
        if (const void *stop = std::memchr(m_buffer, EndOfData, m_end)) {
            m_end = static_cast<size_t>(static_cast<const char *>(stop) - m_buffer);
            m_atEnd = true;
        }
        m_atEnd = m_atEnd || got == 0;
        return m_end > 0;
    }

    InFile &m_file;
    char m_buffer[64 * 1024]; // lives on the stack: no allocation, no clearing
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_atEnd = false;   // no more data: the end of the file, or a 0x1A
    bool m_fileLeft = true; // the file may have bytes not read yet
    uint64_t m_total = 0;   // bytes read so far
    uint64_t m_rest = 0;    // bytes the file still holds, by its size when opened
    ContentHash m_hash;
    const bool m_lfEnds;
    const bool m_stamping;
    bool m_sawCr = false;
    bool m_sawLf = false;
};

// Reads the file at path place by place: piece(nation, slot, bytes, more) for each
// piece of a place, as LineReader::readLine hands them out, then end(nation, slot).
template<typename Piece, typename End>
ReadReport readPlaces(const std::string &path, LineEnds ends, Stamping stamping, Piece piece, End end)
{
    InFile file(path);
    LineReader lines(file, ends, stamping);
    lines.skipLine();
    for (int i = 0; i < NationCount; ++i) {
        if (i > 0) {
            lines.skipLine();
            lines.skipLine();
        }
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            lines.readLine([&](std::string_view bytes, bool more) { piece(i, j, bytes, more, lines); });
            end(i, j);
        }
    }
    ReadReport report;
    report.Stamp = lines.finish();
    file.close();
    report.LfWithoutCr = ends == LineEnds::Game && lines.sawLf() && !lines.sawCr();
    return report;
}

} // namespace

ReadReport ReadConfig(const std::string &path, NationTable &table, const StepSink &steps, LineEnds ends,
                      Stamping stamping)
{
    steps();
    // Read into a table of its own so that a read failing part way changes nothing.
    NationTable loaded;
    const ReadReport report = readPlaces(
        path, ends, stamping,
        [&](int i, int j, std::string_view bytes, bool more, const LineReader &lines) {
            std::string &slot = loaded[i].Slots[j];
            if (more && slot.empty()) {
                // A line longer than what is left of the buffer: room for the rest
                // of the file at once, so that it is never copied to grow. Only a
                // hint: where that much cannot be had, the line grows as it is
                // read, as far as it can.
                try {
                    slot.reserve(bytes.size() + size_t(std::min<uint64_t>(lines.rest(), SIZE_MAX / 4)));
                } catch (const std::bad_alloc &) {
                }
            }
            slot.append(bytes);
        },
        [&](int i, int j) {
            std::string &slot = loaded[i].Slots[j];
            if (slot.capacity() - slot.size() > slot.size() / 4 + 64 * 1024) {
                slot.shrink_to_fit(); // the line turned out short
            }
            steps();
        });
    table = std::move(loaded);
    steps();
    return report;
}

ReadReport ScanConfig(const std::string &path, PlaceSink &places, LineEnds ends, Stamping stamping)
{
    return readPlaces(
        path, ends, stamping,
        [&](int i, int j, std::string_view bytes, bool, const LineReader &) { places.piece(i, j, bytes); },
        [&](int i, int j) { places.end(i, j); });
}

FileStamp WriteConfig(const std::string &path, const NationTable &table, const StepSink &steps, Stamping stamping)
{
    static constexpr char lineEnd[] = {CR, LF};
    steps();
    OutFile file(path, stamping);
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

ReadReport ReadConfig(const std::string &path, const StepSink &steps, LineEnds ends)
{
    return ReadConfig(path, Nations, steps, ends);
}

FileStamp WriteConfig(const std::string &path, const StepSink &steps)
{
    return WriteConfig(path, Nations, steps);
}

} // namespace vantrel
