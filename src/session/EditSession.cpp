// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/EditSession.h"

#include "history/Changes.h"
#include "save/NameCase.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace vantrel {

EditSession::EditSession(std::string root)
    : m_root(std::move(root))
{
}

// The history of the file; HistoryError when there is no store for it.
FileHistory EditSession::history() const
{
    return FileHistory(m_path, m_root);
}

void EditSession::trouble(SessionQuestions &questions, const std::exception &e)
{
    if (!m_troubleTold) {
        m_troubleTold = true;
        questions.historyTrouble(e.what());
    }
}

// Reads bytes into table, then asks what the reading calls for: a mend where a
// text editor broke them, else the LF question where the game reads every place
// empty, else it tells what a save would drop. losses and more: what a save
// would drop of them then.
ReadReport EditSession::read(std::string_view bytes, NationTable &table, const LoadSource &source,
                             SessionQuestions &questions, const StepSink &steps, LineEnds ends,
                             std::vector<LossFound> &losses, bool &more)
{
    ReadReport report = ReadConfigBytes(bytes, table, steps, ends);
    losses = report.Losses;
    more = report.MoreLosses;
    // A save as UTF-8 reads whole, with nothing a save would drop, but not as it
    // was made: the mend is looked for in every file.
    std::optional<Mend> mend = FindMend(bytes);
    if (mend && losses.empty() && ConfigBytes(mend->Places) == ConfigBytes(table)) {
        mend.reset(); // read as it was made already (vantrel-cli --lf)
    }
    if (mend) {
        if (questions.mayMend(source, *mend, losses, more)) {
            table = mend->Places;
            losses.clear();
            more = false;
        }
    } else if (report.LfWithoutCr) {
        if (questions.readLfLineEnds(source)) {
            const FileStamp stamp = report.Stamp;
            report = ReadConfigBytes(
                bytes, table, [] {}, LineEnds::Lf);
            report.Stamp = stamp;
            losses = report.Losses;
            more = report.MoreLosses;
        }
    } else if (!losses.empty()) {
        questions.foundLosses(source, losses, more);
    }
    return report;
}

void EditSession::attach(const std::string &path)
{
    // Windows and Wine open EURO.CFG for euro.cfg, and so does Vantrel; the save
    // then writes that file under its own name.
    m_path = PathInAnyCase(path);
    m_stamp.reset();
    m_losses.clear();
    m_moreLosses = false;
    m_versionLosses.clear();
    m_moreVersionLosses = false;
    m_draftId.clear();
    m_held.reset();
    m_loadedBytes.clear();
}

ReadReport EditSession::open(const std::string &path, NationTable &table, SessionQuestions &questions,
                             const StepSink &steps, const OpenOptions &options)
{
    attach(path);
    if (options.HoldLock) {
        m_held = std::make_unique<SaveLock>(m_path);
    }
    // The first step as the read starts, so that a read that fails has taken it.
    steps();
    bool started = false;
    const StepSink rest = [&] {
        if (std::exchange(started, true)) {
            steps();
        }
    };
    std::string bytes;
    try {
        bytes = ReadWhole(m_path);
    } catch (const IoError &e) {
        if (!options.MissingIsNew || e.code() != FileNotFound) {
            throw;
        }
        m_stamp = FileStamp{};
        m_savedBytes = ConfigBytes(table);
        return ReadReport{};
    }
    const ReadReport report = read(bytes, table, LoadSource{}, questions, steps, options.Ends, m_losses, m_moreLosses);
    m_loadedBytes = std::move(bytes);
    // The stamp of exactly the bytes loaded: a change made while or after the file
    // is read then asks at the next save rather than going unseen.
    m_stamp = report.Stamp;
    m_savedBytes = ConfigBytes(table);
    return report;
}

std::vector<Version> EditSession::versions(std::vector<std::string> &warnings) const
{
    return history().versions(warnings);
}

NationTable EditSession::loadVersion(const Version &version, SessionQuestions &questions)
{
    const std::string content = history().content(version);
    NationTable table;
    read(
        content, table, LoadSource{LoadSource::Version, version.Number}, questions, [] {}, LineEnds::Game,
        m_versionLosses, m_moreVersionLosses);
    return table;
}

std::vector<Draft> EditSession::drafts() const
{
    try {
        std::vector<std::string> warnings;
        return history().drafts(warnings);
    } catch (const std::exception &) {
        return {}; // no store, no draft
    }
}

