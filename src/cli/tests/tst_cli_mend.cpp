// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli mend, check and show --find on the files a text editor leaves: the
// real program on real files in a temporary folder.
#include "cli/tests/CliRun.h"
#include "model/tests/EditedFile.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace testsupport;

namespace {

// What a mend of each file gives (a dry run leaves the file as it was).
enum class Left { Sample, Unchanged, ArsenalGone };

// One line out and one in, both above France, so France's heading and all that follows stand on
// the sample's lines again.
QByteArray arsenalGone()
{
    // England read in order without Arsenal, its last place empty; every other
    // nation as in the sample.
    return EditedFile().remove(20).insert(25, "").bytes();
}

} // namespace

// Each test writes a file into m_dir, runs the program on it through cli(), and compares exit
// status, output, messages and the bytes left on disk. The _data functions hold the cases.
// Expected texts are matched as UTF-8 bytes.
class TestCliMend : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs the program once to its end. An argument that starts with @ names a file in the
    // temporary folder, so "@euro.cfg" becomes the full path of euro.cfg there, and the rows need
    // not know where the folder is.
    Run cli(QStringList args)
    {
        for (QString &arg : args) {
            if (arg.startsWith(QLatin1Char('@'))) {
                arg = path(arg.mid(1));
            }
        }
        QProcess process;
        process.setProgram(QStringLiteral(VANTREL_CLI));
        process.setArguments(args);
        // Each test's versions in a state folder of its own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables are set so that the same code serves Unix and Windows. The state folder
        // lies inside m_dir, so init() empties it too. The history counts below rely on that,
        // since the rows all reuse the name euro.cfg.
        env.insert("XDG_STATE_HOME", path("state"));
        env.insert("LOCALAPPDATA", QDir::toNativeSeparators(path("state")));
        process.setProcessEnvironment(env);
        return RunToEnd(process, {});
    }

    // Passes when the text holds every one of the words, in any order, and so passes at once on an
    // empty list. A failed QVERIFY2 returns from this helper only: the test is marked as failed,
    // but its caller goes on.
    static void verifyHolds(const QByteArray &text, const QByteArrayList &words)
    {
        for (const QByteArray &w : words) {
            QVERIFY2(text.contains(w), (w + " not in:\n" + text).constData());
        }
    }

