// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLatin1String>
#include <QWidget>

class QLabel;
class QString;

// What both windows are built from: their font, their labels, widgets placed by
// the pixel as the forms give them, and centring on the screen.

namespace vantrel {

// The font of both windows: the design's 8-point "MS Sans Serif", or the desktop's
// sans serif at the same size where that font is missing.
QFont FormFont();

// A label of a form at x, y, sized to its text.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int x, int y);

// Names widget and puts it at x, y with size w x h in its parent.
template<typename W>
W *PlaceWidget(W *widget, const char *name, int x, int y, int w, int h)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Centres window on the screen it is on.
void CentreOnScreen(QWidget *window);

} // namespace vantrel
