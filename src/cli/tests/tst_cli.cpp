// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli as a user runs it: the real program on real files in a temporary folder.
#include "cli/tests/CliRun.h"
#include "testsupport/TestSupport.h"

#include "model/Config.h"
#include "model/GameText.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
using uid_t = int; // no users to run as: a Windows build runs as the one it has
#else
#include <grp.h>
#endif

using namespace testsupport;

namespace {

// Whether the test runs as root, who then runs the program as another user where
// a mode must refuse it. A Windows build (under Wine) runs as the one user it has.
bool runsAsRoot()
{
#ifdef _WIN32
    return false;
#else
    // The effective user counts, since that is the one file permissions are checked against.
    return geteuid() == 0;
#endif
}

// A euro.cfg whose places hold every byte a place can hold (all but CR and 0x1A),
// spread over the places, with quotes, commas and a lone LF among them.
QByteArray everyByteFile()
{
    QList<QByteArray> places(PlaceCount);
    for (int b = 0; b < 256; ++b) {
        // Byte b goes to place b % PlaceCount, so bytes that lie PlaceCount apart share a place,
        // and the lone LF (10) lands in the place with index 10. CR and 0x1A are left out because
        // an import refuses both in a text, as rows of badInputsChangeNothing show.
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
        // A nation's block is its heading, its places and one more line, hence the 2. Counting
        // starts at 1, the first heading, so lineOf(0, 0) is 2 and lineOf(0, 2) is 4. The sum
        // assumes one line a place: a lone LF in an earlier place would push the real line further
        // down.
        line += NationLayout[i].SlotCount() + 2;
    }
    return line + 1 + slot;
}

// A euro.cfg whose first place is longer than the program's write buffer, with long
// plain runs and long mixed runs (quotes, backslashes, delimiters, controls, a lone
// LF, Windows-1252 letters and undefined bytes) on both sides of its buffer bounds.
QByteArray longPlaceFile()
{
    // 20000 bytes of a, 9000 groups of 9 bytes (81000), 70000 bytes of z and a last \x80 make
    // 171001 bytes, more than two of the 64 KiB pieces import reads a table in.
    QByteArray place(20000, 'a');
    for (int k = 0; k < 9000; ++k) {
        // The escape \x81 ends before the x because x is no hex digit; a letter from a to f in its
        // place would be taken into the escape and change the byte.
        place += "\xE9\"\\,;\n\t\x81x";
    }
    place += QByteArray(70000, 'z') + "\x80";
    QList<QByteArray> places(PlaceCount, "Club");
    places[0] = place;
    return buildFile(places);
}

// Gives file with one line, counted from 1, replaced by text. Splitting at LF leaves the CR at the
// end of a line, so the new text needs a CR of its own, and join puts the LFs back. The file must
// hold no lone LF before that line, or the index would land too early; text itself may hold one,
// as the row "controls escaped" does.
QByteArray withPlace(const QByteArray &file, int line, const QByteArray &text)
{
    QList<QByteArray> lines = file.split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

} // namespace

// Runs the built program in a temporary folder and compares its exit status, its two output
// streams and the bytes of the files. init gives a row a fresh copy of the fixture as euro.cfg;
// most tests then go through cli, while those that need an unusual standard output set up a
// QProcess of their own. QtTest pairs a test with the function of the same name ending in _data
// and runs it once for a row, so the column names there must match the QFETCH lines.
class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // As root: a copy of the program where another user can run it, which the build
    // folder may not be (a clone in a mode 0700 folder such as /root).
    QTemporaryDir m_bin;
    // Stays empty unless the tests run as root; cli reads it just for a uid other than 0.
    QString m_otherUsersCli;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString euro() const { return path(QStringLiteral("euro.cfg")); }
    // Hidden entries are listed as well, so a temporary or side file that a run leaves behind
    // shows up when two lists are compared.
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Runs vantrel-cli with args, "@x" standing for the file x in the folder. As
    // root, uid other than 0 runs it as that user.
    Run cli(QStringList args, const QByteArray &input = {}, uid_t uid = 0, const QString &outputFile = {})
    {
        for (QString &arg : args) {
            // The @ must be the first character, so "-o" and "@out.json" have to be two arguments;
            // "--output=@out.json" would reach the program as it stands.
            if (arg.startsWith(QLatin1Char('@'))) {
                arg = path(arg.mid(1));
            }
        }
        QProcess process;
        // A uid of 0 means no change of user rather than a switch to root: the program then runs
        // as whoever runs the tests. Another uid needs root and the copy made in initTestCase.
        process.setProgram(uid != 0 ? m_otherUsersCli : QStringLiteral(VANTREL_CLI));
        process.setArguments(args);
        if (!outputFile.isEmpty()) {
            // The program's output then goes into this file, and Out of the returned Run stays
            // empty.
            process.setStandardOutputFile(outputFile);
        }
#ifndef _WIN32
        if (uid != 0) {
            process.setChildProcessModifier([uid] {
                // This runs in the child after the fork and before the program is started. setuid
                // comes last, because once root is given up the groups can no longer be changed. A
                // child that fails leaves through _exit, which skips the exit handlers inherited
                // from the test program, and 250 is a status that no row expects, so the row
                // fails.
                if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0) {
                    _exit(250);
                }
            });
        }
#endif
        return RunToEnd(process, input);
    }