NationTable EditSession::takeDraft(const Draft &draft)
{
    m_draftId = draft.Id;
    NationTable table;
    ReadConfigBytes(draft.Bytes, table, [] {});
    return table;
}

void EditSession::discardDraft(const Draft &draft)
{
    try {
        history().dropDraft(draft.Id);
    } catch (const std::exception &) {
    }
}

std::string EditSession::baseName() const
{
    return m_stamp && m_stamp->Exists ? ContentName(*m_stamp) : std::string();
}

bool EditSession::unsaved(std::string_view bytes) const
{
    return !m_path.empty() && m_stamp && bytes != m_savedBytes;
}

bool EditSession::keepDraft(const std::string &bytes)
{
    if (!unsaved(bytes)) {
        return false;
    }
    FileHistory kept = history();
    if (m_draftId.empty()) {
        m_draftId = NewDraftId();
    }
    kept.keepDraft(Draft{m_draftId, int64_t(std::time(nullptr)), baseName(), bytes});
    return true;
}

bool EditSession::save(std::string_view bytes, Author by, SessionQuestions &questions, const StepSink &steps)
{
    // Never a euro.cfg beside an EURO.CFG that appeared since the load.
    m_path = PathInAnyCase(m_path);
    // Asked before the lock: a question left open must not hold other saves off.
    if (!m_losses.empty() || !m_versionLosses.empty()) {
        std::vector<LossFound> losses = m_losses;
        losses.insert(losses.end(), m_versionLosses.begin(), m_versionLosses.end());
        if (!questions.mayDrop(losses, m_moreLosses || m_moreVersionLosses)) {
            return false;
        }
    }
    // Another Vantrel's save waits from the comparison to the write (a lock held
    // since the load is let go once this save ends).
    std::unique_ptr<SaveLock> lock = std::move(m_held);
    if (!lock) {
        lock = std::make_unique<SaveLock>(m_path);
    }
    const FileStamp now = StampFile(m_path);
    if (m_stamp ? now != *m_stamp : now.Exists) {
        // The question is asked without the lock; an answer to save over the file
        // takes it again.
        lock.reset();
        const Overwrite why = !m_stamp ? Overwrite::NotLoaded : now.Exists ? Overwrite::Changed : Overwrite::Gone;
        if (!questions.mayOverwrite(why)) {
            return false;
        }
        lock = std::make_unique<SaveLock>(m_path);
    }
    // The bytes on disk are kept before they are replaced; a store that cannot be
    // written stops nothing.
    std::optional<FileHistory> kept;
    try {
        kept.emplace(history());
        // Unchanged since the load or the last save: the bytes in hand are the file's.
        if (m_stamp && now == *m_stamp && now.Exists) {
            kept->keepFound(m_loadedBytes);
        } else {
            kept->keepFound();
        }
    } catch (const std::exception &e) {
        kept.reset();
        trouble(questions, e);
    }
    // Copies earlier saves left beside the file go when the history holds them.
    LeftCopies copies;
    copies.KeptElsewhere = [&kept](const std::string &copy) {
        try {
            return kept && kept->holds(copy);
        } catch (const std::exception &) {
            return false;
        }
    };
    FileStamp saved;
    try {
        saved = WriteConfigBytes(m_path, bytes, steps, &copies);
    } catch (const IoError &e) {
        if (e.code() != AccessDenied) {
            throw;
        }
        lock.reset();
        switch (questions.writeRefused(e, bytes)) {
        case OtherWrite::None:
            throw;
        case OtherWrite::Cancelled:
            return false;
        case OtherWrite::Written:
            saved = FileStamp{true, bytes.size(), HashBytes(bytes.data(), bytes.size())};
            break;
        }
    }
    m_stamp = saved;
    m_losses.clear(); // the file is now what the game reads
    m_moreLosses = false;
    m_versionLosses.clear();
    m_moreVersionLosses = false;
    m_savedBytes = std::string(bytes);
    m_loadedBytes = std::string(bytes);
    if (!copies.Kept.empty()) {
        questions.copiesLeft(copies.Kept);
    }
    if (kept) {
        try {
            kept->record(bytes, by);
        } catch (const std::exception &e) {
            trouble(questions, e);
        }
        try {
            if (!m_draftId.empty()) {
                kept->dropDraft(m_draftId);
            }
        } catch (const std::exception &) {
        }
    }
    return true;
}

} // namespace vantrel
