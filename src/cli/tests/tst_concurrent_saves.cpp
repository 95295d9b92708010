// SPDX-License-Identifier: GPL-3.0-or-later
// Two vantrel-cli saves of one file at the same moment, round after round: both
// succeed, and the file holds one whole version and nothing lies beside it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestConcurrentSaves : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString euro() const { return m_dir.filePath(QStringLiteral("euro.cfg")); }

    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    void startSet(QProcess &process, const QString &text)
    {
        process.setProgram(QStringLiteral(VANTREL_CLI));
        process.setArguments({QStringLiteral("set"), euro(), QStringLiteral("Spain"), QStringLiteral("UEFA Cup"),
                              QStringLiteral("1"), text});
        process.start();
    }

    static int finish(QProcess &process)
    {
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void twoSetsAtOnce()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"), euro()));
        QFile::setPermissions(euro(), QFile::ReadOwner | QFile::WriteOwner);
        // The file with a marker in the place both runs set, to build what either
        // run leaves.
        QProcess first;
        startSet(first, QStringLiteral("@@@@"));
        QCOMPARE(finish(first), 0);
        const QByteArray marked = readAll(euro());
        QVERIFY(marked.count("@@@@") == 1);

        for (int round = 0; round < 300; ++round) {
            const QByteArray a = "A" + QByteArray::number(round);
            const QByteArray b = "B" + QByteArray::number(round);
            QProcess one;
            QProcess two;
            startSet(one, QString::fromLatin1(a));
            startSet(two, QString::fromLatin1(b));
            const int codeOne = finish(one);
            const int codeTwo = finish(two);
            const QByteArray now = readAll(euro());
            const QStringList left =
                QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            if (codeOne != 0 || codeTwo != 0
                || (now != QByteArray(marked).replace("@@@@", a) && now != QByteArray(marked).replace("@@@@", b))
                || left != QStringList{QStringLiteral("euro.cfg")}) {
                QFAIL(qPrintable(QStringLiteral("round %1: exit %2 and %3, %4; folder holds %5")
                                     .arg(round)
                                     .arg(codeOne)
                                     .arg(codeTwo)
                                     .arg(QString::fromLatin1(one.readAllStandardError() + two.readAllStandardError()))
                                     .arg(left.join(u' '))));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestConcurrentSaves)
#include "tst_concurrent_saves.moc"