private slots:
    // QtTest calls this once, before the first test. When the tests do not run as root, no row
    // changes the user, so no copy of the program is needed and the function returns at once.
    void initTestCase()
    {
        if (!runsAsRoot()) {
            return;
        }
        QVERIFY(m_bin.isValid());
        m_otherUsersCli = m_bin.filePath(QStringLiteral("vantrel-cli"));
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_CLI), m_otherUsersCli));
        // QTemporaryDir makes its folder for the owner alone. The other user needs the execute bit
        // on the folder to reach the copy and on the copy to run it, hence 0755 for both.
        QVERIFY(chmod(qPrintable(m_bin.path()), 0755) == 0 && chmod(qPrintable(m_otherUsersCli), 0755) == 0);
    }

    // QtTest calls this before each row, so files, links and modes left by one row do not reach
    // the next. removeRecursively deletes the folder itself too, which is why mkpath makes it
    // again under the same path before the fixture is copied in.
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
        // One line a place plus the empty piece after the last LF. An LF printed raw from a club,
        // or a missing LF at the end, would change this count.
        QCOMPARE(lines.size(), PlaceCount + 1);
        QCOMPARE(lines.last(), QByteArray());
        QCOMPARE(lines[line - 1], expected);
        QCOMPARE(readFile(euro()), file);
    }

    void exportWritesTheWholeTable_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output"); // the file written, or empty for standard output
        QTest::addColumn<QByteArray>("expected");
        // This and csv are just the start of the table; the test compares them with startsWith and
        // does not spell out the rest.
        const QByteArray json("{\n  \"Belgium\": {\n    \"Champions League\": [\n      \"Club Brugge\"\n    ],\n"
                              "    \"Cup Winners Cup\": [\n      \"R.S.C. Anderlecht\"\n    ],\n"
                              "    \"UEFA Cup\": [\n      \"Standard Li\xC3\xA8ge\",\n      \"K.A.A. Gent\"\n");
        const QByteArray csv(
            "nation,competition,place,club\r\nBelgium,Champions League,1,Club Brugge\r\n"
            "Belgium,Cup Winners Cup,1,R.S.C. Anderlecht\r\nBelgium,UEFA Cup,1,Standard Li\xC3\xA8ge\r\n");
        QByteArray semicolons = csv;
        // No club in these first rows holds a comma, so swapping the delimiters gives the exact
        // text expected with --delimiter ";".
        semicolons.replace(',', ';');
        QTest::newRow("json") << QStringList{"--format", "json"} << QString() << json;
        QTest::newRow("json by default, to a file") << QStringList{"-o", "@out.json"} << "out.json" << json;
        QTest::newRow("csv") << QStringList{"--format", "csv"} << QString() << csv;
        QTest::newRow("CSV in capitals, --output")
            << QStringList{"--format", "CSV", "--output", "@out.csv"} << "out.csv" << csv;
        QTest::newRow("-o - is standard output") << QStringList{"--format=Csv", "-o", "-"} << QString() << csv;
        // No --format is given here: a delimiter alone makes export write CSV, although JSON is
        // the default.
        QTest::newRow("semicolons") << QStringList{"--delimiter", ";"} << QString() << semicolons;
        QTest::newRow("semicolons with a byte order mark")
            << QStringList{"--format", "csv", "--delimiter", ";", "--bom"} << QString() << "\xEF\xBB\xBF" + semicolons;
    }
    void exportWritesTheWholeTable()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        QFETCH(QByteArray, expected);
        const Run run = cli(QStringList{"export", "@euro.cfg"} + options);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        const QByteArray table = output.isEmpty() ? run.Out : readFile(path(output));
        // A table sent to a file must not show up on standard output as well.
        if (!output.isEmpty()) {
            QCOMPARE(run.Out, QByteArray());
        }
        QVERIFY2(table.startsWith(expected), table.left(400).constData());
        // This club is on the listing's last line, far past the compared start, so a table cut
        // short in between fails here.
        QVERIFY(table.contains("Helsingborgs IF"));
        QCOMPARE(readFile(euro()), readFile(fixture));
    }

    // Every byte value a place can hold survives the way out and back in, whether
    // the import finds the file or --create makes it. Into a new file a lone LF is
    // a line break the place did not hold, and is refused.
    void exportThenImportRewritesTheFileByteForByte_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("file");
        const QStringList json{"--format", "json"};
        const QStringList csv{"--format", "csv"};
        const QStringList spreadsheet{"--delimiter", ";", "--bom"};
        QTest::newRow("json sample") << json << readFile(fixture);
        QTest::newRow("csv sample") << csv << readFile(fixture);
        QTest::newRow("json every byte") << json << everyByteFile();
        QTest::newRow("csv every byte") << csv << everyByteFile();
        QTest::newRow("csv with ; and a byte order mark, every byte") << spreadsheet << everyByteFile();
        QTest::newRow("json long place") << json << longPlaceFile();
        QTest::newRow("csv long place") << csv << longPlaceFile();
    }
    void exportThenImportRewritesTheFileByteForByte()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, file);
        writeFile(euro(), file);
        const Run exported = cli(QStringList{"export", "@euro.cfg"} + options);
        QCOMPARE(exported.Status, 0);
        if (options.contains(QLatin1String("json"))) {
            // JSON escapes every control character; the layout's own line breaks are the only raw ones.
            for (char c : exported.Out) {
                // Compared as unsigned, since the bytes of UTF-8 letters are 0x80 and up; where
                // char is signed they would be negative, fall below 0x20 and fail the check.
                QVERIFY2(static_cast<unsigned char>(c) >= 0x20 || c == '\n', qPrintable(QString::number(int(c))));
            }
        }
        writeFile(path("table"), exported.Out);

        // No --format or --encoding is given, so the import has to tell JSON from CSV, find the
        // delimiter and pass over the byte order mark from the content alone.
        const Run intoFile = cli({"import", "@euro.cfg", "@table"});
        QCOMPARE(intoFile.Err, QByteArray());
        QCOMPARE(intoFile.Status, 0);
        QCOMPARE(readFile(euro()), file);
        // No TABLE is named, so the import reads the exported text from standard input. new.cfg
        // does not exist yet, so its clubs can come from nowhere but the table, and a place lost
        // on the way out would differ in the last comparison.
        const Run fromInput = cli({"import", "--create", "@new.cfg"}, exported.Out);
        // Taking out the CR LF pairs leaves the LFs that stand inside places. everyByteFile and
        // longPlaceFile have such an LF, so their rows end here with status 2, and the refusal
        // must come before new.cfg is made. A file without one goes on to the comparison below.
        if (QByteArray(file).replace("\r\n", "").contains('\n')) {
            QVERIFY2(fromInput.Err.contains("a text cannot hold a line break (LF)"), fromInput.Err.constData());
            QCOMPARE(fromInput.Status, 2);
            QVERIFY(!QFile::exists(path("new.cfg")));
            return;
        }
        QCOMPARE(fromInput.Err, QByteArray());
        QCOMPARE(fromInput.Status, 0);
        QCOMPARE(readFile(path("new.cfg")), file);
    }

    // The listing and JSON come out piece by piece; what comes out is what a JSON
    // library writes with an indent of two, and one line a place whatever its length.
    void tablesComeOutWhole_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("sample") << readFile(fixture);
        QTest::newRow("every byte") << everyByteFile();
        QTest::newRow("long place") << longPlaceFile();
    }
    void tablesComeOutWhole()
    {
        QFETCH(QByteArray, file);
        writeFile(euro(), file);
        // Fills Nations in this process. The expected JSON and listing are built from it here, so
        // the program's own writers are not used to check themselves.
        vantrel::ReadConfig(euro().toStdString(), [] {});
        // ordered_json keeps keys in the order they were added. The plain json type sorts them by
        // name, which would put the nations and competitions in another order than the file's.
        nlohmann::ordered_json table = nlohmann::ordered_json::object();
        QByteArray listing;
        for (int i = 0; i < NationCount; ++i) {
            nlohmann::ordered_json &nation = table[NationLayout[i].ListText] = nlohmann::ordered_json::object();
            // slot runs on through the competitions of a nation while k starts again at 1 in each:
            // for Spain, place 1 of the UEFA Cup is k = 1 but slot 3.
            int slot = 0;
            for (int g = 0; g < GroupCount; ++g) {
                for (int k = 1; k <= NationLayout[i].Places[g]; ++k, ++slot) {
                    const std::string &bytes = Nations[i].Slots[slot];
                    // The first push_back makes the array, so a competition in which the nation
                    // has no places gets no key, which is what export must match.
                    nation[std::string(CompetitionName(g))].push_back(GameTextToUtf8(bytes));
                    // The nation is padded to 10 characters and the competition to 18, which gives
                    // "Belgium   Champions League  1". The name is passed with its size because a
                    // string_view need not end in a zero byte.
                    QByteArray line = QByteArray(NationLayout[i].ListText).leftJustified(10, ' ')
                                      + QByteArray(CompetitionName(g).data(), qsizetype(CompetitionName(g).size()))
                                            .leftJustified(18, ' ')
                                      + QByteArray::number(k);
                    // An empty place ends at its number, with no trailing spaces.
                    if (!bytes.empty()) {
                        line += "  ";
                    }
                    for (char c : bytes) {
                        const auto b = static_cast<unsigned char>(c);
                        // Besides the controls below 0x20 and DEL, these are the five bytes
                        // Windows-1252 gives no character.
                        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
                            // A tab, b = 9, gives "9", then "09", and with the prefix "\x09".
                            // toUpper applies to the digits before the prefix is joined on, so the
                            // x stays small.
                            line += "\\x" + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
                        } else {
                            line += QByteArray::fromStdString(GameTextToUtf8(std::string(1, c)));
                        }
                    }
                    listing += line + '\n';
                }
            }
        }
        const Run json = cli({"export", "@euro.cfg"});
        QCOMPARE(json.Status, 0);
        // dump ends without a line break, and the program's output has one.
        QCOMPARE(json.Out, QByteArray::fromStdString(table.dump(2) + '\n'));
        const Run show = cli({"show", "@euro.cfg"});
        QCOMPARE(show.Status, 0);
        QCOMPARE(show.Out, listing);
    }

    void importChangesOnlyTheNamedPlaces_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QList<int>>("lines"); // of the file, each holding the next text
        QTest::addColumn<QList<QByteArray>>("texts");
        QTest::addColumn<QByteArray>("warning"); // standard error, or empty
        // Spain (10) has the slots Champions League 0-1, Cup Winners Cup 2, UEFA Cup 3-6,
        // InterToto Cup 7-8, Unknown 9; Sweden's InterToto Cup place 2 is its slot 5.
        const QStringList none;
        // The header has no line end here, so that a row can put LF, CR LF or a lone CR after it.
        const QByteArray header = "nation,competition,place,club";
        // Two quotes inside a quoted field stand for one, and the comma there does not end the
        // field. Place 2 of the UEFA Cup is Spain's slot 3 + 1 = 4. The Sweden row ends in an
        // empty club, which empties the place rather than leaving it as it was.
        QTest::newRow("csv, any case, quoted")
            << none
            << QByteArray("nation,competition,place,club\nspain,uefa cup,2,\"M\xC3\xA1laga, \"\"CF\"\"\"\n"
                          "Sweden,InterToto Cup,2,\n")
            << QList<int>{lineOf(10, 4), lineOf(11, 5)} << QList<QByteArray>{"M\xE1laga, \"CF\"", ""} << QByteArray();
        QTest::newRow("csv with BOM and CR LF")
            << none << QByteArray("\xEF\xBB\xBFnation,competition,place,club\r\nSpain,Unknown,1,Real Oviedo\r\n")
            << QList<int>{lineOf(10, 9)} << QList<QByteArray>{"Real Oviedo"} << QByteArray();
        // A ; inside quotes belongs to the club, as a comma does in the row above. The club of the
        // second row is a pair of quotes with nothing between, which empties Belgium's slot 2 just
        // as an unquoted empty field would.
        QTest::newRow("spreadsheet: ;, every field quoted, BOM, CR LF")
            << none
            << QByteArray(
                   "\xEF\xBB\xBF\"nation\";\"competition\";\"place\";\"club\"\r\n"
                   "\"Spain\";\"UEFA Cup\";\"4\";\"M\xC3\xA1laga; CF\"\r\n\"Belgium\";\"UEFA Cup\";\"1\";\"\"\r\n")
            << QList<int>{lineOf(10, 6), lineOf(0, 2)} << QList<QByteArray>{"M\xE1laga; CF", ""} << QByteArray();
        // The two CRs in a row make an empty line, which is passed over. Taking a CR for part of a
        // field instead would turn the whole table into one long header line.
        QTest::newRow("lone CR line ends")
            << none << header + "\rFrance,UEFA Cup,3,AS Monaco\r\rItaly,UEFA Cup,1,\r"
            << QList<int>{lineOf(3, 5), lineOf(6, 3)} << QList<QByteArray>{"AS Monaco", ""} << QByteArray();
        QTest::newRow("lone CR line ends, quoted delimiter")
            << none << header + "\rFrance,UEFA Cup,3,\"AS,Monaco\"\r" << QList<int>{lineOf(3, 5)}
            << QList<QByteArray>{"AS,Monaco"} << QByteArray();
        // The input stops right after the third comma, with no line end. The empty fourth field
        // still has to count, or the record would be refused for having three fields.
        QTest::newRow("a delimiter at the end of the input")
            << none << header + "\nSpain,UEFA Cup,2," << QList<int>{lineOf(10, 4)} << QList<QByteArray>{""}
            << QByteArray();
        // With this encoding the bytes \xE1 and \x80 mean the same in the table and in euro.cfg,
        // so they arrive unchanged.
        QTest::newRow("windows-1252 with --encoding")
            << QStringList{"--encoding", "windows-1252"} << header + "\r\nSpain,UEFA Cup,4,M\xE1laga \x80\r\n"
            << QList<int>{lineOf(10, 6)} << QList<QByteArray>{"M\xE1laga \x80"} << QByteArray();
        QTest::newRow("- is standard input")
            << QStringList{"-"} << header + "\nSpain,UEFA Cup,1,Sevilla FC\n"
            << QList<int>{lineOf(10, 3)} << QList<QByteArray>{"Sevilla FC"} << QByteArray();
        // The null uses up place 1, so the club goes to place 2, slot 4. Belgium has no Unknown
        // places, yet an empty array for them is accepted because it names no place; one with a
        // club in it would be refused.
        QTest::newRow("json, null keeps a place")
            << none
            << QByteArray(R"({"Spain": {"UEFA Cup": [null, "Sevilla FC"], "Unknown": []}, "Belgium": {"Unknown": []}})")
            << QList<int>{lineOf(10, 4)} << QList<QByteArray>{"Sevilla FC"} << QByteArray();
        // A table that names no place is no error: the import succeeds, and the file comes out
        // with the same bytes.
        QTest::newRow("json header only")
            << none << QByteArray("{}") << QList<int>{} << QList<QByteArray>{} << QByteArray();
        // The fields are matched by the names in the header, so the third field is the place here.
        // The column left over is named in the warning as the header spells it, in capitals.
        QTest::newRow("columns in another order, in any case, one more")
            << none << QByteArray("Club;NOTES;place;Nation;competition\r\nSevilla FC;new;1;Spain;UEFA Cup\r\n")
            << QList<int>{lineOf(10, 3)} << QList<QByteArray>{"Sevilla FC"}
            << QByteArray("vantrel-cli: warning: standard input: line 1: the column \"NOTES\" is left unread");
        QTest::newRow("--format json, in any case")
            << QStringList{"--format", "JSON"} << QByteArray(R"({"Spain": {"UEFA Cup": ["Sevilla FC"]}})")
            << QList<int>{lineOf(10, 3)} << QList<QByteArray>{"Sevilla FC"} << QByteArray();
        QTest::newRow("--format csv") << QStringList{"--format=csv"} << header + "\nSpain,UEFA Cup,1,Sevilla FC\n"
                                      << QList<int>{lineOf(10, 3)} << QList<QByteArray>{"Sevilla FC"} << QByteArray();
        // --create has no effect on a file that exists: the places the table leaves out keep their
        // clubs instead of being emptied.
        QTest::newRow("--create on a file that is there")
            << QStringList{"--create"} << header + "\nSpain,UEFA Cup,1,Sevilla FC\n"
            << QList<int>{lineOf(10, 3)} << QList<QByteArray>{"Sevilla FC"} << QByteArray();
        // The no-break space counts as a space as well; it is \xC2\xA0 in the UTF-8 table and the
        // single byte \xA0 in the file. The second warning is given in part, because the test
        // compares the start of standard error and not its end.
        QTest::newRow("spaces around a club kept, with a warning")
            << none << header + "\nSpain,UEFA Cup,1, Sevilla FC\xC2\xA0\nSpain,UEFA Cup,2,Real Betis \n"
            << QList<int>{lineOf(10, 3), lineOf(10, 4)} << QList<QByteArray>{" Sevilla FC\xA0", "Real Betis "}
            << QByteArray(
                   "vantrel-cli: warning: standard input: Spain / UEFA Cup / place 1: \" Sevilla FC\xC2\xA0\" has "
                   "spaces before or after the club's name; kept as they are\n"
                   "vantrel-cli: warning: standard input: Spain / UEFA Cup / place 2: \"Real Betis \" has spaces");
    }

    void importChangesOnlyTheNamedPlaces()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, table);
        QFETCH(QList<int>, lines);
        QFETCH(QList<QByteArray>, texts);
        QFETCH(QByteArray, warning);
        QByteArray expected = readFile(fixture);
        for (qsizetype k = 0; k < lines.size(); ++k) {
            // The expected file is the fixture with the named lines replaced, so a change to
            // another place, a heading or a line end fails the comparison. None of the texts holds
            // an LF, so replacing one line does not move the others.
            expected = withPlace(expected, lines[k], texts[k]);
        }
        // The table goes to standard input, and no row names a file for it.
        const Run run = cli(QStringList{"import", "@euro.cfg"} + options, table);
        if (warning.isEmpty()) {
            QCOMPARE(run.Err, QByteArray());
        } else {
            QVERIFY2(run.Err.startsWith(warning), run.Err.constData());
        }
        QCOMPARE(run.Status, 0);
        QCOMPARE(readFile(euro()), expected);
    }

    void setChangesOnePlace_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("warning"); // standard error, or empty
        QTest::newRow("accented") << QStringList{"Spain", "UEFA Cup", "4", "M\u00e1laga CF"} << lineOf(10, 6)
                                  << QByteArray("M\xE1laga CF") << QByteArray();
        // Nation and competition are matched in any case. England's Unknown place is its slot 8.
        QTest::newRow("any case") << QStringList{"ENGLAND", "unknown", "1", "Everton"} << lineOf(2, 8)
                                  << QByteArray("Everton") << QByteArray();
        QTest::newRow("emptied") << QStringList{"Belgium", "Champions League", "1", ""} << lineOf(0, 0) << QByteArray()
                                 << QByteArray();
        // The -- may stand between arguments and is not counted as one: TEXT is "-X-". Without it
        // the same text is refused as an unknown option, which a row of badInputsChangeNothing
        // checks.
        QTest::newRow("leading dash after --") << QStringList{"Belgium", "Cup Winners Cup", "1", "--", "-X-"}
                                               << lineOf(0, 1) << QByteArray("-X-") << QByteArray();
        QTest::newRow("spaces around kept, with a warning")
            << QStringList{"Spain", "UEFA Cup", "4", " M\u00e1laga CF "} << lineOf(10, 6)
            << QByteArray(" M\xE1laga CF ")
            << QByteArray("vantrel-cli: warning: Spain / UEFA Cup / place 4: \" M\xC3\xA1laga CF \" has spaces before "
                          "or after the club's name; kept as they are\n");
        // No -- is needed here: a dash followed by a number is read as a text, unlike a dash
        // followed by a letter.
        QTest::newRow("a negative number is a text")
            << QStringList{"Belgium", "Cup Winners Cup", "1", "-5"} << lineOf(0, 1) << QByteArray("-5") << QByteArray();
    }
    void setChangesOnePlace()
    {
        QFETCH(QStringList, args);
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, warning);
        const Run run = cli(QStringList{"set", "@euro.cfg"} + args);
        // The whole of standard error is compared, so a row with no warning also checks that
        // nothing was printed.
        QCOMPARE(run.Err, warning);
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
        // A JSON place has no number of its own; it is counted from its position in the array, so
        // the fifth text is reported as place 5.
        QTest::newRow("a place too many, json")
            << import << QByteArray(R"({"Spain": {"UEFA Cup": ["a", "b", "c", "d", "e"]}})") << 2
            << QByteArray("vantrel-cli: standard input: Spain / UEFA Cup / place 5: Spain has 4 UEFA Cup places\n");
        // The competition is a known one that this nation has no places in, which gets another
        // message than an unknown name such as Super Cup.
        QTest::newRow("a place too many, csv")
            << import << header + good + "Belgium,Unknown,1,X\n"
            << 2 << QByteArray("line 3: Belgium / Unknown / place 1: Belgium has no Unknown places\n");
        QTest::newRow("place 0") << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "0", "X"} << QByteArray() << 2
                                 << QByteArray("Spain / UEFA Cup / place 0: a place is a number from 1 up");
        // The second row differs from the first in the case of the names alone, so the check has
        // to compare the places found and not the texts.
        QTest::newRow("named twice") << import << header + good + "spain,uefa cup,1,X\n"
                                     << 2 << QByteArray("line 3: Spain / UEFA Cup / place 1: named twice in the table");
        // Many JSON readers keep just one of two equal keys and drop the other without a word.
        // Here the second key must be seen and refused.
        QTest::newRow("named twice, json")
            << import << QByteArray(R"({"Spain": {"UEFA Cup": ["a"], "UEFA Cup": ["b"]}})") << 2
            << QByteArray("standard input: Spain / UEFA Cup: named twice in the table");
        QTest::newRow("unencodable") << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "1", "\u0141\u00f3d\u017a"}
                                     << QByteArray() << 2
                                     << QByteArray("Spain / UEFA Cup / place 1: \"\xC5\x81\" is not in Windows-1252");
        // \xE9 starts a sequence of three bytes in UTF-8, and the LF after it cannot continue one,
        // so the table is refused.
        QTest::newRow("not UTF-8, the option named")
            << import << header + "Spain,UEFA Cup,1,Sevilla \xE9\n"
            << 2
            << QByteArray("vantrel-cli: standard input: line 2: the table is not valid UTF-8 (a spreadsheet's ANSI "
                          "or Windows-1252 CSV reads with --encoding windows-1252)\n");
        QTest::newRow("a UTF-8 byte order mark read as windows-1252")
            << QStringList{"import", "@euro.cfg", "--encoding", "windows-1252"} << "\xEF\xBB\xBF" + header + good << 2
            << QByteArray(
                   "standard input: the table starts with a UTF-8 byte order mark: it is UTF-8, not Windows-1252");
        // 1e999 is more than a double can hold. The JSON library reports that as an error of its
        // own kind and not as a parse error, and it must still come out as an ordinary message
        // with status 2.
        QTest::newRow("json number out of range")
            << import << QByteArray("[1e999]") << 2 << QByteArray("standard input: invalid JSON: number overflow");
        QTest::newRow("json text out of range") << import << QByteArray(R"({"Spain": {"UEFA Cup": [-1e999]}})") << 2
                                                << QByteArray("standard input: invalid JSON: number overflow");
        QTest::newRow("unknown nation without places")
            << import << QByteArray(R"({"Spain": {"UEFA Cup": ["a"]}, "Wales": {}})") << 2
            << QByteArray("vantrel-cli: standard input: Wales: unknown nation (the nations are Belgium,");
        QTest::newRow("unknown competition without places")
            << import << QByteArray(R"({"Spain": {"Super Cup": []}})") << 2
            << QByteArray("vantrel-cli: standard input: Spain / Super Cup: unknown competition");
        QTest::newRow("CR") << import << QByteArray(R"({"Spain": {"UEFA Cup": ["Sevilla FC", "a\rb"]}})") << 2
                            << QByteArray("Spain / UEFA Cup / place 2: a text cannot hold a CR");
        QTest::newRow("0x1A") << import << header + "Spain,UEFA Cup,1,a\x1A\n"
                              << 2 << QByteArray("Spain / UEFA Cup / place 1: a text cannot hold the character 0x1A");
        // The comma is column 28 and the ] after it column 29, where a value was expected.
        QTest::newRow("malformed json")
            << import << QByteArray("{\"Spain\": {\"UEFA Cup\": [\"a\",]}}") << 2
            << QByteArray("vantrel-cli: standard input: invalid JSON: parse error at line 1, column 29");
        QTest::newRow("json of the wrong shape") << import << QByteArray(R"({"Spain": {"UEFA Cup": "a"}})") << 2
                                                 << QByteArray("Spain / UEFA Cup: expected an array of places");
        // The open quote takes in the rest of the input. The line reported is the one its record
        // starts on, not the last one read.
        QTest::newRow("csv quote not closed") << import << header + good + "Spain,UEFA Cup,2,\"a\n"
                                              << 2 << QByteArray("line 3: a quoted field is not closed");
        QTest::newRow("csv stray quote") << import << header + "Spain,UEFA Cup,2,a\"b\"\n"
                                         << 2
                                         << QByteArray("line 2: a quote inside a field that does not start with one");
        QTest::newRow("csv fields missing")
            << import << header + good + "Spain,UEFA Cup,2\n"
            << 2 << QByteArray("line 3: expected 4 fields (nation,competition,place,club), found 3");
        // Without a header the first record is taken for one and refused, rather than guessing the
        // order of the columns.
        QTest::newRow("csv without header")
            << import << good << 2
            << QByteArray("line 1: the first line must be the header nation,competition,place,club");
        QTest::newRow("empty table") << import << QByteArray() << 2 << QByteArray("standard input: the table is empty");
        QTest::newRow("csv without the club column")
            << import << QByteArray("nation,competition,place,notes\n") + good << 2
            << QByteArray("standard input: line 1: the header has no column club");
        QTest::newRow("csv with a column twice")
            << import << QByteArray("nation,competition,place,club,Club\n") << 2
            << QByteArray("standard input: line 1: the header names the column club twice");
        // The number of fields expected comes from the table's own header, here 5, and not from
        // the four columns an import needs.
        QTest::newRow("csv record shorter than its header")
            << import << QByteArray("place,club,nation,competition,notes\n1,X,Spain,UEFA Cup\n") << 2
            << QByteArray("line 2: expected 5 fields (place,club,nation,competition,notes), found 4");
        // Nearly any byte is valid Windows-1252, so the wrong encoding would not fail by itself.
        // \xC3\xA8 is one letter in UTF-8 and two in Windows-1252; the message shows both
        // readings, the second as \xC3\x83\xC2\xA8.
        QTest::newRow("UTF-8 read as windows-1252")
            << QStringList{"import", "@euro.cfg", "--encoding", "Windows-1252"}
            << header + good + "Belgium,UEFA Cup,1,Standard Li\xC3\xA8ge\n"
            << 2
            << QByteArray("vantrel-cli: standard input: line 3: \"Standard Li\xC3\xA8ge\" is UTF-8 (as Windows-1252 it "
                          "would read \"Standard Li\xC3\x83\xC2\xA8ge\"): the table is UTF-8; drop --encoding "
                          "windows-1252\n");
        QTest::newRow("UTF-8 JSON read as windows-1252")
            << QStringList{"import", "@euro.cfg", "--encoding", "windows-1252"}
            << QByteArray("{\"France\": {\"UEFA Cup\": [\"Besan\xC3\xA7on RC\"]}}") << 2
            << QByteArray("line 1: \"Besan\xC3\xA7on RC\" is UTF-8");
        QTest::newRow("LF in a csv club")
            << import << header + good + "Spain,UEFA Cup,2,\"A\nB\"\n"
            << 2
            << QByteArray("vantrel-cli: standard input: line 3: Spain / UEFA Cup / place 2: a text cannot hold a line "
                          "break (LF)");
        QTest::newRow("LF in a json club") << import << QByteArray(R"({"Spain": {"Unknown": ["A\nB"]}})") << 2
                                           << QByteArray("Spain / Unknown / place 1: a text cannot hold a line break");
        QTest::newRow("LF in a set club")
            << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "1", "A\nB"} << QByteArray() << 2
            << QByteArray("vantrel-cli: Spain / UEFA Cup / place 1: a text cannot hold a "
                          "line break (LF)");
        QTest::newRow("--format json for a csv table")
            << QStringList{"import", "@euro.cfg", "--format", "json"} << header + good << 2
            << QByteArray("standard input: --format json, but the table is not JSON");
        QTest::newRow("--format csv for a json table")
            << QStringList{"import", "@euro.cfg", "--format", "CSV"} << QByteArray("{}") << 2
            << QByteArray("standard input: --format csv, but the table is JSON");
        QTest::newRow("--format of another kind")
            << QStringList{"import", "@euro.cfg", "--format", "xml"} << header + good << 2
            << QByteArray("vantrel-cli: --format: xml is not json or csv (see vantrel-cli help import)");
        // The file is missing and --create is not given, so the run ends with status 1, the status
        // of a file problem, and no eruo.cfg is made.
        QTest::newRow("import into a misspelt file")
            << QStringList{"import", "@eruo.cfg"} << header + good << 1
            << QByteArray("vantrel-cli: " + path("eruo.cfg").toUtf8() + ": File not found.\n");
        // Each of these leads to the file being read, so writing the export there would destroy
        // it. Comparing the paths as text would miss the links and the way through folder.
        // EURO.CFG is refused even where the file system tells upper from lower case. The test
        // function makes the links and the folder these rows need.
        for (const char *output : {"euro.cfg", "EURO.CFG", "link.cfg", "hard.cfg", "folder/../euro.cfg"}) {
            QTest::newRow(qPrintable(QStringLiteral("export -o %1").arg(QLatin1String(output))))
                << QStringList{"export", "@euro.cfg", "--format", "csv", "-o", QLatin1Char('@') + QLatin1String(output)}
                << QByteArray() << 2 << QByteArray(output) + ": -o names the file being read; nothing written\n";
        }
        QTest::newRow("no command") << QStringList() << QByteArray() << 2
                                    << QByteArray("vantrel-cli: a command is needed: show, export, import, set, "
                                                  "history, diff, restore, write, mend, check or help");
        QTest::newRow("unknown command") << QStringList{"bogus", "@euro.cfg"} << QByteArray() << 2
                                         << QByteArray("vantrel-cli: 'bogus' is not a vantrel-cli command");
        QTest::newRow("help of an unknown command") << QStringList{"help", "bogus"} << QByteArray() << 2
                                                    << QByteArray("vantrel-cli: 'bogus' is not a vantrel-cli command");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << QByteArray() << 2
                                        << QByteArray("vantrel-cli: '--bogus' is not a vantrel-cli option");
        QTest::newRow("unknown format") << QStringList{"export", "@euro.cfg", "--format", "xml"} << QByteArray() << 2
                                        << QByteArray("vantrel-cli: --format: xml");
        // The options are valid one by one but not together, which must be reported instead of
        // ignoring the delimiter.
        QTest::newRow("json with a delimiter")
            << QStringList{"export", "@euro.cfg", "--format", "json", "--delimiter", ";"} << QByteArray() << 2
            << QByteArray("vantrel-cli: --delimiter and --bom are for CSV");
        QTest::newRow("unknown delimiter") << QStringList{"export", "@euro.cfg", "--delimiter", "|"} << QByteArray()
                                           << 2 << QByteArray("vantrel-cli: --delimiter: |");
        QTest::newRow("unknown encoding") << QStringList{"import", "@euro.cfg", "--encoding", "latin-9"}
                                          << header + good << 2 << QByteArray("vantrel-cli: --encoding: latin-9");
        QTest::newRow("an option twice") << QStringList{"export", "@euro.cfg", "--format", "json", "--format", "csv"}
                                         << QByteArray() << 2
                                         << QByteArray(
                                                "vantrel-cli: --format is given twice (see vantrel-cli help export)");
        // The option was given as -o, but the message calls it by its long name.
        QTest::newRow("an option without its value")
            << QStringList{"export", "@euro.cfg", "-o"} << QByteArray() << 2
            << QByteArray("vantrel-cli: --output needs a value: OUT (see vantrel-cli help export)");
        QTest::newRow("a flag with a value") << QStringList{"export", "@euro.cfg", "--bom=yes"} << QByteArray() << 2
                                             << QByteArray("vantrel-cli: --bom takes no value");
        QTest::newRow("another command's option")
            << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "1", "X", "--format", "csv"} << QByteArray() << 2
            << QByteArray("vantrel-cli: '--format' is not an option of set (see vantrel-cli help set)");
        QTest::newRow("a dash text without --")
            << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "1", "-X-"} << QByteArray() << 2
            << QByteArray("vantrel-cli: '-X-' is not an option of set");
        QTest::newRow("an argument too many") << QStringList{"show", "@euro.cfg", "extra"} << QByteArray() << 2
                                              << QByteArray("vantrel-cli: 'extra' is one argument too many");
        // An empty text would be valid, as it empties the place, so leaving TEXT out has to be
        // told apart from giving "".
        QTest::newRow("set without text")
            << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "1"} << QByteArray() << 2
            << QByteArray("vantrel-cli: TEXT is required (see vantrel-cli help set)");
        QTest::newRow("- for euro.cfg") << QStringList{"import", "-", "@table.csv"} << QByteArray() << 2
                                        << QByteArray("vantrel-cli: FILE names a euro.cfg on disk");
        // A missing folder is reported in other words than the missing file of the rows below,
        // though both end with status 1.
        QTest::newRow("output to a missing folder")
            << QStringList{"export", "@euro.cfg", "-o", "@none/out.json"} << QByteArray() << 1
            << QByteArray("vantrel-cli: " + path("none/out.json").toUtf8() + ": Invalid filename.\n");
        QTest::newRow("output to a folder") << QStringList{"export", "@euro.cfg", "-o", "@folder"} << QByteArray() << 1
                                            << QByteArray("folder: File access denied.\n");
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
        QTest::newRow("full output, show") << QStringList{"show", "@euro.cfg"} << QByteArray() << 1
                                           << QByteArray("vantrel-cli: standard output: Disk full.\n");
        // The empty name is shown in quotes, since nothing would be seen of it otherwise.
        QTest::newRow("empty file name") << QStringList{"show", ""} << QByteArray() << 1
                                         << QByteArray("vantrel-cli: '': File not found.\n");
    }
    // Runs one bad command and checks that it left no trace. Some rows need a link, a folder, a
    // file mode or a full device first, and these are chosen by the row's name, so renaming a row
    // in the data function means changing the comparisons here as well.
    void badInputsChangeNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        const QByteArray row = QTest::currentDataTag();
