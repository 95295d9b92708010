// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

// Edit › Find…: asks for a club's text, in any case, accents optional. Find
// hands it to the window, which picks the first place that holds it.
class TFindForm : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFindForm)

public:
    explicit TFindForm(QWidget *parent);

    QLabel *ClubLabel;
    QLineEdit *ClubEdit;
    QPushButton *FindButton;
    QDialogButtonBox *Buttons;

    // The text to find, as typed.
    QString what() const;
    // Offers text again, all of it selected, so that typing replaces it.
    void offer(const QString &text);
};

} // namespace vantrel
