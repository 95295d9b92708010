// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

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
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(w);
        }
    });
    timer->start();
    return timer;
}

} // namespace vantrel