#ifdef _WIN32
        if (row.startsWith("full output")) {
            QSKIP("Windows has no /dev/full");
        }
#endif
        if (row == "folder for the file" || row == "output to a folder" || row.startsWith("export -o")) {
            // Needed both as a folder standing where a file is expected and for
            // "folder/../euro.cfg", which does not resolve on Linux unless folder exists.
            QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        }
        // The game's file under other names: a symbolic link and a hard link.
        if (row == "export -o link.cfg") {
#ifndef _WIN32
            // The target of a symbolic link is looked up from the link's own folder, so the bare
            // name is enough.
            QVERIFY(symlink("euro.cfg", qPrintable(path("link.cfg"))) == 0);
#else
            // Wine answers yes and makes nothing.
            if (!CreateSymbolicLinkW(QDir::toNativeSeparators(path("link.cfg")).toStdWString().c_str(),
                                     QDir::toNativeSeparators(euro()).toStdWString().c_str(), 0)
                || !QFile::exists(path("link.cfg"))) {
                QSKIP("no symbolic links here");
            }
#endif
        }
        if (row == "export -o hard.cfg") {
#ifndef _WIN32
            QVERIFY(link(qPrintable(euro()), qPrintable(path("hard.cfg"))) == 0);
#else
            QVERIFY(CreateHardLinkW(QDir::toNativeSeparators(path("hard.cfg")).toStdWString().c_str(),
                                    QDir::toNativeSeparators(euro()).toStdWString().c_str(), nullptr));
#endif
        }
        uid_t uid = 0;
        if (row == "read-only file") {
            // Root writes whatever the mode says, so as root the program runs as nobody.
            QVERIFY(QFile::setPermissions(euro(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            // With the folder open to other users, the refusal has to come from the mode of the
            // file and not from a folder the other user cannot enter or write in.
            QVERIFY(chmod(qPrintable(m_dir.path()), 0777) == 0);
            // Without root the mode already binds the user running the tests, so 0 leaves the user
            // unchanged.
            uid = runsAsRoot() ? 65534 : 0;
#ifdef _WIN32
            // Wine maps the read-only attribute to the mode, which root writes through.
            if (qEnvironmentVariableIsSet("VANTREL_WINE_AS_ROOT")) {
                QSKIP("Wine runs as root here, who writes a read-only file");
            }
#endif
        }
        // Listed after the setup above, so the links and the folder belong to both lists and a
        // difference can come from the run alone.
        const QStringList before = entries();
        // A write to /dev/full fails as if the disk were full, so these rows need no disk filled
        // for them.
        const Run run = cli(args, input, uid, row.startsWith("full output") ? QStringLiteral("/dev/full") : QString());
        // Set back before the checks, because a failing QVERIFY or QCOMPARE returns from the
        // function at once.
        chmod(qPrintable(m_dir.path()), 0700);
        QVERIFY2(run.Err.contains(message), run.Err.constData());
        // Each line on standard error must carry the program's name, so that it can be told apart
        // in a pipeline; a line printed by a library on its own would fail here.
        for (const QByteArray &line : run.Err.trimmed().split('\n')) {
            QVERIFY2(line.startsWith("vantrel-cli: "), line.constData());
        }
        QCOMPARE(run.Status, status);
        // Nothing may be printed before the failure is found. The full output rows pass as well,
        // since their output went to the device.
        QCOMPARE(run.Out, QByteArray());
        QCOMPARE(readFile(euro()), readFile(fixture));
        QCOMPARE(entries(), before);
    }

    // Standard output that takes nothing. Closed (or full, above), it is a failure
    // the program names in its own words, ending with status 1 rather than
    // silently or by a signal. A pipe whose reader has gone, as after | head, ends
    // a command quietly as git and ripgrep do: the status is what the command
    // found (diff's 1 for places that differ), with nothing on standard error.
    void standardOutputThatTakesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("closed"); // closed, or a pipe no one reads
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        const QStringList show{"show", "@euro.cfg"};
        const QStringList exportJson{"export", "@euro.cfg"};
        const QByteArray closed("vantrel-cli: standard output: Closed.\n");
        QTest::newRow("show, closed") << show << true << 1 << closed;
        QTest::newRow("export, closed") << exportJson << true << 1 << closed;
        QTest::newRow("version, closed") << QStringList{"--version"} << true << 1 << closed;
        QTest::newRow("show, broken pipe") << show << false << 0 << QByteArray();
        QTest::newRow("export, broken pipe") << exportJson << false << 0 << QByteArray();
        QTest::newRow("help, broken pipe") << QStringList{"help"} << false << 0 << QByteArray();
        QTest::newRow("diff, broken pipe")
            << QStringList{"diff", "@euro.cfg", "@other.cfg"} << false << 1 << QByteArray();
    }
    void standardOutputThatTakesNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, closed);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        writeFile(path(QStringLiteral("other.cfg")), withPlace(readFile(fixture), 2, "Other"));
        for (QString &arg : args) {
            // These runs do not go through cli, which cannot close standard output or break its
            // pipe, so the @ names have to be replaced here.
            arg.replace(QLatin1String("@euro.cfg"), euro());
            arg.replace(QLatin1String("@other.cfg"), path(QStringLiteral("other.cfg")));
        }
