// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FindForm.h"

#include "ui/FormKit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

// Builds a small dialog that asks for a club's text and keeps Find disabled while that text is
// blank. The dialog does no searching: it closes as accepted or rejected, and its owner reads the
// trimmed text through what and can put an earlier text back with offer.
TFindForm::TFindForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FindForm"));
    // A small question of a box: a title and a close button, nothing to maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Find a Club"));
    setFont(FormFont());
    // Laid out, not placed by the pixel: every language's words whole at any scale.
    auto *layout = new QVBoxLayout(this);
    ClubLabel = new QLabel(tr("&Club (any case, accents optional):"), this);
    ClubLabel->setObjectName(QStringLiteral("ClubLabel"));
    layout->addWidget(ClubLabel);
    ClubEdit = new QLineEdit(this);
    ClubEdit->setObjectName(QStringLiteral("ClubEdit"));
    ClubEdit->setAccessibleName(tr("Club to find"));
    // Measured in the dialog's font, so setFont has to come first.
    ClubEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 32);
    ClubLabel->setBuddy(ClubEdit);
    layout->addWidget(ClubEdit);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    FindButton = Buttons->addButton(tr("&Find"), QDialogButtonBox::AcceptRole);
    FindButton->setObjectName(QStringLiteral("FindButton"));
    FindButton->setDefault(true);
    // The field starts empty, and textChanged has not fired yet to say so.
    FindButton->setEnabled(false);
    layout->addWidget(Buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Also fires for the setText in offer, so offered text enables Find without a keystroke.
    // Spaces alone do not.
    connect(ClubEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { FindButton->setEnabled(!text.trimmed().isEmpty()); });
}

QString TFindForm::what() const
{
    return ClubEdit->text().trimmed();
}

void TFindForm::offer(const QString &text)
{
    ClubEdit->setText(text);
    ClubEdit->selectAll();
    ClubEdit->setFocus();
}

} // namespace vantrel
