// SPDX-License-Identifier: GPL-3.0-or-later
// A save among what lies next to it: the user's own files beside euro.cfg, a
// second save at the same moment, another program writing right after, a close
// or a write in place that fails, devices, and the file's chattr flags. Saves
// run in child processes, as the test's user and, as root, as another user.
#include "model/Config.h"
#include "model/Nations.h"
#include "save/FileAccess.h"
#include "save/FileHooks.h"
#include "testsupport/ChildProcess.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using namespace vantrel;
using namespace testsupport;

namespace {

QList<QByteArray> placesOf(const QByteArray &name)
{
    QList<QByteArray> places;
    for (int k = 0; k < PlaceCount; ++k) {
        places.append(name + " " + QByteArray::number(k));
    }
    return places;
}

// As on NFS or vfat, where new files cannot start unnamed.
int noUnnamedFiles(int, int, unsigned)
{
    errno = EOPNOTSUPP;
    return -1;
}

void killSelf()
{
    raise(SIGKILL);
}

// Another program makes the file a dangling link points to, just before the save does.
QString madeByAnother;
void anotherMakesIt()
{
    QFile file(madeByAnother);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.write("another program's file\n");
    }
}

// The second save, while the first waits between naming its file and renaming it.
QString secondFile;
bool secondInChild = false;
int secondCode = -1;
void saveAgain()
{
    const SaveHooks first = saveHooks;
    saveHooks.BeforeRename = systemSaveHooks.BeforeRename;
    const NationTable mine = Nations;
    fillTable(placesOf("second"));
    if (secondInChild) {
        secondCode =
            valueInChild(geteuid(), [] { return failureCode([] { WriteConfig(secondFile.toStdString(), [] {}); }); });
    } else {
        secondCode = failureCode([] { WriteConfig(secondFile.toStdString(), [] {}); });
    }
    Nations = mine;
    saveHooks = first;
}

int closeFails(int fd)
{
    ::close(fd);
    errno = EIO;
    return -1;
}

int truncateFails(int, long long)
{
    errno = EIO;
    return -1;
}

// Fails every write of the new content (places of "new") but the first.
int newWrites = 0;
SysSize newContentFails(int fd, const void *buf, size_t n)
{
    const bool isNew =
        QByteArrayView(static_cast<const char *>(buf), qsizetype(std::min<size_t>(n, 64))).contains("new ");
    if (!isNew || newWrites++ == 0) {
        return systemFileHooks.Write(fd, buf, std::min<size_t>(n, 200));
    }
    errno = EIO;
    return -1;
}

SysSize writesFail(int, const void *, size_t)
{
    errno = EIO;
    return -1;
}

// The first write goes through in part; every later one fails.
SysSize writesFailAfterOne(int fd, const void *buf, size_t n)
{
    if (newWrites++ == 0) {
        return systemFileHooks.Write(fd, buf, std::min<size_t>(n, 200));
    }
    errno = EIO;
    return -1;
}

long flagsOf(const QString &path)
{
    const int fd = open(qPrintable(path), O_RDONLY | O_NONBLOCK);
    long flags = -1;
    if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        flags = -1;
    }
    if (fd >= 0) {
        close(fd);
    }
    return flags;
}

bool setFlags(const QString &path, long flags)
{
    const int fd = open(qPrintable(path), O_RDONLY | O_NONBLOCK);
    long now = 0;
    const bool ok =
        fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &now) == 0 && (now |= flags, ioctl(fd, FS_IOC_SETFLAGS, &now) == 0);
    if (fd >= 0) {
        close(fd);
    }
    return ok && (flagsOf(path) & flags) == flags;
}