#ifdef _WIN32
        if (closed) {
            QSKIP("under Wine a program started without standard output is given one all the same");
        }
#endif
        QProcess process;
        process.setProgram(QStringLiteral(VANTREL_CLI));
        process.setArguments(args);
#ifdef _WIN32
        // A pipe whose reading end is already gone, or no handle at all.
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE reader = nullptr;
        HANDLE writer = nullptr;
        // The handles are marked as inheritable; otherwise the program could not use the writer it
        // is given.
        QVERIFY(CreatePipe(&reader, &writer, &inherited, 0));
        CloseHandle(reader);
        process.setCreateProcessArgumentsModifier([closed, writer](QProcess::CreateProcessArguments *a) {
            a->startupInfo->hStdOutput = closed ? nullptr : writer;
        });
#else
        process.setChildProcessModifier([closed] {
            int pipeEnds[2];
            // The pipe is made in the child, so the test program holds no end of it. Once the
            // child closes the reading end, no reader is left and a write fails or raises SIGPIPE.
            // The writing end stays open under its first number too, which changes nothing, as
            // just a reader would keep the pipe whole.
            if (closed) {
                ::close(STDOUT_FILENO);
            } else if (::pipe(pipeEnds) != 0 || ::close(pipeEnds[0]) != 0 || ::dup2(pipeEnds[1], STDOUT_FILENO) < 0) {
                _exit(250);
            }
        });
