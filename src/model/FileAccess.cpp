// SPDX-License-Identifier: GPL-3.0-or-later
// What every system shares: the write buffer and the content hash.
#include "model/FileAccess.h"

namespace vantrel {

namespace {
// Gathers small writes into larger blocks for writeOut, while size and hash already count bytes
// still in the buffer.
constexpr size_t writeBufferSize = 64 * 1024;
}

void OutFile::flush()
{
    writeOut(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
}

void OutFile::write(const char *data, size_t n)
{
    m_size += n;
    m_hash = HashBytes(data, n, m_hash);
    if (m_buffer.capacity() < writeBufferSize) {
        m_buffer.reserve(writeBufferSize);
    }
    // Flushing first keeps the byte order: with 60000 held, 10000 more would pass 65536, so the
    // 60000 go out and the 10000 are buffered.
    if (m_buffer.size() + n > writeBufferSize) {
        flush();
        if (n >= writeBufferSize) {
            writeOut(data, n);
            return;
        }
    }
    m_buffer.append(data, n);
}

FileStamp OutFile::written() const
{
    return FileStamp{true, m_size, m_hash};
}

uint64_t HashBytes(const char *data, size_t n, uint64_t hash)
{
    for (size_t k = 0; k < n; ++k) {
        // Without the cast, a negative char would sign-extend and change the hash's upper bits
        // too.
        hash ^= static_cast<unsigned char>(data[k]);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

} // namespace vantrel
