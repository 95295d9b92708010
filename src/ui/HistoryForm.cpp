// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HistoryForm.h"

#include "history/Changes.h"
#include "model/Config.h"
#include "model/GameText.h"
#include "model/PlaceNames.h"
#include "ui/Translations.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Shows the kept versions of one file, newest first, each with its author and what it changed, and
// lets the user pick one to restore. The constructor loads the versions, parses each into a table
// of places and compares neighbours to describe the changes; whatever cannot be read becomes a
// warning below the list instead of stopping the dialog. Picking a version only records it and
// accepts the dialog, so the restoring itself is left to the caller.
QString placeText(const std::string &bytes)
{
    return bytes.empty() ? THistoryForm::tr("(empty)") : QString::fromStdString(ShownPlaceText(bytes));
}

} // namespace

QString AuthorText(Author author)
{
    switch (author) {
    case Author::Found:
        return THistoryForm::tr("found on disk");
    case Author::Window:
        return THistoryForm::tr("Vantrel");
    case Author::Set:
        return THistoryForm::tr("vantrel-cli set");
    case Author::Import:
        return THistoryForm::tr("vantrel-cli import");
    case Author::Restore:
        return THistoryForm::tr("vantrel-cli restore");
    }
    // Reached only by a value outside the cases above; without a default label, compilers can warn
    // when a new Author has no case.
    return QString();
}

// Names at most shown changes and counts the rest: with 5 changes and shown at 3, three are
// spelled out, followed by "and 2 more".
QString ChangesText(const NationTable &before, const NationTable &after, int shown)
{
    const std::vector<PlaceChange> changes = ComparePlaces(before, after);
    if (changes.empty()) {
        return THistoryForm::tr("no place changed");
    }
    QStringList lines;
    for (size_t k = 0; k < changes.size() && k < size_t(shown); ++k) {
        const PlaceChange &c = changes[k];
        lines.append(QStringLiteral("%1: %2 \u2192 %3")
                         .arg(PlaceNameText(c.Nation, c.Slot), placeText(c.Before), placeText(c.After)));
    }
    if (changes.size() > size_t(shown)) {
        lines.append(THistoryForm::tr("and %n more", nullptr, int(changes.size()) - shown));
    }
    return lines.join(QStringLiteral(", "));
}

