// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli(1) against the program's own description of its commands: the help
// that the real program prints, made from the same data that parses its command
// line. Every command has its synopsis and its entry in the page, every argument
// is in its synopsis, and every option has an entry of its own; a command or an
// option added to the program without a word in the page fails here.
#include "cli/tests/CliRun.h"
#include "testsupport/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

using testsupport::readFile;

namespace {

QByteArray help(const QStringList &args)
{
    QProcess process;
    process.setProgram(QStringLiteral(VANTREL_CLI));
    process.setArguments(args);
    const Run run = RunToEnd(process, {});
    return run.Status == 0 ? run.Out : QByteArray();
}

// A name as roff writes it, every '-' escaped.
QString roff(QString name)
{
    return name.replace(QLatin1Char('-'), QLatin1String("\\-"));
}

// The page's lines, and under COMMANDS each item: its head (the line after its
// .TP), how deep in .RS it stands, and its text up to the next item.
struct Item {
    QString head;
    int depth = 0;
    QString text;
};

struct Page {
    QStringList lines;
    QList<Item> items;
};

Page page()
{
    Page p;
    p.lines = QString::fromUtf8(readFile(QStringLiteral(VANTREL_TEST_DATA "/../../../data/vantrel-cli.1")))
                  .split(QLatin1Char('\n'));
    int depth = 0;
    bool inCommands = false;
    for (qsizetype k = 0; k < p.lines.size(); ++k) {
        const QString &line = p.lines[k];
        if (line.startsWith(QLatin1String(".SH"))) {
            inCommands = line == QLatin1String(".SH COMMANDS");
        } else if (line == QLatin1String(".RS")) {
            ++depth;
        } else if (line == QLatin1String(".RE")) {
            --depth;
        } else if (inCommands && line == QLatin1String(".TP") && k + 1 < p.lines.size()) {
            p.items.append({p.lines[++k], depth, {}});
            continue;
        }
        if (inCommands && !p.items.isEmpty()) {
            p.items.last().text += line + QLatin1Char('\n');
        }
    }
    return p;
}

// The synopsis of command: its lines from ".B vantrel-cli COMMAND" to the next .br.
QString synopsis(const Page &p, const QString &command)
{
    const qsizetype start = p.lines.indexOf(QStringLiteral(".B vantrel-cli ") + command);
    if (start < 0) {
        return {};
    }
    QString text;
    for (qsizetype k = start;
         k < p.lines.size() && p.lines[k] != QLatin1String(".br") && !p.lines[k].startsWith(QLatin1String(".SH"));
         ++k) {
        text += p.lines[k] + QLatin1Char('\n');
    }
    return text;
}

// The head of an item for name: .B or .BI, name among its words.
QRegularExpression headFor(const QString &name)
{
    return QRegularExpression(
        QStringLiteral("^\\.BI? (.*[ \"])?%1([ \"]|\\\\f|$)").arg(QRegularExpression::escape(name)));
}

} // namespace

class TestCliManual : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandAndOptionIsInThePage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("options");
        const QString program = QString::fromUtf8(help({QStringLiteral("--help")}));
        const qsizetype commandsAt = program.indexOf(QLatin1String("\nCommands:\n"));
        QVERIFY(commandsAt > 0);
        const QStringList rows =
            program.mid(commandsAt + 11).section(QLatin1String("\n\n"), 0, 0).split(QLatin1Char('\n'));
        QVERIFY(rows.size() >= 8);
        for (const QString &row : rows) {
            const QString command = row.trimmed().section(QLatin1Char(' '), 0, 0);
            const QString text = QString::fromUtf8(help({QStringLiteral("help"), command}));
            const QRegularExpressionMatch usage =
                QRegularExpression(QStringLiteral("Usage: vantrel-cli \\S+ \\[OPTIONS\\](.*)\n")).match(text);
            QVERIFY2(usage.hasMatch(), qPrintable(text));
            QStringList arguments = usage.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            arguments.replaceInStrings(QRegularExpression(QStringLiteral("[][]")), QString());
            QStringList options;
            const QString optionRows =
                text.section(QLatin1String("\nOptions:\n"), 1).section(QLatin1String("\n\n"), 0, 0);
            for (const QString &option : optionRows.split(QLatin1Char('\n'))) {
                options += option.trimmed().section(QLatin1Char(' '), 0, 0).split(QLatin1Char(','));
            }
            QVERIFY(options.contains(QLatin1String("--help")));
            QTest::newRow(qPrintable(command)) << command << arguments << options;
        }
    }
    void everyCommandAndOptionIsInThePage()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, options);
        const Page p = page();
        QVERIFY(p.lines.size() > 100);
        const QString shown = synopsis(p, command);
        QVERIFY2(!shown.isEmpty(), qPrintable(command + QLatin1String(": no synopsis")));
        for (const QString &argument : arguments) {
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(argument))),
                     qPrintable(command + QLatin1String(": ") + argument + QLatin1String(" not in its synopsis")));
        }
        // The command's entry, at the top of COMMANDS, and the options under it;
        // options that several commands share have an entry of their own after
        // the commands that names each of them ("For show, export ...").
        const qsizetype entry = std::find_if(p.items.begin(), p.items.end(),
                                             [&](const Item &item) {
                                                 return item.depth == 0 && headFor(command).match(item.head).hasMatch();
                                             })
                                - p.items.begin();
        QVERIFY2(entry < p.items.size(), qPrintable(command + QLatin1String(": no entry under COMMANDS")));
        for (const QString &option : options) {
            if (option == QLatin1String("-h") || option == QLatin1String("--help")) {
                QVERIFY2(p.lines.contains(QLatin1String(".B \\-\\-help")), "no --help");
                continue;
            }
            const QRegularExpression head = headFor(roff(option));
            bool described = false;
            for (qsizetype k = entry + 1; k < p.items.size() && p.items[k].depth > 0; ++k) {
                described = described || head.match(p.items[k].head).hasMatch();
            }
            for (const Item &item : p.items) {
                described = described
                            || (item.depth == 0 && head.match(item.head).hasMatch()
                                && item.text.contains(QRegularExpression(QStringLiteral("^\\.BR? %1( |$)").arg(command),
                                                                         QRegularExpression::MultilineOption)));
            }
            QVERIFY2(described, qPrintable(command + QLatin1String(": ") + option
                                           + QLatin1String(" has no entry under it or naming it")));
        }
    }
};

QTEST_GUILESS_MAIN(TestCliManual)
#include "tst_cli_manual.moc"
