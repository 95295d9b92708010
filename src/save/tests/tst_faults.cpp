// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading on real files under real faults and hostile setups: links,
// ACLs, attributes, owners, hard links, mounts, full disks, FIFOs, saves killed
// part way, and files of hostile sizes. Each save runs in a child process, as root
// and as another user.
#include "model/Config.h"
#include "model/Nations.h"
#include "testsupport/ChildProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

using namespace vantrel;

using namespace testsupport;

// QVERIFY for a function that returns a value.
#define VERIFY_OR_STOP(statement)                                                                                      \
    do {                                                                                                               \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__)) {                       \
            return QString();                                                                                          \
        }                                                                                                              \
    } while (false)

namespace {

constexpr uid_t Stranger = 4243; // owns what the saver does not
constexpr gid_t Team = 4244;     // a group the saver and the stranger share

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

// A POSIX ACL as the kernel stores it in system.posix_acl_access: owner rw, the
// stranger rw, owning group r, mask rw, others nothing.
QByteArray aclWithStranger()
{
    struct Entry {
        quint16 tag, perm;
        quint32 id;
    };
    const Entry entries[] = {{0x01, 6, ~0u}, {0x02, 6, Stranger}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
    QByteArray blob;
    const quint32 version = 2;
    blob.append(reinterpret_cast<const char *>(&version), sizeof version);
    for (const Entry &e : entries) {
        blob.append(reinterpret_cast<const char *>(&e), sizeof e);
    }
    return blob;
}

// Everything a save must keep of what lies under folder, one line per name: type
// and permission bits, owner, group, number of names, link target, extended
// attributes (the ACL among them), and which content a file holds.
QStringList snapshot(const QString &folder, const QByteArray &oldBytes, const QByteArray &newBytes)
{
    QStringList lines;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray native = QFile::encodeName(path);
        struct stat st;
        if (lstat(native, &st) != 0) {
            lines << path + ": gone";
            continue;
        }
        QString line = QDir(folder).relativeFilePath(path)
                       + QString::asprintf(": %06o %u:%u links %lu", unsigned(st.st_mode), unsigned(st.st_uid),
                                           unsigned(st.st_gid), static_cast<unsigned long>(st.st_nlink));
        if (S_ISLNK(st.st_mode)) {
            line += " -> " + QFile::symLinkTarget(path);
        }
        char names[4096];
        const ssize_t size = llistxattr(native, names, sizeof names);
        for (ssize_t at = 0; at < size; at += ssize_t(strlen(names + at)) + 1) {
            char value[4096];
            const ssize_t n = lgetxattr(native, names + at, value, sizeof value);
            line += QString(" %1=%2").arg(names + at, QByteArray(value, int(qMax<ssize_t>(n, 0))).toHex());
        }
        if (S_ISREG(st.st_mode)) {
            const QByteArray bytes = readFile(path);
            line += bytes == oldBytes   ? " old"
                    : bytes == newBytes ? " new"
                                        : QString(" %1 other bytes").arg(bytes.size());
        }
        lines << line;
    }
    lines.sort();
    return lines;
}

// The setups of the fault table.
enum Setup {
    SymlinkAndMode,
    LinkLoop,
    LinkChain,
    PlantedLink,
    Acl,
    UserAttributes,
    GroupMember,
    HardLinks,
    StickyOthersFile,
    FileBindMount,
    ReadOnlyFolderMount,
    NoFreeInodes,
    LongName,
    DiskFullReplacing,
    DiskFullInPlace,
    ReadOnlyFileSystem,
    NewFileOnReadOnlyFileSystem,
    LoadFromReadOnlyFileSystem,
    FifoSave,
    FifoLoad,
    NewFile,
    SetIdBits,
    Capabilities,
};

// What a setup made, and what a save (or load) of it must do.
struct Scene {
    QString target;            // the path the user chose
    QStringList changed;       // names that hold the new content after a good save
    int code = 0;              // the expected outcome: 0 or the IoError code
    bool load = false;         // load instead of save
    QString twin;              // made by a direct create beside a new file, to compare
    std::vector<gid_t> groups; // the saver's extra groups
    QList<QByteArray> places = placesOf('s', 3);
};

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    bool m_ownMounts = false;
    QStringList m_mounts; // made by the current test, undone in cleanup()
    uid_t m_saver = 0;
    gid_t m_saverGroup = 0;
    QString m_base;