#endif
        const Run run = RunToEnd(process, {});
#ifdef _WIN32
        // Kept open until the run has ended, because the program inherits this handle when it is
        // started.
        CloseHandle(writer);
#endif
        // Compared whole: a broken pipe must leave standard error empty, and closed output must
        // give its one line and nothing more.
        QCOMPARE(run.Err, message);
        QCOMPARE(run.Status, status);
        QCOMPARE(readFile(euro()), readFile(fixture));
    }

    // vantrel-cli show big.cfg | head -c 10: the reader stops while the listing,
    // far larger than the pipe holds, is still being written.
    void readerThatStopsEarlyEndsTheRunQuietly()
    {
#ifdef _WIN32
        QSKIP("no head here");
#else
        writeFile(euro(), longPlaceFile());
        QProcess show;
        QProcess head;
        show.setProgram(QStringLiteral(VANTREL_CLI));
        show.setArguments({QStringLiteral("show"), euro()});
        // The listing goes straight to head, so Out of the run stays empty and the text is read
        // from head at the end.
        show.setStandardOutputProcess(&head);
        head.setProgram(QStringLiteral("head"));
        head.setArguments({QStringLiteral("-c"), QStringLiteral("10")});
        // head is started first, so the pipe has a reader by the time show writes. It stops after
        // 10 bytes, while the first place alone is over 171000 bytes and a Linux pipe usually
        // holds 64 KiB, so show must still be writing when the reader goes.
        head.start();
        const Run run = RunToEnd(show, {});
        QVERIFY(head.waitForFinished(60000));
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        // Ten bytes are exactly the nation's column: the 7 letters of Belgium and 3 spaces.
        QCOMPARE(head.readAllStandardOutput(), QByteArray("Belgium   "));
#endif
    }

    // -o names a pipe, such as /dev/stdout in a pipeline: the table goes into it
    // as into standard output.
    void exportIntoAPipe()
    {
#ifdef _WIN32
        QSKIP("a path names no pipe on Windows");
#else
        const QString fifo = path(QStringLiteral("fifo"));
        QVERIFY(mkfifo(qPrintable(fifo), 0600) == 0);
        QProcess process;
        process.setProgram(QStringLiteral(VANTREL_CLI));
        process.setArguments({"export", euro(), "--format", "csv", "-o", fifo});
        // Started before the pipe is opened: opening a named pipe for reading waits for a writer,
        // so the other order would wait forever.
        process.start();
        QFile reader(fifo);
        QVERIFY(reader.open(QIODevice::ReadOnly)); // waits for the program to open it
        // Read to the end before waiting for the program, which could otherwise be held up by a
        // full pipe and not finish. readAll returns once the program has closed its end.
        const QByteArray table = reader.readAll();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.exitCode(), 0);
        // A second run to plain standard output gives the text to compare with, so the pipe must
        // receive exactly the same bytes.
        QCOMPARE(table, cli({"export", "@euro.cfg", "--format", "csv"}).Out);
        QVERIFY(table.startsWith("nation,competition,place,club\r\n"));
