// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading under real faults: a full disk, a read-only file system, a
// process killed in the middle of a save, and files of hostile sizes.
#include "model/Config.h"
#include "model/Nations.h"
#include "model/tests/TestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace vantrel;

using namespace testsupport;

namespace {

QList<QByteArray> placesOf(char fill, qsizetype size)
{
    QList<QByteArray> places;
    for (int k = 0; k < PlaceCount; ++k) {
        places.append(QByteArray::number(k) + QByteArray(size, fill));
    }
    return places;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    bool m_ownMounts = false;

    // A small tmpfs of our own at folder, seen only by this process.
    bool mountSmallDisk(const QString &folder, const char *options)
    {
        QDir().mkpath(folder);
        return m_ownMounts && mount("tmpfs", qPrintable(folder), "tmpfs", 0, options) == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A private mount namespace lets the tests mount file systems as root
        // without anyone else seeing them.
        m_ownMounts = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    void init() { Nations = NationTable(); }

    void diskFullDuringSave()
    {
        const QString folder = m_dir.filePath("small");
        if (!mountSmallDisk(folder, "size=64k")) {
            QSKIP("this machine does not let the test mount a small tmpfs");
        }
        const QString file = folder + "/euro.cfg";
        writeFile(file, readFile(fixture));
        fillTable(placesOf('x', 1000)); // about 84 KB: more than the disk holds
        QCOMPARE(failureCode([&] { WriteConfig(file.toStdString(), [] {}); }), int(DiskFull));
        QCOMPARE(readFile(file), readFile(fixture));
        QCOMPARE(entries(folder), QStringList{"euro.cfg"});
        umount(qPrintable(folder));
    }

    void readOnlyFileSystem()
    {
        const QString folder = m_dir.filePath("readonly");
        if (!mountSmallDisk(folder, "size=1m")) {
            QSKIP("this machine does not let the test mount a tmpfs");
        }
        const QString file = folder + "/euro.cfg";
        writeFile(file, readFile(fixture));
        QVERIFY(mount(nullptr, qPrintable(folder), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0);

        ReadConfig(file.toStdString(), [] {}); // reading still works
        QCOMPARE(QByteArray::fromStdString(Nations[11].Slots[2]), "Malm\xF6 FF");
        fillTable(placesOf('r', 10));
        QCOMPARE(failureCode([&] { WriteConfig(file.toStdString(), [] {}); }), int(AccessDenied));
        QCOMPARE(failureCode([&] { WriteConfig((folder + "/new.cfg").toStdString(), [] {}); }), int(AccessDenied));
        QCOMPARE(readFile(file), readFile(fixture));
        QCOMPARE(entries(folder), QStringList{"euro.cfg"});
        umount(qPrintable(folder));
    }

    // Kill the saving process at many different moments: the file is always one
    // complete version, never empty, cut short or mixed.
    void killedDuringSave()
    {
        const QString file = m_dir.filePath("killed.cfg");
        const QList<QByteArray> versions[] = {placesOf('a', 40000), placesOf('b', 40000)};
        const QByteArray bytes[] = {buildFile(versions[0]), buildFile(versions[1])};
        writeFile(file, bytes[0]);
        int seen[2] = {0, 0};
        int midSave = 0;
        for (int round = 0; round < 40; ++round) {
            fillTable(versions[(round + 1) % 2]);
            const pid_t saver = fork();
            if (saver == 0) {
                for (;;) {
                    WriteConfig(file.toStdString(), [] {});
                }
            }
            QTest::qSleep(int(QRandomGenerator::global()->bounded(1, 40)));
            kill(saver, SIGKILL);
            waitpid(saver, nullptr, 0);
            const QByteArray now = readFile(file);
            QVERIFY2(now == bytes[0] || now == bytes[1], qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
            ++seen[now == bytes[1]];
            // A killed save cannot remove its temporary file; clear it for the next round.
            for (const QString &name : entries(m_dir.path())) {
                if (name.startsWith(".killed.cfg.")) {
                    QFile::remove(m_dir.filePath(name));
                    ++midSave;
                }
            }
        }
        qInfo("after 40 kills, %d of them during a write: %d times the a-version, %d times the b-version", midSave,
              seen[0], seen[1]);
        QVERIFY2(midSave > 0, "no kill landed while a save was writing");
    }

    void noCarriageReturnIn256MiB()
    {
        // The whole file is one discarded line: every place is empty, and the
        // load keeps none of it in memory.
        const QString file = m_dir.filePath("nocr.cfg");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray block(1 << 20, 'x');
            for (int i = 0; i < 256; ++i) {
                QCOMPARE(f.write(block), block.size());
            }
        }
        const int grownMiB = codeInChild(0, [&] {
            fillTable(placesOf('s', 1));
            const long before = peakKiB();
            ReadConfig(file.toStdString(), [] {});
            for (const QByteArray &place : tablePlaces()) {
                if (!place.isEmpty()) {
                    _exit(99);
                }
            }
            _exit(int((peakKiB() - before) / 1024));
        });
        QFile::remove(file);
        QVERIFY2(grownMiB >= 0 && grownMiB <= 8, qPrintable(QString("memory grew by %1 MiB").arg(grownMiB)));
    }

    void firstPlaceOf64MiB()
    {
        QList<QByteArray> places = placesOf('p', 3);
        places[0] = QByteArray(64 << 20, '\xE4');
        const QString file = m_dir.filePath("long.cfg");
        writeFile(file, buildFile(places));
        ReadConfig(file.toStdString(), [] {});
        QCOMPARE(Nations[0].Slots[0].size(), size_t(64 << 20));
        QCOMPARE(tablePlaces().mid(1), places.mid(1));
        WriteConfig(file.toStdString(), [] {});
        QCOMPARE(readFile(file).size(), buildFile(places).size());
        QFile::remove(file);
    }
};

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
