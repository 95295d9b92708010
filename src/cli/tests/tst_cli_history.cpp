// SPDX-License-Identifier: GPL-3.0-or-later
// The versions vantrel-cli keeps of a euro.cfg, as a new user meets them: the real
// program, a fresh home folder, real files and a real store.
#include "cli/tests/CliRun.h"
#include "testsupport/TestSupport.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using testsupport::readFile;
using testsupport::writeFile;

// Runs the real vantrel-cli with a home folder of its own and checks what its history store
// records, gives back and reports when something is wrong with it. init makes a fresh game folder
// with euro.cfg and an empty home; the first save then creates the store and records the bytes
// found on disk as version 1, with the saves numbered from 2. Tests read the store through the
// history, diff and restore commands, or damage it directly through fileFolder, which exists once
// a save has been made. Those that take permissions away give them back before checking, as a
// failed check returns at once and init could not clean up.
class TestCliHistory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The game folder stands apart from home, so a listing of it shows at once whether a save left
    // anything beside euro.cfg.
    QString game() const { return m_dir.filePath(QStringLiteral("game")); }
    QString euro() const { return m_dir.filePath(QStringLiteral("game/euro.cfg")); }
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    // Where a user with no XDG_STATE_HOME keeps the histories.
    QString store() const { return home() + QStringLiteral("/.local/state/vantrel/history"); }
    QString m_stateHome; // XDG_STATE_HOME for the runs; empty: not set

    QProcessEnvironment environment() const
    {
        // The rest of the environment is inherited, but HOME, XDG_STATE_HOME and TZ are set here,
        // so that a run does not touch the store of whoever runs the tests and the times it prints
        // are in UTC.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.remove(QStringLiteral("XDG_STATE_HOME"));
        if (!m_stateHome.isEmpty()) {
            env.insert(QStringLiteral("XDG_STATE_HOME"), m_stateHome);
        }
        env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        return env;
    }

    // Despite its name this only prepares the process. RunToEnd or the caller's own start()
    // launches it, so a test can still change the program, environment or working folder after
    // this call.
    void start(QProcess &process, const QStringList &args)
    {
        process.setProgram(QStringLiteral(VANTREL_CLI));
        process.setArguments(args);
        process.setProcessEnvironment(environment());
    }

    Run cli(const QStringList &args)
    {
        QProcess process;
        start(process, args);
        return RunToEnd(process, {});
    }

    // Sets a UEFA Cup place of Spain, counted from 1; an empty text empties the place.
    Run set(const QString &place, const QString &text)
    {
        return cli({QStringLiteral("set"), euro(), QStringLiteral("Spain"), QStringLiteral("UEFA Cup"), place, text});
    }

    // The lines history prints, each checked to be one version.
    QList<QByteArray> historyLines(Run *run = nullptr)
    {
        // The split leaves an empty piece after the last newline, which is dropped. A caller that
        // cares about the exit status or standard error must pass run, as the lines alone do not
        // show them.
        const Run listed = cli({QStringLiteral("history"), euro()});
        if (run) {
            *run = listed;
        }
        QList<QByteArray> lines = listed.Out.split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }

    // The one folder of the store that holds euro.cfg's history.
    QString fileFolder() const
    {
        // Gives an empty string unless the store holds exactly one folder, so it is of use only
        // after a save and while one file has a history. It looks under home, not under
        // m_stateHome.
        const QStringList folders = QDir(store()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return folders.size() == 1 ? store() + QLatin1Char('/') + folders.first() : QString();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Tests that set m_stateHome leave it set, and the next one would otherwise keep its
        // history there.
        m_stateHome.clear();
        for (const QString &folder : {game(), home()}) {
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
        }
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"), euro()));
        // The copy takes over the fixture's permissions, which may be read-only.
        QFile::setPermissions(euro(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void setsAreKeptAndRestored()
    {
        const QByteArray original = readFile(euro());
        // With the bytes found on disk as version 1, these become version 2 (Sevilla), version 3
        // (Real Betis) and version 4 (the place emptied).
        for (const QString &text : {QStringLiteral("Sevilla"), QStringLiteral("Real Betis"), QStringLiteral("")}) {
            const Run run = set(QStringLiteral("3"), text);
            QCOMPARE(run.Err, QByteArray());
            QCOMPARE(run.Status, 0);
        }
        const QByteArray changed = readFile(euro());
        Run run;
        QList<QByteArray> lines = historyLines(&run);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines[0].startsWith("  1  ") && lines[0].contains("found on disk"), lines[0]);
        // lines[k] holds version k + 1, so lines[1] must start with "  2  ". Each set changed
        // place 3 alone, hence one place changed each time.
        for (int k = 1; k < 4; ++k) {
            QVERIFY2(lines[k].startsWith("  " + QByteArray::number(k + 1) + "  ") && lines[k].contains(" set ")
                         && lines[k].endsWith(" 1 place changed"),
                     lines[k]);
        }
        // The time as ISO 8601 local time (TZ=UTC here), within the test's run.
        const QDateTime when = QDateTime::fromString(QString::fromLatin1(lines[1].mid(5, 25)), Qt::ISODate);
        // The first 5 characters are the number with its spaces, "  2  "; the next 25 are a time
        // with its offset, such as 2001-02-03T04:05:06+00:00. Five minutes either way allow for a
        // slow machine.
        QVERIFY2(when.isValid() && qAbs(when.secsTo(QDateTime::currentDateTimeUtc())) < 300, lines[1]);

        // The places that differ, as people name them; exit 1 as diff(1).
        const Run diff = cli({QStringLiteral("diff"), euro() + QStringLiteral("@1"), euro()});
        QCOMPARE(diff.Err, QByteArray());
        QCOMPARE(diff.Status, 1);
        // Only the two ends are compared: Sevilla and Real Betis, which the place held in between,
        // do not show.
        QCOMPARE(diff.Out, QByteArray("Spain / UEFA Cup / place 3: RCD Mallorca \xE2\x86\x92 (empty)\n"));

        const Run restored = cli({QStringLiteral("restore"), euro(), QStringLiteral("1")});
        QCOMPARE(restored.Err, QByteArray());
        QCOMPARE(restored.Status, 0);
        // The bytes are compared, not just the clubs, so a restore has to give back the file
        // exactly as it was found.
        QCOMPARE(readFile(euro()), original);
        lines = historyLines();
        QCOMPARE(lines.size(), 5);
        // The count is against the file just replaced: place 3 goes from empty back to RCD
        // Mallorca, one place.
        QVERIFY2(lines[4].contains(" restore ") && lines[4].endsWith(" 1 place changed"), lines[4]);
        // What was changed is a version still: restoring it brings it back.
        QCOMPARE(cli({QStringLiteral("restore"), euro(), QStringLiteral("4")}).Status, 0);
        QCOMPARE(readFile(euro()), changed);

        // Over a file that holds what the game does not read, restore is refused as
        // set is: exit 2, the file as it was; --as-game-reads says to go on.
        QByteArray odd = readFile(euro()) + "my notes\r\n";
        // Written by the test and not by the program, so the store does not know these bytes yet.
        writeFile(euro(), odd);
        const Run refused = cli({QStringLiteral("restore"), euro(), QStringLiteral("1")});
        QCOMPARE(refused.Status, 2);
        QVERIFY2(refused.Err.contains("text after line 107") && refused.Err.contains("nothing written"), refused.Err);
        QCOMPARE(readFile(euro()), odd);
        QCOMPARE(
            cli({QStringLiteral("restore"), euro(), QStringLiteral("1"), QStringLiteral("--as-game-reads")}).Status, 0);
        QCOMPARE(readFile(euro()), original);

        // Nothing beside the file; the store private to the user.
        QCOMPARE(QDir(game()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("euro.cfg")});
        for (const QString &folder : {store(), fileFolder()}) {
            struct stat st;
            // The mask 07777 takes in the setuid, setgid and sticky bits, so the mode must be 0700
            // and nothing more.
            QVERIFY2(stat(qPrintable(folder), &st) == 0 && (st.st_mode & 07777) == 0700, qPrintable(folder));
        }
        // Each content stored once: the original and three sets for six versions, and
        // the file with its notes, found on disk before the last restore.
        QCOMPARE(QDir(fileFolder() + QStringLiteral("/objects")).entryList(QDir::Files).size(), 5);
    }

    void importAndTheStateHomeFolder()
    {
        // With XDG_STATE_HOME set the store has to go there, and the last check makes sure that
        // none appears under home as well.
        m_stateHome = m_dir.filePath(QStringLiteral("state"));
        const QString table = m_dir.filePath(QStringLiteral("table.csv"));
        writeFile(table, "nation,competition,place,club\r\nSpain,UEFA Cup,1,Sevilla\r\n");
        const Run run = cli({QStringLiteral("import"), euro(), table});
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        // JSON in capitals: the name of a format is taken in any case.
        const Run json = cli({QStringLiteral("history"), euro(), QStringLiteral("--format"), QStringLiteral("JSON")});
        QCOMPARE(json.Status, 0);
        const nlohmann::json listed = nlohmann::json::parse(json.Out.toStdString());
        // The temporary folder may itself be reached through a link, so the path is resolved
        // before it is compared.
        QCOMPARE(QString::fromStdString(listed["file"]), QFileInfo(euro()).canonicalFilePath());
        const nlohmann::json &versions = listed["versions"];
        QCOMPARE(versions.size(), size_t(2));
        QCOMPARE(versions[0]["by"], "found on disk");
        // Version 1 has nothing before it to count changes against, so this is null and not 0.
        QVERIFY(versions[0]["changed"].is_null());
        QCOMPARE(versions[1]["number"], 2);
        QCOMPARE(versions[1]["by"], "import");
        QCOMPARE(versions[1]["changed"], 1);
        QVERIFY(QDir(m_stateHome + QStringLiteral("/vantrel/history")).exists());
        QVERIFY(!QDir(store()).exists());
    }

    // The test first sets place 1, so version 1 is the fixture and version 2 the file as it
    // stands. Exit 0 means no difference, 1 some difference and 2 trouble.
    void diffTellsPlacesAndTrouble_data()
    {
        QTest::addColumn<QStringList>("args"); // @ stands for euro.cfg's path
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err"); // what standard error holds
        QTest::newRow("same file") << QStringList{"@", "@"} << 0 << QByteArray() << QByteArray();
        QTest::newRow("file against its first version") << QStringList{"@@1", "@"} << 1
                                                        << QByteArray("Spain / UEFA Cup / place 1: Real Betis \xE2\x86"
                                                                      "\x92 Sevilla \"FC\", \xC3\xA9\n")
                                                        << QByteArray();
        // The new club holds both a quote and a comma, so the CSV field is put in quotes and its
        // own quotes are doubled.
        QTest::newRow("csv") << QStringList{"@@1", "@", "--format", "csv"} << 1
                             << QByteArray("nation,competition,place,before,after\r\n"
                                           "Spain,UEFA Cup,1,Real Betis,\"Sevilla \"\"FC\"\", \xC3\xA9\"\r\n")
                             << QByteArray();
        // The versions are given newest first, so before and after change places. The option comes
        // first and with =, the other way of writing it.
        QTest::newRow("json") << QStringList{"--format=json", "@@2", "@@1"} << 1
                              << QByteArray("[\n  {\n    \"nation\": \"Spain\",\n    \"competition\": \"UEFA Cup\",\n"
                                            "    \"place\": 1,\n    \"before\": \"Sevilla \\\"FC\\\", \xC3\xA9\",\n"
                                            "    \"after\": \"Real Betis\"\n  }\n]\n")
                              << QByteArray();
        QTest::newRow("no such version") << QStringList{"@@7", "@"} << 2 << QByteArray()
                                         << QByteArray("no version 7 in its history (it keeps 1 to 2)");
        QTest::newRow("no such file") << QStringList{"@.missing", "@"} << 2 << QByteArray()
                                      << QByteArray("euro.cfg.missing: File not found.");
        QTest::newRow("bad format") << QStringList{"@", "@", "--format", "xml"} << 2 << QByteArray()
                                    << QByteArray("--format: xml is not text or json or csv");
    }
    void diffTellsPlacesAndTrouble()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // A quote, a comma and a letter outside ASCII, so that each output format has something to
        // quote, escape or encode.
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("Sevilla \"FC\", \u00E9")).Status, 0);
        for (QString &arg : args) {
            if (arg.startsWith(QLatin1Char('@'))) {
                // Only the first @ is replaced: "@" becomes the path, "@@1" the path with "@1",
                // which is version 1, and "@.missing" the path with ".missing", which is no file.
                arg = euro() + arg.mid(1);
            }
        }
        const Run run = cli(QStringList{QStringLiteral("diff")} + args);
        QCOMPARE(run.Out, out);
        QVERIFY2(err.isEmpty() ? run.Err.isEmpty() : run.Err.contains(err), run.Err);
        QCOMPARE(run.Status, status);
    }

    // A store that cannot be written never stops a save, and says so once.
    void unwritableStoreWarnsOnce_data()
    {
        QTest::addColumn<QString>("blocker"); // a file put where the store's folders go
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("a file as the state folder") << QStringLiteral("state") << QByteArray("Not a directory");
        QTest::newRow("a file as the history folder")
            << QStringLiteral("state/vantrel/history") << QByteArray("Not a directory");
    }
    void unwritableStoreWarnsOnce()
    {
        QFETCH(QString, blocker);
        QFETCH(QByteArray, why);
        m_stateHome = m_dir.filePath(QStringLiteral("state"));
        // init does not clear this folder. The first row leaves a plain file named state, which
        // removeRecursively does not take away but QFile::remove does; the second row needs a
        // folder there.
        QDir(m_stateHome).removeRecursively();
        QFile::remove(m_stateHome);
        // For the first row this is the temporary folder itself, where mkpath has nothing to do
        // and still succeeds.
        QVERIFY(QDir().mkpath(QFileInfo(m_dir.filePath(blocker)).path()));
        writeFile(m_dir.filePath(blocker), "not a folder");
        const Run run = set(QStringLiteral("1"), QStringLiteral("Sevilla"));
        QCOMPARE(run.Status, 0);
        QVERIFY(readFile(euro()).contains("Sevilla"));
        QCOMPARE(run.Err.count("the history could not be kept"), 1);
        QVERIFY2(run.Err.contains(why), run.Err);
        // One line in all: the failure is told once and nothing else comes with it.
        QCOMPARE(run.Err.count('\n'), 1);
    }

    void readOnlyStoreAsAnOrdinaryUser()
    {
        if (geteuid() == 0) {
            QSKIP("root writes into a read-only folder; the files put in the way above cover root");
        }
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("Sevilla")).Status, 0);
        // The first save has made the folder. Without write permission no new entry can be created
        // in it, while the old ones can still be read.
        QVERIFY(chmod(qPrintable(fileFolder() + QStringLiteral("/versions")), 0500) == 0);
        const Run run = set(QStringLiteral("1"), QStringLiteral("Getafe"));
        // Given back before the checks: a failed one returns at once and would leave init a folder
        // it cannot empty.
        chmod(qPrintable(fileFolder() + QStringLiteral("/versions")), 0700);
        QCOMPARE(run.Status, 0);
        QVERIFY(readFile(euro()).contains("Getafe"));
        QCOMPARE(run.Err.count("the history could not be kept"), 1);
        QVERIFY2(run.Err.contains("Permission denied"), run.Err);
    }

    void damagedEntriesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("garbage") << QByteArray("\x01\xFFgarbage\n\n\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray("vantrel version\nnumber 2\ntime 17");
        // Well formed, but put where version 2 belongs: an entry has to carry the number its file
        // name says.
        QTest::newRow("another number") << QByteArray("vantrel version\nnumber 3\ntime 1\nby set\ncontent "
                                                      "0123456789abcdef-1\n");
    }
    void damagedEntriesAreLeftOut()
    {
        QFETCH(QByteArray, entry);
        for (const QString &text : {QStringLiteral("A"), QStringLiteral("B")}) {
            QCOMPARE(set(QStringLiteral("1"), text).Status, 0);
        }
        // The two sets are versions 2 and 3, so the damage hits the middle of the history, and
        // versions 1 and 3 must still be listed.
        const QString damaged = fileFolder() + QStringLiteral("/versions/00000002");
        writeFile(damaged, entry);
        Run run;
        const QList<QByteArray> lines = historyLines(&run);
        QCOMPARE(run.Status, 0);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("  1  ") && lines[1].startsWith("  3  "));
        QVERIFY2(run.Err.contains(QFile::encodeName(damaged)) && run.Err.contains("left out"), run.Err);
        // A save still goes on, numbered past the damage.
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("C")).Status, 0);
        // The number comes after 3, the highest there is. Neither the damaged 2 nor the count of
        // readable entries is used for it.
        QVERIFY(historyLines().last().startsWith("  4  "));
    }

    // A save that fails records no version and drops none, with the store at its
    // bound.
    void aFailedSaveRecordsNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("a folder where the file was") << QStringLiteral("folder");
        QTest::newRow("a file and folder the user cannot write") << QStringLiteral("read-only");
    }
    void aFailedSaveRecordsNothing()
    {
        QFETCH(QString, failure);
        if (failure == QLatin1String("read-only") && geteuid() == 0) {
            QSKIP("root writes a read-only file; the folder row fails for root too");
        }
        // 102 sets on top of the version found on disk make versions 1 to 103.
        for (int k = 0; k <= 101; ++k) {
            QCOMPARE(set(QStringLiteral("1"), QStringLiteral("Club %1").arg(k)).Status, 0);
        }
        const QList<QByteArray> before = historyLines();
        // The store keeps version 1 and the newest 100, here 4 to 103, so 2 and 3 are gone and the
        // second line is version 4. One more save would drop 4, which is how a failed one that
        // pruned too early would show.
        QCOMPARE(before.size(), 101);
        QVERIFY2(before[1].startsWith("  4  "), before[1]);
        if (failure == QLatin1String("folder")) {
            QVERIFY(QFile::remove(euro()));
            QVERIFY(QDir().mkdir(euro()));
        } else {
            // Both are needed: replacing a file by rename asks for write permission on the folder
            // and not on the file, and writing in place asks for it on the file.
            QVERIFY(chmod(QFile::encodeName(euro()), 0400) == 0);
            QVERIFY(chmod(QFile::encodeName(game()), 0500) == 0);
        }
        const Run run = failure == QLatin1String("folder")
                            ? cli({QStringLiteral("restore"), euro(), QStringLiteral("1")})
                            : set(QStringLiteral("1"), QStringLiteral("Getafe"));
        // Restored before the checks, so that init can clear the folder even when one of them
        // fails.
        chmod(QFile::encodeName(game()), 0700);
        // A save that fails exits 1, unlike a refusal, which exits 2.
        QCOMPARE(run.Status, 1);
        QCOMPARE(historyLines(), before);
    }

    // What changes nothing adds no version: an import of the file's own table, a
    // set of the club a place holds.
    void noChangeNoVersion()
    {
        const QString table = m_dir.filePath(QStringLiteral("table.json"));
        QCOMPARE(cli({QStringLiteral("export"), euro(), QStringLiteral("-o"), table}).Status, 0);
        QCOMPARE(cli({QStringLiteral("import"), euro(), table}).Status, 0);
        // The import still notes the bytes found on disk as version 1, but adds no version of its
        // own.
        QCOMPARE(historyLines().size(), 1); // found on disk
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("Sevilla")).Status, 0);
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("Sevilla")).Status, 0);
        QCOMPARE(cli({QStringLiteral("export"), euro(), QStringLiteral("-o"), table}).Status, 0);
        // The table is exported again after the set, so it matches the file once more. Importing
        // the first one would have put the old club back and made a version.
        QCOMPARE(cli({QStringLiteral("import"), euro(), table}).Status, 0);
        const QList<QByteArray> lines = historyLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].contains(" set "), lines[1]);
    }

    // import --create through a dangling link writes the file at its end, and
    // history of the link lists that version.
    void createThroughADanglingLink()
    {
        QVERIFY(QDir().mkpath(game() + QStringLiteral("/real")));
        const QString link = game() + QStringLiteral("/new.cfg");
        // The target is relative, so it starts from the link's own folder, and nothing exists
        // there yet. The "./" in it makes the path differ from the plain one, though both must
        // lead to the same history.
        QVERIFY(symlink("real/./new.cfg", QFile::encodeName(link)) == 0);
        const QString table = m_dir.filePath(QStringLiteral("table.json"));
        QCOMPARE(cli({QStringLiteral("export"), euro(), QStringLiteral("-o"), table}).Status, 0);
        const Run run = cli({QStringLiteral("import"), QStringLiteral("--create"), link, table});
        QVERIFY2(run.Status == 0 && run.Err.isEmpty(), run.Err.constData());
        QCOMPARE(readFile(game() + QStringLiteral("/real/new.cfg")), readFile(euro()));
        for (const QString &name : {link, game() + QStringLiteral("/real/new.cfg")}) {
            const Run listed = cli({QStringLiteral("history"), name});
            // No file was there before, so there is no version found on disk, and import is the
            // only one under either name.
            QVERIFY2(listed.Out.count('\n') == 1 && listed.Out.contains(" import "), listed.Out.constData());
        }
    }

    // A FIFO in the store is never opened to wait on: set, history and restore
    // finish, name it, and keep what they can.
    void aFifoInTheStoreStopsNothing_data()
    {
        QTest::addColumn<QString>("fifo"); // under the file's folder; @ the newest content
        QTest::addColumn<bool>("named");   // by history, afterwards
        QTest::newRow("an entry") << QStringLiteral("versions/00000002") << true;
        // Written again by the next save, found on disk with these bytes.
        QTest::newRow("the newest content") << QStringLiteral("@") << false;
    }
    void aFifoInTheStoreStopsNothing()
    {
        QFETCH(QString, fifo);
        QFETCH(bool, named);
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("A")).Status, 0);
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("B")).Status, 0);
        if (fifo == QLatin1String("@")) {
            const QStringList objects = QDir(fileFolder() + QStringLiteral("/objects")).entryList(QDir::Files);
            // After two sets the newest version is 3, and its entry names its content. The object
            // whose name stands in that entry is the one to replace.
            const QByteArray newest = readFile(fileFolder() + QStringLiteral("/versions/00000003"));
            for (const QString &name : objects) {
                if (newest.contains(name.toLatin1())) {
                    fifo = QStringLiteral("objects/") + name;
                }
            }
        }
        const QString path = fileFolder() + QLatin1Char('/') + fifo;
        // mkfifo fails where a file exists. Opening a FIFO to read waits until something opens it
        // to write, so a program that did so here would hang.
        QFile::remove(path);
        QVERIFY(mkfifo(QFile::encodeName(path), 0600) == 0);
        Run run = set(QStringLiteral("1"), QStringLiteral("C"));
        QCOMPARE(run.Status, 0);
        run = cli({QStringLiteral("history"), euro()});
        QCOMPARE(run.Status, 0);
        QVERIFY2(named ? run.Err.contains(QFile::encodeName(path)) : run.Err.isEmpty(), run.Err.constData());
        // There would be four versions: found on disk, A, B and C. With the FIFO in place of entry
        // 2 that one is left out, giving 3; with it in place of a content, the next save has put
        // the content back and all four are listed.
        QCOMPARE(run.Out.count('\n'), named ? 3 : 4);
        run = cli({QStringLiteral("restore"), euro(), QStringLiteral("1")});
        QVERIFY2(run.Status == 0, run.Err.constData());
        // The line ends on both sides make this match a whole line, not a part of a longer name.
        QVERIFY(readFile(euro()).contains("\r\nReal Betis\r\n"));
    }

    // A store another user could have put there is never used: the save goes on
    // and says why once.
    void anUntrustedStoreIsNotUsed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("history folder writable by all")
            << QStringLiteral("mode") << QByteArray("can be written by others");
        QTest::newRow("history folder a link") << QStringLiteral("link") << QByteArray("is a link");
    }
    void anUntrustedStoreIsNotUsed()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, why);
        // Makes a sound store first, holding the version found on disk and A, so that what changes
        // next is the one thing wrong with it.
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("A")).Status, 0);
        const QByteArray folder = QFile::encodeName(store());
        if (change == QLatin1String("mode")) {
            QVERIFY(chmod(folder, 0777) == 0);
        } else {
            // The same folder is still reached through the link and its contents are in order, so
            // it can only be the link that is objected to.
            QVERIFY(rename(folder, folder + ".planted") == 0);
            QVERIFY(symlink(folder + ".planted", folder) == 0);
        }
        const Run run = set(QStringLiteral("1"), QStringLiteral("B"));
        QCOMPARE(run.Status, 0);
        QVERIFY(readFile(euro()).contains("\r\nB\r\n"));
        QCOMPARE(run.Err.count("the history could not be kept"), 1);
        QVERIFY2(run.Err.contains(why) && run.Err.contains(folder), run.Err.constData());
        const Run listed = cli({QStringLiteral("history"), euro()});
        // For history there is no save to go on with, so it fails, where set just warned.
        QCOMPARE(listed.Status, 1);
        QVERIFY2(listed.Err.contains(why), listed.Err.constData());
        if (change == QLatin1String("link")) {
            // The single folder from the first save: nothing was added through the link.
            QCOMPARE(
                QDir(QString::fromLocal8Bit(folder + ".planted")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
                1);
            // The store is put back in its place with mode 0700, after which history must list it
            // again, without B.
            QVERIFY(unlink(folder) == 0);
            QVERIFY(rename(folder + ".planted", folder) == 0);
        }
        chmod(folder, 0700);
        QCOMPARE(historyLines().size(), 2); // found on disk, A
    }

    // A relative home names no store: none is made in the folder the program runs in.
    void aRelativeHomeKeepsNoStore()
    {
        QProcess process;
        start(process, {QStringLiteral("set"), QStringLiteral("euro.cfg"), QStringLiteral("Spain"),
                        QStringLiteral("UEFA Cup"), QStringLiteral("1"), QStringLiteral("Sevilla")});
        // start has already given the process an absolute home, so this environment has to be set
        // after it. Relative to the working folder, home and state would lie inside the game
        // folder, where the listing below would find them.
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("HOME"), QStringLiteral("home"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), QStringLiteral("state"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(game());
        const Run run = RunToEnd(process, {});
        QCOMPARE(run.Status, 0);
        QVERIFY(readFile(euro()).contains("\r\nSevilla\r\n"));
        QVERIFY2(run.Err.contains("the history could not be kept"), run.Err.constData());
        QCOMPARE(QDir(game()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("euro.cfg")});
    }

    // The bytes found on disk are the only copy of what a save replaces: their
    // content, their entry and the names of both reach the disk before euro.cfg is
    // renamed over, as the program's real calls show (traced by strace).
    void foundBytesReachTheDiskBeforeTheyAreReplaced()
    {
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty()) {
            QSKIP("strace is not installed");
        }
        const QString trace = m_dir.filePath(QStringLiteral("trace"));
        QProcess process;
        process.setProgram(strace);
        // -y: each descriptor with the path it was opened as.
        process.setArguments({"-y", "-o", trace, "-e",
                              "trace=openat,fsync,fdatasync,link,linkat,rename,renameat,renameat2",
                              QStringLiteral(VANTREL_CLI), "set", euro(), "Spain", "UEFA Cup", "1", "Sevilla"});
        QProcessEnvironment env = environment();
        // A sanitized build's leak check refuses to run under a tracer.
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + ":detect_leaks=0");
        process.setProcessEnvironment(env);
        const Run run = RunToEnd(process, {});
        QVERIFY2(run.Status == 0, run.Err.constData());
        const QList<QByteArray> calls = readFile(trace).split('\n');
        // Gives the index of the first traced call at or after from that matches, or -1. Comparing
        // indices is how the test tells which call came earlier.
        const auto first = [&](const QString &pattern, qsizetype from = 0) {
            const QRegularExpression re(pattern);
            for (qsizetype k = from; k < calls.size(); ++k) {
                if (re.match(QString::fromUtf8(calls[k])).hasMatch()) {
                    return k;
                }
            }
            return qsizetype(-1);
        };
        // Read after the run, as the store does not exist before it. It is escaped because the
        // path goes into a pattern and holds dots.
        const QString folder = QRegularExpression::escape(fileFolder());
        // The three forms of rename are taken, with or without a flag at the end, but only one
        // that succeeded and has euro.cfg as its target.
        const qsizetype replaced = first(QStringLiteral("^rename(at2?)?\\(.*\"euro\\.cfg\"(, \\w+)?\\)\\s+= 0$"));
        const qsizetype content = first(
            QStringLiteral("^renameat\\(\\d+<%1>, \"[^\"]+\", \\d+<%1/objects>, \"[^\"]+\"\\)\\s+= 0$").arg(folder));
        // In a fresh store the bytes found on disk are version 1, hence 00000001. A link fails if
        // the name is taken, so an entry does not replace another.
        const qsizetype entry =
            first(QStringLiteral("^linkat\\(\\d+<%1>, \"[^\"]+\", \\d+<%1/versions>, \"00000001\", 0\\)\\s+= 0$")
                      .arg(folder));
        const QByteArray shown = calls.join('\n');
        QVERIFY2(replaced > 0 && content >= 0 && entry >= 0, shown.constData());
        // A new name in a folder is sure to survive a crash only once the folder itself is synced.
        // The search starts at the rename, since an earlier fsync would not cover it; if there is
        // none, -1 fails the check below.
        const qsizetype contentSynced =
            first(QStringLiteral("^fsync\\(\\d+<%1/objects>\\)\\s+= 0$").arg(folder), content);
        const qsizetype entrySynced = first(QStringLiteral("^fsync\\(\\d+<%1/versions>\\)\\s+= 0$").arg(folder), entry);
        QVERIFY2(contentSynced > content && contentSynced < replaced, shown.constData());
        QVERIFY2(entrySynced > entry && entrySynced < replaced, shown.constData());
    }

    // Every call a save makes on the store failed in turn, once and for good, as
    // strace injects it: the file is the new one when the command succeeds and
    // the old one when it fails, and every version history lists gives its bytes
    // back.
    void faultsInTheStoreCostNothing_data()
    {
        QTest::addColumn<QStringList>("args"); // @ stands for euro.cfg
        QTest::newRow("set") << QStringList{"set", "@", "Spain", "UEFA Cup", "1", "Faulted"};
        QTest::newRow("restore") << QStringList{"restore", "@", "1"};
    }
    void faultsInTheStoreCostNothing()
    {
        QFETCH(QStringList, args);
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty()) {
            QSKIP("strace is not installed");
        }
        args.replaceInStrings(QStringLiteral("@"), euro());
        // The store every run starts from: the file found on disk and two sets.
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("A")).Status, 0);
        QCOMPARE(set(QStringLiteral("1"), QStringLiteral("B")).Status, 0);
        const QByteArray oldBytes = readFile(euro());
        const QString saved = m_dir.filePath(QStringLiteral("saved-home"));
        QDir(saved).removeRecursively();
        // -a keeps the modes, and the store must stay at 0700. The old copy is removed first,
        // because cp would put home inside a folder that already exists.
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), home(), saved}), 0);
        const auto reset = [&] {
            // Brings back both the store and euro.cfg, so every fault meets the same state. The
            // folder is removed first for the same reason as above.
            QDir(home()).removeRecursively();
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), saved, home()});
            writeFile(euro(), oldBytes);
        };
        const QString calls = QStringLiteral(
            "openat,mkdirat,read,write,fstat,newfstatat,getdents64,linkat,renameat,unlinkat,fsync,fdatasync,close");
        const auto traced = [&](const QStringList &options) {
            QProcess process;
            start(process, options + QStringList{QStringLiteral(VANTREL_CLI)} + args);
            // start puts the program's name and arguments after strace's options but sets
            // vantrel-cli as the program, so strace has to take its place afterwards.
            process.setProgram(strace);
            QProcessEnvironment env = environment();
            env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + ":detect_leaks=0");
            process.setProcessEnvironment(env);
            return RunToEnd(process, {});
        };
        // A run without faults: which calls are the store's, counted by name.
        const QString trace = m_dir.filePath(QStringLiteral("trace"));
        QCOMPARE(traced({"-y", "-o", trace, "-e", "trace=" + calls}).Status, 0);
        const QByteArray newBytes = readFile(euro());
        QVERIFY(newBytes != oldBytes);
        QList<QPair<QByteArray, int>> storeCalls;
        QHash<QByteArray, int> count;
        const QByteArray state = QFile::encodeName(home() + QStringLiteral("/.local/state"));
        for (const QByteArray &line : readFile(trace).split('\n')) {
            const qsizetype paren = line.indexOf('(');
            if (paren <= 0 || line.startsWith("+++") || line.startsWith("---")) {
                continue;
            }
            const QByteArray name = line.left(paren);
            // Counts each call of that name, even those outside the store, because strace's when=
            // counts them too. If the third fsync is the first to touch the store, it is kept as
            // fsync, 3.
            const int k = ++count[name];
            if (line.contains(state)) {
                storeCalls.append({name, k});
            }
        }
        // Guards against an empty test: if no traced path matched the store, the loop below would
        // fail nothing and pass.
        QVERIFY(storeCalls.size() > 20);
        QStringList faults;
        // Every call in the stress rounds; in the unit run one in sixteen, in turn, so
        // that the run stays short and each call is still failed somewhere.
        const qsizetype every = qEnvironmentVariableIntValue("VANTREL_ROUNDS") > 0 ? 1 : 16;
        for (qsizetype c = 0; c < storeCalls.size(); ++c) {
            if (c % every != 0) {
                continue;
            }
            const auto &[name, k] = storeCalls[c];
            // For k = 3 this gives when=3, where the third call alone fails, and when=3+, where it
            // and each later one fail.
            for (const QString &when : {QString::number(k), QString::number(k) + QLatin1Char('+')}) {
                reset();
                const QString fault = QString::fromLatin1(name) + QStringLiteral(":error=EIO:when=") + when;
                // strace writes to standard error unless told otherwise, which would mix its lines
                // with the program's own.
                const Run run =
                    traced({"-o", "/dev/null", "-e", "trace=" + QString::fromLatin1(name), "-e", "inject=" + fault});
                const QByteArray now = readFile(euro());
                // Faults are collected and not checked one by one, so a single run shows each of
                // them with the call that caused it.
                if (run.Status == 0 ? now != newBytes : now != oldBytes) {
                    faults.append(fault
                                  + QStringLiteral(": exit %1 with the %2 file")
                                        .arg(run.Status)
                                        .arg(now == oldBytes   ? "old"
                                             : now == newBytes ? "new"
                                                               : "a third"));
                }
                const Run listed = cli({QStringLiteral("history"), euro()});
                for (const QByteArray &line : listed.Out.split('\n')) {
                    // The first word of the line is the version's number; the piece after the last
                    // newline gives an empty one and is skipped.
                    const QByteArray number = line.simplified().split(' ').value(0);
                    if (!number.isEmpty()) {
                        const Run diff =
                            cli({QStringLiteral("diff"), euro() + '@' + QString::fromLatin1(number), euro()});
                        // diff has to read the version's content to compare it, so 0 (same) and 1
                        // (different) both prove it can be given back.
                        if (diff.Status != 0 && diff.Status != 1) {
                            faults.append(fault
                                          + QStringLiteral(": version %1 listed, not given back: %2")
                                                .arg(QString::fromLatin1(number), QString::fromUtf8(diff.Err)));
                        }
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Two savers at once, round after round: every version either wrote is kept.
    void twoSaversKeepEveryVersion()
    {
        // 50 rounds make 1 + 100 versions, exactly what the store keeps: version 1 and the newest
        // 100. With more rounds the count below would no longer hold.
        const int rounds = testsupport::Rounds(10); // 50 in ctest -L stress
        for (int round = 0; round < rounds; ++round) {
            QProcess one;
            QProcess two;
            const QStringList args{QStringLiteral("set"), euro(), QStringLiteral("Spain"), QStringLiteral("UEFA Cup"),
                                   QStringLiteral("1")};
            // The round is part of the text, so each save changes the place and must make a
            // version, whichever of the two comes first.
            start(one, args + QStringList{QStringLiteral("A%1").arg(round)});
            start(two, args + QStringList{QStringLiteral("B%1").arg(round)});
            // Both are started before either is waited for, so that they can overlap.
            one.start();
            two.start();
            QVERIFY(one.waitForFinished(60000) && one.exitCode() == 0);
            QVERIFY(two.waitForFinished(60000) && two.exitCode() == 0);
            const QByteArray err = one.readAllStandardError() + two.readAllStandardError();
            QVERIFY2(err.isEmpty(), err.constData());
        }
        Run run;
        const QList<QByteArray> lines = historyLines(&run);
        QCOMPARE(run.Err, QByteArray());
        // Found on disk, then two a round: neither saver takes the other's bytes for
        // a stranger's.
        QCOMPARE(lines.size(), 1 + 2 * rounds);
        // The contents are joined, as it does not matter which object holds which club, only that
        // none is missing.
        QByteArray contents;
        for (QDirIterator it(fileFolder() + QStringLiteral("/objects"), QDir::Files); it.hasNext();) {
            contents += readFile(it.next());
        }
        int bySet = 0;
        for (const QByteArray &line : lines) {
            bySet += line.contains(" set ") ? 1 : 0;
        }
        QVERIFY2(bySet == 2 * rounds, lines.join('\n').constData());
        for (int round = 0; round < rounds; ++round) {
            for (const char *who : {"A", "B"}) {
                // The line end keeps A1 from being found in A10.
                const QByteArray text = who + QByteArray::number(round) + "\r\n";
                QVERIFY2(contents.contains(text), text.constData());
            }
        }
    }
};

// The guiless main needs no display.
QTEST_GUILESS_MAIN(TestCliHistory)
#include "tst_cli_history.moc"
