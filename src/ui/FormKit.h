// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLatin1String>
#include <QPushButton>
#include <QWidget>

#include <type_traits>

class QLabel;
class QString;

// What both windows are built from: their font, their labels, widgets placed by
// the pixel as the forms give them, and centring on the screen.

namespace vantrel {

// The font of both windows: the design's 8-point "MS Sans Serif" where the system
// has it (Windows as "Microsoft Sans Serif"), else a sans serif of Arial's
// metrics, else another sans serif or the desktop's own, never a serif.
QFont FormFont();

// A label of a form at x, y, sized to its text.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int x, int y);

// Lets a push button's text use the whole button inside its frame. The forms'
// buttons are 17 pixels high, as the design has them; some styles (Windows' own
// among them) keep a margin there that clips a line of 8-point text.
void LetTextFill(QPushButton *button);

// Names widget and puts it at x, y with size w x h in its parent.
template<typename W>
W *PlaceWidget(W *widget, const char *name, int x, int y, int w, int h)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    if constexpr (std::is_base_of_v<QPushButton, W>) {
        LetTextFill(widget);
    }
    return widget;
}

// Centres window on the screen it is on.
void CentreOnScreen(QWidget *window);

} // namespace vantrel
