// SPDX-License-Identifier: GPL-3.0-or-later
// The history store on real folders: numbering, the bound, contents kept once,
// drafts, and the places two tables differ in.
#include "history/Changes.h"
#include "history/History.h"
#include "model/Config.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

using testsupport::readFile;

namespace {

std::vector<Version> listed(const FileHistory &history)
{
    std::vector<std::string> warnings;
    std::vector<Version> versions = history.versions(warnings);
    for (const std::string &warning : warnings) {
        qWarning("%s", warning.c_str());
    }
    return versions;
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::string root() const { return QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("store"))).toStdString(); }
    std::string file() const
    {
        return QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("euro.cfg"))).toStdString();
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.filePath(QStringLiteral("store"))).removeRecursively();
        QFile::remove(m_dir.filePath(QStringLiteral("euro.cfg")));
    }

    // The first version and the last KeptVersions stay, under the numbers they
    // were given; contents no version names go once old enough.
    void theBoundKeepsTheFirstAndTheLast()
    {
        FileHistory history(file(), root());
        const int total = KeptVersions + 5;
        for (int k = 1; k <= total; ++k) {
            QCOMPARE(history.keep("version " + std::to_string(k), k == 1 ? Author::Found : Author::Set), k);
        }
        const std::vector<Version> versions = listed(history);
        QCOMPARE(versions.size(), size_t(KeptVersions + 1));
        QCOMPARE(versions.front().Number, 1);
        QCOMPARE(history.content(versions.front()), std::string("version 1"));
        QCOMPARE(versions[1].Number, total - KeptVersions + 1);
        for (size_t k = 1; k < versions.size(); ++k) {
            QCOMPARE(history.content(versions[k]), "version " + std::to_string(versions[k].Number));
            QCOMPARE(versions[k].By, Author::Set);
        }
    }

    void identicalBytesAreStoredOnce()
    {
        FileHistory history(file(), root());
        history.keep("same", Author::Set);
        history.keep("other", Author::Window);
        history.keep("same", Author::Restore);
        const QDir objects(QString::fromStdString(history.folder()) + QStringLiteral("/objects"));
        QCOMPARE(objects.entryList(QDir::Files).size(), 2);
        const std::vector<Version> versions = listed(history);
        QCOMPARE(versions.size(), size_t(3));
        QCOMPARE(versions[0].Content, versions[2].Content);
        QCOMPARE(versions[2].By, Author::Restore);
        QCOMPARE(readFile(QString::fromStdString(history.folder()) + QStringLiteral("/path")),
                 QByteArray::fromStdString(history.file() + "\n"));
    }

    // What is on disk before a save is kept only when it is not the latest version.
    void foundOnDiskOnlyWhenNew_data()
    {
        QTest::addColumn<QByteArray>("onDisk"); // empty: no file
        QTest::addColumn<int>("expected");      // versions after keepFound
        QTest::newRow("no file") << QByteArray() << 1;
        QTest::newRow("the latest version") << QByteArray("written") << 1;
        QTest::newRow("changed by another program") << QByteArray("changed") << 2;
    }
    void foundOnDiskOnlyWhenNew()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(int, expected);
        FileHistory history(file(), root());
        history.keep("written", Author::Window);
        if (!onDisk.isEmpty()) {
            QFile f(QString::fromStdString(file()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(onDisk);
        }
        history.keepFound();
        const std::vector<Version> versions = listed(history);
        QCOMPARE(int(versions.size()), expected);
        QCOMPARE(versions.back().By, expected == 2 ? Author::Found : Author::Window);
        QCOMPARE(history.content(versions.back()), std::string(expected == 2 ? "changed" : "written"));
    }

    void aDamagedContentIsNamed()
    {
        FileHistory history(file(), root());
        history.keep("kept bytes", Author::Set);
        const Version version = listed(history).front();
        QFile f(QString::fromStdString(history.contentPath(version)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept bytez");
        f.close();
        try {
            history.content(version);
            QFAIL("damaged content read");
        } catch (const HistoryError &e) {
            QVERIFY2(std::string(e.what()).find("version 1 is damaged") != std::string::npos, e.what());
        }
    }

    void draftsRoundTrip()
    {
        FileHistory history(file(), root());
        QVERIFY(!history.draft());
        const std::string bytes("*Belgium\r\nline\nwith \x1A bytes\r\n", 30);
        history.keepDraft(Draft{1765000000, ContentName("base"), bytes});
        std::optional<Draft> draft = history.draft();
        QVERIFY(draft);
        QCOMPARE(draft->Time, int64_t(1765000000));
        QCOMPARE(draft->Base, ContentName("base"));
        QCOMPARE(draft->Bytes, bytes);
        // A draft cut short is no draft.
        const QString path = QString::fromStdString(history.folder()) + QStringLiteral("/draft");
        const QByteArray whole = readFile(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(whole.left(whole.size() - 3));
        f.close();
        QVERIFY(!history.draft());
        history.keepDraft(Draft{1, std::string(), "x"});
        QCOMPARE(history.draft()->Base, std::string());
        history.dropDraft();
        QVERIFY(!history.draft());
    }

    // The bytes the history keeps for a table are the bytes a save writes.
    void configBytesAreTheSavedBytes()
    {
        NationTable table;
        ReadConfig(VANTREL_TEST_DATA "/euro.cfg", table, [] {});
        table[10].Slots[5] = "Real Betis";
        WriteConfig(
            file(), table, [] {}, Stamping::No);
        QCOMPARE(QByteArray::fromStdString(ConfigBytes(table)), readFile(QString::fromStdString(file())));
    }

    void changesAreNamedByPlace()
    {
        NationTable before;
        NationTable after;
        before[10].Slots[5] = "Sevilla";
        after[10].Slots[5] = "Real Betis";
        after[0].Slots[0] = "Li\xE8ge\t1";
        const std::vector<PlaceChange> changes = ComparePlaces(before, after);
        QCOMPARE(changes.size(), size_t(2));
        QCOMPARE(ChangeLine(changes[0]),
                 std::string("Belgium / Champions League / place 1: (empty) \u2192 Li\u00E8ge\\x091"));
        QCOMPARE(ChangeLine(changes[1]), std::string("Spain / UEFA Cup / place 3: Sevilla \u2192 Real Betis"));
        QVERIFY(ComparePlaces(after, after).empty());
    }

    void localTimeIsIso8601()
    {
        const std::string text = LocalTimeText(1765833012);
        const QDateTime parsed = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
        QVERIFY2(parsed.isValid() && parsed.toSecsSinceEpoch() == 1765833012, text.c_str());
        QCOMPARE(text.size(), size_t(25));
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