private slots:
    // QtTest calls this before every data row, so no row sees files or history of the one before.
    void init()
    {
        // This check must come first. An invalid QTemporaryDir has an empty path, which QDir takes
        // as the current folder, and the next line would delete that.
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    // In err, @ stands for the file's full path. left names the content the mend leads to, also
    // for a dry run, where it is what would have been written.
    void mendWritesBackWhatTheEditorBroke_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArrayList>("out");
        QTest::addColumn<QByteArrayList>("err");
        QTest::addColumn<Left>("left");

        const QByteArray featherPad = EditedFile().endAll("\n").utf8().bytes();
        const QByteArrayList featherPadErr{"vantrel-cli: @: lines end in LF without CR (line 1 and 106 more)",
                                           "vantrel-cli: @: saved as UTF-8 (line 4 and 11 more)"};
        const QByteArrayList brondby{"Denmark / Champions League / place 1: (empty) \u2192 Br\u00f8ndby IF\n"};
        // clang-format off
        QTest::newRow("FeatherPad: UTF-8 and LF")
            << featherPad << false << 0 << brondby << featherPadErr << Left::Sample;
        QTest::newRow("FeatherPad, --dry-run")
            << featherPad << true << 0 << brondby
            << (featherPadErr + QByteArrayList{"vantrel-cli: @: --dry-run: nothing written"}) << Left::Sample;
        QTest::newRow("CR CR LF")
            << EditedFile().endAll("\r\r\n").bytes() << false << 0
            << QByteArrayList{"England / Champions League / place 1: *Denmark \u2192 Manchester United\n"}
            << QByteArrayList{"vantrel-cli: @: lines end in CR CR LF, converted twice (line 1 and 106 more)"} << Left::Sample;
        QTest::newRow("an empty line between England and France")
            << EditedFile().insert(27, "").bytes() << false << 0
            << QByteArrayList{"France / Champions League / place 1: *France \u2192 Paris Saint-Germain\n"}
            << QByteArrayList{"vantrel-cli: @: lines inserted or deleted: 9 headings stand on another line",
                              "vantrel-cli: @: France: heading on line 28, not 27\n",
                              "vantrel-cli: @: Sweden: heading on line 102, not 101\n"}
            << Left::Sample;
        QTest::newRow("England's Arsenal deleted")
            << EditedFile().remove(20).bytes() << false << 0
            << QByteArrayList{"France / Champions League / place 1: AS Monaco \u2192 Paris Saint-Germain\n"}
            << QByteArrayList{"vantrel-cli: warning: @: England: 1 line fewer than its 9 places; read in order, "
                              "any of them may be off\n"}
            << Left::ArsenalGone;
        QTest::newRow("all three and LF")
            << EditedFile().endAll("\r\r\n").insert(27, "", "\n").utf8().bytes() << false << 0 << QByteArrayList{}
            << QByteArrayList{"LF without CR (line 27)", "CR CR LF", "UTF-8", "France: heading on line 28"} << Left::Sample;
        QTest::newRow("the sample needs none")
            << EditedFile().bytes() << false << 0 << QByteArrayList{}
            << QByteArrayList{"vantrel-cli: @: nothing to mend; the game reads all of it\n"} << Left::Unchanged;
        // A refusal exits with 2 and leaves the file alone. The message is checked in two pieces,
        // so the words between them are free to change.
        QTest::newRow("a heading renamed: no mend explains it")
            << EditedFile().replace(47, "*Netherlands").bytes() << false << 2 << QByteArrayList{}
            << QByteArrayList{"vantrel-cli: @: line 47 is not the header *Holland", "; nothing written\n"} << Left::Unchanged;
        // clang-format on
    }

    // Runs mend on one row's file, then checks the result three ways: against the expected bytes,
    // against what diff prints, and against the history.
    void mendWritesBackWhatTheEditorBroke()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, dryRun);
        QFETCH(int, status);
        QFETCH(QByteArrayList, out);
        QFETCH(QByteArrayList, err);
        QFETCH(Left, left);
        writeFile(path("euro.cfg"), file);
        const Run run = cli(dryRun ? QStringList{"mend", "@euro.cfg", "--dry-run"} : QStringList{"mend", "@euro.cfg"});
        QCOMPARE(run.Status, status);
        verifyHolds(run.Out, out);
        QByteArrayList errs;
        for (const QByteArray &e : err) {
            errs.append(QByteArray(e).replace("@", path("euro.cfg").toUtf8()));
        }
        verifyHolds(run.Err, errs);
        // Unchanged is compared with the row's own input, as that file need not be the sample.
        const QByteArray expected = left == Left::Sample        ? readFile(fixture)
                                    : left == Left::ArsenalGone ? arsenalGone()
                                                                : file;
        QCOMPARE(readFile(path("euro.cfg")), dryRun ? file : expected);
        // Each change as diff prints it, from the places the game reads to the mended ones.
        writeFile(path("before.cfg"), file);
        // The input is written out again under another name because euro.cfg may be mended by now.
        // For a dry run, after.cfg holds what the mend would have written, so its output must be
        // the same as a real mend's.
        writeFile(path("after.cfg"), expected);
        QCOMPARE(run.Out, cli({"diff", "@before.cfg", "@after.cfg"}).Out);

        // A mend is a save like set's, kept in the history; a dry run, a file that
        // needs none or a refusal keeps nothing.
        const Run history = cli({"history", "@euro.cfg"});
        const bool writes = !dryRun && left != Left::Unchanged;
        // Two lines are two versions: the broken file as it was found, and the mended one, which
        // is listed as a set.
        QCOMPARE(history.Out.count('\n'), writes ? 2 : 0);
        if (writes) {
            verifyHolds(history.Out, {"found on disk", "set"});
            // The mended file needs nothing more.
            QCOMPARE(cli({"mend", "@euro.cfg", "--dry-run"}).Out, QByteArray());
        }
    }

    void mendOfAFileThatCannotBeReadFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        // The missing file's message is pinned by its text. For the folder only a colon and a
        // space are asked for, which leaves the reason's wording open.
        QTest::newRow("missing") << "missing.cfg" << 1 << QByteArray("File not found.");
        QTest::newRow("a folder") << "folder" << 1 << QByteArray(": ");
    }

    void mendOfAFileThatCannotBeReadFails()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        QVERIFY(QDir().mkpath(path("folder")));
        const Run run = cli({"mend", "@" + name});
        QCOMPARE(run.Status, status);
        QVERIFY2(run.Err.startsWith("vantrel-cli: " + path(name).toUtf8()) && run.Err.contains(err),
                 run.Err.constData());
        QCOMPARE(run.Out, QByteArray());
        // check says it as trouble.
        const Run check = cli({"check", "@" + name});
        // For check, 1 means that it found something, so a file it cannot read gives 2, where mend
        // gives 1.
        QCOMPARE(check.Status, 2);
        QCOMPARE(check.Err, run.Err);
    }

    void checkListsWhatItFinds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArrayList>("out"); // the lines, each after "FILE: "

        const QByteArray chelsea = "England / UEFA Cup / place 2: Chelsea is also England / Cup Winners Cup / place 1";
        // clang-format off
        QTest::newRow("the sample") << EditedFile().bytes() << 0 << QByteArrayList{};
        QTest::newRow("Chelsea twice in England")
            << EditedFile().replace(21, "Chelsea").bytes() << 1 << QByteArrayList{chelsea};
        // A repeated club is reported at the later place, once for each earlier one. Three places
        // give 1 + 2 = 3 such lines, and the trailing space adds a fourth. The comparison ignores
        // case and outer spaces.
        QTest::newRow("Feyenoord three times, trimmed and in any case")
            << EditedFile().replace(49, "feyenoord ").replace(93, "FEYENOORD").bytes() << 1
            << QByteArrayList{
                   "Holland / Champions League / place 2: \"feyenoord \" has spaces before or after the club's name",
                   "Holland / Cup Winners Cup / place 1: Feyenoord is also Holland / Champions League / place 2",
                   "Spain / UEFA Cup / place 1: FEYENOORD is also Holland / Champions League / place 2",
                   "Spain / UEFA Cup / place 1: FEYENOORD is also Holland / Cup Winners Cup / place 1"};
        // The no-break space is the single byte A0 in the file but UTF-8 in the output. The hex
        // escape ends at the R; before a name starting with A to F it would swallow that letter
        // too.
        QTest::newRow("a space before a club")
            << EditedFile().replace(93, "\xA0Real Betis").bytes() << 1
            << QByteArrayList{"Spain / UEFA Cup / place 1: \"\u00a0Real Betis\" has spaces before or after the club's name"};
        // Read as it stands, Chelsea's place is empty, yet the repeat is found: clubs are compared
        // after mending.
        QTest::newRow("LF and Chelsea twice: the places as mended")
            << EditedFile().replace(21, "Chelsea").endAll("\n").bytes() << 1
            << QByteArrayList{chelsea, "mend: lines end in LF without CR (line 1 and 106 more): LF read as a line end",
                              "mend: England / UEFA Cup / place 2: (empty) \u2192 Chelsea"};
        QTest::newRow("Arsenal deleted")
            << EditedFile().remove(20).bytes() << 1
            << QByteArrayList{"mend: lines inserted or deleted: 9 headings stand on another line than the game's; each "
                              "nation is read from its own heading",
                              "mend: France: heading on line 26, not 27",
                              "mend: England: 1 line fewer than its 9 places; read in order, any of them may be off",
                              "mend: France / Champions League / place 1: AS Monaco \u2192 Paris Saint-Germain"};
        QTest::newRow("text after the last line: no mend explains it")
            << EditedFile().insert(108, "Extra").bytes() << 1
            << QByteArrayList{"a save would drop what the game does not read of it, which no mend explains: "
                              "text after line 107 (on line 108)"};
        // clang-format on
    }

    void checkListsWhatItFinds()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, status);
        QFETCH(QByteArrayList, out);
        writeFile(path("euro.cfg"), file);
        const Run run = cli({"check", "@euro.cfg"});
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, status);
        const QByteArray name = path("euro.cfg").toUtf8() + ": ";
        QByteArrayList lines;
        for (const QByteArray &line : out) {
            lines.append(name + line + '\n');
        }
        verifyHolds(run.Out, lines);
        // Rows without a mend line list the whole output, so it must match exactly and in order;
        // for the sample that means no output at all. Rows with mend lines list only some of them.
        if (std::none_of(out.begin(), out.end(), [](const QByteArray &line) { return line.startsWith("mend: "); })) {
            QCOMPARE(run.Out, lines.join());
        }
        // Holds unlisted lines to the prefix as well. The split leaves an empty piece after the
        // last newline, which is let through.
        for (const QByteArray &line : run.Out.split('\n')) {
            QVERIFY2(line.isEmpty() || line.startsWith(name), line.constData());
        }
        QCOMPARE(readFile(path("euro.cfg")), file);
    }

    void showFindListsTheMatchingPlaces_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // clang-format off
        QTest::newRow("without its accent")
            << EditedFile().bytes() << QStringList{"--find", "atletico"}
            << QByteArray("Spain     Cup Winners Cup   1  Atl\u00e9tico Madrid\n") << QByteArray();
        QTest::newRow("in capitals, across nations")
            << EditedFile().bytes() << QStringList{"--find", "KØBENHAVN"}
            << QByteArray("Denmark   Cup Winners Cup   1  F.C. K\u00f8benhavn\n") << QByteArray();
        QTest::newRow("several, in file order")
            << EditedFile().bytes() << QStringList{"--find=united"}
            << QByteArray("England   Champions League  1  Manchester United\n"
                          "England   Champions League  2  Newcastle United\n"
                          "England   UEFA Cup          4  Leeds United\n") << QByteArray();
        QTest::newRow("with --lf")
            << EditedFile().endAll("\n").bytes() << QStringList{"--lf", "--find", "brondby"}
            << QByteArray("Denmark   Champions League  1  Br\u00f8ndby IF\n") << QByteArray();
        // Finding nothing is not a failure: the exit status stays 0 and the notice goes to
        // standard error, leaving standard output empty.
        QTest::newRow("none")
            << EditedFile().bytes() << QStringList{"--find", "Zenit"} << QByteArray()
            << QByteArray(": no club holds \"Zenit\"\n");
        // clang-format on
    }

    void showFindListsTheMatchingPlaces()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        writeFile(path("euro.cfg"), file);
        const Run run = cli(QStringList{"show", "@euro.cfg"} + args);
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Out, out);
        QCOMPARE(run.Err, err.isEmpty() ? QByteArray() : "vantrel-cli: " + path("euro.cfg").toUtf8() + err);
    }

    void helpTellsOfMendAndCheck_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::newRow("program") << QStringList{"--help"}
                                 << QByteArrayList{"  mend  ", "  check  ", "for diff and check, 0 when they find"};
        // The newline inside the last text pins where the help wraps, so rewrapping that paragraph
        // means changing this row.
        QTest::newRow("mend") << QStringList{"help", "mend"}
                              << QByteArrayList{"vantrel-cli mend", "FILE",  "--dry-run",
                                                "CR CR LF",         "UTF-8", "lines inserted\nor deleted"};
        QTest::newRow("check") << QStringList{"check", "--help"}
                               << QByteArrayList{"vantrel-cli check", "FILE", "is also", "Exit status as a linter's"};
        QTest::newRow("show") << QStringList{"help", "show"}
                              << QByteArrayList{"--find TEXT", "in any case, accents or not"};
    }

    void helpTellsOfMendAndCheck()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArrayList, expected);
        const Run run = cli(args);
        QCOMPARE(run.Err, QByteArray());
        QCOMPARE(run.Status, 0);
        verifyHolds(run.Out, expected);
    }
};

// This macro creates no application object. A test added here that needs one, or an event loop,
// needs QTEST_GUILESS_MAIN instead.
QTEST_APPLESS_MAIN(TestCliMend)
#include "tst_cli_mend.moc"
