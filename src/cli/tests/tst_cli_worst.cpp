// SPDX-License-Identifier: GPL-3.0-or-later
// vantrel-cli when the system fails it: file calls failing for good (injected
// into the real system calls by strace), a second save held at its ftruncate,
// and memory running out under a real limit. The file ends old or new, or the
// message says it may be damaged and names a copy holding the old bytes, or says
// none could be kept; nothing else is left in the folder.
#include "cli/tests/CliRun.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::readFile;

class TestCliWorst : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString euro() const { return m_dir.filePath(QStringLiteral("euro.cfg")); }
    QString twin() const { return m_dir.filePath(QStringLiteral("twin.cfg")); }

    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static QStringList setArguments(const QString &file, const QString &nation, const QString &text)
    {
        return {QStringLiteral(VANTREL_CLI), QStringLiteral("set"), file, nation,
                QStringLiteral("UEFA Cup"),  QStringLiteral("1"),   text};
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void fileCallsFailingForGood_data()
    {
        QTest::addColumn<QStringList>("inject"); // strace's options
        QTest::addColumn<bool>("linked");        // a second name: the save writes in place
        QTest::addColumn<QString>("said");       // in the message; "" where writing it fails too
        QTest::addColumn<bool>("copy");          // the message names a copy of the old bytes
        QTest::addColumn<int>("length");         // of the text set: 60 makes the file longer
        QTest::addColumn<bool>("saved");         // the save succeeds
        const QStringList onFile{"-P", "@euro.cfg"};
        QTest::newRow("every write, replaced")
            << QStringList{"-e", "inject=write:error=EIO:when=1+"} << false << QString() << false << 60 << false;
        QTest::newRow("every write, in place")
            << QStringList{"-e", "inject=write:error=EIO:when=1+"} << true << QString() << false << 60 << false;
        QTest::newRow("the file's writes, in place") << (onFile + QStringList{"-e", "inject=write:error=EIO:when=1+"})
                                                     << true << "I/O error 1005." << false << 60 << false;
        QTest::newRow("every sync, replaced") << QStringList{"-e", "inject=fsync:error=EIO:when=1+"} << false
                                              << "I/O error 1005." << false << 60 << false;
        QTest::newRow("every sync, in place") << QStringList{"-e", "inject=fsync:error=EIO:when=1+"} << true
                                              << "No copy of the old content could be kept." << false << 60 << false;
        // Once every new byte is written over a file of their length (the room
        // reserved for them), it holds them whole: the cut that fails changes
        // nothing, and the save has succeeded. Where the new bytes are shorter,
        // the old ones go back over them, as long as they were, and the save fails.
        QTest::newRow("the file's ftruncate, in place, longer")
            << (onFile + QStringList{"-e", "inject=ftruncate:error=EIO:when=1+"}) << true << QString() << false << 60
            << true;
        QTest::newRow("the file's ftruncate, in place, shorter")
            << (onFile + QStringList{"-e", "inject=ftruncate:error=EIO:when=1+"}) << true << "I/O error 1005." << false
            << 1 << false;
    }

    void fileCallsFailingForGood()
    {
        QFETCH(QStringList, inject);
        QFETCH(bool, linked);
        QFETCH(QString, said);
        QFETCH(bool, copy);
        QFETCH(int, length);
        QFETCH(bool, saved);
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty()) {
            QSKIP("strace is not installed");
        }
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"), euro()));
        QFile::setPermissions(euro(), QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray old = readFile(euro());
        QStringList names{QStringLiteral("euro.cfg")};
        if (linked) {
            QCOMPARE(link(qPrintable(euro()), qPrintable(twin())), 0);
            names.append(QStringLiteral("twin.cfg"));
        }
        inject.replaceInStrings(QStringLiteral("@euro.cfg"), euro());
        QProcess process;
        process.setProgram(strace);
        // A longer text than the place holds, so that an in-place write reserves room first.
        process.setArguments(QStringList{"-f", "-o", "/dev/null"} + inject
                             + setArguments(euro(), QStringLiteral("Spain"), QString(length, u'X')));
        const Run run = RunToEnd(process, {});
        if (saved) {
            QCOMPARE(run.Status, 0);
            QCOMPARE(run.Err, QByteArray());
            QVERIFY(readFile(euro()).contains(QByteArray(60, 'X')));
            QCOMPARE(entries(), names);
            return;
        }
        QCOMPARE(run.Status, 1);
        QVERIFY2(run.Err.contains(said.toUtf8()), run.Err.constData());
        const QRegularExpression named(QStringLiteral("A copy of the old content is in (.*)\\.\n"));
        const QRegularExpressionMatch match = named.match(QString::fromUtf8(run.Err));
        QCOMPARE(match.hasMatch(), copy);
        if (copy) {
            QCOMPARE(readFile(match.captured(1)), old);
            names.append(QFileInfo(match.captured(1)).fileName());
        } else if (!run.Err.contains("may be damaged")) {
            QCOMPARE(readFile(euro()), old);
        }
        names.sort();
        QCOMPARE(entries(), names);
    }

    // A file whose read fails part way, after the first read has brought a place
    // longer than any buffer: show reports the failure and prints nothing of it.
    void showOfAFileFailingPartWayPrintsNothing()
    {
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty()) {
            QSKIP("strace is not installed");
        }
        const QByteArray sample = readFile(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"));
        const qsizetype firstPlace = sample.indexOf("\r\n") + 2;
        QFile file(euro());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sample.left(firstPlace) + QByteArray(1 << 20, 'x') + sample.mid(firstPlace));
        file.close();
        QProcess process;
        process.setProgram(strace);
        process.setArguments({"-f", "-o", "/dev/null", "-P", euro(), "-e", "inject=read:error=EIO:when=2+",
                              QStringLiteral(VANTREL_CLI), "show", euro()});
        const Run run = RunToEnd(process, {});
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.Err, "vantrel-cli: " + euro().toUtf8() + ": I/O error 1005.\n");
        QCOMPARE(run.Out, QByteArray());
    }

    // Two in-place saves (the file has a second name), the first held at a call
    // while the second starts: the second waits, and the file ends with both
    // changes.
    void secondSaveWaitsForAHeldOne_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("held before writing (fallocate)") << "fallocate";
        QTest::newRow("held after writing (ftruncate)") << "ftruncate";
    }

    void secondSaveWaitsForAHeldOne()
    {
        QFETCH(QString, call);
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty()) {
            QSKIP("strace is not installed");
        }
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"), euro()));
        QFile::setPermissions(euro(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(link(qPrintable(euro()), qPrintable(twin())), 0);
        QProcess held;
        held.setProgram(strace);
        held.setArguments(
            QStringList{"-f", "-o", "/dev/null", "-P", euro(), "-e", "inject=" + call + ":delay_enter=1500000:when=1"}
            + setArguments(euro(), QStringLiteral("Spain"), QString(40, u'A')));
        held.start();
        QVERIFY(held.waitForStarted());
        QTest::qWait(500);
        QProcess second;
        second.setProgram(QStringLiteral(VANTREL_CLI));
        second.setArguments(setArguments(euro(), QStringLiteral("Sweden"), QStringLiteral("B")).mid(1));
        const Run secondRun = RunToEnd(second, {});
        const Run heldRun = RunToEnd(held, {});
        QCOMPARE(heldRun.Status, 0);
        QCOMPARE(secondRun.Status, 0);
        QProcess show;
        show.setProgram(QStringLiteral(VANTREL_CLI));
        show.setArguments({QStringLiteral("export"), euro()});
        const Run shown = RunToEnd(show, {});
        QVERIFY2(shown.Out.contains(QString(40, u'A').toLatin1()) && shown.Out.contains("\"B\""), shown.Out);
        QCOMPARE(entries(), (QStringList{"euro.cfg", "twin.cfg"}));
    }

    // A place far larger than the memory the program may have: "out of memory",
    // exit 1, the file as it was.
    void outOfMemory_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("set") << QStringList{"set", "@euro.cfg", "Spain", "UEFA Cup", "1", "X"};
        QTest::newRow("import") << QStringList{"import", "@euro.cfg"};
        QTest::newRow("export") << QStringList{"export", "@euro.cfg", "-o", "@out.json"};
        QTest::newRow("show") << QStringList{"show", "@euro.cfg"};
    }

    void outOfMemory()
    {
        QFETCH(QStringList, arguments);
        constexpr rlim_t limit = 128 << 20;
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"), euro()));
        QFile file(euro());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The last place goes on in NUL bytes, sparse on disk, to twice the limit.
        QVERIFY(file.resize(file.size() - 2) && file.resize(file.size() + qint64(2 * limit)));
        file.close();
        // Unchanged: neither replaced nor written (the same file, size and time).
        const auto identity = [this] {
            struct stat st = {};
            stat(qPrintable(euro()), &st);
            return QList<qint64>{qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                                 qint64(st.st_mtim.tv_nsec)};
        };
        const QList<qint64> before = identity();

        arguments.replaceInStrings(QStringLiteral("@euro.cfg"), euro());
        arguments.replaceInStrings(QStringLiteral("@out.json"), m_dir.filePath(QStringLiteral("out.json")));
        QProcess process;
        process.setProgram(QStringLiteral(VANTREL_CLI));
        process.setArguments(arguments);
        process.setChildProcessModifier([] {
            const rlimit memory{limit, limit};
            setrlimit(RLIMIT_AS, &memory);
        });
        const Run run = RunToEnd(process, "{\"Spain\": {\"UEFA Cup\": [\"X\"]}}");
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.Err, "vantrel-cli: " + euro().toUtf8() + ": out of memory\n");
        QCOMPARE(run.Out, QByteArray()); // show prints nothing of a file it cannot hold
        QCOMPARE(identity(), before);
        QCOMPARE(entries(), QStringList{"euro.cfg"});
    }
};

QTEST_GUILESS_MAIN(TestCliWorst)
#include "tst_cli_worst.moc"
