// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/NameCase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace vantrel;

// Creates real files and folders in a temporary directory and checks which spelling on disk
// PathInAnyCase gives for an asked path. The table-driven test asks each row twice, as an absolute
// path and then relative to the working directory. The other tests cover a dangling link and
// parent folders that cannot be listed. All of them share m_dir, which is emptied between rows so
// that names from one cannot match in the next.
class TestNameCase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void cleanup()
    {
        // This deletes the folder itself too, so it is made again under the same path for the next
        // row.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void findsTheNameInAnyCase_data()
    {
        QTest::addColumn<QStringList>("entries"); // files, or folders ending in '/'
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");
        QTest::newRow("only EURO.CFG") << QStringList{"EURO.CFG"} << "euro.cfg"
                                       << "EURO.CFG";
        QTest::newRow("only euro.cfg, asked in capitals") << QStringList{"euro.cfg"} << "EURO.CFG"
                                                          << "euro.cfg";
        // By bytes EURO.CFG sorts first ('E' is 0x45, 'e' is 0x65), so this row shows that an
        // exact match goes before byte order.
        QTest::newRow("the exact name wins") << QStringList{"EURO.CFG", "euro.cfg", "Euro.cfg"} << "euro.cfg"
                                             << "euro.cfg";
        // The expected name is created last, so creation order cannot explain the result: 'E'
        // sorts before 'e', then 'U' before 'u'.
        QTest::newRow("several: first in byte order") << QStringList{"euro.CFG", "Euro.cfg", "EURO.cfg"} << "euro.cfg"
                                                      << "EURO.cfg";
        QTest::newRow("nothing alike: as asked") << QStringList{"euro.cfg.bak", "eur.cfg"} << "euro.cfg"
                                                 << "euro.cfg";
        QTest::newRow("empty folder: as asked") << QStringList{} << "euro.cfg"
                                                << "euro.cfg";
        QTest::newRow("a folder matches too") << QStringList{"EURO.CFG/"} << "euro.cfg"
                                              << "EURO.CFG";
        // The folder part must match as written: data/ does not exist beside DATA/, so the path
        // comes back unchanged.
        QTest::newRow("only the last name") << QStringList{"DATA/EURO.CFG"} << "data/euro.cfg"
                                            << "data/euro.cfg";
        QTest::newRow("inside a folder") << QStringList{"Data/EURO.CFG"} << "Data/euro.cfg"
                                         << "Data/EURO.CFG";
        // The rest differs only in ASCII case, so É against é alone keeps the two names apart.
        QTest::newRow("non-ASCII letters stay exact") << QStringList{"ÉURO.CFG"} << "éuro.cfg"
                                                      << "éuro.cfg";
        QTest::newRow("trailing slash: as asked") << QStringList{"EURO.CFG/"} << "euro.cfg/"
                                                  << "euro.cfg/";
    }

    void findsTheNameInAnyCase()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, asked);
        QFETCH(QString, found);
        const QDir dir(m_dir.path());
        for (const QString &entry : entries) {
            if (entry.endsWith('/')) {
                QVERIFY(dir.mkpath(entry));
                continue;
            }
            // For a bare name path() is ".", which already exists; for Data/EURO.CFG it makes Data
            // first.
            QVERIFY(dir.mkpath(QFileInfo(entry).path()));
            QFile file(dir.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const std::string base = QFile::encodeName(m_dir.path() + '/').toStdString();
        QCOMPARE(QFile::decodeName(PathInAnyCase(base + QFile::encodeName(asked).toStdString()).c_str()),
                 m_dir.path() + '/' + found);

        // A relative path stays relative.
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const std::string relative = PathInAnyCase(QFile::encodeName(asked).toStdString());
        // Go back before comparing: a failed QCOMPARE returns at once and would leave the process
        // in a folder that cleanup deletes.
        QVERIFY(QDir::setCurrent(here));
        QCOMPARE(QFile::decodeName(relative.c_str()), found);
    }

    void aDanglingLinkIsThereAsWritten()
    {
        const QByteArray link = QFile::encodeName(m_dir.filePath("euro.cfg"));
        QCOMPARE(symlink("missing-target", link.constData()), 0);
        // A check that followed the link would find nothing at euro.cfg and settle for this file
        // instead.
        QFile other(m_dir.filePath("EURO.CFG"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        QCOMPARE(PathInAnyCase(link.toStdString()), link.toStdString());
    }

    void anUnreadableFolderGivesThePathAsAsked()
    {
        const std::string missing = QFile::encodeName(m_dir.filePath("no-such-folder/euro.cfg")).toStdString();
        QCOMPARE(PathInAnyCase(missing), missing);
        // Here the parent exists but is a regular file, so listing it fails differently from a
        // missing folder.
        QFile file(m_dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string underFile = QFile::encodeName(m_dir.filePath("file/euro.cfg")).toStdString();
        QCOMPARE(PathInAnyCase(underFile), underFile);
    }
};

QTEST_GUILESS_MAIN(TestNameCase)
#include "tst_namecase.moc"