THistoryForm::THistoryForm(const FileHistory &history, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HistoryForm"));
    setWindowTitle(tr("History of %1").arg(QDir::toNativeSeparators(QString::fromStdString(history.file()))));
    auto *layout = new QVBoxLayout(this);

    FileLabel = new QLabel(
        tr("Versions kept of %1, newest first:").arg(QDir::toNativeSeparators(QString::fromStdString(history.file()))),
        this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    FileLabel->setWordWrap(true);
    layout->addWidget(FileLabel);

    VersionList = new QTreeWidget(this);
    VersionList->setObjectName(QStringLiteral("VersionList"));
    VersionList->setAccessibleName(tr("Versions"));
    VersionList->setRootIsDecorated(false);
    VersionList->setUniformRowHeights(true);
    VersionList->setAllColumnsShowFocus(true);
    VersionList->setHeaderLabels({tr("Version"), tr("When"), tr("By"), tr("Changes")});
    FileLabel->setBuddy(VersionList);
    layout->addWidget(VersionList, 1);

    WarningLabel = new QLabel(this);
    WarningLabel->setObjectName(QStringLiteral("WarningLabel"));
    WarningLabel->setWordWrap(true);
    WarningLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(WarningLabel);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    RestoreButton = Buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    RestoreButton->setObjectName(QStringLiteral("RestoreButton"));
    RestoreButton->setEnabled(false);
    layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected by clicked rather than the box's accepted, so that the choice is recorded before
    // the dialog is accepted.
    connect(RestoreButton, &QPushButton::clicked, this, &THistoryForm::restoreClicked);
    connect(VersionList, &QTreeWidget::itemActivated, this, &THistoryForm::restoreClicked);
    // The item is null when the list has no current row, hence the test before its flags are read.
    connect(VersionList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { RestoreButton->setEnabled(item && item->flags() & Qt::ItemIsEnabled); });

    QStringList warnings;
    // Lives outside the try so that warnings already gathered are still shown if versions throws.
    std::vector<std::string> found;
    try {
        m_versions = history.versions(found);
    } catch (const HistoryError &e) {
        warnings.append(QString::fromStdString(e.what()));
    }
    for (const std::string &warning : found) {
        warnings.append(QString::fromStdString(warning));
    }
    // m_versions, m_places and read share one index, oldest version first.
    m_places.resize(m_versions.size());
    std::vector<bool> read(m_versions.size(), false);
    for (size_t k = 0; k < m_versions.size(); ++k) {
        try {
            // Caught for each version by itself, so one damaged version leaves the others listed.
            // Its table may be partly filled; read stays false to keep it out of the comparisons.
            ReadConfigBytes(history.content(m_versions[k]), m_places[k], [] {});
            read[k] = true;
        } catch (const std::exception &e) {
            warnings.append(QString::fromStdString(e.what()));
        }
    }
    // Counts down from the size and uses k - 1, because an unsigned index tested for >= 0 would
    // never end. Three versions are added as 2, 1, 0, which puts the newest on top.
    for (size_t k = m_versions.size(); k > 0; --k) {
        const size_t i = k - 1;
        const Version &version = m_versions[i];
        const QDateTime when = QDateTime::fromSecsSinceEpoch(version.Time);
        // The test for i == 0 must come before read[i - 1], which would otherwise reach in front
        // of the first element.
        QString changes = !read[i]                 ? tr("cannot be read")
                          : i == 0 || !read[i - 1] ? tr("the first version kept")
                                                   : ChangesText(m_places[i - 1], m_places[i]);
        auto *item = new QTreeWidgetItem(VersionList, {QString::number(version.Number),
                                                       QLocale().toString(when, QLocale::ShortFormat),
                                                       AuthorText(version.By), changes});
        // The row keeps the index into m_versions, since rows run the other way and version
        // numbers are not indexes.
        item->setData(0, Qt::UserRole, int(i));
        // The cell's text may be shortened, so the tooltip repeats the comparison with PlaceCount
        // as its limit.
        if (read[i] && i > 0 && read[i - 1]) {
            item->setToolTip(3, ChangesText(m_places[i - 1], m_places[i], PlaceCount));
        }
        if (!read[i]) {
            // Still listed, but it cannot be restored: the button and restoreClicked both look at
            // this flag.
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
    }
    // A failed load leaves the list empty too, so this is said only when there is no warning.
    if (m_versions.empty() && warnings.isEmpty()) {
        warnings.append(tr("No version is kept yet: the first save keeps the file as it is on disk, and what it "
                           "writes."));
    }
    WarningLabel->setText(warnings.join(QLatin1Char('\n')));
    WarningLabel->setVisible(!warnings.isEmpty());
    for (int c = 0; c < 3; ++c) {
        VersionList->resizeColumnToContents(c);
    }
    // Comes after the connections, so that selecting the newest version also sets the state of the
    // Restore button.
    if (VersionList->topLevelItemCount() > 0) {
        VersionList->setCurrentItem(VersionList->topLevelItem(0));
    }
    resize(880, 380);
}

// Serves the button and the activation of a row alike, so it checks the item itself instead of
// relying on the button being disabled.
void THistoryForm::restoreClicked()
{
    QTreeWidgetItem *item = VersionList->currentItem();
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) {
        return;
    }
    // Both members are set before accept, ready for whoever waits on the dialog.
    m_chosenIndex = item->data(0, Qt::UserRole).toInt();
    m_chosen = m_versions[size_t(m_chosenIndex)].Number;
    accept();
}

} // namespace vantrel
