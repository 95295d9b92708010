// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli on the files players really have: EURO.CFG in capitals, as a CD
// installs it, and a euro.cfg whose CRs were lost on the way.
#include "cli/tests/CliRun.h"
#include "testsupport/TestSupport.h"

#include "model/Config.h"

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
    // The count starts at 1 on the first nation's header. A nation takes its places and two more
    // lines, so after ten of them it stands on the header of nation 10, Spain.
    int line = 1; // the first header
    for (int i = 0; i < 10; ++i) {
        line += NationLayout[i].SlotCount() + 2;
    }
    // From the header, 1 steps to Spain's first place, FirstSlot(UEFA) to its first UEFA Cup place
    // and 3 to the fourth. The split at LF leaves the CR on its line, so the new text has to bring
    // its own.
    line += 1 + NationLayout[10].FirstSlot(UEFA) + 3;
    QList<QByteArray> lines = file.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

// The fixture with the line end of line (counted from 1) made end.
QByteArray withLineEnd(QByteArray file, int line, const QByteArray &end)
{
    // Starting at -2 makes the first search begin at byte 0; later ones begin just past the CR LF
    // found before. The file must hold at least line CR LF pairs.
    qsizetype at = -2;
    for (int k = 0; k < line; ++k) {
        at = file.indexOf("\r\n", at + 2);
    }
    // The two bytes of the CR LF give way to end, whatever its length: "\n" makes the file one
    // byte shorter, "\r\x01" leaves every offset as it was.
    return file.replace(at, 2, end);
}

// The line of euro.cfg, counted from 1, that holds place slot of nation.
int lineOfPlace(int nation, int slot)
{
    // For nation 0 and slot 0 the loop does not run and the result is 1 + 1 + 0 = 2, the line
    // under the first header. Slots count from 0 across the nation's competitions, so callers add
    // FirstSlot.
    int line = 1;
    for (int i = 0; i < nation; ++i) {
        line += NationLayout[i].SlotCount() + 2;
    }
    return line + 1 + slot;
}

} // namespace