ino_t inodeOf(const QString &path)
{
    struct stat st;
    return stat(qPrintable(path), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class TestNeighbours : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_base;
    uid_t m_saver = 0;
    QStringList m_mounts;

    QString at(const QString &name) const { return m_base + "/" + name; }
    QStringList entries() const
    {
        return QDir(m_base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }
    void makeFile(const QString &name, const QByteArray &bytes)
    {
        writeFile(at(name), bytes);
        QVERIFY(chown(qPrintable(at(name)), m_saver, m_saver) == 0 || m_saver == geteuid());
    }
    // WriteConfig of places in a child running as the saver, with hooks set there.
    template<typename Setup>
    int saveAs(const QString &name, const QList<QByteArray> &places, Setup setup, QByteArray *message = nullptr)
    {
        std::string text;
        const int code = valueInChild(m_saver, [&] {
            setup();
            fillTable(places);
            std::string said;
            const int result = failureCode([&] { WriteConfig(at(name).toStdString(), [] {}); }, &said);
            // The message comes back as a file beside the test's folder.
            QFile out(m_dir.filePath("message"));
            if (out.open(QIODevice::WriteOnly)) {
                out.write(said.data(), qint64(said.size()));
            }
            return result;
        });
        if (message) {
            *message = readFile(m_dir.filePath("message"));
        }
        return code;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(chmod(qPrintable(m_dir.path()), 0777) == 0);
        m_saver = geteuid() == 0 ? OtherUser : geteuid();
    }

    void init()
    {
        Nations = NationTable();
        saveHooks = systemSaveHooks;
        fileHooks = systemFileHooks;
        m_base = m_dir.filePath("base");
        QVERIFY(mkdir(qPrintable(m_base), 0755) == 0);
        QVERIFY(chown(qPrintable(m_base), m_saver, m_saver) == 0 || m_saver == geteuid());
    }

    void cleanup()
    {
        saveHooks = systemSaveHooks;
        fileHooks = systemFileHooks;
        for (const QString &mountPoint : std::exchange(m_mounts, {})) {
            umount2(qPrintable(mountPoint), MNT_DETACH);
        }
        QDir(m_base).removeRecursively();
    }

    // Files named like a save's temporary that no save made survive every save;
    // a temporary left by a killed save is removed by the next one.
    void usersOwnFilesSurvive_data()
    {
        QTest::addColumn<bool>("unnamed");
        QTest::newRow("new files start unnamed") << true;
        QTest::newRow("new files start named (NFS, vfat)") << false;
    }

    void usersOwnFilesSurvive()
    {
        QFETCH(bool, unnamed);
        makeFile("euro.cfg", buildFile(placesOf("old")));
        const QStringList users = {".vantrel-notes123", ".vantrel-ABCDEFGH", ".vantrel-abcdefgh-abcd"};
        for (const QString &name : users) {
            makeFile(name, "the user's own note\n");
        }
        // Two saves killed between naming their new file and renaming it.
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(saveAs("euro.cfg", placesOf("killed"), [] { saveHooks.BeforeRename = killSelf; }), NoAnswer);
        }
        QStringList left = entries();
        for (const QString &name : users + QStringList{"euro.cfg"}) {
            left.removeOne(name);
        }
        QCOMPARE(left.size(), 2);
        // A file of that name with a second name is not a leftover.
        QVERIFY(link(qPrintable(at(left[0])), qPrintable(at("kept.cfg"))) == 0);

        for (int round = 0; round < 2; ++round) {
            QCOMPARE(saveAs("euro.cfg", placesOf("new"),
                            [&] {
                                if (!unnamed) {
                                    saveHooks.OpenUnnamed = noUnnamedFiles;
                                }
                            }),
                     0);
        }
        QCOMPARE(readFile(at("euro.cfg")), buildFile(placesOf("new")));
        for (const QString &name : users) {
            QCOMPARE(readFile(at(name)), QByteArray("the user's own note\n"));
        }
        QVERIFY(entries().contains(left[0]));
        QVERIFY(!entries().contains(left[1]));
    }

    // With every temporary name taken by leftovers that cannot be removed yet (a
    // save in progress holds them, as another user's would be kept), saves still
    // succeed and add nothing; once free, the next save removes every one.
    void everyTemporaryNameTaken_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("the file is there") << false;
        QTest::newRow("the file is created") << true;
    }

    void everyTemporaryNameTaken()
    {
        QFETCH(bool, missing);
        makeFile("euro.cfg", buildFile(placesOf("old")));
        // Saves killed before their rename, each leftover then held as a save in
        // progress holds it, until a save finds no name left and writes in place.
        QStringList leftovers;
        std::vector<int> held;
        int code = NoAnswer;
        for (int k = 0; k < 100 && code == NoAnswer; ++k) {
            code = saveAs("euro.cfg", placesOf("killed"), [] { saveHooks.BeforeRename = killSelf; });
            for (const QString &name : entries()) {
                if (name != "euro.cfg" && !leftovers.contains(name)) {
                    const int fd = open(qPrintable(at(name)), O_RDWR | O_CLOEXEC);
                    struct flock lock = {};
                    lock.l_type = F_WRLCK;
                    QVERIFY(fd >= 0 && fcntl(fd, F_OFD_SETLK, &lock) == 0);
                    held.push_back(fd);
                    leftovers.append(name);
                }
            }
        }
        QCOMPARE(code, 0);
        QVERIFY2(leftovers.size() >= 8, qPrintable(leftovers.join(' ')));
        leftovers.append("euro.cfg");
        leftovers.sort();
        QCOMPARE(entries(), leftovers);
        if (missing) {
            QVERIFY(QFile::remove(at("euro.cfg")));
        }
        QCOMPARE(saveAs("euro.cfg", placesOf("new"), [] {}), 0);
        QCOMPARE(readFile(at("euro.cfg")), buildFile(placesOf("new")));
        QCOMPARE(entries(), leftovers);
        for (const int fd : held) {
            close(fd);
        }
        QCOMPARE(saveAs("euro.cfg", placesOf("newer"), [] {}), 0);
        QCOMPARE(readFile(at("euro.cfg")), buildFile(placesOf("newer")));
        QCOMPARE(entries(), QStringList{"euro.cfg"});
    }

    // A save through a link to a missing file makes that file only where nothing
    // is yet: another program's file made there first is written in place as any
    // existing file, and a failing save leaves it whole.
    void createThroughLinkRemovesOnlyItsOwn_data()
    {
        QTest::addColumn<bool>("another");
        QTest::newRow("the save makes the file") << false;
        QTest::newRow("another program makes it first") << true;
    }

    void createThroughLinkRemovesOnlyItsOwn()
    {
        QFETCH(bool, another);
        QVERIFY(symlink("target.cfg", qPrintable(at("euro.cfg"))) == 0);
        madeByAnother = at("target.cfg");
        QCOMPARE(saveAs("euro.cfg", placesOf("new"),
                        [&] {
                            if (another) {
                                saveHooks.BeforeCreate = anotherMakesIt;
                            }
                            fileHooks.Write = writesFail;
                        }),
                 1000 + EIO);
        QCOMPARE(entries(), another ? QStringList({"euro.cfg", "target.cfg"}) : QStringList{"euro.cfg"});
        if (another) {
            QCOMPARE(readFile(at("target.cfg")), QByteArray("another program's file\n"));
        }
    }

    // A second save runs while the first waits between naming and renaming: both
    // succeed, and one whole version and nothing else is left.
    void twoSavesAtOnce_data()
    {
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<bool>("inChild");
        QTest::addColumn<bool>("exists");
        QTest::newRow("replace, same process") << true << false << true;
        QTest::newRow("replace, second process") << true << true << true;
        QTest::newRow("replace, named, second process") << false << true << true;
        QTest::newRow("replace, named, same process") << false << false << true;
        QTest::newRow("create, named, second process") << false << true << false;
    }

    void twoSavesAtOnce()
    {
        QFETCH(bool, unnamed);
        QFETCH(bool, inChild);
        QFETCH(bool, exists);
        if (exists) {
            makeFile("euro.cfg", buildFile(placesOf("old")));
        }
        makeFile(".vantrel-notes123", "note");
        secondFile = at("euro.cfg");
        secondInChild = inChild;
        const int code = valueInChild(m_saver, [&] {
            saveHooks.BeforeRename = saveAgain;
            if (!unnamed) {
                saveHooks.OpenUnnamed = noUnnamedFiles;
            }
            fillTable(placesOf("first"));
            const int first = failureCode([] { WriteConfig(secondFile.toStdString(), [] {}); });
            return first * 1000 + secondCode;
        });
        QCOMPARE(code, 0);
        QCOMPARE(readFile(at("euro.cfg")), buildFile(placesOf("first")));
        QCOMPARE(entries(), (QStringList{".vantrel-notes123", "euro.cfg"}));
    }

    // The stamp WriteConfig returns is of the bytes it wrote: another program's
    // change right after the save is a change.
    void stampIsOfTheBytesWritten()
    {
        makeFile("euro.cfg", buildFile(placesOf("old")));
        fillTable(placesOf("new"));
        const FileStamp saved = WriteConfig(at("euro.cfg").toStdString(), [] {});
        QCOMPARE(StampFile(at("euro.cfg").toStdString()), saved);
        writeFile(at("euro.cfg"), buildFile(placesOf("gam")));
        QVERIFY(StampFile(at("euro.cfg").toStdString()) != saved);
    }

    // Once the new content has the file's name, or is written and synced in
    // place, a failing close does not make the save a failure.
    void closeFailingAfterTheCommit_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("replaced") << "replace";
        QTest::newRow("in place (hard link)") << "link";
        QTest::newRow("created") << "create";
    }

    void closeFailingAfterTheCommit()
    {
        QFETCH(QString, setup);
        if (setup != "create") {
            makeFile("euro.cfg", buildFile(placesOf("old")));
        }
        if (setup == "link") {
            QVERIFY(link(qPrintable(at("euro.cfg")), qPrintable(at("twin.cfg"))) == 0);
        }
        QCOMPARE(saveAs("euro.cfg", placesOf("new"), [] { saveHooks.Close = closeFails; }), 0);
        QCOMPARE(readFile(at("euro.cfg")), buildFile(placesOf("new")));
    }

    // A write in place that keeps failing: the old bytes go back, or, with nothing
    // written over yet, the reservation is cut back; else the message says the
    // file may be damaged and where a copy of its old bytes is. The new content
    // is longer, so that a reservation makes the file longer first.
    void inPlaceFailingOnTheWayBack_data()
    {
        QTest::addColumn<int>("writes"); // 0 the new content's fail, 1 all fail, 2 all after the first
        QTest::addColumn<bool>("truncateFails");
        QTest::addColumn<int>("code");
        QTest::newRow("old bytes put back") << 0 << false << 1000 + EIO;
        QTest::newRow("truncate fails too") << 0 << true << int(FileDamaged);
        QTest::newRow("every write fails: reservation cut back") << 1 << false << 1000 + EIO;
        QTest::newRow("every write fails, and the cut back") << 1 << true << int(FileDamaged);
        QTest::newRow("writes fail for good after one") << 2 << false << int(FileDamaged);
    }

    void inPlaceFailingOnTheWayBack()
    {
        QFETCH(int, writes);
        QFETCH(bool, truncateFails);
        QFETCH(int, code);
        const QByteArray old = buildFile(placesOf("old"));
        makeFile("euro.cfg", old);
        QVERIFY(link(qPrintable(at("euro.cfg")), qPrintable(at("twin.cfg"))) == 0);
        QByteArray message;
        QCOMPARE(
            saveAs(
                "euro.cfg", placesOf("new longer"),
                [&] {
                    newWrites = 0;
                    fileHooks.Write = writes == 0 ? newContentFails : writes == 1 ? writesFail : writesFailAfterOne;
                    if (truncateFails) {
                        saveHooks.Truncate = ::truncateFails;
                    }
                },
                &message),
            code);
        if (code != FileDamaged) {
            QCOMPARE(readFile(at("euro.cfg")), old);
            QCOMPARE(entries(), (QStringList{"euro.cfg", "twin.cfg"}));
            return;
        }
        const QString copy = at("euro.cfg.before-save");
        QVERIFY2(message.startsWith("The file may be damaged") && message.contains(copy.toUtf8()), message);
        QCOMPARE(readFile(copy), old);
        QCOMPARE(entries(), (QStringList{"euro.cfg", "euro.cfg.before-save", "twin.cfg"}));
    }

    // Anything but a regular file is refused at once for a load: a device that
    // never ends must not hold the program. Saves to devices go as a direct write.
    void devicesAndOtherKinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("code");
        QTest::newRow("load /dev/zero") << "/dev/zero" << false << int(AccessDenied);
        QTest::newRow("load /dev/urandom") << "/dev/urandom" << false << int(AccessDenied);
        QTest::newRow("load /dev/null") << "/dev/null" << false << int(AccessDenied);
        QTest::newRow("load a FIFO") << "fifo" << false << int(AccessDenied);
        QTest::newRow("load a socket") << "socket" << false << int(AccessDenied);
        QTest::newRow("save /dev/null") << "/dev/null" << true << 0;
        QTest::newRow("save /dev/full") << "/dev/full" << true << int(DiskFull);
    }

    void devicesAndOtherKinds()
    {
        QFETCH(QString, path);
        QFETCH(bool, save);
        QFETCH(int, code);
        int server = -1;
        if (path == "fifo") {
            path = at("fifo");
            QVERIFY(mkfifo(qPrintable(path), 0666) == 0);
        } else if (path == "socket") {
            path = at("socket");
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, qPrintable(path), sizeof address.sun_path);
            server = socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(server >= 0 && bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        }
        const std::string file = path.toStdString();
        fillTable(placesOf("new"));
        const int got =
            save ? failureCode([&] { WriteConfig(file, [] {}); }) : failureCode([&] { ReadConfig(file, [] {}); });
        if (server >= 0) {
            close(server);
        }
        QCOMPARE(got, code);
    }

    // chattr flags stay when the save replaces the file. (The flags a saver may
    // not set, immutable and append-only, also forbid the direct write.)
    void chattrFlagsKept_data()
    {
        QTest::addColumn<QString>("fs");
        QTest::addColumn<long>("flags");
        QTest::addColumn<bool>("replaced"); // else written in place
        QTest::newRow("tmpfs: nodump, noatime") << "tmp" << long(FS_NODUMP_FL | FS_NOATIME_FL) << true;
        QTest::newRow("ext4: nodump, noatime, sync")
            << "ext4" << long(FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL) << true;
        QTest::newRow("ext4: secure deletion, undelete, no tail")
            << "ext4" << long(FS_SECRM_FL | FS_UNRM_FL | FS_NOTAIL_FL) << true;
    }

    void chattrFlagsKept()
    {
        QFETCH(QString, fs);
        QFETCH(long, flags);
        QFETCH(bool, replaced);
        if (fs == "ext4") {
            if (geteuid() != 0) {
                QSKIP("mounting an ext4 image needs root");
            }
            const QString image = m_dir.filePath("ext4.img");
            const QString mountPoint = at("ext4");
            QVERIFY(QDir().mkpath(mountPoint));
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(8 << 20));
            file.close();
            if (QProcess::execute("mkfs.ext4", {"-q", "-F", image}) != 0
                || QProcess::execute("mount", {"-o", "loop", image, mountPoint}) != 0) {
                QSKIP("no mkfs.ext4 or no loop device to mount an ext4 image");
            }
            m_mounts.append(mountPoint);
            QVERIFY(chown(qPrintable(mountPoint), m_saver, m_saver) == 0);
            fs = "ext4/";
        } else {
            fs.clear();
        }
        makeFile(fs + "euro.cfg", buildFile(placesOf("old")));
        if (!setFlags(at(fs + "euro.cfg"), flags)) {
            QSKIP("this file system does not keep these flags");
        }
        const ino_t before = inodeOf(at(fs + "euro.cfg"));
        QCOMPARE(saveAs(fs + "euro.cfg", placesOf("new"), [] {}), 0);
        QCOMPARE(readFile(at(fs + "euro.cfg")), buildFile(placesOf("new")));
        QCOMPARE(flagsOf(at(fs + "euro.cfg")) & flags, flags);
        if (m_saver != 0) {
            QCOMPARE(inodeOf(at(fs + "euro.cfg")) != before, replaced);
        }
    }
};

QTEST_GUILESS_MAIN(TestNeighbours)
#include "tst_neighbours.moc"
