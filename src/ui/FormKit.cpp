// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormKit.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace vantrel {

QFont FormFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    if (!QFontInfo(font).exactMatch()) {
        font = QApplication::font();
        font.setPointSize(8);
    }
    return font;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(x, y);
    l->adjustSize(); // as wide as its text, so that nothing is clipped
    return l;
}

void CentreOnScreen(QWidget *window)
{
    if (const QScreen *s = window->screen()) {
        window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), s->availableGeometry()));
    }
}

} // namespace vantrel
