// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: the least Qt window that shows text as the editor does,
// a main window of the editor's size with a menu bar (File, Help) and one label.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    window.setCentralWidget(new QLabel(QStringLiteral("Champions League:"), &window));
    window.setFixedSize(536, 242 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