    // Root, or another user: the test's own user when it does not run as root.
    void chooseSaver(bool asRoot)
    {
        m_saver = asRoot ? 0 : geteuid() == 0 ? OtherUser : geteuid();
        m_saverGroup = m_saver == geteuid() ? getegid() : m_saver;
        QVERIFY(own("", m_saver, m_saverGroup));
    }

    QString at(const QString &name) const { return m_base + "/" + name; }

    // Files, folders and links of the setup belong to the saver unless it says otherwise.
    bool own(const QString &name, uid_t uid, gid_t gid) { return lchown(qPrintable(at(name)), uid, gid) == 0; }
    void makeFolder(const QString &name, mode_t mode = 0755)
    {
        QVERIFY(mkdir(qPrintable(at(name)), mode) == 0 && chmod(qPrintable(at(name)), mode) == 0);
        QVERIFY(own(name, m_saver, m_saverGroup));
    }
    void makeFile(const QString &name, mode_t mode = 0644)
    {
        writeFile(at(name), readFile(fixture));
        QVERIFY(chmod(qPrintable(at(name)), mode) == 0 && own(name, m_saver, m_saverGroup));
    }
    void makeLink(const QString &name, const QString &target)
    {
        QVERIFY(symlink(qPrintable(target), qPrintable(at(name))) == 0 && own(name, m_saver, m_saverGroup));
    }
    // A mount seen only by this process and its children.
    bool mountHere(const QString &name, const char *type, const char *options, unsigned long flags = 0,
                   const QString &source = {})
    {
        if (!m_ownMounts
            || mount(source.isEmpty() ? type : qPrintable(at(source)), qPrintable(at(name)), type, flags, options)
                   != 0) {
            return false;
        }
        m_mounts.prepend(at(name));
        return true;
    }
    QByteArray smallDisk(const char *size, const char *inodes = "") const
    {
        return QByteArray("mode=0755,uid=") + QByteArray::number(m_saver) + ",gid=" + QByteArray::number(m_saverGroup)
               + ",size=" + size + inodes;
    }

