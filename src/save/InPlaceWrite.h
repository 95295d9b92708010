// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing new content over an open file in place, with its old bytes kept to put
// back: the one way every system writes a file it cannot replace by a rename.
//
//   1. read the old bytes (unless the file cannot be read or the save created it);
//   2. reserve the new size, so that a full disk refuses before any byte changes;
//   3. write the new bytes from the start, cut the file to their length, sync;
//   4. on a failure in 2 or 3 before any old byte is written over: cut the file
//      back to its old length, and report the first error with the file as it was;
//   5. on a later failure in 3: write the old bytes back, cut to the old length,
//      sync;
//   6. when 4 or 5 fails too, put a copy of the old bytes somewhere safe and
//      report that the file may be damaged and where that copy is, or that none
//      could be kept.
//
// Each system implements InPlaceFile over its own handle and turns the result
// into an IoError (IoError::Damaged() when the file may be mixed).

#include <cstddef>
#include <cstdint>
#include <string>

namespace vantrel {

// The operations on one open file. Each returns 0 or the system's own error
// number (errno on POSIX, GetLastError() on Windows).
class InPlaceFile
{
public:
    virtual ~InPlaceFile() = default;
    // The file's length in bytes.
    virtual int size(uint64_t &bytes) = 0;
    // Up to n bytes at offset at; got is 0 at the end of the file.
    virtual int readAt(uint64_t at, char *buf, size_t n, size_t &got) = 0;
    // Up to n bytes at offset at, at least one unless it fails; put counts them.
    virtual int writeAt(uint64_t at, const char *data, size_t n, size_t &put) = 0;
    // Makes the file at least to bytes long without changing its first from
    // bytes, failing now if the disk has no room. A system that cannot tell in
    // advance may return 0.
    virtual int reserve(uint64_t from, uint64_t to) = 0;
    // Sets the file's length.
    virtual int truncate(uint64_t length) = 0;
    // Puts what was written on the disk.
    virtual int sync() = 0;
    // Stores bytes (the file's old content) in a new file of their own, beside
    // the file if possible, else in a safe place; its path, or "" when none could
    // be made. A copy is named only once it is on disk and reads back as bytes;
    // one that cannot be made whole is removed again, so no empty or partial copy
    // is ever left.
    virtual std::string keepCopy(const std::string &bytes) = 0;
};

// What the file held before, and so what a failure can put back.
enum class OldBytes {
    Keep,       // read them first, put them back on failure
    Unreadable, // a file the user may write but not read: nothing to put back
    None,       // the save created the file; the caller removes it on failure
};

struct InPlaceResult {
    int Error = 0;        // the first failure, 0 when the new content is on disk
    bool Damaged = false; // the old content is no longer there whole
    std::string Copy;     // where a copy of the old content is ("" if none)
};

// Writes content over file as described above.
InPlaceResult WriteInPlace(InPlaceFile &file, const std::string &content, OldBytes old);

} // namespace vantrel
