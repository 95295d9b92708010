// SPDX-License-Identifier: GPL-3.0-or-later
// What every system shares: the steps of a write, the write buffer and the
// content hash.
#include "save/FileAccess.h"
#include "save/OutRoute.h"

// xxhash.h alone, inlined: no library to link on any system.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace vantrel {

namespace {
constexpr size_t writeBufferSize = 64 * 1024;
}

std::string ReadWhole(const std::string &path)
{
    InFile file(path);
    std::string bytes;
    // The size is only a hint: the loop runs until a read gives 0, so a file that has grown since
    // is still read to its end.
    bytes.reserve(size_t(file.sizeHint()));
    char buffer[64 * 1024];
    while (const size_t n = file.read(buffer, sizeof buffer)) {
        bytes.append(buffer, n);
    }
    file.close();
    return bytes;
}

void OutFile::writeOut(const char *data, size_t n)
{
    State &s = *m_state;
    if (!route::waitsInMemory(s)) {
        size_t done = 0;
        const route::SysError error = route::writeNew(s, data, n, done);
        if (error == 0) {
            return;
        }
        route::inPlaceOrFail(s, error);
        // Skips the done bytes, so that only the rest is kept in memory.
        data += done;
        n -= done;
    }
    route::keep(s, data, n);
}

void OutFile::commit()
{
    // The last bytes may still be in the buffer, so they must go out before the route commits.
    flush();
    route::commit(*m_state);
}

void OutFile::flush()
{
    writeOut(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
}

void OutFile::write(const char *data, size_t n)
{
    // Hashed before buffering, so stamp() also covers bytes not yet flushed.
    if (m_stamping) {
        m_hash.add(data, n);
    }
    if (m_buffer.capacity() < writeBufferSize) {
        m_buffer.reserve(writeBufferSize);
    }
    // With 60000 bytes buffered, 10000 more would pass 65536: the buffer is flushed first, which
    // keeps the bytes in order, then takes them. A piece of 70000 goes straight out.
    if (m_buffer.size() + n > writeBufferSize) {
        flush();
        if (n >= writeBufferSize) {
            writeOut(data, n);
            return;
        }
    }
    m_buffer.append(data, n);
}

FileStamp OutFile::stamp() const
{
    return m_stamping ? FileStamp{true, m_hash.size(), m_hash.value()} : FileStamp{};
}

struct ContentHash::State {
    XXH64_state_t xxh;
};

ContentHash::ContentHash()
    : m_state(std::make_unique<State>())
{
    XXH64_reset(&m_state->xxh, 0);
}

// Defined here because unique_ptr needs the complete State to delete it.
ContentHash::~ContentHash() = default;

void ContentHash::add(const char *data, size_t n)
{
    XXH64_update(&m_state->xxh, data, n);
    m_total += n;
}

uint64_t ContentHash::value() const
{
    return XXH64_digest(&m_state->xxh);
}

uint64_t HashBytes(const char *data, size_t n)
{
    // Seed 0 as in ContentHash, or the two hashes would differ.
    return XXH64(data, n, 0);
}

} // namespace vantrel
