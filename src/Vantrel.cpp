// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"
#include "Main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    TMainForm mainForm;
    TAboutForm aboutForm(&mainForm);
    AboutForm = &aboutForm;
    mainForm.show();
    return app.exec();
}
