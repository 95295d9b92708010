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

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vantrel;

using testsupport::readFile;

namespace {

// Replaces the whole content of the file. A failed check is recorded but returns from this helper
// only, not from the test that called it.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The message of the HistoryError op throws; empty when it throws none.
template<typename Op>
std::string refusal(Op op)
{
    // Only a HistoryError counts as a refusal; an exception of another type passes through to the
    // test.
    try {
        op();
    } catch (const HistoryError &e) {
        return e.what();
    }
    return std::string();
}

// Warnings are only logged here. Tests that expect warnings call versions() or drafts() themselves
// and check the list.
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

// Tests of the history store and of the functions that compare and format its contents, run on
// real files in one temporary folder that lives as long as this object. A slot whose name ends in
// _data supplies the rows for the test named before the suffix. Several tests reach past
// FileHistory and change its files directly, to see what the next call makes of damage, so they
// depend on the folder layout described in History.h.
class TestHistory : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Handed to FileHistory explicitly, so that these stores stay in the temporary folder and not
    // in the user's own state folder.
    std::string root() const { return QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("store"))).toStdString(); }
    std::string file() const
    {
        return QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("euro.cfg"))).toStdString();
    }

private slots:
    // Qt runs this before each test and each data row, so numbering starts from 1 again and no
    // euro.cfg is left over. Only these two paths are cleared; a test that makes other folders has
    // to clear them itself.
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
        // 105 versions against a bound of 100: version 1 and versions 6 to 105 should remain, 101
        // in all.
        const int total = KeptVersions + 5;
        for (int k = 1; k <= total; ++k) {
            // The bytes differ each time because recording the newest bytes again would add
            // nothing. The returned k shows that dropping old versions never shifts the numbering.
            QCOMPARE(history.record("version " + std::to_string(k), k == 1 ? Author::Found : Author::Set), k);
        }
        const std::vector<Version> versions = listed(history);
        QCOMPARE(versions.size(), size_t(KeptVersions + 1));
        QCOMPARE(versions.front().Number, 1);
        QCOMPARE(history.content(versions.front()), std::string("version 1"));
        // 105 - 100 + 1 = 6 is the oldest of the last hundred, so the list jumps from 1 to 6.
        QCOMPARE(versions[1].Number, total - KeptVersions + 1);
        for (size_t k = 1; k < versions.size(); ++k) {
            QCOMPARE(history.content(versions[k]), "version " + std::to_string(versions[k].Number));
            QCOMPARE(versions[k].By, Author::Set);
        }
        // A content goes with the last version that names it.
        const QDir objects(QString::fromStdString(history.folder()) + QStringLiteral("/objects"));
        // Hidden files are counted so that a temporary left behind, whose name starts with a dot,
        // would show up as well.
        QCOMPARE(objects.entryList(QDir::Files | QDir::Hidden).size(), KeptVersions + 1);

        // What the store remembers of its entries is checked against them: lines
        // left from entries since replaced (another identity), or damaged, drop
        // nothing a version names.
        const QString index = QString::fromStdString(history.folder()) + QStringLiteral("/index");
        QList<QByteArray> lines = readFile(index).split('\n');
        // The split gives 102 pieces, one more than the 101 versions kept.
        QCOMPARE(lines.size(), KeptVersions + 2);
        for (QByteArray &line : lines) {
            QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3) {
                // Each entry line keeps its first field but gets a wrong identity and the content
                // of versions[6], which is version 11. A store that believed these lines would
                // find the other versions' contents named by nobody and remove them.
                line = fields[0] + " stale " + QByteArray::fromStdString(versions[6].Content);
            }
        }
        // Adds a line that has no fields to parse and one that gives version 1 a content that does
        // not exist.
        writeAll(index, lines.join('\n') + "garbage\n00000001 1 nothing\n");
        // These become versions 106 to 108 and push out 6 to 8, so the store has to decide what to
        // remove while its index is wrong.
        for (int k = 1; k <= 3; ++k) {
            history.record("more " + std::to_string(k), Author::Set);
        }
        const std::vector<Version> after = listed(history);
        QCOMPARE(after.size(), size_t(KeptVersions + 1));
        for (const Version &version : after) {
            // content() throws when the bytes are missing or damaged, so this loop reads every
            // kept version in full.
            QVERIFY(!history.content(version).empty());
        }
        // The count is back at 101: the contents of versions 6 to 8 did go, although the index no
        // longer named them.
        QCOMPARE(objects.entryList(QDir::Files | QDir::Hidden).size(), KeptVersions + 1);
    }

    void identicalBytesAreStoredOnce()
    {
        FileHistory history(file(), root());
        history.record("same", Author::Set);
        history.record("other", Author::Window);
        // Only the newest version is compared with the new bytes. That is "other" here, so "same"
        // becomes version 3 and shares its content with version 1.
        history.record("same", Author::Restore);
        const QDir objects(QString::fromStdString(history.folder()) + QStringLiteral("/objects"));
        // Three versions but two distinct contents.
        QCOMPARE(objects.entryList(QDir::Files).size(), 2);
        const std::vector<Version> versions = listed(history);
        QCOMPARE(versions.size(), size_t(3));
        QCOMPARE(versions[0].Content, versions[2].Content);
        QCOMPARE(versions[2].By, Author::Restore);
        // The newest version's bytes again: no version added.
        QCOMPARE(history.record("same", Author::Import), 3);
        QCOMPARE(listed(history).size(), size_t(3));
        // The file holds the resolved path and a closing newline, so the expected text comes from
        // history.file() and not from the path passed in.
        QCOMPARE(readFile(QString::fromStdString(history.folder()) + QStringLiteral("/path")),
                 QByteArray::fromStdString(history.file() + "\n"));
    }

    // What is on disk before a save is kept only when it is not the latest version.
    void foundOnDiskOnlyWhenNew_data()
    {
        QTest::addColumn<QByteArray>("onDisk"); // empty: no file
        QTest::addColumn<int>("expected");      // versions after keepFound
        // The test records "written" first, so 1 means that keepFound added nothing and 2 that it
        // kept the bytes on disk.
        QTest::newRow("no file") << QByteArray() << 1;
        QTest::newRow("the latest version") << QByteArray("written") << 1;
        QTest::newRow("changed by another program") << QByteArray("changed") << 2;
    }
    void foundOnDiskOnlyWhenNew()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(int, expected);
        FileHistory history(file(), root());
        history.record("written", Author::Window);
        if (!onDisk.isEmpty()) {
            // f closes at the end of this block, which flushes the bytes before keepFound reads
            // the file.
            QFile f(QString::fromStdString(file()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(onDisk);
        }
        history.keepFound();
        const std::vector<Version> versions = listed(history);
        QCOMPARE(int(versions.size()), expected);
        // The expected count also picks the expected author and bytes: with 2 the newest version
        // is the one found, with 1 it is still the one recorded above.
        QCOMPARE(versions.back().By, expected == 2 ? Author::Found : Author::Window);
        QCOMPARE(history.content(versions.back()), std::string(expected == 2 ? "changed" : "written"));
    }

    // An entry that cannot be read is named, never hides a later version and never
    // stops one from being kept: the next number goes past every name.
    void aBadEntryIsNamedAndPassedOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name"); // the bad entry's name in versions/
        QTest::addColumn<int>("next");     // the number the next version gets
        // Versions 1 and 2 exist already, so 3 would be next. A bad entry under 00000003 holds
        // that number whatever it is, and the new version gets 4.
        QTest::newRow("garbage") << "garbage"
                                 << "00000003" << 4;
        QTest::newRow("a folder") << "folder"
                                  << "00000003" << 4;
#ifndef _WIN32
        QTest::newRow("unreadable") << "unreadable"
                                    << "00000003" << 4;
        // Opening a FIFO for reading normally waits for a writer, so this row would hang if the
        // entry were opened like a plain file.
        QTest::newRow("a FIFO") << "fifo"
                                << "00000003" << 4;
        // The link leads to the intact entry of version 1, so being a link is the only thing wrong
        // with it.
        QTest::newRow("a link") << "link"
                                << "00000003" << 4;
#endif
        // An entry name has eight digits, so this one takes no number and 3 is still free.
        QTest::newRow("a name of 9 digits") << "garbage"
                                            << "000000003" << 3;
        // Numbers start at 1 and 0 lies below the newest, so the next version is 3 here too.
        QTest::newRow("number 0") << "garbage"
                                  << "00000000" << 3;
    }
    void aBadEntryIsNamedAndPassedOver()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, next);
        FileHistory history(file(), root());
        // These two records also create versions/, where the bad entry is placed next.
        QCOMPARE(history.record("one", Author::Set), 1);
        QCOMPARE(history.record("two", Author::Set), 2);
        const QString bad = QString::fromStdString(history.folder()) + QStringLiteral("/versions/") + name;
        if (kind == QLatin1String("garbage")) {
            writeAll(bad, "\x01\xFFgarbage\n");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(bad));
        }
