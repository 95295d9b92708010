// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace vantrel {

// The file the window opens when asked for path: the copy the game reads where
// Windows keeps one for it in its VirtualStore (FileTheGameReads), else path.
// The first time a session opens such a copy the player is asked, and may take
// path itself instead; note is then what the status line says, else empty.
QString GameCopyToOpen(QWidget *parent, const QString &path, QString &note);

} // namespace vantrel
