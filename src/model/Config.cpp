// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Config.h"

#include "model/FileAccess.h"

#include <cstring>

namespace vantrel {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr char EndOfData = '\x1A';

// Lines as the game's own reader sees them: a CR ends a line and eats one LF right
// after it; a lone LF is text (or, with LineEnds::Lf, ends a line too); 0x1A ends
// the data; past the end every line is empty.
class LineReader
{
public:
    LineReader(InFile &file, LineEnds ends)
        : m_file(file)
        , m_lfEnds(ends == LineEnds::Lf)
    {
    }

    // Whether the data read so far held a CR, and a LF.
    bool sawCr() const { return m_sawCr; }
    bool sawLf() const { return m_sawLf; }

    // Reads the next line into out, or skips it without keeping it when out is null.
    void readLine(std::string *out)
    {
        if (out) {
            out->clear();
        }
        for (;;) {
            if (m_pos == m_end && !fill()) {
                return;
            }
            const char *begin = m_buffer + m_pos;
            const size_t avail = m_end - m_pos;
            const char *cr = static_cast<const char *>(std::memchr(begin, CR, avail));
            m_sawCr = m_sawCr || cr;
            // Only a file without CR needs its LFs looked for, and such a file is
            // read to its end as one line.
            const size_t before = cr ? static_cast<size_t>(cr - begin) : avail;
            const char *lf =
                (m_lfEnds || !m_sawLf) ? static_cast<const char *>(std::memchr(begin, LF, before)) : nullptr;
            m_sawLf = m_sawLf || lf;
            const char *end = m_lfEnds && lf ? lf : cr;
            const size_t len = end ? static_cast<size_t>(end - begin) : avail;
            if (out) {
                out->append(begin, len);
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

private:
    bool fill()
    {
        if (m_atEnd) {
            return false;
        }
        m_pos = 0;
        m_end = m_file.read(m_buffer, sizeof m_buffer);
        // The data ends at a 0x1A: what follows it is never looked at.
        if (const void *stop = std::memchr(m_buffer, EndOfData, m_end)) {
            m_end = static_cast<size_t>(static_cast<const char *>(stop) - m_buffer);
            m_atEnd = true;
        }
        m_atEnd = m_atEnd || m_end == 0;
        return m_end > 0;
    }

    InFile &m_file;
    char m_buffer[64 * 1024]; // lives on the stack: no allocation, no clearing
    size_t m_pos = 0;
    size_t m_end = 0;
    bool m_atEnd = false;
    const bool m_lfEnds;
    bool m_sawCr = false;
    bool m_sawLf = false;
};

} // namespace

ReadReport ReadConfig(const std::string &path, NationTable &table, const StepSink &steps, LineEnds ends)
{
    steps();
    InFile file(path);
    LineReader lines(file, ends);
    // Read into a table of its own so that a read failing part way changes nothing.
    NationTable loaded;
    lines.readLine(nullptr);
    for (int i = 0; i < NationCount; ++i) {
        if (i > 0) {
            lines.readLine(nullptr);
            lines.readLine(nullptr);
        }
        for (int j = 0; j < NationLayout[i].SlotCount(); ++j) {
            lines.readLine(&loaded[i].Slots[j]);
            steps();
        }
    }
    file.close();
    table = std::move(loaded);
    steps();
    ReadReport report;
    report.LfWithoutCr = ends == LineEnds::Game && lines.sawLf() && !lines.sawCr();
    return report;
}

FileStamp WriteConfig(const std::string &path, const NationTable &table, const StepSink &steps)
{
    static constexpr char lineEnd[] = {CR, LF};
    steps();
    OutFile file(path);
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
    return file.written();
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
