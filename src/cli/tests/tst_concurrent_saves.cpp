// SPDX-License-Identifier: GPL-3.0-or-later
// Two vantrel-cli saves of one file at the same moment, round after round, each
// changing a place of its own: both succeed, the file holds both changes and
// nothing else, and nothing lies beside it. The file is replaced by rename, or
// written in place (it has a second name), or made by the two at once.
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using testsupport::Rounds;

using testsupport::readFile;

class TestConcurrentSaves : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString euro() const { return m_dir.filePath(QStringLiteral("euro.cfg")); }

    // Sets nation's first UEFA Cup place to text: with set, or with an import of
    // a table on standard input, which with --create makes a missing file.
    void start(QProcess &process, bool import, const QString &nation, const QByteArray &text)
    {
        process.setProgram(QStringLiteral(VANTREL_CLI));
        if (import) {
            process.setArguments({QStringLiteral("import"), euro(), QStringLiteral("--create")});
        } else {
            process.setArguments({QStringLiteral("set"), euro(), nation, QStringLiteral("UEFA Cup"),
                                  QStringLiteral("1"), QString::fromLatin1(text)});
        }
        process.start();
        if (import) {
            process.waitForStarted();
        }
    }

    // Gives a started import its table, so that two imports read theirs together.
    static void give(QProcess &process, bool import, const QString &nation, const QByteArray &text)
    {
        if (import) {
            process.write("{\"" + nation.toLatin1() + "\": {\"UEFA Cup\": [\"" + text + "\"]}}");
            process.closeWriteChannel();
            process.waitForBytesWritten();
        }
    }

    static int finish(QProcess &process)
    {
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void twoSavesAtOnce_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("replaced by rename") << "replace";
        QTest::newRow("written in place (a hard link)") << "link";
        QTest::newRow("made by both (import)") << "create";
    }

    void twoSavesAtOnce()
    {
        QFETCH(QString, route);
        QVERIFY(m_dir.isValid());
        const bool create = route == "create";
        QStringList names{QStringLiteral("euro.cfg")};
        QFile::remove(euro());
        QFile::remove(m_dir.filePath(QStringLiteral("twin.cfg")));
        if (!create) {
            QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"), euro()));
            QFile::setPermissions(euro(), QFile::ReadOwner | QFile::WriteOwner);
        }
        if (route == "link") {
            QCOMPARE(link(qPrintable(euro()), qPrintable(m_dir.filePath(QStringLiteral("twin.cfg")))), 0);
            names.prepend(QStringLiteral("twin.cfg"));
            names.sort();
        }
        // The file with a marker in each place the runs set, to build what both
        // runs together leave.
        for (const auto &[nation, marker] : {std::pair{"Spain", "@@@@"}, std::pair{"Sweden", "%%%%"}}) {
            QProcess one;
            start(one, create, QString::fromLatin1(nation), marker);
            give(one, create, QString::fromLatin1(nation), marker);
            QCOMPARE(finish(one), 0);
        }
        const QByteArray marked = readFile(euro());
        QVERIFY(marked.count("@@@@") == 1 && marked.count("%%%%") == 1);

        const int rounds = Rounds(10); // of two saves at once; 300 in ctest -L stress
        for (int round = 0; round < rounds; ++round) {
            const QByteArray a = "A" + QByteArray::number(round);
            const QByteArray b = "B" + QByteArray::number(round);
            if (create) {
                QVERIFY(QFile::remove(euro()));
            }
            QProcess one;
            QProcess two;
            start(one, create, QStringLiteral("Spain"), a);
            start(two, create, QStringLiteral("Sweden"), b);
            give(one, create, QStringLiteral("Spain"), a);
            give(two, create, QStringLiteral("Sweden"), b);
            const int codeOne = finish(one);
            const int codeTwo = finish(two);
            const QByteArray now = readFile(euro());
            const QByteArray both = QByteArray(marked).replace("@@@@", a).replace("%%%%", b);
            const QStringList left =
                QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            if (codeOne != 0 || codeTwo != 0 || now != both || left != names) {
                QFAIL(qPrintable(QStringLiteral("round %1: exit %2 and %3, %4; %5; folder holds %6")
                                     .arg(round)
                                     .arg(codeOne)
                                     .arg(codeTwo)
                                     .arg(QString::fromLatin1(one.readAllStandardError() + two.readAllStandardError()))
                                     .arg(now.contains(a) ? (now.contains(b) ? "both edits kept but the file differs"
                                                                             : "the second edit lost")
                                                          : "the first edit lost")
                                     .arg(left.join(u' '))));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestConcurrentSaves)
#include "tst_concurrent_saves.moc"
