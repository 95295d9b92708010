// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutForm.h"

#include "Version.h"
#include "ui/FormKit.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace vantrel {

namespace {

constexpr int copyrightYear = 2026; // of this release

} // namespace

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Vantrel"));
    const QFont form = FormFont();
    setFont(form);
    setFixedSize(266, 167);
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window alone ends the program

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Vantrel"), 16, 16);
    // Verdana, or where a system lacks it (Wine), the form's own sans serif rather
    // than the system's first fallback, which may be a serif.
    QFont title(QStringLiteral("Verdana"));
    title.setFamilies({QStringLiteral("Verdana"), form.family()});
    title.setPixelSize(19);
    Label1->setFont(title);
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(black);
    Label1->adjustSize();

    Label2 = MakeLabel(this, "Label2", tr("Version: %1 Final Release").arg(QStringLiteral(VANTREL_VERSION)), 16, 48);
    // Who and when, as data/copyright says it, and where the manual is: Vantrel has
    // no mail address or web site, so the box names none.
    Label3 = MakeLabel(this, "Label3", tr("Copyright \u00a9 %1").arg(copyrightYear), 16, 72);
    Label4 = MakeLabel(this, "Label4", tr("The Vantrel team"), 128, 72);
#ifdef Q_OS_WIN
    Label5 = MakeLabel(this, "Label5", tr("Manual: the README, and vantrel-cli help"), 16, 96);
#else
    Label5 = MakeLabel(this, "Label5", tr("Manual: man vantrel, and the README"), 16, 96);
#endif
    Label6 = MakeLabel(this, "Label6", tr("Free software under the GNU GPL,"), 16, 120);
    Label7 = MakeLabel(this, "Label7", tr("version 3 or later."), 16, 136);

    Button1 = PlaceWidget(new QPushButton(tr("OK"), this), "Button1", 184, 136, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);

    CentreOnScreen(this);
}

void TAboutForm::Button1Click()
{
    close();
}

} // namespace vantrel
