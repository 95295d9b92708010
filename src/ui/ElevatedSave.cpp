// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ElevatedSave.h"

#include "save/Elevate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryFile>

namespace vantrel {

namespace {

#ifdef Q_OS_WIN
// On Windows, asks whether to repeat a refused save with administrator rights and, if the player
// agrees, has a separate helper program do the writing; elsewhere it answers NotOffered at once.
// The bytes go to the helper in one temporary file and its error text comes back in a second, so
// both must exist before it starts and stay until it has ended. The outcome of the run is then
// sorted into Saved, Declined or Failed. A run that did not save, or a failure to make the files,
// is explained in a message box first.
void tell(QWidget *parent, const QString &file, const QString &what, const char *name)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(file) + QLatin1Char('\n') + what, QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(name));
    box.exec();
}

#endif

} // namespace

ElevatedSave OfferSaveAsAdministrator(QWidget *parent, const QString &file, const std::string &bytes)
{
#ifndef Q_OS_WIN
    Q_UNUSED(parent);
    Q_UNUSED(file);
    Q_UNUSED(bytes);
    return ElevatedSave::NotOffered;
#else
    QMessageBox offer(
        QMessageBox::Warning, QApplication::applicationDisplayName(),
        QDir::toNativeSeparators(file) + QLatin1Char('\n')
            + QApplication::translate("ElevatedSave",
                                      "Windows does not let you change this file: its folder (Program Files, for one) "
                                      "takes changes from an administrator only, or another program holds the file.\n\n"
                                      "Save it as administrator? Windows asks for an administrator's consent first."),
        QMessageBox::Cancel, parent);
    offer.setObjectName(QStringLiteral("SaveAsAdministratorBox"));
    QPushButton *elevate =
        offer.addButton(QApplication::translate("ElevatedSave", "Save as administrator"), QMessageBox::AcceptRole);
    elevate->setObjectName(QStringLiteral("SaveAsAdministratorButton"));
    // Its text whole, whatever the font: the box's buttons keep the window's size.
    elevate->setMinimumWidth(elevate->fontMetrics().horizontalAdvance(elevate->text()) + 24);
    offer.setDefaultButton(elevate);
    offer.exec();
    // Cancel, Escape and closing the box all end here, with no file made and no helper started.
    if (offer.clickedButton() != elevate) {
        return ElevatedSave::Declined;
    }
    // The places go to the helper in a file of the user's own temporary folder,
    // which only the user (and administrators) may read, and the helper's outcome
    // comes back in another; both are closed before it starts, and removed when
    // it has ended.
    const auto privateFile = [](const std::string &content) {
        // Auto-removal is off because the file must outlive this object, which goes when the
        // lambda returns. The caller gets only the path, empty on failure.
        QTemporaryFile made(QDir::tempPath() + QStringLiteral("/vantrel-save-XXXXXX.tmp"));
        made.setAutoRemove(false);
        // The flush is part of the check: write may only fill a buffer, so a full disk can first
        // show there.
        if (!made.open() || made.write(content.data(), qint64(content.size())) != qint64(content.size())
            || !made.flush()) {
            made.remove();
            return QString();
        }
        return made.fileName();
    };
    // Deletes its file on every return from here on, which for a started helper is after
    // RunElevated has come back.
    struct Removed {
        QString path;
        ~Removed() { QFile::remove(path); }
    };
    const Removed source{privateFile(bytes)};
    const Removed report{privateFile({})};
    if (source.path.isEmpty() || report.path.isEmpty()) {
        tell(parent, file,
             QApplication::translate("ElevatedSave",
                                     "Saving as administrator failed: no temporary file could be written."),
             "SaveAsAdministratorFailedBox");
        return ElevatedSave::Failed;
    }
    // The quotes keep a path with spaces, such as one under Program Files, a single argument.
    const auto quoted = [](const QString &path) {
        return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
    };
    const QString helper = QApplication::applicationDirPath() + QStringLiteral("/vantrel-cli.exe");
    const QString arguments = QStringLiteral("write ") + quoted(file) + QLatin1Char(' ') + quoted(source.path)
                              + QStringLiteral(" --report ") + quoted(report.path);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window is still drawn while the helper runs.
    const ElevatedRun run = RunElevated(QDir::toNativeSeparators(helper).toStdString(), arguments.toStdString(),
                                        parent ? intptr_t(parent->window()->winId()) : 0,
                                        [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    QApplication::restoreOverrideCursor();
    const int status = run.Status;
    const unsigned long error = run.Error;
    if (status == 0) {
        return ElevatedSave::Saved;
    }
    // Tested before the sign of the status, so that a refused consent gets its own words and not
    // those of a failed start.
    if (run.Declined) {
        tell(parent, file,
             QApplication::translate("ElevatedSave", "No administrator's consent was given: nothing was saved."),
             "SaveAsAdministratorFailedBox");
        return ElevatedSave::Declined;
    }
    QString why;
    // A negative status is no exit status, so the Windows error is shown instead; a positive one
    // sends the search for a reason to the report file.
    if (status < 0) {
        why = QApplication::translate("ElevatedSave", "vantrel-cli.exe could not be started (Windows error %1).")
                  .arg(error);
    } else if (QFile outcome(report.path); outcome.open(QIODevice::ReadOnly)) {
        why = QString::fromUtf8(outcome.readAll()).trimmed();
        // The box names the file already.
        const QString named = QDir::toNativeSeparators(file) + QStringLiteral(": ");
        // With file C:\g\euro.cfg, the report "C:\g\euro.cfg: disk full" is cut to "disk full", as
        // tell puts the path on the line above.
        if (why.startsWith(named, Qt::CaseInsensitive)) {
            why = why.mid(named.size());
        }
    }
    // The report could not be opened or held no text, so the exit status is all there is to tell.
    if (why.isEmpty()) {
        why = QApplication::translate("ElevatedSave", "vantrel-cli.exe ended with exit status %1.").arg(status);
    }
    tell(parent, file, QApplication::translate("ElevatedSave", "Saving as administrator failed: %1").arg(why),
         "SaveAsAdministratorFailedBox");
    return ElevatedSave::Failed;
#endif
}

} // namespace vantrel