    // Builds the setup under m_base; a reason to skip when this machine cannot.
    QString prepare(Setup setup, Scene &s)
    {
        const bool root = geteuid() == 0;
        const QString needRoot = "needs root, to give files to other users";
        const QString needMounts = "needs a private mount namespace (root with CAP_SYS_ADMIN)";
        s.target = at("euro.cfg");
        s.changed = {"euro.cfg"};
        switch (setup) {
        case SymlinkAndMode:
            makeFolder("game");
            makeFile("game/euro.cfg", 0640);
            makeLink("euro.cfg", "game/euro.cfg");
            s.changed = {"game/euro.cfg"};
            break;
        case LinkLoop:
            makeLink("euro.cfg", "loop.cfg");
            makeLink("loop.cfg", "euro.cfg");
            s.code = PathNotFound;
            break;
        case LinkChain: // longer than the kernel follows
            makeFile("real.cfg");
            makeLink("link0", "real.cfg");
            for (int k = 1; k < 50; ++k) {
                makeLink(QString("link%1").arg(k), QString("link%1").arg(k - 1));
            }
            s.target = at("link49");
            s.code = PathNotFound;
            break;
        case PlantedLink: {
            QFile setting("/proc/sys/fs/protected_symlinks");
            if (!setting.open(QIODevice::ReadOnly) || setting.readAll().trimmed() != "1") {
                return "fs.protected_symlinks is off on this machine, and it cannot be set for one namespace";
            }
            if (!root) {
                return needRoot;
            }
            makeFile("victim.cfg");
            VERIFY_OR_STOP(mkdir(qPrintable(at("shared")), 01777) == 0 && chmod(qPrintable(at("shared")), 01777) == 0);
            makeLink("shared/euro.cfg", "../victim.cfg");
            VERIFY_OR_STOP(own("shared/euro.cfg", Stranger, Stranger));
            s.target = at("shared/euro.cfg");
            s.code = AccessDenied;
            break;
        }
        case Acl:
            makeFile("euro.cfg", 0640);
            if (setxattr(qPrintable(at("euro.cfg")), "system.posix_acl_access", aclWithStranger().data(),
                         size_t(aclWithStranger().size()), 0)
                != 0) {
                return "this file system keeps no POSIX ACLs";
            }
            break;
        case UserAttributes:
            makeFile("euro.cfg");
            if (setxattr(qPrintable(at("euro.cfg")), "user.DOSATTRIB", "0x20", 4, 0) != 0
                || setxattr(qPrintable(at("euro.cfg")), "user.note", "", 0, 0) != 0) {
                return "this file system keeps no user attributes";
            }
            break;
        case GroupMember:
            if (!root) {
                return needRoot;
            }
            makeFile("euro.cfg", 0664);
            VERIFY_OR_STOP(own("euro.cfg", Stranger, Team));
            s.groups = {Team};
            break;
        case HardLinks:
            makeFile("euro.cfg");
            VERIFY_OR_STOP(link(qPrintable(at("euro.cfg")), qPrintable(at("second.cfg"))) == 0);
            s.changed << "second.cfg";
            break;
        case StickyOthersFile:
            if (!root) {
                return needRoot;
            }
            VERIFY_OR_STOP(mkdir(qPrintable(at("shared")), 01777) == 0 && chmod(qPrintable(at("shared")), 01777) == 0);
            makeFile("shared/euro.cfg", 0666);
            VERIFY_OR_STOP(own("shared/euro.cfg", Stranger, Stranger));
            s.target = at("shared/euro.cfg");
            s.changed = {"shared/euro.cfg"};
            break;
        case FileBindMount: // the file seen here lives elsewhere: a rename cannot replace it
            makeFile("elsewhere.cfg");
            writeFile(at("euro.cfg"), "");
            if (!mountHere("euro.cfg", nullptr, nullptr, MS_BIND, "elsewhere.cfg")) {
                return needMounts;
            }
            s.changed << "elsewhere.cfg";
            break;
        case ReadOnlyFolderMount: // the folder refuses new files, the file takes writes
            makeFolder("game");
            makeFile("game/euro.cfg");
            if (!mountHere("game", nullptr, nullptr, MS_BIND, "game")) {
                return needMounts;
            }
            VERIFY_OR_STOP(mountHere("game/euro.cfg", nullptr, nullptr, MS_BIND, "game/euro.cfg"));
            VERIFY_OR_STOP(mount(nullptr, qPrintable(at("game")), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)
                           == 0);
            s.target = at("game/euro.cfg");
            s.changed = {"game/euro.cfg"};
            break;
        case NoFreeInodes: {
            makeFolder("full");
            if (!mountHere("full", "tmpfs", smallDisk("1m", ",nr_inodes=8"))) {
                return needMounts;
            }
            makeFile("full/euro.cfg");
            for (int k = 0; QFile(at(QString("full/%1").arg(k))).open(QIODevice::WriteOnly); ++k) {
            }
            s.target = at("full/euro.cfg");
            s.changed = {"full/euro.cfg"};
            break;
        }
        case LongName:
            s.target = at(QString(246, 'e') + ".cfg");
            makeFile(QString(246, 'e') + ".cfg");
            s.changed = {QString(246, 'e') + ".cfg"};
            break;
        case DiskFullReplacing:
        case DiskFullInPlace:
            makeFolder("small");
            if (!mountHere("small", "tmpfs", smallDisk("64k"))) {
                return needMounts;
            }
            makeFile("small/euro.cfg");
            if (setup == DiskFullInPlace) {
                VERIFY_OR_STOP(link(qPrintable(at("small/euro.cfg")), qPrintable(at("small/second.cfg"))) == 0);
            }
            s.places = placesOf('x', 1000); // about 84 KB: more than the disk holds
            s.target = at("small/euro.cfg");
            s.code = DiskFull;
            break;
        case ReadOnlyFileSystem:
        case NewFileOnReadOnlyFileSystem:
        case LoadFromReadOnlyFileSystem:
            makeFolder("ro");
            if (!mountHere("ro", "tmpfs", smallDisk("1m"))) {
                return needMounts;
            }
            makeFile("ro/euro.cfg");
            VERIFY_OR_STOP(mount(nullptr, qPrintable(at("ro")), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0);
            s.target = at(setup == NewFileOnReadOnlyFileSystem ? "ro/new.cfg" : "ro/euro.cfg");
            s.load = setup == LoadFromReadOnlyFileSystem;
            s.code = s.load ? 0 : AccessDenied;
            break;
        case FifoSave:
        case FifoLoad:
            VERIFY_OR_STOP(mkfifo(qPrintable(at("euro.cfg")), 0666) == 0 && own("euro.cfg", m_saver, m_saverGroup));
            s.load = setup == FifoLoad;
            s.code = AccessDenied;
            break;
        case NewFile:
            makeFolder("game");
            if (setxattr(qPrintable(at("game")), "system.posix_acl_default", aclWithStranger().data(),
                         size_t(aclWithStranger().size()), 0)
                != 0) {
                return "this file system keeps no POSIX ACLs";
            }
            s.target = at("game/euro.cfg");
            s.twin = "game/direct.cfg";
            s.changed.clear();
            break;
        case SetIdBits: // a write by anyone but root clears them on the file written
            makeFile("euro.cfg", 0755);
            VERIFY_OR_STOP(chmod(qPrintable(at("euro.cfg")), 06755) == 0); // after the chown, which clears them
            break;
        case Capabilities: {
            // Only root gives them; a write by anyone takes them. The file may bind
            // low ports: revision 2, permitted CAP_NET_BIND_SERVICE (10).
            if (!root || m_saver != 0) {
                return "needs root: only root gives a file capabilities, and a direct write by anyone else "
                       "loses them too";
            }
            makeFile("euro.cfg", 0755);
            const quint32 capability[] = {0x02000000, 1u << 10, 0, 0, 0};
            if (setxattr(qPrintable(at("euro.cfg")), "security.capability", capability, sizeof capability, 0) != 0) {
                return "this file system keeps no file capabilities";
            }
            break;
        }
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Other users must reach the folders made for them.
        QVERIFY(chmod(qPrintable(m_dir.path()), 0755) == 0);
        // A private mount namespace lets the tests mount file systems as root
        // without anyone else seeing them.
        m_ownMounts = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }

    void init()
    {
        Nations = NationTable();
        m_base = m_dir.filePath("base");
        QVERIFY(mkdir(qPrintable(m_base), 0755) == 0);
    }

    void cleanup()
    {
        for (const QString &mountPoint : std::exchange(m_mounts, {})) {
            umount2(qPrintable(mountPoint), MNT_DETACH);
        }
        QDir(m_base).removeRecursively();
    }

    // Each row, on real files: a save (or load) that a direct write by the same
    // user would be refused fails with the same reason; one that it would manage
    // succeeds. Either way every file keeps its type, permission bits, owner,
    // group, names, link target, attributes and ACL, holds one whole version of
    // its content, and nothing is left behind.
    void saveKeepsEverything_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<bool>("asRoot");
        const std::pair<Setup, const char *> setups[] = {
            {SymlinkAndMode, "symlink kept, its target written, mode 0640 kept"},
            {LinkLoop, "link loop refused as an invalid name"},
            {LinkChain, "chain of 50 links refused as an invalid name"},
            {PlantedLink, "link planted by another user in a sticky folder refused"},
            {Acl, "ACL with a user entry and mask kept"},
            {UserAttributes, "user attributes kept"},
            {GroupMember, "group member's save keeps owner and group"},
            {HardLinks, "hard links stay one file"},
            {StickyOthersFile, "another user's writable file in a sticky folder saved"},
            {FileBindMount, "single-file bind mount saved"},
            {ReadOnlyFolderMount, "writable file in a read-only folder mount saved"},
            {NoFreeInodes, "no free inodes: saved in place"},
            {LongName, "250-byte name saved"},
            {DiskFullReplacing, "disk full: old bytes kept"},
            {DiskFullInPlace, "disk full while writing in place: old bytes kept"},
            {ReadOnlyFileSystem, "read-only file system refused"},
            {NewFileOnReadOnlyFileSystem, "no new file on a read-only file system"},
            {LoadFromReadOnlyFileSystem, "load from a read-only file system"},
            {FifoSave, "FIFO refused at once by the save"},
            {FifoLoad, "FIFO refused at once by the load"},
            {NewFile, "new file made as a direct create makes it (umask, default ACL)"},
            {SetIdBits, "set-user-ID and set-group-ID bits, which writing clears, kept"},
            {Capabilities, "file capabilities, which writing takes, kept"},
        };
        for (const auto &[setup, name] : setups) {
            QTest::addRow("%s, as root", name) << int(setup) << true;
            QTest::addRow("%s, as another user", name) << int(setup) << false;
        }
    }

    void saveKeepsEverything()
    {
        QFETCH(int, setup);
        QFETCH(bool, asRoot);
        if (asRoot && geteuid() != 0) {
            QSKIP("needs root");
        }
        chooseSaver(asRoot);
        Scene s;
        const QString skip = prepare(Setup(setup), s);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (!skip.isEmpty()) {
            QSKIP(qPrintable(skip));
        }
        const QByteArray oldBytes = readFile(fixture);
        const QByteArray newBytes = buildFile(s.places);
        QStringList expected = snapshot(m_base, oldBytes, newBytes);
        fillTable(s.places);

        // The child answers or is ended by its alarm: a FIFO must not hold it.
        const int code = codeInChild(
            m_saver,
            [&] {
                if (s.load) {
                    ReadConfig(s.target.toStdString(), [] {});
                    return;
                }
                umask(027);
                WriteConfig(s.target.toStdString(), [] {});
                if (!s.twin.isEmpty()) {
                    const int fd = open(qPrintable(at(s.twin)), O_CREAT | O_EXCL | O_WRONLY, 0666);
                    if (fd < 0 || write(fd, newBytes.data(), size_t(newBytes.size())) != newBytes.size()) {
                        throw IoError(-1);
                    }
                    close(fd);
                }
            },
            s.groups);
        QCOMPARE(code, s.code);
        if (code == 0 && !s.load) {
            for (const QString &name : s.changed) {
                for (QString &line : expected) {
                    if (line.startsWith(name + ": ")) {
                        line.replace(line.size() - 3, 3, "new");
                    }
                }
            }
        }
        const QStringList now = snapshot(m_base, oldBytes, newBytes);
        if (code == 0 && !s.twin.isEmpty()) {
            const QString twin =
                now.filter(QRegularExpression("^" + QRegularExpression::escape(s.twin) + ": ")).value(0);
            expected << twin << QString(twin).replace(s.twin + ": ", QDir(m_base).relativeFilePath(s.target) + ": ");
            expected.sort();
        }
        QCOMPARE(now, expected);
    }

    // Kill the saving process at many different moments: the file is always one
    // complete version, never empty, cut short or mixed, and after a save that
    // completes nothing else is in the folder.
    void killedDuringSave_data()
    {
        QTest::addColumn<bool>("asRoot");
        QTest::newRow("as root") << true;
        QTest::newRow("as another user") << false;
    }

    void killedDuringSave()
    {
        QFETCH(bool, asRoot);
        if (asRoot && geteuid() != 0) {
            QSKIP("needs root");
        }
        chooseSaver(asRoot);
        const QString file = at("killed.cfg");
        const QList<QByteArray> versions[] = {placesOf('a', 40000), placesOf('b', 40000)};
        const QByteArray bytes[] = {buildFile(versions[0]), buildFile(versions[1])};
        writeFile(file, bytes[0]);
        QVERIFY(own("killed.cfg", m_saver, m_saverGroup));
        QRandomGenerator random(20240615); // the same moments on every run
        int seen[2] = {0, 0};
        for (int round = 0; round < 20; ++round) {
            fillTable(versions[(round + 1) % 2]);
            const pid_t saver = forkAs(m_saver);
            if (saver == 0) {
                for (;;) {
                    WriteConfig(file.toStdString(), [] {});
                }
            }
            QTest::qSleep(int(random.bounded(1, 40)));
            kill(saver, SIGKILL);
            waitpid(saver, nullptr, 0);
            const QByteArray now = readFile(file);
            QVERIFY2(now == bytes[0] || now == bytes[1],
                     qPrintable(QString("round %1: %2 bytes").arg(round).arg(now.size())));
            ++seen[now == bytes[1]];
        }
        qInfo("after 20 kills: %d times the a-version, %d times the b-version", seen[0], seen[1]);
        QCOMPARE(codeInChild(m_saver, [&] { WriteConfig(file.toStdString(), [] {}); }), 0);
        QCOMPARE(entries(m_base).join(", "), QString("killed.cfg"));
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
        const int grownMiB = valueInChild(geteuid(), [&] {
            fillTable(placesOf('s', 1));
            const long before = peakKiB();
            ReadConfig(file.toStdString(), [] {});
            for (const QByteArray &place : tablePlaces()) {
                if (!place.isEmpty()) {
                    return -1;
                }
            }
            return int((peakKiB() - before) / 1024);
        });
        QFile::remove(file);
        QVERIFY2(grownMiB >= 0 && grownMiB <= 8, qPrintable(QString("memory grew by %1 MiB").arg(grownMiB)));
    }

    // A long place sizes its string from what the file still holds; where the
    // system will not give that much (here a 1 GiB tail past the places, sparse,
    // and an address space that cannot hold it), the place grows as it is read.
    void longPlaceBeforeATailBiggerThanMemory()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer cannot run in a limited address space");
#else
        QList<QByteArray> places = placesOf('t', 2);
        places[0] = QByteArray(200000, 'q');
        const QString file = m_dir.filePath("tail.cfg");
        writeFile(file, buildFile(places));
        const qint64 size = qint64(1) << 30;
        QVERIFY(truncate(qPrintable(file), size) == 0);
        const int code = valueInChild(geteuid(), [&] {
            QFile status("/proc/self/status");
            if (!status.open(QIODevice::ReadOnly)) {
                return -1;
            }
            rlim_t used = 0;
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmSize:")) {
                    used = rlim_t(line.mid(7).trimmed().split(' ').value(0).toLongLong()) << 10;
                }
            }
            const rlimit limit{used + (rlim_t(256) << 20), used + (rlim_t(256) << 20)};
            if (used == 0 || setrlimit(RLIMIT_AS, &limit) != 0) {
                return -2;
            }
            const FileStamp stamp = ReadConfig(file.toStdString(), [] {}).Stamp;
            return stamp.Size == uint64_t(size) && tablePlaces() == places ? 0 : -3;
        });
        QFile::remove(file);
        QCOMPARE(code, 0);
#endif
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
