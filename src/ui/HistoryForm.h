// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/History.h"
#include "model/Nations.h"

#include <QDialog>

#include <vector>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vantrel {

// The history's names in the window's language: "found on disk", "window" ...
QString AuthorText(Author author);

// The place changes between two tables as the window says them, the first few
// in full and "and 3 more" for the rest.
QString ChangesText(const NationTable &before, const NationTable &after, int shown = 1);

// File › History…: the versions kept of the open file, newest first, each with
// its time, what wrote it and what it changed against the version before.
// Restore hands the chosen version's places to the window.
class THistoryForm : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(THistoryForm)

public:
    THistoryForm(const FileHistory &history, QWidget *parent);

    QLabel *FileLabel;
    QTreeWidget *VersionList;
    QLabel *WarningLabel; // what could not be read, if anything
    QPushButton *RestoreButton;
    QDialogButtonBox *Buttons;

    // The version chosen with Restore (its number 0 until then), and its places
    // as the game reads them.
    int chosenNumber() const { return m_chosen; }
    const Version &chosenVersion() const { return m_versions[size_t(m_chosenIndex)]; }
    const NationTable &chosenPlaces() const { return m_places[size_t(m_chosenIndex)]; }

private:
    void restoreClicked();

    std::vector<Version> m_versions;
    std::vector<NationTable> m_places;
    int m_chosen = 0;
    int m_chosenIndex = 0;
};

} // namespace vantrel
