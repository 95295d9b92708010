// SPDX-License-Identifier: GPL-3.0-or-later
// What every system shares: the write buffer and the content hash.
#include "save/FileAccess.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

namespace {
constexpr size_t writeBufferSize = 64 * 1024;
}

void OutFile::flush()
{
    writeOut(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
}

void OutFile::write(const char *data, size_t n)
{
    if (m_stamping) {
        m_hash.add(data, n);
    }
    if (m_buffer.capacity() < writeBufferSize) {
        m_buffer.reserve(writeBufferSize);
    }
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
    return m_stamping ? FileStamp{true, m_hash.size(), m_hash.value()} : FileStamp{};
}

namespace {

constexpr uint64_t prime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t prime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t prime3 = 0x165667B19E3779F9ull;
constexpr uint64_t prime4 = 0x85EBCA77C2B2AE63ull;
constexpr uint64_t prime5 = 0x27D4EB2F165667C5ull;

constexpr uint64_t rotl(uint64_t x, int r)
{
    return (x << r) | (x >> (64 - r));
}

// Little-endian loads, whatever the machine's order.
uint64_t load64(const unsigned char *p)
{
    return uint64_t(p[0]) | uint64_t(p[1]) << 8 | uint64_t(p[2]) << 16 | uint64_t(p[3]) << 24 | uint64_t(p[4]) << 32
           | uint64_t(p[5]) << 40 | uint64_t(p[6]) << 48 | uint64_t(p[7]) << 56;
}

uint64_t load32(const unsigned char *p)
{
    return uint64_t(p[0]) | uint64_t(p[1]) << 8 | uint64_t(p[2]) << 16 | uint64_t(p[3]) << 24;
}

uint64_t round(uint64_t lane, uint64_t input)
{
    return rotl(lane + input * prime2, 31) * prime1;
}

uint64_t merge(uint64_t hash, uint64_t lane)
{
    return (hash ^ round(0, lane)) * prime1 + prime4;
}

void steps(uint64_t (&lane)[4], const unsigned char *p, size_t count)
{
    uint64_t a = lane[0], b = lane[1], c = lane[2], d = lane[3];
    for (size_t k = 0; k < count; ++k, p += 32) {
        a = round(a, load64(p));
        b = round(b, load64(p + 8));
        c = round(c, load64(p + 16));
        d = round(d, load64(p + 24));
    }
    lane[0] = a, lane[1] = b, lane[2] = c, lane[3] = d;
}

} // namespace

void ContentHash::add(const char *data, size_t n)
{
    auto p = reinterpret_cast<const unsigned char *>(data);
    m_total += n;
    if (m_pendingSize > 0) {
        const size_t take = std::min(n, sizeof m_pending - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, p, take);
        m_pendingSize += take;
        p += take;
        n -= take;
        if (m_pendingSize < sizeof m_pending) {
            return;
        }
        steps(m_lane, m_pending, 1);
        m_pendingSize = 0;
    }
    steps(m_lane, p, n / 32);
    p += n / 32 * 32;
    m_pendingSize = n % 32;
    std::memcpy(m_pending, p, m_pendingSize);
}

uint64_t ContentHash::value() const
{
    uint64_t h;
    if (m_total >= 32) {
        h = rotl(m_lane[0], 1) + rotl(m_lane[1], 7) + rotl(m_lane[2], 12) + rotl(m_lane[3], 18);
        for (const uint64_t lane : m_lane) {
            h = merge(h, lane);
        }
    } else {
        h = prime5; // and the seed, 0
    }
    h += m_total;
    const unsigned char *p = m_pending;
    size_t n = m_pendingSize;
    for (; n >= 8; n -= 8, p += 8) {
        h = rotl(h ^ round(0, load64(p)), 27) * prime1 + prime4;
    }
    if (n >= 4) {
        h = rotl(h ^ (load32(p) * prime1), 23) * prime2 + prime3;
        n -= 4;
        p += 4;
    }
    for (; n > 0; --n, ++p) {
        h = rotl(h ^ (*p * prime5), 11) * prime1;
    }
    h ^= h >> 33;
    h *= prime2;
    h ^= h >> 29;
    h *= prime3;
    return h ^ (h >> 32);
}

uint64_t HashBytes(const char *data, size_t n)
{
    ContentHash hash;
    hash.add(data, n);
    return hash.value();
}

} // namespace vantrel
