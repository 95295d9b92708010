// SPDX-License-Identifier: GPL-3.0-or-later
// The floors for start-up: an empty Qt main window of the same size, and with
// "--menu" the same window with a one-entry menu bar, the least that draws text.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (app.arguments().contains(QStringLiteral("--menu"))) {
        window.menuBar()->addMenu(QStringLiteral("&File"));
    }
    window.setFixedSize(536, 262);
    window.show();
    return app.exec();
}