// Runs the built vantrel-cli on a euro.cfg placed in a temporary folder and checks its exit
// status, its standard error and the bytes left on disk. Each test has a _data slot whose rows
// give the arguments and the outcome wanted, and init empties the folder before each row, so no
// row sees another's files. The expected bytes come from the fixture with one place changed or,
// for odd files, from the model's own ReadConfig and WriteConfig. The tests that can write also
// list the folder or compare the whole file, so a stray or altered byte fails them.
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

    // Runs a set or import of Real Betis into Spain's fourth UEFA Cup place.
    Run changeSpain(const QStringList &args)
    {
        // The three nulls keep the club at its index, the fourth place, and leave places 1 to 3 as
        // they are. A nation or competition the table does not name is left alone too.
        const QByteArray table = R"({"Spain": {"UEFA Cup": [null, null, null, "Real Betis"]}})";
        // The command must come first in args, since it alone decides whether the table goes to
        // standard input; set carries its change in its arguments.
        return cli(args, args.first() == "import" ? table : QByteArray());
    }

    // Whether standard error holds nothing where err is empty, else one of
    // vantrel-cli's messages that says err.
    static bool saysOnly(const QByteArray &out, const QString &err)
    {
        return err.isEmpty() ? out.isEmpty() : out.startsWith("vantrel-cli: ") && QString::fromUtf8(out).contains(err);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // This removes the folder itself along with its contents, so it has to be made again
        // before a test can write into it.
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
        // 'U' (0x55) sorts before 'u' (0x75), so EURO.CFG comes before Euro.cfg. It is listed
        // second here, so the order in which the files are made cannot be what picks it.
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
        // QFile::copy does not overwrite, so where both names mean one file the second copy would
        // fail.
        if (present.size() > 1) {
            QSKIP("A Windows folder holds one file for every case of a name");
        }
#endif
        for (const QString &name : present) {
            QVERIFY(QFile::copy(fixture, path(name)));
            // The copy takes over the fixture's permissions, and a read-only source tree would
            // make set and import fail for the wrong reason.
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
            // With changed empty no name matches, so the show and export rows demand the untouched
            // fixture. With two files present, the one not chosen must stay as it was.
            const QByteArray expected =
                name == changed ? withSpainsUefaPlace4(readFile(fixture), "Real Betis") : readFile(fixture);
            QCOMPARE(readFile(path(name)), expected);
        }
        QStringList names = present;
        // Both sides are sorted by case-sensitive name. Hidden entries are listed as well, so a
        // leftover temporary file or a second euro.cfg in another case would show.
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
        // Just the start of the warning: the test itself checks the path and the cause, for
        // refusals and warnings alike.
        const QString warned = "vantrel-cli: warning: ";
        QTest::newRow("show warns") << QStringList{"show", "@euro.cfg"} << 0 << warned << "lf";
        QTest::newRow("export warns") << QStringList{"export", "@euro.cfg", "--format", "csv"} << 0 << warned << "lf";
        QTest::newRow("set refuses") << set << 2 << refused << "lf";
        QTest::newRow("import refuses") << QStringList{"import", "@euro.cfg"} << 2 << refused << "lf";
        QTest::newRow("show --lf") << QStringList{"show", "--lf", "@euro.cfg"} << 0 << ""
                                   << "lf";
        // mid(1) drops "set" so that --lf can stand before the file; the import row puts it after,
        // as both orders must work.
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
        const Run run = changeSpain(args);
        QCOMPARE(run.Status, status);
        QVERIFY2(saysOnly(run.Err, err), run.Err.constData());
        if (!err.isEmpty()) {
            QVERIFY2(run.Err.contains(QFile::encodeName(path("euro.cfg")) + ": has LF line ends"), run.Err.constData());
            QVERIFY(run.Err.contains("--lf"));
        }
        // Without --lf no line holds a club, yet show still prints one line for each place, so the
        // count is PlaceCount either way.
        if (args.first() == "show") {
            // As the game reads it, or with LF line ends when asked.
            QCOMPARE(run.Out.contains("Manchester United"), args.contains("--lf"));
            QCOMPARE(run.Out.count('\n'), PlaceCount);
        }
        QCOMPARE(readFile(path("euro.cfg")),
                 result == "lf" ? lf : withSpainsUefaPlace4(readFile(fixture), "Real Betis"));
    }

    // A file whose write-back would drop what the game does not read of it is
    // never written unseen: set and import refuse, naming what they found and
    // where; show and export warn; --as-game-reads writes it as the game reads it.
    // A file that holds nothing is written as ever.
    void oddFilesAreNeverWrittenUnseen_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err"); // what standard error must hold; empty: nothing
        QTest::addColumn<bool>("written");
        const QByteArray game = readFile(fixture);
        const QStringList set{"set", "@euro.cfg", "Spain", "UEFA Cup", "4", "Real Betis"};
        const QStringList import{"import", "@euro.cfg"};
        const QStringList goAhead{"--as-game-reads"};
        const QString refused = "writing the places back would drop what the game does not read of it; nothing "
                                "written. --as-game-reads writes it back as the game reads it.";
        // The + 1 is place 2, as slots count from 0.
        const int spainUefa2 = lineOfPlace(10, NationLayout[10].FirstSlot(UEFA) + 1);
        QByteArray crcrlf = game;
        crcrlf.replace("\r\n", "\r\r\n");
        QByteArray lf = game;
        lf.replace("\r\n", "\n");
        // A 0x1A after the second byte of Spain / UEFA Cup / place 2.
        QByteArray mark = game;
        // The copy has a 0x01 where the LF before the place stood, at the same offset as in game.
        // From there 1 is the first byte of the club, 2 the second, and 3 the spot just after it,
        // where the 0x1A goes in.
        mark.insert(withLineEnd(game, spainUefa2 - 1, "\r\x01").indexOf('\x01') + 3, '\x1A');
        QByteArray text;
        // 150 lines reach past the 107 of a euro.cfg, so this is not merely a file cut short.
        for (int k = 1; k <= 150; ++k) {
            text += "A line of a letter, not of euro.cfg " + QByteArray::number(k) + "\r\n";
        }

        // Three findings are named and the rest become "and more", which keeps the message to one
        // line however many lines are odd.
        QTest::newRow("CR CR LF, set")
            << crcrlf << set << 2
            << "euro.cfg: line 1 ends in CR CR LF, line 2 ends in CR CR LF, line 3 ends in CR CR LF, and more: "
                   + refused
            << false;
        QTest::newRow("CR CR LF, import") << crcrlf << import << 2 << "line 1 ends in CR CR LF" << false;
        QTest::newRow("CR CR LF, show warns") << crcrlf << QStringList{"show", "@euro.cfg"} << 0
                                              << "vantrel-cli: warning: " + path("euro.cfg")
                                                     + ": line 1 ends in CR CR LF, line 2 ends in CR CR LF, line 3 "
                                                       "ends in CR CR LF, and more: the game does not read all of it"
                                              << false;
        QTest::newRow("CR CR LF, export warns") << crcrlf << QStringList{"export", "@euro.cfg"} << 0
                                                << "warning: " + path("euro.cfg") + ": line 1 ends" << false;
        QTest::newRow("a LF-only line among CR LF")
            << withLineEnd(game, spainUefa2, "\n") << set << 2
            << QString("line %1 ends in LF without CR: ").arg(spainUefa2) + refused << false;
        QTest::newRow("a CR-only line among CR LF")
            << withLineEnd(game, 12, "\r") << import << 2 << "line 12 ends in CR without LF: " + refused << false;
        QTest::newRow("a 0x1A inside a place")
            << mark << set << 2
            << QString("a 0x1A byte in Spain / UEFA Cup / place 2 (line %1): ").arg(spainUefa2) + refused << false;
        QTest::newRow("lines after the 107th") << game + "\r\nmy notes\r\n"
                                               << set << 2 << "text after line 107 (on line 109): " + refused << false;
        QTest::newRow("a CR LF text, not a euro.cfg")
            << text << set << 2
            << "not a euro.cfg (line 1 is not *Belgium, and no nation's header stands where the game looks for "
               "one): "
                   + refused
            << false;
        QTest::newRow("LF line ends") << lf << set << 2
                                      << "--as-game-reads writes it as the game reads it, every place empty." << false;
        QTest::newRow("CR CR LF, set --as-game-reads") << crcrlf << set + goAhead << 0 << "" << true;
        QTest::newRow("a 0x1A, import --as-game-reads") << mark << import + goAhead << 0 << "" << true;
        QTest::newRow("not a euro.cfg, set --as-game-reads") << text << set + goAhead << 0 << "" << true;
        QTest::newRow("LF line ends, set --as-game-reads") << lf << set + goAhead << 0 << "" << true;
        QTest::newRow("empty lines after the last, set") << game + "\r\n\r\n" << set << 0 << "" << true;
        // QByteArray("") is empty but not null, so the test writes a file of 0 bytes; the null
        // QByteArray() of the next row makes no file at all.
        QTest::newRow("a 0-byte file, set") << QByteArray("") << set << 0 << "" << true;
        QTest::newRow("a missing file, import --create")
            << QByteArray() << (import + QStringList{"--create"}) << 0 << "" << true;
    }

    void oddFilesAreNeverWrittenUnseen()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(bool, written);
        const QString euro = path("euro.cfg");
        if (!file.isNull()) {
            writeFile(euro, file);
        }
        // What the game reads, with the change: what a write that goes ahead writes.
        NationTable table;
        // This has to happen before the run, which may replace the file. With no file the table
        // stays empty, so import --create must write just the one club.
        if (!file.isNull()) {
            ReadConfig(euro.toStdString(), table, [] {});
        }
        table[10].Slots[size_t(NationLayout[10].FirstSlot(UEFA) + 3)] = "Real Betis";
        WriteConfig(path("expected.cfg").toStdString(), table, [] {});
        const QByteArray expected = readFile(path("expected.cfg"));
        // The program must not find this file beside euro.cfg, and the folder listing at the end
        // allows for euro.cfg alone.
        QVERIFY(QFile::remove(path("expected.cfg")));

        const Run run = changeSpain(args);
        QCOMPARE(run.Status, status);
        QVERIFY2(saysOnly(run.Err, err), run.Err.constData());
        if (!err.isEmpty()) {
            // A refusal or warning is one line, even where it names several findings.
            QCOMPARE(run.Err.count('\n'), 1);
        }
        QCOMPARE(readFile(euro), written ? expected : file);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"euro.cfg"});
    }
};

// The guiless main needs no display. The .moc is included because the Q_OBJECT class is defined in
// this .cpp.
QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_cli_files.moc"
