// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The history store's few file operations, one set per system, on the save's
// platform layer beside the save's own. Paths are UTF-8; every failure throws
// StoreError (the history's HistoryError) naming what failed and why.
//
// The store's own folders are trusted as ssh trusts ~/.ssh: each is opened as
// itself, never through a link, and used only when it is the user's own and
// nobody else can write in it. Within them only regular files are read, never
// through a link and never waiting on one (a FIFO), and every call works on the
// folder opened, so that nothing another user puts in the way is followed.

namespace vantrel::store {

// The store could not be read or written: why, in the system's words.
class StoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The path separator of the system.
#ifdef _WIN32
constexpr char Separator = '\\';
#else
constexpr char Separator = '/';
#endif

// The value of an environment variable; empty when unset.
std::string Environment(const char *name);

// Whether path is absolute on this system.
bool IsAbsolute(const std::string &path);

// The absolute path of the file a save of path writes: every link resolved, and
// for a dangling link the path it points to (followed as the system would, a
// bounded number of times); for a file not there yet, its folder resolved and its
// own name kept.
std::string ResolvedPath(const std::string &path);

// A name as listed in a folder, with what tells it from an earlier file of the
// same name without another call (its inode on POSIX, its creation time and size
// on Windows).
struct Listed {
    std::string Name;
    std::string Identity;
};

// One of the store's folders, opened and checked. Names are single names in it.
class Folder
{
public:
    Folder() = default;
    Folder(Folder &&other) noexcept;
    Folder &operator=(Folder &&other) noexcept;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    ~Folder();

    // The store's folder at path: path's folder and path itself are the store's
    // own and checked (made, mode 0700, when make; the folders above them are
    // made too, and taken as they are). Nothing when it is not there and not
    // make; StoreError when a folder fails the check, naming it and why.
    static std::optional<Folder> OpenStore(const std::string &path, bool make);

    const std::string &path() const { return m_path; }
    std::string pathOf(const std::string &name) const { return m_path + Separator + name; }

    // The folder name in this one, checked; made when make. Nothing when it is not
    // there and not make.
    std::optional<Folder> sub(const std::string &name, bool make) const;

    // The content of the regular file name, or nothing when there is none;
    // StoreError when it is something else (a folder, a FIFO, a link) or cannot
    // be read.
    std::optional<std::string> read(const std::string &name) const;

    // The names in the folder, without "." and "..".
    std::vector<Listed> list() const;

    // Writes bytes to a new temporary file in this folder, synced unless not sync,
    // and returns its name.
    std::string writeTemporary(std::string_view bytes, bool sync = true) const;

    // Puts the temporary of this folder in place as name in target. With exclusive
    // only when nothing has that name yet (false otherwise); without, it replaces
    // what is there. With durable the name itself is on disk before it returns.
    // A temporary that is not put in place is removed.
    bool place(const std::string &temporary, const Folder &target, const std::string &name, bool exclusive,
               bool durable) const;

    // Writes bytes as name in this folder through a temporary of its own.
    bool put(const std::string &name, std::string_view bytes, bool exclusive, bool durable, bool sync = true) const;

    // Renames name to newName in this folder, replacing it; false when name is not
    // there.
    bool rename(const std::string &name, const std::string &newName) const;
    // Gives the file name the second name newName; false when either fails.
    bool link(const std::string &name, const std::string &newName) const;

    // Removes the file name, if it is there; a failure is left to the next try.
    void remove(const std::string &name) const;

    // The size of the regular file name (not through a link); nothing when there
    // is none.
    std::optional<uint64_t> fileSize(const std::string &name) const;
    // Whether the file name was last changed more than seconds ago (false when it
    // is not a regular file).
    bool olderThan(const std::string &name, int64_t seconds) const;

private:
#ifdef _WIN32
    bool m_open = false;
#else
    int m_fd = -1;
#endif
    std::string m_path;
};

// The content of the regular file at path (the user's euro.cfg, links followed),
// or nothing when there is no such file; StoreError when it is not a regular
// file or cannot be read. It never waits on a FIFO.
std::optional<std::string> ReadFile(const std::string &path);

// Seconds since 1970, UTC.
int64_t Now();

// A number that differs between processes running now: the process id.
uint64_t ProcessId();

} // namespace vantrel::store
