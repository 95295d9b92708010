// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RefusedTip.h"

#include "model/GameText.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace vantrel {

std::optional<std::string> PlaceBytesOf(const QString &text, const std::string &held)
{
    if (!text.isValidUtf16()) {
        return std::nullopt;
    }
    return PlaceBytes(text.toStdString(), held);
}

namespace {

// Refuses any text that euro.cfg could not hold as a place.
class PlaceTextValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        if (PlaceBytesOf(input, m_held)) {
            return Acceptable;
        }
        m_refused = input;
        return Invalid;
    }

    // The text last refused, for the word the field then says.
    QString refused() const { return m_refused; }

    const std::string &held() const { return m_held; }
    void hold(std::string bytes) { m_held = std::move(bytes); }

private:
    mutable QString m_refused;
    std::string m_held;
};

PlaceTextValidator *validatorOf(const QLineEdit *edit)
{
    return static_cast<PlaceTextValidator *>(const_cast<QValidator *>(edit->validator()));
}

} // namespace

TRefusedTip::TRefusedTip(QWidget *window)
    : QLabel(window, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("RefusedTip"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setWordWrap(true);
    m_timer->setSingleShot(true);
    m_timer->setInterval(8000);
    connect(m_timer, &QTimer::timeout, this, &TRefusedTip::dismiss);
}

void TRefusedTip::watch(QLineEdit *edit)
{
    edit->setValidator(new PlaceTextValidator(edit));
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::inputRejected, this, [this, edit] {
        const PlaceTextValidator *validator = validatorOf(edit);
        say(edit, validator->refused(), validator->held());
    });
}

void TRefusedTip::hold(QLineEdit *edit, std::string bytes)
{
    validatorOf(edit)->hold(std::move(bytes));
}

// The first character the model's rule for places refuses, named, with the reason.
QString TRefusedTip::whyRefused(const QString &text, const std::string &held)
{
    // A lone surrogate has no UTF-8 form: the model judges the text before it, and
    // the window names the surrogate itself.
    qsizetype valid = 0;
    while (valid < text.size()) {
        const bool pair = text[valid].isHighSurrogate() && valid + 1 < text.size() && text[valid + 1].isLowSurrogate();
        if (!pair && text[valid].isSurrogate()) {
            break;
        }
        valid += pair ? 2 : 1;
    }
    PlaceTextFault fault = FindPlaceFault(text.left(valid).toStdString(), held);
    QString character = QString::fromStdString(fault.Character);
    uint point = character.toUcs4().value(0);
    if (valid < text.size() && (fault.Why == PlaceFault::None || fault.Why == PlaceFault::LineBreak)) {
        fault.Why = PlaceFault::NotInCharset;
        character.clear();
        point = text[valid].unicode();
    }
    switch (fault.Why) {
    case PlaceFault::None:
        break;
    case PlaceFault::Cr:
        return tr("A line break (CR) cannot be stored: it would end the place's line in euro.cfg.");
    case PlaceFault::EndOfData:
        return tr("The character 0x1A cannot be stored: it would end the data of euro.cfg.");
    case PlaceFault::NotUtf8: // a QString always has a UTF-8 form but for its lone surrogates, named above
    case PlaceFault::NotInCharset:
        return tr("\"%1\" (%2) cannot be stored: it is not in Windows-1252, the character set euro.cfg is stored in.")
            .arg(character, QStringLiteral("U+%1").arg(point, 4, 16, QLatin1Char('0')).toUpper());
    case PlaceFault::LineBreak:
        return tr("A line break (LF) cannot be stored: the game would show it inside the club's name.");
    }
    return QString();
}

// A tooltip, a beep, and the same words for a screen reader.
void TRefusedTip::say(QLineEdit *edit, const QString &proposed, const std::string &held)
{
    const QString why = whyRefused(proposed, held);
    if (why.isEmpty()) {
        return;
    }
    QApplication::beep();
    showAt(edit, why);
    QAccessibleEvent alert(edit, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The tip under edit, and the same words as its description.
void TRefusedTip::showAt(QLineEdit *edit, const QString &text)
{
    if (m_field && m_field != edit) {
        m_field->setAccessibleDescription(m_notes.value(m_field));
    }
    m_field = edit;
    edit->setAccessibleDescription(text);
    setText(text);
    // One line where it fits beside the window's fields, wrapped where it does not.
    const int frame = 2 * (margin() + frameWidth()) + 2;
    const int width = std::min(fontMetrics().horizontalAdvance(text) + frame, 420);
    resize(width, heightForWidth(width));
    move(edit->mapToGlobal(QPoint(0, edit->height() + 2)));
    show();
    m_timer->start();
}

void TRefusedTip::dismiss()
{
    m_timer->stop();
    hide();
    if (m_field) {
        m_field->setAccessibleDescription(m_notes.value(m_field));
        m_field = nullptr;
    }
}

void TRefusedTip::note(QLineEdit *edit, const QString &text)
{
    if (text.isEmpty()) {
        m_notes.remove(edit);
    } else {
        m_notes.insert(edit, text);
    }
    if (edit == m_field && isVisible()) {
        dismiss(); // what it said may no longer hold
    }
    edit->setAccessibleDescription(text);
}

void TRefusedTip::showNote(QLineEdit *edit)
{
    const QString text = m_notes.value(edit);
    if (!text.isEmpty() && edit->isVisible()) {
        showAt(edit, text);
    }
}

bool TRefusedTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == m_field) {
        dismiss();
    } else if (event->type() == QEvent::FocusIn) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && m_notes.contains(edit)) {
            showNote(edit);
        }
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace vantrel