#ifndef _WIN32
        else if (kind == QLatin1String("unreadable")) {
            if (geteuid() == 0) {
                QSKIP("root reads a file of mode 000; the folder row covers root");
            }
            writeAll(bad, "vantrel version\n");
            QVERIFY(chmod(qPrintable(bad), 0) == 0);
        } else if (kind == QLatin1String("fifo")) {
            QVERIFY(mkfifo(qPrintable(bad), 0600) == 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(symlink("00000001", qPrintable(bad)) == 0);
        }
#endif
        // With the name 00000003 taken, this returns 4; the entry must neither stop the save nor
        // be overwritten.
        QCOMPARE(history.record("three", Author::Set), next);
        writeAll(QString::fromStdString(file()), "found");
        // "found" differs from "three", the newest readable version, so it is kept under the
        // following number.
        history.keepFound();
        std::vector<std::string> warnings;
        const std::vector<Version> versions = history.versions(warnings);
        // The versions are one, two, three and found; the bad entry is missing from the list and
        // appears only in the warnings.
        QCOMPARE(versions.size(), size_t(4));
        QCOMPARE(versions[2].Number, next);
        QCOMPARE(history.content(versions[2]), std::string("three"));
        QCOMPARE(versions[3].Number, next + 1);
        QCOMPARE(versions[3].By, Author::Found);
        QCOMPARE(warnings.size(), size_t(1));
        // The warning has to carry the full path, so that a person can find the entry.
        QVERIFY2(warnings[0].find(QDir::toNativeSeparators(bad).toStdString()) != std::string::npos
                     && warnings[0].find("left out") != std::string::npos,
                 warnings[0].c_str());
        // The newest readable version is what a save compares with.
        QCOMPARE(history.record("found", Author::Set), next + 1);
#ifndef _WIN32
        chmod(qPrintable(bad), 0600);
#endif
    }

    // A content that is damaged or gone is written again by the next save of the
    // same bytes, whether or not they are the newest version's; every version that
    // names it reads whole again.
    void aDamagedContentIsWrittenAgain_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("newest"); // the bytes saved again are the newest version's
        // Four kinds of damage, each with the damaged content as the newest and as an older one,
        // give eight rows with names such as "cut short, older".
        for (const bool newest : {false, true}) {
            const char *which = newest ? ", newest" : ", older";
            QTest::addRow("changed%s", which) << "changed" << newest;
            QTest::addRow("cut short%s", which) << "cut" << newest;
            QTest::addRow("missing%s", which) << "missing" << newest;
            QTest::addRow("a folder%s", which) << "folder" << newest;
        }
    }
    void aDamagedContentIsWrittenAgain()
    {
        QFETCH(QString, damage);
        QFETCH(bool, newest);
        FileHistory history(file(), root());
        // Takes number 1, so that "kept bytes" is version 2 and stands at index 1 of the list.
        history.record("other", Author::Set);
        history.record("kept bytes", Author::Set);
        if (!newest) {
            // Makes another content the newest, so that saving "kept bytes" again has to add a
            // version instead of returning the number of the existing one.
            history.record("other 2", Author::Set);
        }
        const Version damaged = listed(history)[1];
        const QString object = QString::fromStdString(history.contentPath(damaged));
        // Each kind of damage starts from a removed object, which is already all that the
        // "missing" rows need.
        QVERIFY(QFile::remove(object));
        if (damage == QLatin1String("changed")) {
            // The length is the same and one letter differs, so the size in the content's name
            // still fits and only the hash can tell.
            writeAll(object, "kept bytez");
        } else if (damage == QLatin1String("cut")) {
            writeAll(object, "kept");
        } else if (damage == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(object));
        }
        // Shows that the damage is noticed on reading, before the next save is asked to repair it.
        QVERIFY(!refusal([&] { history.content(damaged); }).empty());
        if (damage == QLatin1String("folder")) {
            QVERIFY(QDir(object).removeRecursively()); // no file is ever written over a folder
            QVERIFY(QDir().mkdir(object));
            // Unlike the other kinds, a folder cannot be replaced by the content, so the save has
            // to report it rather than return a number for bytes it does not hold.
            const std::string why = refusal([&] { history.record("kept bytes", Author::Restore); });
            QVERIFY2(!why.empty(), "a folder in the content's place taken for the content");
            return;
        }
        history.record("kept bytes", Author::Restore);
        const std::vector<Version> versions = listed(history);
        // In the newest rows the save adds no version and 2 remain. In the older rows it adds
        // version 4 to the three already there.
        QCOMPARE(versions.size(), size_t(newest ? 2 : 4));
        for (const Version &version : versions) {
            // In the older rows both version 2 and version 4 name this content, and one rewrite
            // has to mend both.
            if (version.Content == damaged.Content) {
                QCOMPARE(history.content(version), std::string("kept bytes"));
            }
        }
    }

    // Checks the wording as well as the refusal: the error must give the version's number, since a
    // content's name would tell the user nothing.
    void aDamagedContentIsNamed()
    {
        FileHistory history(file(), root());
        history.record("kept bytes", Author::Set);
        const Version version = listed(history).front();
        QFile f(QString::fromStdString(history.contentPath(version)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept bytez");
        // Flushes the changed bytes; the read below would otherwise see the file still empty.
        f.close();
        try {
            history.content(version);
            QFAIL("damaged content read");
        } catch (const HistoryError &e) {
            QVERIFY2(std::string(e.what()).find("version 1 is damaged") != std::string::npos, e.what());
        }
    }

    // One draft a window: each kept under its own Id, listed newest first, dropped
    // alone; the one draft of a Vantrel 2.0 store is offered too.
    void draftsOneAWindow()
    {
        FileHistory history(file(), root());
        std::vector<std::string> warnings;
        // Nothing has been written yet, so this also shows that a store that does not exist reads
        // as empty and is no error.
        QVERIFY(history.drafts(warnings).empty());
        const std::string one = NewDraftId();
        const std::string two = NewDraftId();
        QVERIFY(one != two);
        // The length 30 takes in the literal's closing NUL after its 29 characters. The draft thus
        // holds a zero byte as well as 0x1A and both kinds of line end, and has to come back
        // unchanged.
        const std::string bytes("*Belgium\r\nline\nwith \x1A bytes\r\n", 30);
        history.keepDraft(Draft{one, 1765000000, ContentName("base"), bytes});
        // An empty Base must also survive the round trip; it is checked below.
        history.keepDraft(Draft{two, 1765000100, std::string(), "x"});
        std::vector<Draft> drafts = history.drafts(warnings);
        QCOMPARE(drafts.size(), size_t(2));
        // The second draft is 100 seconds newer, so it comes first.
        QCOMPARE(drafts[0].Id, two);
        QCOMPARE(drafts[0].Base, std::string());
        QCOMPARE(drafts[1].Id, one);
        QCOMPARE(drafts[1].Time, int64_t(1765000000));
        QCOMPARE(drafts[1].Base, ContentName("base"));
        QCOMPARE(drafts[1].Bytes, bytes);
        // The same window's next draft replaces its own, no other.
        history.keepDraft(Draft{one, 1765000200, std::string(), "y"});
        drafts = history.drafts(warnings);
        QCOMPARE(drafts.size(), size_t(2));
        QCOMPARE(drafts[0].Id, one);
        QCOMPARE(drafts[0].Bytes, std::string("y"));
        history.dropDraft(two);
        drafts = history.drafts(warnings);
        QCOMPARE(drafts.size(), size_t(1));
        QCOMPARE(drafts[0].Id, one);
        QVERIFY(warnings.empty());

        // A Vantrel 2.0 draft, and one cut short, which is named and left out.
        const QString legacy = QString::fromStdString(history.folder()) + QStringLiteral("/draft");
        // The header gives a size of 3 and the bytes "old" follow it. The time is later than that
        // of the remaining draft, so this one is listed first.
        const QByteArray text = QByteArrayLiteral("vantrel draft\ntime 1765000300\nbase none\nsize 3\nold");
        QFile f(legacy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        drafts = history.drafts(warnings);
        QCOMPARE(drafts.size(), size_t(2));
        QCOMPARE(drafts[0].Id, std::string(LegacyDraftId));
        QCOMPARE(drafts[0].Bytes, std::string("old"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Without the last byte two remain where the header says 3, which is how the cut is
        // noticed.
        f.write(text.left(text.size() - 1));
        f.close();
        drafts = history.drafts(warnings);
        QCOMPARE(drafts.size(), size_t(1));
        QCOMPARE(warnings.size(), size_t(1));
        QVERIFY2(warnings[0].find("damaged") != std::string::npos, warnings[0].c_str());
        // This Id stands for the file named draft directly in the history's folder, not for one in
        // drafts/.
        history.dropDraft(std::string(LegacyDraftId));
        QVERIFY(!QFile::exists(legacy));
        QCOMPARE(history.drafts(warnings).size(), size_t(1));
    }

#ifndef _WIN32
    // The store's own folders are used only when they are the user's own, private
    // and no links; otherwise nothing is read or written there, and why is said.
    void anUntrustedStoreIsRefused_data()
    {
        QTest::addColumn<QString>("folder"); // under the store; "" for the store's root
        QTest::addColumn<QString>("change"); // "mode 777", "link", "owner"
        QTest::addColumn<QByteArray>("why");
        // In the folder column an empty text means the store's root, and "@" stands for this
        // file's own folder in it.
        QTest::newRow("the store's folder writable by all") << ""
                                                            << "mode 777" << QByteArray("can be written by others");
        QTest::newRow("the file's folder writable by its group")
            << "@"
            << "mode 770" << QByteArray("can be written by others");
        QTest::newRow("versions/ writable by all") << "@/versions"
                                                   << "mode 777" << QByteArray("can be written by others");
        QTest::newRow("the store's folder a link") << ""
                                                   << "link" << QByteArray("is a link");
        QTest::newRow("objects/ a link") << "@/objects"
                                         << "link" << QByteArray("is a link");
        QTest::newRow("drafts/ a link") << "@/drafts"
                                        << "link" << QByteArray("is a link");
        QTest::newRow("the file's folder another user's") << "@"
                                                          << "owner" << QByteArray("belongs to another user");
    }
    void anUntrustedStoreIsRefused()
    {
        QFETCH(QString, folder);
        QFETCH(QString, change);
        QFETCH(QByteArray, why);
        FileHistory history(file(), root());
        // The version and the draft together create every folder that a row may go on to change.
        history.record("one", Author::Set);
        history.keepDraft(Draft{NewDraftId(), 1, std::string(), "draft"});
        QString path = QString::fromStdString(root());
        if (!folder.isEmpty()) {
            // mid(1) drops the "@", so "@/versions" becomes the history's folder followed by
            // /versions.
            path = QString::fromStdString(history.folder()) + folder.mid(1);
        }
        const QByteArray where = QFile::encodeName(path);
        if (change.startsWith(QLatin1String("mode "))) {
            // The digits after "mode " are read as octal: "mode 770" gives 0770.
            QVERIFY(chmod(where, change.mid(5).toUInt(nullptr, 8)) == 0);
        } else if (change == QLatin1String("link")) {
            // Another user's folder put in its place: nothing is read or written there.
            QVERIFY(rename(where, where + ".elsewhere") == 0);
            // The link leads to the user's own folder with its contents intact, so only the fact
            // that it is a link can cause the refusal.
            QVERIFY(symlink(where + ".elsewhere", where) == 0);
        } else {
            if (geteuid() != 0) {
                QSKIP("only root can give a folder to another user");
            }
            // Any id other than that of the user running the test would do.
            QVERIFY(chown(where, 4242, 4242) == 0);
        }
        const auto refused = [&](const char *what, const std::string &message) {
            QVERIFY2(message.find(why.constData()) != std::string::npos, (what + (": " + message)).c_str());
            // The message must name the changed folder, except for a link below the store's root,
            // where only the reason is checked.
            if (change != QLatin1String("link") || folder.isEmpty()) {
                QVERIFY2(message.find(QDir::toNativeSeparators(path).toStdString()) != std::string::npos,
                         message.c_str());
            }
        };
        std::vector<std::string> warnings;
        // Keeping a draft is refused in every row, even when only versions/ or objects/ was
        // changed. The other calls are checked just for the folders that concern them: a changed
        // drafts/ is not expected to stop record or versions.
        refused("keepDraft", refusal([&] { history.keepDraft(Draft{NewDraftId(), 2, std::string(), "x"}); }));
        if (folder != QLatin1String("@/drafts")) {
            refused("record", refusal([&] { history.record("two", Author::Set); }));
            refused("versions", refusal([&] { history.versions(warnings); }));
        }
        if (folder != QLatin1String("@/objects") && folder != QLatin1String("@/versions")) {
            refused("drafts", refusal([&] { history.drafts(warnings); }));
        }
        // Puts the folder back, so that init() can remove the store before the next row. Through a
        // link this sets the mode of the folder behind it, which is then renamed back into place.
        chmod(where, 0700);
        if (change == QLatin1String("link")) {
            QVERIFY(unlink(where) == 0 && rename(where + ".elsewhere", where) == 0);
        } else if (change == QLatin1String("owner")) {
            QVERIFY(chown(where, geteuid(), getegid()) == 0);
        }
    }

    // The key of a file is the file a save writes: through a dangling link, the
    // file at its end, as the system follows it.
    void theKeyIsTheFileASaveWrites()
    {
        const QString game = m_dir.filePath(QStringLiteral("game"));
        // init() does not clear this folder, so a link or file left in it would make the steps
        // below fail.
        QDir(game).removeRecursively();
        QVERIFY(QDir().mkpath(game + QStringLiteral("/data")));
        const QString link = game + QStringLiteral("/euro.cfg");
        // The target is relative to the link's own folder and has a ".." in it, and real.cfg does
        // not exist yet. The system follows such a link on a write, and the history has to arrive
        // at the same file.
        QVERIFY(symlink("data/../data/real.cfg", QFile::encodeName(link)) == 0);
        // Built from the folder, which exists, because a missing file has no canonical path. It
        // also resolves links above the temporary folder itself.
        const std::string end =
            QFileInfo(game + QStringLiteral("/data")).canonicalFilePath().toStdString() + "/real.cfg";
        QCOMPARE(FileHistory(link.toStdString(), root()).file(), end);
        writeAll(game + QStringLiteral("/data/real.cfg"), "now there");
        // The same result once the file exists: otherwise the versions kept before the first save
        // would be lost from view after it.
        QCOMPARE(FileHistory(link.toStdString(), root()).file(), end);
        // A loop of links ends; the name is kept as given.
        QVERIFY(symlink("loop", QFile::encodeName(game + QStringLiteral("/loop"))) == 0);
        QCOMPARE(FileHistory((game + QStringLiteral("/loop")).toStdString(), root()).file(),
                 QFileInfo(game).canonicalFilePath().toStdString() + "/loop");
    }

    // Only an absolute state or home folder holds a store.
    void theStoreIsUnderAnAbsoluteFolder_data()
    {
        QTest::addColumn<QByteArray>("state"); // XDG_STATE_HOME; "-" unset
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("expected");
        // When both folders are absolute, the state folder wins and nothing is added but
        // vantrel/history.
        QTest::newRow("state folder") << QByteArray("/s") << QByteArray("/h") << QByteArray("/s/vantrel/history");
        QTest::newRow("relative state folder passed over")
            << QByteArray("s") << QByteArray("/h") << QByteArray("/h/.local/state/vantrel/history");
        QTest::newRow("no state folder") << QByteArray("-") << QByteArray("/h")
                                         << QByteArray("/h/.local/state/vantrel/history");
        // With no absolute folder left the root is empty, and the test then expects FileHistory to
        // refuse.
        QTest::newRow("relative home") << QByteArray("-") << QByteArray("h") << QByteArray();
        QTest::newRow("relative both") << QByteArray("s") << QByteArray("./h") << QByteArray();
        QTest::newRow("no home") << QByteArray("") << QByteArray("") << QByteArray();
    }
    void theStoreIsUnderAnAbsoluteFolder()
    {
        QFETCH(QByteArray, state);
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, expected);
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing; the restore below relies on the difference.
        const QByteArray oldState = qgetenv("XDG_STATE_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        // "-" removes the variable, while an empty text sets it to nothing, as the "no home" row
        // does.
        if (state == "-") {
            qunsetenv("XDG_STATE_HOME");
        } else {
            qputenv("XDG_STATE_HOME", state);
        }
        qputenv("HOME", home);
        // Both results are taken before the environment is restored and checked only afterwards. A
        // failed check returns at once and would otherwise leave later tests with the changed
        // variables.
        const std::string found = HistoryRoot();
        const std::string why = refusal([&] { FileHistory history(file()); });
        for (const auto &[name, value] : {std::pair("XDG_STATE_HOME", oldState), std::pair("HOME", oldHome)}) {
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
        QCOMPARE(QByteArray::fromStdString(found), expected);
        // Creating a history with the default root must throw exactly when there is no root.
        QCOMPARE(why.empty(), !expected.isEmpty());
    }
#endif

    // The bytes the history keeps for a table are the bytes a save writes.
    void configBytesAreTheSavedBytes()
    {
        NationTable table;
        ReadConfig(VANTREL_TEST_DATA "/euro.cfg", table, [] {});
        // A change to the loaded table, so that the comparison covers edited places and not just a
        // copy of the test file.
        table[10].Slots[5] = "Real Betis";
        WriteConfig(
            file(), table, [] {}, Stamping::No);
        QCOMPARE(QByteArray::fromStdString(ConfigBytes(table)), readFile(QString::fromStdString(file())));
    }

    void changesAreNamedByPlace()
    {
        NationTable before;
        NationTable after;
        // Index 10 with slot 5 is reported as Spain, UEFA Cup, place 3, and index 0 with slot 0 as
        // Belgium, Champions League, place 1.
        before[10].Slots[5] = "Sevilla";
        after[10].Slots[5] = "Real Betis";
        // The byte E8 is è in Latin-1 and must come out as UTF-8. The tab must come out as the
        // visible text \x09, so the line ends in \x091.
        after[0].Slots[0] = "Li\xE8ge\t1";
        const std::vector<PlaceChange> changes = ComparePlaces(before, after);
        // The changes follow the order of the table, so Belgium comes first although its place was
        // set last.
        QCOMPARE(changes.size(), size_t(2));
        QCOMPARE(ChangeLine(changes[0]),
                 std::string("Belgium / Champions League / place 1: (empty) \u2192 Li\u00E8ge\\x091"));
        QCOMPARE(ChangeLine(changes[1]), std::string("Spain / UEFA Cup / place 3: Sevilla \u2192 Real Betis"));
        QVERIFY(ComparePlaces(after, after).empty());
    }

    void localTimeIsIso8601()
    {
        const std::string text = LocalTimeText(1765833012);
        // Parsing the text back with its offset makes the check independent of the time zone the
        // test runs in.
        const QDateTime parsed = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
        QVERIFY2(parsed.isValid() && parsed.toSecsSinceEpoch() == 1765833012, text.c_str());
        // 19 characters of date and time and 6 of offset, so UTC too has to be written as +00:00
        // and not as Z.
        QCOMPARE(text.size(), size_t(25));
    }
};

// Supplies a main that needs no display. The .moc file is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
