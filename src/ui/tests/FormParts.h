// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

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

} // namespace vantrel
