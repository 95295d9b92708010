// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace vantrel {

// The part of window named name (its objectName): the window's own, not a part of
// one of its dialogs of the same name (the About box has a Label1 too). Stops the
// test when the window has none.
template<typename T>
T *Part(const QObject &window, const char *name)
{
    for (T *found : window.findChildren<T *>(QLatin1String(name))) {
        const QObject *owner = found->parent();
        while (owner != &window && !qobject_cast<const QDialog *>(owner)) {
            owner = owner->parent();
        }
        if (owner == &window) {
            return found;
        }
    }
    qFatal("The window has no %s", name);
}

// Answers the next modal window of type W once it is up, without blocking the test.
// Deleting the returned watcher stops waiting for one that never came; cleanup()
// deletes those a failed test left, which would otherwise answer a later test's box.
template<typename W, typename Answer>
QPointer<QTimer> whenModal(Answer answer)
{
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("modalWatcher"));
    timer->setProperty("awaits", QByteArray(W::staticMetaObject.className()));
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            // Being answered: an answer may take its time (under Wine, a dialog
            // driven key by key), and the watchdog below leaves it be.
            w->setProperty("vantrelAnswered", true);
            answer(w);
        }
    });
    timer->start();
    return timer;
}

// Answers every modal window of type W that comes up, until the watcher is deleted.
template<typename W, typename Answer>
QPointer<QTimer> whenEachModal(Answer answer)
{
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("modalWatcher"));
    timer->setProperty("awaits", QByteArray(W::staticMetaObject.className()));
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [answer] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget()); w && w->isVisible()) {
            answer(w);
        }
    });
    timer->start();
    return timer;
}

// A modal window that no whenModal awaits would wait for an answer until CTest's
// timeout. A watchdog, started with the application in every window test, ends
// the test at once instead, naming the window and its text, when one has stayed
// up unawaited for a whole round of its timer (whenModal answers in a few
// milliseconds, a test's own zero timer in its first pass).
inline bool awaited(const QWidget &modal)
{
    if (modal.property("vantrelAnswered").toBool()) {
        return true;
    }
    for (const QTimer *watcher : qApp->findChildren<QTimer *>(QStringLiteral("modalWatcher"))) {
        if (watcher->isActive() && modal.inherits(watcher->property("awaits").toByteArray().constData())) {
            return true;
        }
    }
    return false;
}

inline void watchForUnawaitedModals()
{
    auto *watchdog = new QTimer(qApp);
    watchdog->setInterval(200);
    auto seen = std::make_shared<QPointer<QWidget>>();
    QObject::connect(watchdog, &QTimer::timeout, watchdog, [seen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || awaited(*modal)) {
            *seen = nullptr;
            return;
        }
        if (*seen != modal) {
            *seen = modal; // first seen: it may be answered yet
            return;
        }
        QString text = modal->windowTitle();
        if (const auto *box = qobject_cast<const QMessageBox *>(modal)) {
            text += QStringLiteral(": ") + box->text();
            if (!box->informativeText().isEmpty()) {
                text += QLatin1Char(' ') + box->informativeText();
            }
        }
        std::fprintf(stderr, "FAIL!  : a %s that the test did not arm for is open: %s\n",
                     modal->metaObject()->className(), qPrintable(text));
        std::fflush(stderr);
        std::_Exit(1);
    });
    watchdog->start();
}

} // namespace vantrel

// Started with the application of every test that includes this kit.
static void watchForUnawaitedModals()
{
    vantrel::watchForUnawaitedModals();
}
Q_COREAPP_STARTUP_FUNCTION(watchForUnawaitedModals)
