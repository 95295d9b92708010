// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "save/FileAccess.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The versions of each euro.cfg that Vantrel saw or wrote, kept per user in the
// user's state folder, never beside the file: $XDG_STATE_HOME/vantrel/history
// (~/.local/state/vantrel/history) on Linux, %LOCALAPPDATA%\Vantrel\history on
// Windows.
//
// One folder per file (named by a hash of its path after links are resolved)
// holds:
//   path              the file's path, for people and listings
//   objects/HASH-SIZE each content once, named by its hash and size
//   versions/NNNNNNNN one small entry per version: its number, time, author and
//                     content
//   draft             the window's applied, unsaved places, if any
// Every file is written to a temporary of its own in the folder, synced, then
// renamed; a version's entry is put in place with an exclusive create under its
// number (the next number is tried when another saver took it), so that savers
// recording at once never overwrite each other's versions and need no shared index.
// Versions are numbered from 1; a number never changes while its version is kept.
// Kept: the first version ever recorded and the last KeptVersions.

namespace vantrel {

constexpr int KeptVersions = 100;
constexpr int RecentVersions = 16;

// The store could not be read or written: why, in the system's words.
class HistoryError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What wrote a version, or that it was found on disk.
enum class Author { Found, Window, Set, Import, Restore };

// "found on disk", "window", "set", "import", "restore".
std::string_view AuthorName(Author author);

struct Version {
    int Number = 0;
    int64_t Time = 0; // seconds since 1970 (UTC)
    Author By = Author::Found;
    std::string Content; // the content's name in the store: HASH-SIZE
};

// The applied, unsaved places of the window, kept until saved or discarded.
struct Draft {
    int64_t Time = 0;
    std::string Base;  // the content name of the file as the window loaded or saved it
    std::string Bytes; // the draft as a save would write it
};

// The name the store gives bytes: hash and size; the same from the stamp of a file
// that holds them.
std::string ContentName(std::string_view bytes);
std::string ContentName(const FileStamp &stamp);

// The folder of all histories; empty when the environment names none.
std::string HistoryRoot();

// "2026-12-15T21:30:12+01:00": a time as local time, ISO 8601.
std::string LocalTimeText(int64_t time);

class FileHistory
{
public:
    // The history of the file at path (UTF-8), which need not exist; the store is
    // not touched until it is read or written. root: where the histories are, by
    // default HistoryRoot().
    explicit FileHistory(const std::string &path, std::string root = HistoryRoot());

    const std::string &file() const { return m_file; }     // the path, links resolved
    const std::string &folder() const { return m_folder; } // this file's folder in the store

    // The versions kept, oldest first. An entry that cannot be read is left out
    // and named in warnings, with why.
    std::vector<Version> versions(std::vector<std::string> &warnings) const;
    // The bytes of a version; HistoryError when they are missing or damaged.
    std::string content(const Version &version) const;
    // Where a version's bytes are, to read them as a file.
    std::string contentPath(const Version &version) const;
    // Whether bytes are those of a version kept: the word a save is given on a
    // copy of old bytes left beside the file (LeftCopies::KeptElsewhere).
    bool holds(const std::string &bytes) const;

    // Keeps the bytes on disk at file() as found there, unless there is no file or
    // they are one of the latest versions kept (RecentVersions): a saver keeps its
    // version just before it writes, so that another saver at the same moment may
    // find either on disk and takes neither for a stranger's. Call before a save.
    void keepFound();
    // Keeps bytes as a new version by author and returns its number (0 for bytes
    // found on disk that another saver kept meanwhile); then drops
    // what falls outside the bound. A save keeps what it writes just before it
    // writes it, and forgets it when the write fails.
    int keep(std::string_view bytes, Author author);
    void forget(int number);

    std::optional<Draft> draft() const;
    void keepDraft(const Draft &draft);
    void dropDraft();

private:
    void makeFolders();
    std::vector<int> numbers() const;
    bool isRecent(const std::string &content) const;
    void prune(const std::vector<int> &numbers);

    std::string m_root;
    std::string m_file;
    std::string m_folder;
    mutable std::optional<std::vector<int>> m_listed; // the numbers as last listed
};

} // namespace vantrel
