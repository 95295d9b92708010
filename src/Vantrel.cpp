// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainForm.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace vantrel;

namespace {

// Whether the command line asks only for help or the version, which need no
// window and so no display.
bool onlyPrints(int argc, char *argv[])
{
    for (int k = 1; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[k], option) == 0) {
                return true;
            }
        }
    }
    return false;
}

// vantrel [FILE]: the file to load at start, or an empty string. Help and the
// version are printed here and end the program.
QString fileToOpen(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Editor for the European places file euro.cfg"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The euro.cfg to open at start."),
                                 QStringLiteral("[FILE]"));
    // A usage error ends with status 2, as vantrel-cli's do (and most programs').
    constexpr int usageFailed = 2;
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "vantrel: %s; see vantrel --help\n", qPrintable(parser.errorText()));
        std::exit(usageFailed);
    }
    if (parser.isSet(help)) {
        parser.showHelp(EXIT_SUCCESS);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("vantrel: one FILE at most; see vantrel --help\n", stderr);
        std::exit(usageFailed);
    }
    // Absolute, as the open dialog gives it, without resolving what the system resolves.
    return files.isEmpty() ? QString() : QDir::current().filePath(files.first());
}

} // namespace

int main(int argc, char *argv[])
{
    if (onlyPrints(argc, argv)) {
        QCoreApplication app(argc, argv);
        SetUpApplication();
        fileToOpen(app);
    }
    QApplication app(argc, argv);
    SetUpApplication();
    InstallTranslations(UserLanguages());
    const QString file = fileToOpen(app);
    TMainForm mainForm;
    mainForm.show();
    if (!file.isEmpty()) {
        QTimer::singleShot(0, &mainForm, [&mainForm, file] { mainForm.loadFile(file); });
    }
    return app.exec();
}
