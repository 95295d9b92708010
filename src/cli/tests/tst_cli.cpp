// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli as a user runs it: the real program on real files in a temporary folder.
#include "model/tests/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

struct Run {
    int Status = -1; // -1 when the program crashed or hung
    QByteArray Out;
    QByteArray Err;
};

// A euro.cfg whose places hold every byte a place can hold (all but CR and 0x1A),
// spread over the places, with quotes, commas and a lone LF among them.
QByteArray everyByteFile()
{
    QList<QByteArray> places(PlaceCount);
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != 0x1A) {
            places[b % PlaceCount] += char(b);
        }
    }
    return buildFile(places);
}

// The line of euro.cfg that holds place slot of nation, counted from 1.
int lineOf(int nation, int slot)
{
    int line = 1;
    for (int i = 0; i < nation; ++i) {
        line += NationLayout[i].SlotCount() + 2;
    }
    return line + 1 + slot;
}

QByteArray withPlace(const QByteArray &file, int line, const QByteArray &text)
{
    QList<QByteArray> lines = file.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString euro() const { return path(QStringLiteral("euro.cfg")); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Runs vantrel-cli with args, "@x" standing for the file x in the folder. As
    // root, uid other than 0 runs it as that user.
    Run cli(QStringList args, const QByteArray &input = {}, uid_t uid = 0, const QString &outputFile = {})
    {
        for (QString &arg : args) {
            if (arg.startsWith(QLatin1Char('@'))) {
                arg = path(arg.mid(1));
            }
        }
        QProcess process;
        process.setProgram(QStringLiteral(VANTREL_CLI));
        process.setArguments(args);
        if (!outputFile.isEmpty()) {
            process.setStandardOutputFile(outputFile);
        }
        if (uid != 0) {
            process.setChildProcessModifier([uid] {
                if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0) {
                    _exit(250);
                }
            });
        }
        process.start();
        process.write(input);
        process.closeWriteChannel();
        Run run;
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
            run.Status = process.exitCode();
        }
        run.Out = process.readAllStandardOutput();
        run.Err = process.readAllStandardError();
        return run;
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
        QVERIFY(QFile::copy(fixture, euro()));
    }

    void showListsOnePlacePerLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray sample = readFile(fixture);
        QTest::newRow("first place") << sample << 1 << QByteArray("Belgium   Champions League  1  Club Brugge");
        QTest::newRow("Windows-1252 as UTF-8")
            << sample << 3 << QByteArray("Belgium   UEFA Cup          1  Standard Li\xC3\xA8ge");
        QTest::newRow("empty place") << sample << 43 << QByteArray("Holland   InterToto Cup     1");
        QTest::newRow("last place") << sample << 84 << QByteArray("Sweden    InterToto Cup     2  Helsingborgs IF");
        QTest::newRow("controls escaped")
            << withPlace(sample, lineOf(0, 2), "a\tb\nc\x7F\x81\x9D\x80") << 3
            << QByteArray("Belgium   UEFA Cup          1  a\\x09b\\x0Ac\\x7F\\x81\\x9D\xE2\x82\xAC");
    }
    void showListsOnePlacePerLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QByteArray, expected);
        writeFile(euro(), file);
        const Run run = cli({"show", "@euro.cfg"});
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        const QList<QByteArray> lines = run.Out.split('\n');
        QCOMPARE(lines.size(), PlaceCount + 1);
        QCOMPARE(lines.last(), QByteArray());
        QCOMPARE(lines[line - 1], expected);
        QCOMPARE(readFile(euro()), file);
    }

    void exportWritesTheWholeTable_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("json") << "json"
                              << QByteArray(
                                     "{\n  \"Belgium\": {\n    \"Champions League\": [\n      \"Club Brugge\"\n    ],\n"
                                     "    \"Cup Winners Cup\": [\n      \"R.S.C. Anderlecht\"\n    ],\n"
                                     "    \"UEFA Cup\": [\n      \"Standard Li\xC3\xA8ge\",\n      \"K.A.A. Gent\"\n");
        QTest::newRow("csv")
            << "csv"
            << QByteArray(
                   "nation,competition,place,club\r\nBelgium,Champions League,1,Club Brugge\r\n"
                   "Belgium,Cup Winners Cup,1,R.S.C. Anderlecht\r\nBelgium,UEFA Cup,1,Standard Li\xC3\xA8ge\r\n");
    }
    void exportWritesTheWholeTable()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, expected);
        const Run run = cli({"export", "@euro.cfg", "--format", format});
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Out.startsWith(expected), run.Out.left(400).constData());
        QVERIFY(run.Out.contains("Helsingborgs IF"));
    }

    // Every byte value a place can hold survives the way out and back in, whether
    // the import finds the file or creates it.
    void exportThenImportRewritesTheFileByteForByte_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("json sample") << "json" << readFile(fixture);
        QTest::newRow("csv sample") << "csv" << readFile(fixture);
        QTest::newRow("json every byte") << "json" << everyByteFile();
        QTest::newRow("csv every byte") << "csv" << everyByteFile();
    }
    void exportThenImportRewritesTheFileByteForByte()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, file);
        writeFile(euro(), file);
        const Run exported = cli({"export", "@euro.cfg", "--format", format});
        QCOMPARE(exported.Status, 0);
        if (format == QLatin1String("json")) {
            // JSON escapes every control character; the layout's own line breaks are the only raw ones.
            for (char c : exported.Out) {
                QVERIFY2(static_cast<unsigned char>(c) >= 0x20 || c == '\n', qPrintable(QString::number(int(c))));
            }
        }
        writeFile(path("table"), exported.Out);

        const Run intoFile = cli({"import", "@euro.cfg", "@table"});
        QCOMPARE(intoFile.Err, QByteArray());
        QCOMPARE(intoFile.Status, 0);
        QCOMPARE(readFile(euro()), file);
        const Run fromInput = cli({"import", "@new.cfg"}, exported.Out);
        QCOMPARE(fromInput.Status, 0);
        QCOMPARE(readFile(path("new.cfg")), file);
    }

    void importChangesOnlyTheNamedPlaces_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QList<int>>("lines"); // of the file, each holding the next text
        QTest::addColumn<QList<QByteArray>>("texts");
        // Spain (10) has the slots Champions League 0-1, Cup Winners Cup 2, UEFA Cup 3-6,
        // InterToto Cup 7-8, Unknown 9; Sweden's InterToto Cup place 2 is its slot 5.
        QTest::newRow("csv, any case, quoted")
            << QByteArray("nation,competition,place,club\nspain,uefa cup,2,\"M\xC3\xA1laga, \"\"CF\"\"\"\n"
                          "Sweden,InterToto Cup,2,\n")
            << QList<int>{lineOf(10, 4), lineOf(11, 5)} << QList<QByteArray>{"M\xE1laga, \"CF\"", ""};
        QTest::newRow("csv with BOM and CR LF")
            << QByteArray("\xEF\xBB\xBFnation,competition,place,club\r\nSpain,Unknown,1,Real Oviedo\r\n")
            << QList<int>{lineOf(10, 9)} << QList<QByteArray>{"Real Oviedo"};
        QTest::newRow("json, null keeps a place")
            << QByteArray(R"({"Spain": {"UEFA Cup": [null, "Sevilla FC"], "Unknown": []}, "Belgium": {"Unknown": []}})")
            << QList<int>{lineOf(10, 4)} << QList<QByteArray>{"Sevilla FC"};
        QTest::newRow("json header only") << QByteArray("{}") << QList<int>{} << QList<QByteArray>{};
    }
    void importChangesOnlyTheNamedPlaces()
    {
        QFETCH(QByteArray, table);
        QFETCH(QList<int>, lines);
        QFETCH(QList<QByteArray>, texts);
        QByteArray expected = readFile(fixture);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            expected = withPlace(expected, lines[k], texts[k]);
        }
        const Run run = cli({"import", "@euro.cfg"}, table);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        QCOMPARE(readFile(euro()), expected);
    }

    void setChangesOnePlace_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("accented") << QStringList{"Spain", "UEFA Cup", "4", "M\u00e1laga CF"} << lineOf(10, 6)
                                  << QByteArray("M\xE1laga CF");
        QTest::newRow("any case") << QStringList{"ENGLAND", "unknown", "1", "Everton"} << lineOf(2, 8)
                                  << QByteArray("Everton");
        QTest::newRow("emptied") << QStringList{"Belgium", "Champions League", "1", ""} << lineOf(0, 0) << QByteArray();
        QTest::newRow("leading dash after --")
            << QStringList{"Belgium", "Cup Winners Cup", "1", "--", "-X-"} << lineOf(0, 1) << QByteArray("-X-");
    }
    void setChangesOnePlace()
    {
        QFETCH(QStringList, args);
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        const Run run = cli(QStringList{"set", "@euro.cfg"} + args);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        QCOMPARE(readFile(euro()), withPlace(readFile(fixture), line, text));
    }

    // Each failure: its exit status, its message on standard error, and euro.cfg
    // and the folder exactly as they were.
    void badInputsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        const QStringList import{"import", "@euro.cfg"};
        const QByteArray header = "nation,competition,place,club\n";
        const QByteArray good = "Spain,UEFA Cup,1,Sevilla FC\n"; // valid, and never written when a later row fails

        QTest::newRow("unknown nation") << QStringList{"set", "@euro.cfg", "Wales", "UEFA Cup", "1", "X"}
                                        << QByteArray() << 2
                                        << QByteArray("vantrel-cli: Wales: unknown nation (the nations are Belgium,");
        QTest::newRow("unknown competition")
            << import << header + good + "Spain,Super Cup,1,X\n"
            << 2 << QByteArray("vantrel-cli: standard input: line 3: Spain / Super Cup: unknown competition");
        QTest::newRow("a place too many, json")
            << import << QByteArray(R"({"Spain": {"UEFA Cup": ["a", "b", "c", "d", "e"]}})") << 2
            << QByteArray("vantrel-cli: standard input: Spain / UEFA Cup / place 5: Spain has 4 UEFA Cup places\n");
        QTest::newRow("a place too many, csv")
            << import << header + good + "Belgium,Unknown,1,X\n"
            << 2 << QByteArray("line 3: Belgium / Unknown / place 1: Belgium has no Unknown places\n");
        QTest::newRow("place 0") << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "0", "X"} << QByteArray() << 2
                                 << QByteArray("Spain / UEFA Cup / place 0: a place is a number from 1 up");
        QTest::newRow("named twice") << import << header + good + "spain,uefa cup,1,X\n"
                                     << 2 << QByteArray("line 3: Spain / UEFA Cup / place 1: named twice in the table");
        QTest::newRow("named twice, json")
            << import << QByteArray(R"({"Spain": {"UEFA Cup": ["a"], "UEFA Cup": ["b"]}})") << 2
            << QByteArray("standard input: Spain / UEFA Cup: named twice in the table");
        QTest::newRow("unencodable") << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "1", "\u0141\u00f3d\u017a"}
                                     << QByteArray() << 2
                                     << QByteArray("Spain / UEFA Cup / place 1: \"\xC5\x81\" is not in Windows-1252");
        QTest::newRow("not UTF-8") << import << header + "Spain,UEFA Cup,1,Sevilla \xE9\n"
                                   << 2 << QByteArray("Spain / UEFA Cup / place 1: the text is not valid UTF-8");
        QTest::newRow("CR") << import << QByteArray(R"({"Spain": {"UEFA Cup": ["Sevilla FC", "a\rb"]}})") << 2
                            << QByteArray("Spain / UEFA Cup / place 2: a text cannot hold a CR");
        QTest::newRow("0x1A") << import << header + "Spain,UEFA Cup,1,a\x1A\n"
                              << 2 << QByteArray("Spain / UEFA Cup / place 1: a text cannot hold the character 0x1A");
        QTest::newRow("malformed json")
            << import << QByteArray("{\"Spain\": {\"UEFA Cup\": [\"a\",]}}") << 2
            << QByteArray("vantrel-cli: standard input: invalid JSON: parse error at line 1, column 29");
        QTest::newRow("json of the wrong shape") << import << QByteArray(R"({"Spain": {"UEFA Cup": "a"}})") << 2
                                                 << QByteArray("Spain / UEFA Cup: expected an array of places");
        QTest::newRow("csv quote not closed") << import << header + good + "Spain,UEFA Cup,2,\"a\n"
                                              << 2 << QByteArray("line 3: a quoted field is not closed");
        QTest::newRow("csv stray quote") << import << header + "Spain,UEFA Cup,2,a\"b\"\n"
                                         << 2
                                         << QByteArray("line 2: a quote inside a field that does not start with one");
        QTest::newRow("csv fields missing")
            << import << header + good + "Spain,UEFA Cup,2\n"
            << 2 << QByteArray("line 3: expected 4 fields (nation,competition,place,club), found 3");
        QTest::newRow("csv without header")
            << import << good << 2
            << QByteArray("line 1: the first line must be the header nation,competition,place,club");
        QTest::newRow("empty table") << import << QByteArray() << 2 << QByteArray("standard input: the table is empty");
        QTest::newRow("no command") << QStringList() << QByteArray() << 2 << QByteArray("A subcommand is required");
        QTest::newRow("unknown format") << QStringList{"export", "@euro.cfg", "--format", "xml"} << QByteArray() << 2
                                        << QByteArray("--format: xml not in {json,csv}");
        QTest::newRow("set without text") << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "1"} << QByteArray()
                                          << 2 << QByteArray("TEXT is required");
        QTest::newRow("missing file") << QStringList{"show", "@missing.cfg"} << QByteArray() << 1
                                      << QByteArray("missing.cfg: File not found.\n");
        QTest::newRow("set on a missing file") << QStringList{"set", "@missing.cfg", "Spain", "UEFA Cup", "1", "X"}
                                               << QByteArray() << 1 << QByteArray("missing.cfg: File not found.\n");
        QTest::newRow("missing table") << QStringList{"import", "@euro.cfg", "@missing.json"} << QByteArray() << 1
                                       << QByteArray("missing.json: File not found.\n");
        QTest::newRow("missing folder") << QStringList{"import", "@none/euro.cfg"} << header + good << 1
                                        << QByteArray("none/euro.cfg: Invalid filename.\n");
        QTest::newRow("folder for the file")
            << QStringList{"import", "@folder"} << header + good << 1 << QByteArray("folder: File access denied.\n");
        QTest::newRow("read-only file") << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "1", "X"}
                                        << QByteArray() << 1 << QByteArray("euro.cfg: File access denied.\n");
        QTest::newRow("full output") << QStringList{"export", "@euro.cfg"} << QByteArray() << 1
                                     << QByteArray("vantrel-cli: standard output: Disk full.\n");
    }
    void badInputsChangeNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        const QByteArray row = QTest::currentDataTag();
        if (row == "folder for the file") {
            QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        }
        uid_t uid = 0;
        if (row == "read-only file") {
            // Root writes whatever the mode says, so as root the program runs as nobody.
            QVERIFY(QFile::setPermissions(euro(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            QVERIFY(chmod(qPrintable(m_dir.path()), 0777) == 0);
            uid = geteuid() == 0 ? 65534 : 0;
        }
        const QStringList before = entries();
        const Run run = cli(args, input, uid, row == "full output" ? QStringLiteral("/dev/full") : QString());
        chmod(qPrintable(m_dir.path()), 0700);
        QVERIFY2(run.Err.contains(message), run.Err.constData());
        QCOMPARE(run.Status, status);
        QCOMPARE(run.Out, QByteArray());
        QCOMPARE(readFile(euro()), readFile(fixture));
        QCOMPARE(entries(), before);
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("version") << QStringList{"--version"} << QByteArray("Vantrel 2.0\n");
        QTest::newRow("program") << QStringList{"--help"} << QByteArray("Exit status: 0 on success, 1 when a file");
        QTest::newRow("show") << QStringList{"show", "--help"} << QByteArray("Usage: vantrel-cli show [OPTIONS] FILE");
        QTest::newRow("export") << QStringList{"export", "--help"} << QByteArray("--format TEXT:{json,csv}");
        QTest::newRow("import") << QStringList{"import", "--help"}
                                << QByteArray("An import changes only the places the table names");
        QTest::newRow("set") << QStringList{"set", "--help"}
                             << QByteArray("vantrel-cli set [OPTIONS] FILE NATION COMPETITION PLACE TEXT");
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, expected);
        const Run run = cli(args);
        QCOMPARE(run.Status, 0);
        QVERIFY2(run.Out.contains(expected), run.Out.constData());
        QCOMPARE(readFile(euro()), readFile(fixture));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