#endif
    }

    // What each help says in the program's own words: every argument named with what
    // it is, every option of the command, and the notes under it.
    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::newRow("version") << QStringList{"--version"} << QList<QByteArray>{"Vantrel 2.0\n"};
        // Shared by the two rows below, as --help and help with no command have to say the same
        // things.
        const QList<QByteArray> program{
            "show", "List every place", "export", "import", "set", "help", "Exit status: 0 on success, 1 when a file"};
        QTest::newRow("program") << QStringList{"--help"} << program;
        QTest::newRow("help") << QStringList{"help"} << program;
        QTest::newRow("show") << QStringList{"help", "show"}
                              << QList<QByteArray>{"vantrel-cli show", "FILE", "the euro.cfg to read",
                                                   "Control characters in a text show as \\xNN"};
        QTest::newRow("export") << QStringList{"help", "export"}
                                << QList<QByteArray>{"vantrel-cli export",
                                                     "FILE",
                                                     "the euro.cfg to read",
                                                     "--format FORMAT",
                                                     "json (the default) or csv, in any case",
                                                     "-o,--output OUT",
                                                     "standard output when omitted or -",
                                                     "--delimiter CHAR",
                                                     ", (the default) or ;",
                                                     "--bom"};
        QTest::newRow("import") << QStringList{"help", "import"}
                                << QList<QByteArray>{"vantrel-cli import",
                                                     "FILE",
                                                     "the euro.cfg to change; with --create, made when it does not "
                                                     "exist",
                                                     "--create",
                                                     "--format FORMAT",
                                                     "json or csv, in any case; told from the content when omitted",
                                                     "TABLE",
                                                     "the table to read; standard input when omitted or -",
                                                     "--encoding NAME",
                                                     "utf-8 (the default) or windows-1252",
                                                     "An import changes only the places the table names"};
        QTest::newRow("set") << QStringList{"help", "set"}
                             << QList<QByteArray>{"vantrel-cli set", "FILE NATION COMPETITION PLACE TEXT",
                                                  "a nation, such as Spain", "the place number, from 1",
                                                  "the club (UTF-8); \"\" empties the place"};
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QList<QByteArray>, expected);
        const Run run = cli(args);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        for (const QByteArray &words : expected) {
            // The words are searched for and not compared whole, so the layout of the help may
            // change as long as the texts remain. A failure shows the missing words with the full
            // output.
            QVERIFY2(run.Out.contains(words), (words + " not in:\n" + run.Out).constData());
        }
        // An argument is said by what it is, not by the parser's type ("FILE TEXT REQUIRED").
        QVERIFY2(!run.Out.contains("REQUIRED") && !run.Out.contains(" TEXT:"), run.Out.constData());
        QCOMPARE(readFile(euro()), readFile(fixture));
    }

    void helpCommandIsTheCommandsHelp_data()
    {
        QTest::addColumn<QString>("command");
        // The program has more commands than these; a name added here is checked both ways with no
        // other change.
        for (const char *command : {"show", "export", "import", "set"}) {
            QTest::newRow(command) << command;
        }
    }
    void helpCommandIsTheCommandsHelp()
    {
        QFETCH(QString, command);
        const Run help = cli({"help", command});
        const Run option = cli({command, "--help"});
        QCOMPARE(help.Status, 0);
        QCOMPARE(option.Status, 0);
        // Compared as whole texts, so the two ways to ask for help cannot drift apart, even in
        // their spacing.
        QCOMPARE(help.Out, option.Out);
    }
};

// Makes a main with a QCoreApplication, which is enough for QProcess and needs no display. The moc
// file is included below because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
