// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormKit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include <iterator>

namespace vantrel {

namespace {

// The design's font, then the same family as Windows ships it in TrueType, then
// sans serifs with Arial's metrics (Liberation Sans and Arimo are made to them,
// Nimbus Sans to Helvetica's, which Arial shares), then plain sans serifs. Qt for
// Windows takes no style hint: a family it lacks becomes the system's first
// font, under Wine often a serif one, so every family here is looked up by name.
const char *const formFamilies[] = {
    "MS Sans Serif", "Microsoft Sans Serif", "Arial",     "Liberation Sans", "Arimo", "Nimbus Sans", "Tahoma",
    "Verdana",       "DejaVu Sans",          "Noto Sans",
};

// A push button's text drawn in the whole button inside its frame. Styles draw
// it clipped to their contents rectangle, which on a 17-pixel button cuts the
// descenders off.
class FormButtonStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_PushButtonLabel && widget) {
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
                QStyleOptionButton whole(*button);
                whole.rect = widget->rect().adjusted(frame, frame, -frame, -frame);
                QProxyStyle::drawControl(element, &whole, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void LetTextFill(QPushButton *button)
{
    // One for the application, made on first use from the style it has then.
    static QPointer<QStyle> style;
    if (!style) {
        style = new FormButtonStyle(QApplication::style()->name());
        style->setParent(QCoreApplication::instance());
    }
    button->setStyle(style);
}

namespace {

QFont findFormFont()
{
#ifdef Q_OS_WIN
    const size_t searched = std::size(formFamilies);
#else
    // Elsewhere the desktop's own sans serif is the native look where the design's is missing.
    const size_t searched = 1;
#endif
    const QStringList installed = QFontDatabase::families();
    for (size_t k = 0; k < searched; ++k) {
        if (installed.contains(QLatin1String(formFamilies[k]), Qt::CaseInsensitive)) {
            QFont font(QLatin1String(formFamilies[k]));
            font.setPointSize(8);
            return font;
        }
    }
    // The desktop's own sans serif.
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

} // namespace

// Looked up once: asking the font database for its families is a cost of its own.
QFont FormFont()
{
    static const QFont font = findFormFont();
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
