// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli on the files players really have: EURO.CFG in capitals, as a CD
// installs it, and a euro.cfg whose CRs were lost on the way.
#include "cli/tests/CliRun.h"
#include "model/tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// The fixture with the line that holds Spain's fourth UEFA Cup place set to text.
QByteArray withSpainsUefaPlace4(QByteArray file, const QByteArray &text)
{
    int line = 1; // the first header
    for (int i = 0; i < 10; ++i) {
        line += NationLayout[i].SlotCount() + 2;
    }
    line += 1 + NationLayout[10].FirstSlot(UEFA) + 3;
    QList<QByteArray> lines = file.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

} // namespace

class TestCliFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs vantrel-cli with args, "@x" standing for the file x in the folder.
    Run cli(QStringList args, const QByteArray &input = {})
    {
        for (QString &arg : args) {
            if (arg.startsWith(QLatin1Char('@'))) {
                arg = path(arg.mid(1));
            }
        }
        QProcess process;
        process.setProgram(QStringLiteral(VANTREL_CLI));
        process.setArguments(args);
        return RunToEnd(process, input);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void euroCfgInAnyCase_data()
    {
        QTest::addColumn<QStringList>("present"); // the fixture under these names
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("changed"); // the file written; empty for none
        const QString betis = "Real Betis";
        const QStringList set{"set", "@euro.cfg", "Spain", "UEFA Cup", "4", betis};
        QTest::newRow("set writes EURO.CFG") << QStringList{"EURO.CFG"} << set << "EURO.CFG";
        QTest::newRow("set writes Euro.Cfg") << QStringList{"Euro.Cfg"} << set << "Euro.Cfg";
        QTest::newRow("set: the exact name wins") << QStringList{"EURO.CFG", "euro.cfg"} << set << "euro.cfg";
        QTest::newRow("set: several, first in byte order") << QStringList{"Euro.cfg", "EURO.CFG"} << set << "EURO.CFG";
        QTest::newRow("import writes EURO.CFG")
            << QStringList{"EURO.CFG"} << QStringList{"import", "@euro.cfg"} << "EURO.CFG";
        QTest::newRow("show reads EURO.CFG") << QStringList{"EURO.CFG"} << QStringList{"show", "@euro.cfg"} << "";
        QTest::newRow("export reads EURO.CFG") << QStringList{"EURO.CFG"} << QStringList{"export", "@euro.cfg"} << "";
    }

    void euroCfgInAnyCase()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, args);
        QFETCH(QString, changed);
#ifdef _WIN32
        if (present.size() > 1) {
            QSKIP("A Windows folder holds one file for every case of a name");
        }
#endif
        for (const QString &name : present) {
            QVERIFY(QFile::copy(fixture, path(name)));
            QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
        }
        const QByteArray table = R"({"Spain": {"UEFA Cup": [null, null, null, "Real Betis"]}})";
        const Run run = cli(args, args.first() == "import" ? table : QByteArray());
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        if (args.first() == "show") {
            QVERIFY(run.Out.contains("Spain     UEFA Cup          4  "));
            QVERIFY(run.Out.contains("Manchester United"));
        } else if (args.first() == "export") {
            QVERIFY(run.Out.contains("Manchester United"));
        }
        for (const QString &name : present) {
            const QByteArray expected =
                name == changed ? withSpainsUefaPlace4(readFile(fixture), "Real Betis") : readFile(fixture);
            QCOMPARE(readFile(path(name)), expected);
        }
        QStringList names = present;
        names.sort();
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 names);
    }

    void lfLineEndsAreNeverWipedUnseen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");    // what standard error must hold; empty: nothing
        QTest::addColumn<QString>("result"); // the file after: lf (unchanged), crlf (every club, CR LF)
        const QStringList set{"set", "@euro.cfg", "Spain", "UEFA Cup", "4", "Real Betis"};
        const QString refused = "has LF line ends and no CR, so the game reads no places from it; nothing written. "
                                "--lf reads LF as line ends and writes the file back with the game's CR LF, every "
                                "club kept.";
        const QString warned = "vantrel-cli: warning: ";
        QTest::newRow("show warns") << QStringList{"show", "@euro.cfg"} << 0 << warned << "lf";
        QTest::newRow("export warns") << QStringList{"export", "@euro.cfg", "--format", "csv"} << 0 << warned << "lf";
        QTest::newRow("set refuses") << set << 2 << refused << "lf";
        QTest::newRow("import refuses") << QStringList{"import", "@euro.cfg"} << 2 << refused << "lf";
        QTest::newRow("show --lf") << QStringList{"show", "--lf", "@euro.cfg"} << 0 << ""
                                   << "lf";
        QTest::newRow("set --lf") << (QStringList{"set", "--lf"} + set.mid(1)) << 0 << ""
                                  << "crlf";
        QTest::newRow("import --lf") << QStringList{"import", "@euro.cfg", "--lf"} << 0 << ""
                                     << "crlf";
    }

    void lfLineEndsAreNeverWipedUnseen()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(QString, result);
        QByteArray lf = readFile(fixture);
        lf.replace("\r\n", "\n");
        writeFile(path("euro.cfg"), lf);
        const QByteArray table = R"({"Spain": {"UEFA Cup": [null, null, null, "Real Betis"]}})";
        const Run run = cli(args, args.first() == "import" ? table : QByteArray());
        QCOMPARE(run.Status, status);
        if (err.isEmpty()) {
            QCOMPARE(run.Err, QByteArray());
        } else {
            QVERIFY2(run.Err.startsWith("vantrel-cli: "), run.Err.constData());
            QVERIFY2(QString::fromUtf8(run.Err).contains(err), run.Err.constData());
            QVERIFY2(run.Err.contains(QFile::encodeName(path("euro.cfg")) + ": has LF line ends"), run.Err.constData());
            QVERIFY(run.Err.contains("--lf"));
        }
        if (args.first() == "show") {
            // As the game reads it, or with LF line ends when asked.
            QCOMPARE(run.Out.contains("Manchester United"), args.contains("--lf"));
            QCOMPARE(run.Out.count('\n'), PlaceCount);
        }
        QCOMPARE(readFile(path("euro.cfg")),
                 result == "lf" ? lf : withSpainsUefaPlace4(readFile(fixture), "Real Betis"));
    }
};

QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_cli_files.moc"
