// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Files as the operating system gives them. Every failure is an IoError whose code
// comes from one table of the system's error numbers (one per system, in
// FileAccess_posix.cpp and FileAccess_win.cpp). Paths are UTF-8 on every system.

namespace vantrel {

// The code reported for the system's error number sysError while working on path.
int IoCodeOf(int sysError, const std::string &path);

// FNV-1a over bytes, continuing from hash.
uint64_t HashBytes(const char *data, size_t n, uint64_t hash = 0xcbf29ce484222325ull);

// What a file held at one moment, to tell later whether someone else has changed
// it: its content alone, so that a file touched or replaced by one with the same
// bytes counts as unchanged.
struct FileStamp {
    bool Exists = false;
    uint64_t Size = 0;
    uint64_t Hash = 0; // of the bytes

    bool operator==(const FileStamp &) const = default;
};

class InFile
{
public:
    explicit InFile(const std::string &path);
    ~InFile();
    InFile(const InFile &) = delete;
    InFile &operator=(const InFile &) = delete;

    // Up to n bytes; 0 at the end of the file.
    size_t read(char *buf, size_t n);
    void close();

private:
    std::string m_path;
    intptr_t m_handle = -1;
};

// A file being written. Nothing the target holds changes until commit(); a writer
// dropped without commit() leaves the target as it was and nothing beside it.
class OutFile
{
public:
    explicit OutFile(const std::string &path);
    ~OutFile();
    OutFile(const OutFile &) = delete;
    OutFile &operator=(const OutFile &) = delete;

    void write(const char *data, size_t n);
    void write(const std::string &s) { write(s.data(), s.size()); }
    void commit();
    // The stamp of exactly the bytes written, which after commit() are the file's.
    FileStamp written() const;

    struct State; // the system's side of the save

private:
    void flush();
    void writeOut(const char *data, size_t n);

    std::unique_ptr<State> m_state;
    std::string m_buffer;
    uint64_t m_size = 0;
    uint64_t m_hash = HashBytes(nullptr, 0);
};

// Stamps the file at path; a file that cannot be read counts as missing. The bytes
// are always hashed: a same-size rewrite within one tick of the clock leaves the
// identity, size and time as they were.
FileStamp StampFile(const std::string &path);

inline bool SameContent(const FileStamp &a, const FileStamp &b)
{
    return a == b;
}


} // namespace vantrel
