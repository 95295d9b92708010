// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include <QApplication>

using namespace vantrel;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SetUpApplication();
    TMainForm mainForm;
    mainForm.show();
    return app.exec();
}
