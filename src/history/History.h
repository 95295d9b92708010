// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "save/FileAccess.h"
#include "save/StoreFiles.h"

#include <cstdint>
#include <memory>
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
// One folder per file (named by a hash of the path a save writes, links
// followed) holds:
//   path              the file's path, for people and listings
//   objects/HASH-SIZE each content once, named by its hash and size
//   versions/NNNNNNNN one small entry per version: its number, time, author and
//                     content
//   drafts/ID         each window's applied, unsaved places, one file a window
//   draft             the one draft of a Vantrel 2.0 store, still offered
// Every folder is the user's own and private (see StoreFiles.h: one that is not is
// refused, never used). Every file is written to a temporary of its own in the
// folder, synced, then renamed; a version's entry is put in place with an
// exclusive create under its number (the next number is tried when another saver
// took it), so that savers recording at once never overwrite each other's
// versions and need no shared index. Versions are numbered from 1, past every
// name in versions/; a number never changes while its version is kept.
// Kept: the first version ever recorded and the last KeptVersions; a content goes
// as soon as no kept version names it.

namespace vantrel {

constexpr int KeptVersions = 100;

// The store could not be read or written: why, in the system's words.
using HistoryError = store::StoreError;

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
    std::string Id;    // a file name, one per window: NewDraftId()
    int64_t Time = 0;  // seconds since 1970 (UTC)
    std::string Base;  // the content name of the file as the window loaded or saved it
    std::string Bytes; // the draft as a save would write it
};

// The name the store gives bytes: hash and size; the same from the stamp of a file
// that holds them.
std::string ContentName(std::string_view bytes);
std::string ContentName(const FileStamp &stamp);

// A draft's Id for a window of this run, unique among the windows of every run.
std::string NewDraftId();

// The Id of the one draft a Vantrel 2.0 store held.
constexpr std::string_view LegacyDraftId = "draft";

// The folder of all histories; empty when the environment names none, or names
// one that is not absolute (a relative XDG_STATE_HOME is passed over, as the XDG
// rules say; a relative HOME gives none).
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

    // Keeps the bytes on disk at file() as found there, before a save replaces
    // them: their content and entry reach the disk, names too, before it returns.
    // Nothing is kept when there is no file or they are the newest version's
    // bytes (then it reads the file and that entry, and writes nothing). Never
    // drops a version. Call under the save's lock, before the write.
    void keepFound();
    // The same for onDisk, the bytes the caller knows the file to hold now (the
    // bytes it loaded, the file's stamp unchanged since): no read of the file.
    void keepFound(std::string_view onDisk);
    // Records bytes, which a save has just committed to the file, as a version by
    // author and returns its number; when they are the newest version's bytes
    // already, no version is added and that one's number is returned. Then drops
    // what falls outside the bound. Call after the save's commit, never for a save
    // that failed.
    int record(std::string_view bytes, Author author);

    // The drafts kept of this file, newest first; a damaged one is left out and
    // named in warnings.
    std::vector<Draft> drafts(std::vector<std::string> &warnings) const;
    // Keeps draft under its Id, replacing the one kept before under it at once.
    void keepDraft(const Draft &draft);
    void dropDraft(const std::string &id);

    struct Store; // the store's folders of this file, opened (History.cpp)

private:
    int keep(std::string_view bytes, Author author, bool found);
    void claim(const Store &s, const Version &version, Author author, bool found) const;

    std::string m_root;
    std::string m_file;
    std::string m_key;               // the name of this file's folder in the store
    std::string m_folder;            // m_root and m_key
    int m_seen = -1;                 // the newest number when keepFound was done; -1 before
    std::shared_ptr<Store> m_opened; // the store's folders, once a keep opened them
};

} // namespace vantrel
