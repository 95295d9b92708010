// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Files as the operating system gives them. Every failure is an IoError whose code
// comes from one table of the system's error numbers (one per system, in
// posix/Calls.cpp and win/Calls.cpp). Paths are UTF-8 on every system.

namespace vantrel {

// The code reported for the system's error number sysError while working on path.
int IoCodeOf(int sysError, const std::string &path);

// A 64-bit hash of bytes fed in pieces of any size: the same bytes give the same
// hash however they are split. XXH64 with seed 0, which costs little beside
// reading the bytes.
class ContentHash
{
public:
    ContentHash();
    ~ContentHash();
    ContentHash(const ContentHash &) = delete;
    ContentHash &operator=(const ContentHash &) = delete;

    void add(const char *data, size_t n);
    uint64_t value() const;
    uint64_t size() const { return m_total; } // the bytes added

private:
    struct State; // xxhash's, kept out of this header
    std::unique_ptr<State> m_state;
    uint64_t m_total = 0;
};

// The ContentHash of bytes, in one call.
uint64_t HashBytes(const char *data, size_t n);

// What a file held at one moment, to tell later whether someone else has changed
// it: its content alone, so that a file touched or replaced by one with the same
// bytes counts as unchanged.
struct FileStamp {
    bool Exists = false;
    uint64_t Size = 0;
    uint64_t Hash = 0; // of the bytes

    bool operator==(const FileStamp &) const = default;
};

// Whether a load stamps what it reads, or a save what it writes, for a program
// that may save over the file later and must tell whether someone else changed it
// in between. Stamping hashes every byte.
enum class Stamping { Yes, No };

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
    // The file's size as it was opened, to size buffers by.
    uint64_t sizeHint() const { return m_sizeHint; }

private:
    std::string m_path;
    intptr_t m_handle = -1;
    uint64_t m_sizeHint = 0;
};

// The copies of a file's old bytes that earlier saves left beside it
// (NAME.before-save, NAME.before-save-2, ...: a copy a failed save named, or one
// the system would not let a save remove). Before it writes, a save of the file
// removes each copy whose bytes are safe elsewhere: they are the file's own bytes
// as it is now, or KeptElsewhere says they are kept (the history keeps the bytes
// it finds before every save). Every other copy stays, and the save names it in
// Kept, for the front end to say. (Windows; a POSIX save leaves them to the user.)
struct LeftCopies {
    std::function<bool(const std::string &bytes)> KeptElsewhere; // may be empty
    std::vector<std::string> Kept;                               // the copies left, as the user reads them
};

// A file being written. Nothing the target holds changes until commit(); a writer
// dropped without commit() leaves the target as it was and nothing beside it.
class OutFile
{
public:
    // copies, where given, decides which copies left beside the file go, and
    // learns which stay (see LeftCopies).
    explicit OutFile(const std::string &path, Stamping stamping = Stamping::Yes, LeftCopies *copies = nullptr);
    ~OutFile();
    OutFile(const OutFile &) = delete;
    OutFile &operator=(const OutFile &) = delete;

    void write(const char *data, size_t n);
    void write(const std::string &s) { write(s.data(), s.size()); }
    void commit();
    // With Stamping::Yes, the stamp of exactly the bytes written, which after
    // commit() are the file's; otherwise a stamp that does not exist.
    FileStamp stamp() const;

    struct State; // the system's side of the save

private:
    void flush();
    void writeOut(const char *data, size_t n);

    std::unique_ptr<State> m_state;
    std::string m_buffer;
    ContentHash m_hash; // of every byte written, when stamping
    bool m_stamping;
};

// Holds every other Vantrel's save of the file at path off, from before it is
// read until it has been written back, so that a load, a change and a save are
// one step and no Vantrel's edit is lost to another's. Waits for the save that
// holds it now. Where no lock can be had (a file the user may not write, a file
// system without locks), it holds nothing, and the save goes on as before.
// A save of this process under the lock does not wait for it.
class SaveLock
{
public:
    explicit SaveLock(const std::string &path);
    ~SaveLock();
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

private:
    intptr_t m_handle = -1;
    bool m_file = false; // the file itself, not its folder
};

// Stamps the file at path; a file that cannot be read counts as missing. The bytes
// are always hashed: a same-size rewrite within one tick of the clock leaves the
// identity, size and time as they were.
FileStamp StampFile(const std::string &path);

// The whole content of the file at path, read once through InFile.
std::string ReadWhole(const std::string &path);

} // namespace vantrel
