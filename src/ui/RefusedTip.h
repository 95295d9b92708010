// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QLabel>
#include <QString>

#include <optional>
#include <string>

class QLineEdit;
class QTimer;

namespace vantrel {

// The bytes that store text as a place that holds held, or nothing when euro.cfg
// cannot hold it unchanged (the model's rule). A lone surrogate has no UTF-8 form,
// so it is refused before it could be replaced on the way.
std::optional<std::string> PlaceBytesOf(const QString &text, const std::string &held = {});

// A tooltip of the window's own that says at a field, at once, why what was typed
// or pasted did not go in: Qt's own would vanish with the release of the very key
// that was refused. It also tells a screen reader, and goes when the field loses
// the focus or after a while.
class TRefusedTip : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TRefusedTip)

public:
    explicit TRefusedTip(QWidget *window);

    // Has edit refuse any text that euro.cfg could not hold as its place, so that
    // typing, pasting or dropping it is refused at once, and say why here.
    void watch(QLineEdit *edit);

    // What edit's place holds in the file's places: a line break it holds may
    // stay, so that a club read with one is kept and can be edited.
    static void hold(QLineEdit *edit, std::string bytes);

    // Hides the tip and the field's description, if shown; a field's note stays
    // its description.
    void dismiss();

    // A note that stands at edit until it is given another (empty: none), such as
    // the other place that holds its club: the field's description for a screen
    // reader, and the tip under the field whenever it takes the focus.
    void note(QLineEdit *edit, const QString &text);
    QString noteOf(const QLineEdit *edit) const { return m_notes.value(edit); }
    // Shows edit's note in the tip now, if it has one.
    void showNote(QLineEdit *edit);

    // Why text cannot be typed into a field whose place holds held, in the user's
    // language; empty when all of it can be stored.
    static QString whyRefused(const QString &text, const std::string &held);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void say(QLineEdit *edit, const QString &proposed, const std::string &held);
    void showAt(QLineEdit *edit, const QString &text);

    QTimer *m_timer;
    QHash<const QLineEdit *, QString> m_notes;
    QLineEdit *m_field = nullptr; // the field whose refusal the tip says
};

} // namespace vantrel
