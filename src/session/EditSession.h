// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/History.h"
#include "model/Config.h"
#include "model/Mend.h"
#include "save/FileAccess.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One euro.cfg being edited, as the window and vantrel-cli both edit it. Every way
// in is a load into the session (the file, a kept version, a draft), read by the
// one reader with the same checks and questions; every way out is the session's
// save, which runs, in this order and nowhere else:
//   1. what a save would drop of the file or of the version restored: asked first
//   2. the save lock, so that no other Vantrel saves in between
//   3. the file still as loaded or saved? asked when not
//   4. the bytes on disk kept in the history, unless kept already
//   5. the write, through the safe save
//   6. what was written recorded as a version: only now, once it is the file's
//   7. this session's draft dropped, and only this one
// The questions reach the player through SessionQuestions: message boxes in the
// window, refusals (or the options that answer them) in vantrel-cli.

namespace vantrel {

// Where bytes being loaded come from.
struct LoadSource {
    enum Kind { File, Version, Draft };
    Kind From = File;
    int Number = 0; // the version's
};

// Why a save asks before it writes over the file.
enum class Overwrite {
    NotLoaded, // the last load failed, and a file is there
    Changed,   // another program changed it since it was loaded or saved
    Gone,      // deleted, or no longer readable, since then
};

// What came of writing a save's bytes some other way, once the write itself was
// refused with access denied.
enum class OtherWrite {
    None,      // no other way: the refusal stands
    Cancelled, // the player said no, or it failed and said so: nothing written
    Written,   // the bytes are the file's now
};

class SessionQuestions
{
public:
    virtual ~SessionQuestions() = default;
    // A text editor broke the bytes in ways a mend undoes (LF or CR CR LF line
    // ends, a save as UTF-8, lines inserted or deleted): read them as they were
    // made, so that a save then writes them so? losses: what the game's reading
    // would drop, kept on No.
    virtual bool mayMend(const LoadSource &source, const Mend &mend, const std::vector<LossFound> &losses,
                         bool more) = 0;
    // The bytes have LF line ends and no CR, so the game reads every place empty,
    // and hold more than a mend explains: read LF as line ends too?
    virtual bool readLfLineEnds(const LoadSource &source) = 0;
    // A load found what a save would drop: told as the load ends.
    virtual void foundLosses(const LoadSource &source, const std::vector<LossFound> &losses, bool more) = 0;
    // Before a save that would drop what a load found: may it? The losses of the
    // file on disk and of a version restored, the file's first.
    virtual bool mayDrop(const std::vector<LossFound> &losses, bool more) = 0;
    // The file is not what this session last loaded or saved: write over it?
    virtual bool mayOverwrite(Overwrite why) = 0;
    // The history could not be read or written; the save went on. Told once per
    // session.
    virtual void historyTrouble(const std::string &why) = 0;
    // Copies of older content that earlier saves left beside the file and that
    // are kept nowhere else, as the user reads their names (Windows): told after
    // a save, which leaves them be.
    virtual void copiesLeft(const std::vector<std::string> &copies) = 0;
    // The write was refused with access denied (a folder that only an
    // administrator may change): write bytes to the file some other way (Save as
    // administrator)? The session's lock is let go first, for the writer to take.
    virtual OtherWrite writeRefused(const IoError &error, std::string_view bytes) = 0;
};

// How open reads.
struct OpenOptions {
    LineEnds Ends = LineEnds::Game;
    // A missing file is a new one: the session edits it, the table as it is.
    bool MissingIsNew = false;
    // Holds the save lock from before the read until the next save has ended, so
    // that a load, a change and a save are one step (vantrel-cli); a window, which
    // waits for the player, does not.
    bool HoldLock = false;
};

class EditSession
{
public:
    // root: where the histories are; HistoryRoot() for the user's own.
    explicit EditSession(std::string root = HistoryRoot());

    // Loads the file at path (UTF-8) into table, table changed only once the whole
    // file is read: the file the session edits from now on, whether or not the
    // read succeeds (a failure is the IoError of the read).
    ReadReport open(const std::string &path, NationTable &table, SessionQuestions &questions, const StepSink &steps,
                    const OpenOptions &options = {});

    // Edits the file at path from now on, nothing of it loaded: for its versions.
    void attach(const std::string &path);

    // The versions kept of the file; entries that cannot be read are named in
    // warnings. HistoryError when the store cannot be read at all.
    std::vector<Version> versions(std::vector<std::string> &warnings) const;
    // The places of a kept version read as open reads a file, with its questions:
    // a save then asks before it drops what the version holds beyond them.
    NationTable loadVersion(const Version &version, SessionQuestions &questions);

    // The drafts other windows (or this one, earlier) left of the file, newest
    // first; none when the store cannot be read.
    std::vector<Draft> drafts() const;
    // The places of a draft, which becomes this session's own: kept until this
    // session saves, discards or keeps it anew.
    NationTable takeDraft(const Draft &draft);
    void discardDraft(const Draft &draft);

    // Saves bytes, a whole euro.cfg, to the file by the sequence above. False when
    // the player said no; an IoError when the write failed, the file as it was.
    bool save(std::string_view bytes, Author by, SessionQuestions &questions, const StepSink &steps);

    // Whether bytes differ from the file as last loaded or saved: applied changes
    // a save has not written.
    bool unsaved(std::string_view bytes) const;
    // Keeps bytes as this session's draft when they are unsaved (false when there
    // was nothing to keep); HistoryError when it cannot be kept.
    bool keepDraft(const std::string &bytes);

    // The file edited, as it was given; empty before the first open.
    const std::string &path() const { return m_path; }
    // Whether the last open read the file (false before the first, and after a
    // failed one).
    bool loaded() const { return m_stamp.has_value(); }
    // The content name of the file as last loaded or saved; empty when unknown
    // or missing.
    std::string baseName() const;
    // The bytes of the file as last loaded or saved (empty before, or for a new file).
    const std::string &loadedBytes() const { return m_loadedBytes; }
    // The losses of the file on disk as last loaded; none once saved.
    const std::vector<LossFound> &losses() const { return m_losses; }
    bool moreLosses() const { return m_moreLosses; } // more than losses() holds

private:
    FileHistory history() const;
    void trouble(SessionQuestions &questions, const std::exception &e);
    ReadReport read(std::string_view bytes, NationTable &table, const LoadSource &source, SessionQuestions &questions,
                    const StepSink &steps, LineEnds ends, std::vector<LossFound> &losses, bool &more);

    std::string m_root;
    std::string m_path;
    // The file as last loaded or saved; nothing until a load succeeds.
    std::optional<FileStamp> m_stamp;
    // What a save would drop: of the file as loaded, and of a version restored.
    std::vector<LossFound> m_losses;
    bool m_moreLosses = false;
    std::vector<LossFound> m_versionLosses;
    bool m_moreVersionLosses = false;
    // The places as last loaded or saved, as a save writes them.
    std::string m_savedBytes;
    std::string m_loadedBytes;
    std::string m_draftId;
    std::unique_ptr<SaveLock> m_held; // with OpenOptions::HoldLock
    bool m_troubleTold = false;
};

} // namespace vantrel
