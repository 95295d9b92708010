// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GameCopy.h"

#include "save/VirtualStore.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSet>

namespace vantrel {

// Chooses between the path asked for and the copy of it that the game reads, and asks the player
// once for each copy. The two static sets carry the answers from call to call: a copy is marked as
// asked before its box opens, and as declined only on Yes. Closing the box or answering No
// therefore keeps the game's copy.
QString GameCopyToOpen(QWidget *parent, const QString &path, QString &note)
{
    note.clear();
    const QString copy = QString::fromStdString(FileTheGameReads(QDir::toNativeSeparators(path).toStdString()));
    if (copy == QDir::toNativeSeparators(path)) {
        return path;
    }
    // Asked once a session for each copy; the answer stands until the window closes.
    static QSet<QString> asked;
    static QSet<QString> declined;
    // Case-folded, since Windows paths that differ only in case name the same file.
    const QString key = copy.toCaseFolded();
    if (!asked.contains(key)) {
        asked.insert(key);
        const QString what =
            QApplication::translate("GameCopy", "The game reads the copy in %1: Vantrel opens that one.\n\nUse the "
                                                "Program Files file instead?")
                .arg(copy);
        QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                        QDir::toNativeSeparators(path) + QLatin1Char('\n') + what, QMessageBox::Yes | QMessageBox::No,
                        parent);
        box.setObjectName(QStringLiteral("GameCopyBox"));
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() == QMessageBox::Yes) {
            declined.insert(key);
        }
    }
    if (declined.contains(key)) {
        return path;
    }
    // Set only here, so a non-empty note means the copy was chosen.
    note = QApplication::translate("GameCopy", "Opened the game's copy in VirtualStore");
    return QDir::fromNativeSeparators(copy);
}

} // namespace vantrel
