// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Config.h"
#include "model/Nations.h"
#include "save/FileAccess.h"
#include "save/FileHooks.h"
#include "testsupport/ChildProcess.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace vantrel;

using namespace testsupport;

namespace {

// The names carry their index ("Club 0", "Club 1" and so on), so no two places are equal and a
// place read into the wrong slot makes a comparison fail.
QList<QByteArray> samplePlaces()
{
    QList<QByteArray> places;
    for (int k = 0; k < PlaceCount; ++k) {
        places.append("Club " + QByteArray::number(k));
    }
    return places;
}

// What a reader should deliver when the data stops before place from: that place and those after
// it are empty, the earlier ones unchanged. The list is taken by value, so the caller's copy stays
// full; from 0 empties the whole list.
QList<QByteArray> emptyPlaces(qsizetype from, QList<QByteArray> places)
{
    for (qsizetype k = from; k < places.size(); ++k) {
        places[k].clear();
    }
    return places;
}

// Calls counted by the two failing hooks below. They share the counter, so init() sets it back to
// 0 for each test row; otherwise the one call that is let through would already be used up.
int partialCalls = 0;
// Stands in for fileHooks.Read: the first call delivers at most 300 bytes of the real file, later
// ones fail with EIO. The reader thus meets the error after it has already taken in some lines.
SysSize readThenFail(int fd, void *buf, size_t n)
{
    if (partialCalls++ == 0) {
        return systemFileHooks.Read(fd, buf, std::min<size_t>(n, 300));
    }
    errno = EIO;
    return -1;
}
// The errno value writeThenFail reports. init() does not reset it, so a test that installs that
// hook sets it first.
int failingError = ENOSPC;
// Fails the writes of the new content (places of 'n's) after the first; writing
// the old bytes back still works.
SysSize writeThenFail(int fd, const void *buf, size_t n)
{
    // Only the first 4096 bytes are searched. A run of eight n's is enough to tell the new places
    // from the old file's bytes, so the hook needs no knowledge of which file fd belongs to.
    const bool newContent =
        QByteArrayView(static_cast<const char *>(buf), qsizetype(std::min<size_t>(n, 4096))).contains("nnnnnnnn");
    // The order of the two tests matters: writes of old bytes skip the counter, so they neither
    // use up the one permitted new write nor fail. Even successful writes are cut to 300 bytes, so
    // the caller also has to carry on after a short write.
    if (!newContent || partialCalls++ == 0) {
        return systemFileHooks.Write(fd, buf, std::min<size_t>(n, 300));
    }
    errno = failingError;
    return -1;
}

// The line of euro.cfg, counted from 1, that holds place slot of nation.
int lineOfPlace(int nation, int slot)
{
    int line = 1;
    for (int i = 0; i < nation; ++i) {
        line += NationLayout[i].SlotCount() + 2;
    }
    return line + 1 + slot;
}

// file with the line end of its line number line (counted from 1) made end.
QByteArray withLineEnd(QByteArray file, int line, const QByteArray &end)
{
    qsizetype at = -2;
    for (int k = 0; k < line; ++k) {
        at = file.indexOf("\r\n", at + 2);
    }
    return file.replace(at, 2, end);
}

// Whether written keeps every byte of file: file is where written starts, or
// written followed by empty lines; a 0x1A may end file where a line starts. With
// LF line ends read, a LF alone in file stands for CR LF.
bool keepsEverything(QByteArray file, bool lf, const QByteArray &written)
{
    if (lf) {
        QByteArray crlf;
        for (qsizetype k = 0; k < file.size(); ++k) {
            // A LF that already follows a CR is left as it is, so a file with mixed line ends does
            // not gain a second CR.
            if (file[k] == '\n' && (k == 0 || file[k - 1] != '\r')) {
                crlf += '\r';
            }
            crlf += file[k];
        }
        file = crlf;
    }
    // The closing 0x1A is dropped before comparing, since it marks the end of the data and is no
    // content. Inside a line it stays, and the comparisons below then count it as lost.
    if (file == "\x1A" || file.endsWith("\r\n\x1A")) {
        file.chop(1);
    }
    // The usual case for a short file: the writer fills up the missing lines, so the file is a
    // prefix of what was written. An empty file passes here too.
    if (written.startsWith(file)) {
        return true;
    }
    if (!file.startsWith(written)) {
        return false;
    }
    // What the file has beyond the written bytes must alternate CR, LF, starting with CR.
    // "\r\n\r\n" passes, and so does a last CR without its LF; "\r\r" fails at its second byte,
    // because a CR stands where a LF is expected.
    for (qsizetype k = written.size(); k < file.size(); ++k) {
        if (file[k] != ((k - written.size()) % 2 ? '\n' : '\r')) {
            return false;
        }
    }
    return true;
}

} // namespace

// Tests of reading, writing, stamping and error codes for euro.cfg, run against real files in a
// temporary folder. The rows share that folder, the global Nations and the global fileHooks, so
// init() and cleanup() put these back around each row and a test may change them freely.
class TestConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Hidden and system entries are included so that a temporary file left behind by a failed save
    // shows up when a listing from before is compared with one from after.
    QStringList folderEntries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }

private slots:
    // Qt Test calls this before each data row, not just once per test function, so a row cannot
    // see the table, hooks or counter of the row before it.
    void init()
    {
        QVERIFY(m_dir.isValid());
        Nations = NationTable();
        fileHooks = systemFileHooks;
        partialCalls = 0;
    }
    // Runs after failed rows as well. A failing QCOMPARE returns from the test at once, so hooks
    // and folder rights are put back here and not at the end of the tests that change them.
    void cleanup()
    {
        fileHooks = systemFileHooks;
        // folderRefusingNewFiles leaves this folder without write permission, and then its entries
        // could not be deleted. For the other tests the folder does not exist and the failing
        // chmod is ignored.
        chmod(qPrintable(path("locked")), 0755);
        // This removes the temporary folder itself along with its contents, so the next line has
        // to make it again under the same path for the following row.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void readsPlacesByLinePosition_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<QByteArray>>("expected");
        const QList<QByteArray> p = samplePlaces();

        QTest::newRow("well-formed") << buildFile(p) << p;
        // Headers in lower case, one naming a nation that does not fit, and text in the
        // separators: the places must still be found, because the reader goes by line position and
        // not by what the headers say.
        QList<QByteArray> odd;
        for (const NationInfo &n : NationLayout) {
            odd.append(QByteArray(n.ListText).toLower());
        }
        odd[3] = "*Atlantis";
        QTest::newRow("odd headers, filled separators") << buildFile(p, "\r\n", odd, "not empty") << p;
        QTest::newRow("empty file") << QByteArray() << emptyPlaces(0, p);
        QTest::newRow("only 30 lines") << buildFile(p).split('\n').mid(0, 30).join('\n') << emptyPlaces(23, p);
        QTest::newRow("lines after 107 ignored") << buildFile(p) + "*Wales\r\nextra\r\n" << p;
        QTest::newRow("last line without line end") << buildFile(p).chopped(2) << p;
        QTest::newRow("CR alone ends lines") << buildFile(p, "\r") << p;
        // With no CR in it the whole file is one line, the first header, so no place is reached.
        QTest::newRow("LF alone ends nothing") << buildFile(p, "\n") << emptyPlaces(0, p);

        QList<QByteArray> withStop = p;
        // The text in front of the 0x1A still counts as the place. The rest of that line and the
        // lines after it are not read, which is why place 14 becomes "Aston" and those from 15 on
        // are empty.
        withStop[14] = "Aston\x1A Villa"; // line 20: England's fourth place
        QList<QByteArray> stopped = emptyPlaces(15, p);
        stopped[14] = "Aston";
        QTest::newRow("0x1A ends the data") << buildFile(withStop) << stopped;

        QList<QByteArray> lonelyLf = p;
        lonelyLf[5] = "line\nfeed";
        // This LF comes right behind the CR LF of the place before. The reader may take just one
        // LF along with a CR; taking more would turn this place into an empty one.
        lonelyLf[6] = "\n";
        QTest::newRow("lone LF stays in the text") << buildFile(lonelyLf) << lonelyLf;

        // The reader works in 64 KiB blocks: put a CR as the last byte of the
        // first block, so that its LF comes only with the next one.
        QList<QByteArray> boundary = p;
        // The header "*Belgium" and its CR LF take 10 bytes, so the place fills offsets 10 to
        // 65534 and its CR is at 65535, the last offset of the first block.
        boundary[0] = QByteArray(65536 - 1 - 10, 'x');
        QTest::newRow("CR LF split across blocks") << buildFile(boundary) << boundary;
        QList<QByteArray> huge = p;
        // 196615 bytes, so the text has to be put together from more than three blocks. The byte
        // 0xE9 is outside ASCII and must come through unchanged.
        huge[1] = QByteArray(3 * 65536 + 7, '\xE9');
        QTest::newRow("place longer than a block") << buildFile(huge) << huge;
        huge[2] = QByteArray(70000, 'y');
        huge[3] = QByteArray(65536, 'z');
        QTest::newRow("long places one after another") << buildFile(huge) << huge;
        // The 200000 bytes behind the data change no place, but they fill more than three further
        // blocks, which the size and hash of the stamp must still cover.
        QTest::newRow("blocks past a 0x1A") << buildFile(withStop) + QByteArray(200000, '\x1A') << stopped;
    }

    void readsPlacesByLinePosition()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, expected);
        writeFile(path("euro.cfg"), file);
        NationTable table;
        // Filled with a marker so that a place the file does not reach must be actively emptied; a
        // reader that merely skipped it would leave "stale" behind.
        fillTable(QList<QByteArray>(PlaceCount, "stale"), table);
        int steps = 0;
        const FileStamp stamp = ReadConfig(path("euro.cfg").toStdString(), table, [&] { ++steps; }).Stamp;
        // The progress callback must come the same number of times whatever the file holds, even
        // for an empty one, so that a progress display reaches its end.
        QCOMPARE(steps, ConfigSteps);
        QCOMPARE(tablePlaces(table), expected);
        // Stamped from the same read: every byte, those past the places too.
        QVERIFY(stamp.Exists);
        QCOMPARE(stamp.Size, uint64_t(file.size()));
        QCOMPARE(stamp.Hash, HashBytes(file.constData(), size_t(file.size())));
        QVERIFY(stamp == StampFile(path("euro.cfg").toStdString()));
        // Nations have fewer places than the FieldCount slots of a table row; the slots beyond a
        // nation's own places must be empty after a load.
        for (int i = 0; i < NationCount; ++i) {
            for (int j = NationLayout[i].SlotCount(); j < FieldCount; ++j) {
                QVERIFY(table[i].Slots[j].empty());
            }
        }
        QCOMPARE(tablePlaces(), QList<QByteArray>(PlaceCount)); // the window's table untouched

        // Unstamped, a load reads the same places.
        NationTable unstamped;
        // With Stamping::No the returned stamp says Exists is false although the file is there, so
        // here the flag means that no stamp was taken.
        QVERIFY(!ReadConfig(
                     path("euro.cfg").toStdString(), unstamped, [] {}, LineEnds::Game, Stamping::No)
                     .Stamp.Exists);
        QCOMPARE(tablePlaces(unstamped), expected);
    }

    void lfLineEndsAreFoundAndReadOnRequest_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("lf");       // read with LineEnds::Lf
        QTest::addColumn<bool>("reported"); // LfWithoutCr
        QTest::addColumn<QList<QByteArray>>("expected");
        const QList<QByteArray> p = samplePlaces();
        QList<QByteArray> lonelyLf = p;
        lonelyLf[5] = "line\nfeed";

        QTest::newRow("LF file, game's rule: reported, no places")
            << buildFile(p, "\n") << false << true << emptyPlaces(0, p);
        QTest::newRow("LF file, LF read: every place") << buildFile(p, "\n") << true << false << p;
        QTest::newRow("CR LF file: nothing to report") << buildFile(p) << false << false << p;
        QTest::newRow("CR LF file, LF read: the same places") << buildFile(p) << true << false << p;
        // One CR at the very end is enough to stop the report, since LfWithoutCr is about files
        // that have no CR at all. The places are still empty: the LFs end nothing and the whole
        // text is the first header.
        QTest::newRow("mixed CR and LF ends, game's rule: CR seen")
            << buildFile(p, "\n") + "\r" << false << false << emptyPlaces(0, p);
        QTest::newRow("lone LF inside a CR LF file stays text") << buildFile(lonelyLf) << false << false << lonelyLf;
        // The data ends at the 0x1A in the first header, so the LFs behind it must neither trigger
        // the report nor end a line.
        QTest::newRow("LF after the 0x1A is never read")
            << QByteArray("*Belgium\x1A\nA\nB\n") << false << false << emptyPlaces(0, p);
        QTest::newRow("empty file") << QByteArray() << false << false << emptyPlaces(0, p);
        QList<QByteArray> huge = p;
        huge[1] = QByteArray(3 * 65536 + 7, 'x');
        QTest::newRow("LF file longer than a block, LF read") << buildFile(huge, "\n") << true << false << huge;
        QTest::newRow("LF file longer than a block, game's rule")
            << buildFile(huge, "\n") << false << true << emptyPlaces(0, p);
    }

    void lfLineEndsAreFoundAndReadOnRequest()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, lf);
        QFETCH(bool, reported);
        QFETCH(QList<QByteArray>, expected);
        writeFile(path("euro.cfg"), file);
        int steps = 0;
        // The overload without a table fills the global Nations, which is what tablePlaces()
        // without an argument looks at below.
        const ReadReport report = ReadConfig(
            path("euro.cfg").toStdString(), [&] { ++steps; }, lf ? LineEnds::Lf : LineEnds::Game);
        QCOMPARE(report.LfWithoutCr, reported);
        QCOMPARE(report.Stamp.Hash, HashBytes(file.constData(), size_t(file.size())));
        QCOMPARE(steps, ConfigSteps);
        QCOMPARE(tablePlaces(), expected);
        if (lf) {
            // Written back in the game's CR LF, every place kept.
            WriteConfig(path("euro.cfg").toStdString(), [] {});
            QCOMPARE(readFile(path("euro.cfg")), buildFile(expected));
        }
    }

    void savedFileIsTheGamesLayout()
    {
        // A real file with accented names (Windows-1252) and an empty place comes back byte for byte.
        ReadConfig(fixture.toStdString(), [] {});
        const FileStamp written = WriteConfig(path("euro.cfg").toStdString(), [] {});
        QCOMPARE(readFile(path("euro.cfg")), readFile(fixture));
        QCOMPARE(written, StampFile(path("euro.cfg").toStdString()));
        // Unstamped, the same bytes.
        QVERIFY(!WriteConfig(
                     path("unstamped.cfg").toStdString(), Nations, [] {}, Stamping::No)
                     .Exists);
        QCOMPARE(readFile(path("unstamped.cfg")), readFile(fixture));

        // Every byte value but CR and 0x1A, NUL and LF included, goes out and comes back.
        QList<QByteArray> places(PlaceCount);
        // k counts the bytes used, not b, so the places are filled in turn without gaps: bytes 0
        // to 12 go to places 0 to 12, CR (13) is skipped and byte 14 goes to place 13.
        for (int b = 0, k = 0; b < 256; ++b) {
            if (b != '\r' && b != 0x1A) {
                places[k++ % PlaceCount].append(char(b));
            }
        }
        fillTable(places);
        int steps = 0;
        WriteConfig(path("all.cfg").toStdString(), [&] { ++steps; });
        QCOMPARE(steps, ConfigSteps);
        QCOMPARE(readFile(path("all.cfg")), buildFile(places));
        // Emptied first, so that the places compared below can only have come from the file.
        Nations = NationTable();
        ReadConfig(path("all.cfg").toStdString(), [] {});
        QCOMPARE(tablePlaces(), places);

        // A deviating file is written back with the exact headers and empty separators.
        writeFile(path("odd.cfg"),
                  buildFile(places, "\r\n", QList<QByteArray>(NationCount, "header"), "sep") + "tail\r\n");
        ReadConfig(path("odd.cfg").toStdString(), [] {});
        WriteConfig(path("odd.cfg").toStdString(), [] {});
        QCOMPARE(readFile(path("odd.cfg")), buildFile(places));

        // Saving twice gives the same bytes.
        WriteConfig(path("odd.cfg").toStdString(), [] {});
        QCOMPARE(readFile(path("odd.cfg")), buildFile(places));
    }

    void failuresCarryTheSystemsCode_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("message");
        // Two different failures share the system's "no such entry" error; the code tells a
        // missing file (2) from a missing folder on the way to it (3).
        QTest::newRow("open missing file") << false << "missing.cfg" << 2 << QByteArray("File not found");
        QTest::newRow("open in missing folder") << false << "nofolder/euro.cfg" << 3 << QByteArray("Invalid filename");
        QTest::newRow("open a folder") << false << "folder" << 5 << QByteArray("File access denied");
        QTest::newRow("save into missing folder") << true << "nofolder/euro.cfg" << 3 << QByteArray("Invalid filename");
        QTest::newRow("save below a file") << true << "euro.cfg/euro.cfg" << 3 << QByteArray("Invalid filename");
        QTest::newRow("save over a folder") << true << "folder" << 5 << QByteArray("File access denied");
        // /dev/full is a Linux device that opens normally and refuses writes with ENOSPC, so this
        // row fails while writing and not while opening.
        QTest::newRow("save to a full disk") << true << "/dev/full" << 101 << QByteArray("Disk full");
        QTest::newRow("save with no file chosen") << true << "" << 105 << QByteArray("I/O error 105");
    }

    void failuresCarryTheSystemsCode()
    {
        QFETCH(bool, save);
        QFETCH(QString, target);
        QFETCH(int, code);
        QFETCH(QByteArray, message);
        QDir(m_dir.path()).mkdir("folder");
        writeFile(path("euro.cfg"), readFile(fixture));
        // Taken after the folder and the old file are in place, so that the comparison at the end
        // shows just what the failing call added or removed.
        const QStringList before = folderEntries();
        NationTable places;
        fillTable(samplePlaces(), places);
        const NationTable table = places;

        // An absolute or empty target is passed on as it is. Joined with the temporary folder, the
        // empty one would name that folder and test something else.
        const std::string file =
            target.isEmpty() || target.startsWith('/') ? target.toStdString() : path(target).toStdString();
        int steps = 0;
        QByteArray shown;
        const int got = failureCode(
            [&] {
                if (save) {
                    WriteConfig(file, places, [&] { ++steps; });
                } else {
                    ReadConfig(file, places, [&] { ++steps; });
                }
            },
            &shown);
        QCOMPARE(got, code);
        QCOMPARE(shown, message);
        // In the other rows the failure comes early, after a single progress step. With /dev/full
        // the call gets as far as writing, so its number of steps is not fixed here.
        if (target != "/dev/full") {
            QCOMPARE(steps, 1);
        }
        QCOMPARE(folderEntries(), before);
        QCOMPARE(readFile(path("euro.cfg")), readFile(fixture));
        // The table passed in must come out of a failed call as it went in. A reader that stored
        // places before it knew the file could be opened and read would fail here.
        for (int i = 0; i < NationCount; ++i) {
            QVERIFY(places[i].Slots == table[i].Slots);
        }
    }

    // Tables are values: the file as it is and an edited copy are held at once, each
    // read and written on its own, and the window's Nations is what the functions
    // without a table read and write.
    void tablesAreHeldApart()
    {
        const QList<QByteArray> window(PlaceCount, "window");
        fillTable(window);
        NationTable onDisk;
        ReadConfig(fixture.toStdString(), onDisk, [] {});
        NationTable edited = onDisk;
        const int spain = 10;
        // The second UEFA place: FirstSlot gives the slot of the first one within the nation's
        // row.
        const int uefa2 = NationLayout[spain].FirstSlot(UEFA) + 1;
        edited[spain].Slots[uefa2] = "Real Betis";
        WriteConfig(path("edited.cfg").toStdString(), edited, [] {});

        // The file read back differs from the one it came from in that place alone.
        NationTable reread;
        ReadConfig(path("edited.cfg").toStdString(), reread, [] {});
        // Collecting each difference as "nation/slot" lets a failure show which places moved, and
        // checks in one comparison that the edited place changed and nothing else did.
        QStringList differences;
        for (int i = 0; i < NationCount; ++i) {
            for (int j = 0; j < FieldCount; ++j) {
                if (reread[i].Slots[j] != onDisk[i].Slots[j]) {
                    differences.append(QString("%1/%2").arg(i).arg(j));
                }
            }
        }
        QCOMPARE(differences, QStringList{QString("%1/%2").arg(spain).arg(uefa2)});
        QCOMPARE(reread[spain].Slots[uefa2], "Real Betis");
        // Shows that the edit went into the copy and not into the table it was copied from.
        QVERIFY(onDisk[spain].Slots[uefa2] != "Real Betis");

        // A failed read leaves the table it was given, and every other, as they were.
        const NationTable kept = reread;
        QCOMPARE(failureCode([&] { ReadConfig(path("missing.cfg").toStdString(), reread, [] {}); }), 2);
        for (int i = 0; i < NationCount; ++i) {
            QVERIFY(reread[i].Slots == kept[i].Slots);
        }
        // The calls so far were given a table of their own, so Nations must still hold what it was
        // filled with at the start.
        QCOMPARE(tablePlaces(), window);

        // The functions without a table work on Nations.
        WriteConfig(path("window.cfg").toStdString(), [] {});
        QCOMPARE(readFile(path("window.cfg")), buildFile(window));
        ReadConfig(path("edited.cfg").toStdString(), [] {});
        QCOMPARE(tablePlaces(), tablePlaces(edited));
    }

    void tooManyOpenFiles()
    {
        writeFile(path("euro.cfg"), readFile(fixture));
        const std::string file = path("euro.cfg").toStdString();
        // Wraps an operation so that it runs with no descriptor left to open a file. op is
        // captured by value because the returned lambda outlives this call's parameter.
        const auto withNoFreeDescriptor = [](auto op) {
            return [op] {
                // dup returns the lowest free descriptor. Used as the limit, it forbids that
                // number and those above: if 7 is free, 0 to 6 stay usable and the next open fails
                // with EMFILE, which becomes code 4.
                const int lowest = dup(0);
                close(lowest);
                const rlimit limit{rlim_t(lowest), rlim_t(lowest)};
                setrlimit(RLIMIT_NOFILE, &limit);
                op();
            };
        };
        // Done in a child process because the hard limit is lowered too, which an ordinary user
        // cannot raise again; in the test process it would make later tests fail.
        QCOMPARE(codeInChild(geteuid(), withNoFreeDescriptor([&] { ReadConfig(file, [] {}); })), 4);
        QCOMPARE(codeInChild(geteuid(), withNoFreeDescriptor([&] { WriteConfig(file, [] {}); })), 4);
        QCOMPARE(readFile(path("euro.cfg")), readFile(fixture));
    }

    void readFailingPartWayChangesNothing()
    {
        fillTable(samplePlaces());
        const QList<QByteArray> before = tablePlaces();
        fileHooks.Read = readThenFail;
        int steps = 0;
        QByteArray shown;
        // The 300 bytes of the first read hold several lines, whose steps are reported before the
        // second read fails. The table must nevertheless stay unchanged, so places may not be
        // stored in it until the file has been read to its end.
        const int code = failureCode([&] { ReadConfig(fixture.toStdString(), [&] { ++steps; }); }, &shown);
        // EIO has no message of its own and must not borrow one (it is 5 on Linux).
        QCOMPARE(code, 1000 + EIO);
        QCOMPARE(shown, "I/O error " + QByteArray::number(1000 + EIO));
        QVERIFY2(steps > 1 && steps < ConfigSteps, "places read before the failure are still reported");
        QCOMPARE(tablePlaces(), before);

        // A save afterwards writes the old table.
        fileHooks = systemFileHooks;
        WriteConfig(path("euro.cfg").toStdString(), [] {});
        QCOMPARE(readFile(path("euro.cfg")), buildFile(before));
    }

    // A write failing part way, on the way to a new file beside the old one or
    // (for a file with a second name) over the file itself: the old bytes stay.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("hardLink");
        QTest::addColumn<int>("sysError");
        QTest::newRow("replacing, I/O error") << false << EIO;
        QTest::newRow("replacing, disk full") << false << ENOSPC;
        QTest::newRow("in place, I/O error") << true << EIO;
        QTest::newRow("in place, disk full") << true << ENOSPC;
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(bool, hardLink);
        QFETCH(int, sysError);
        writeFile(path("euro.cfg"), readFile(fixture));
        if (hardLink) {
            // A second name for the same file. Renaming a new file over euro.cfg would leave
            // second.cfg with the old content, so such a file has to be written in place.
            QVERIFY(link(qPrintable(path("euro.cfg")), qPrintable(path("second.cfg"))) == 0);
        }
        const QStringList before = folderEntries();
        // The long runs of n's are what writeThenFail recognises as new content; with ordinary
        // names it would let the whole save through.
        fillTable(QList<QByteArray>(PlaceCount, QByteArray(4000, 'n'))); // bigger than one write block
        failingError = sysError;
        fileHooks.Write = writeThenFail;
        const int code = failureCode([&] { WriteConfig(path("euro.cfg").toStdString(), [] {}); });
        // A full disk has a code of its own, 101. Other system errors without one are moved up by
        // 1000, so EIO (5 on Linux) gives 1005.
        QCOMPARE(code, sysError == ENOSPC ? 101 : 1000 + sysError);
        QCOMPARE(readFile(path("euro.cfg")), readFile(fixture));
        // A save that breaks off must also remove the new file it started beside the old one.
        QCOMPARE(folderEntries(), before);
        if (hardLink) {
            struct stat a, b;
            // The same inode under both names shows that the failed save did not put a separate
            // file in place of one of them.
            QVERIFY(stat(qPrintable(path("euro.cfg")), &a) == 0 && stat(qPrintable(path("second.cfg")), &b) == 0);
            QCOMPARE(a.st_ino, b.st_ino);
        }
    }

    // A folder that refuses new files still lets a writable file in it be saved,
    // in place, and refuses a read-only one. Root writes anywhere, so as root the
    // save runs as another user.
    void folderRefusingNewFiles_data()
    {
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("code");
        QTest::newRow("writable file saved in place") << 0666 << 0;
        QTest::newRow("read-only file refused") << 0444 << 5;
        // -1 stands for no file at all. With nothing to write in place and no right to create a
        // file, the save must fail with code 5.
        QTest::newRow("no file yet: none created") << -1 << 5;
    }

    void folderRefusingNewFiles()
    {
        QFETCH(int, fileMode);
        QFETCH(int, code);
        QDir(m_dir.path()).mkdir("locked");
        const QString file = path("locked/euro.cfg");
        if (fileMode >= 0) {
            // The file has to be written before the folder loses its write permission below; chmod
            // then sets its mode exactly, which creating it under a umask would not.
            writeFile(file, readFile(fixture));
            QVERIFY(chmod(qPrintable(file), fileMode) == 0);
        }
        QVERIFY(chmod(qPrintable(path("locked")), 0555) == 0);
        // QTemporaryDir makes its folder accessible to the owner alone. Another user must be able
        // to pass through it, or the save would fail for that reason and not because of the locked
        // folder.
        QVERIFY(chmod(qPrintable(m_dir.path()), 0755) == 0);
        fillTable(samplePlaces());
        const uid_t saver = geteuid() == 0 ? OtherUser : geteuid();
        // Code 0 means that the save went through. The child has its own copy of Nations, filled
        // above, so the places written are the sample ones.
        QCOMPARE(codeInChild(saver, [&] { WriteConfig(file.toStdString(), [] {}); }), code);
        if (fileMode < 0) {
            // Hidden files count as well, so a temporary file left in the locked folder would be
            // found.
            QVERIFY(QDir(path("locked")).entryList(QDir::Files | QDir::Hidden).isEmpty());
            return;
        }
        QCOMPARE(readFile(file), code == 0 ? buildFile(samplePlaces()) : readFile(fixture));
        QCOMPARE(QDir(path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{"euro.cfg"});
    }

    // A stamp tells the bytes apart, not the clock: a same-size rewrite that keeps
    // the file's time is seen, a touch that keeps the bytes is not.
    void stampsFollowTheBytes()
    {
        const QString file = path("euro.cfg");
        writeFile(file, "*Belgium\r\nAnderlecht\r\n");
        const std::string name = file.toStdString();
        const FileStamp loaded = StampFile(name);
        QVERIFY(loaded.Exists);
        struct stat st;
        QCOMPARE(stat(name.c_str(), &st), 0);

        // Just the last letter differs, so the size is the same as before and only the content can
        // give the change away.
        writeFile(file, "*Belgium\r\nAnderlechT\r\n");
        // utimensat takes the access time first and the modification time second, both with their
        // nanoseconds.
        const timespec times[2] = {st.st_atim, st.st_mtim};
        QCOMPARE(utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
        const FileStamp rewritten = StampFile(name);
        struct stat now;
        QCOMPARE(stat(name.c_str(), &now), 0);
        // Makes sure that the old time was really put back; otherwise the next check could pass on
        // the time alone.
        QCOMPARE(now.st_mtim.tv_nsec, st.st_mtim.tv_nsec);
        QVERIFY(rewritten != loaded);

        // The opposite case: the old bytes again, written at a later time, must give an equal
        // stamp.
        writeFile(file, "*Belgium\r\nAnderlecht\r\n");
        QVERIFY(StampFile(name) == loaded);
        QVERIFY(QFile::remove(file));
        QVERIFY(!StampFile(name).Exists);
    }

    // The content hash is XXH64 (seed 0), whatever the pieces it is fed in.
    void contentHashIsXxh64_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint64>("expected");
        QByteArray everyByte;
        // Three rounds of the 256 byte values give 768 bytes, which is 24 full 32-byte stripes of
        // XXH64. The "xyz" added below leaves three bytes for the tail; the row of 100 bytes has
        // three stripes and a tail of four.
        for (int k = 0; k < 3 * 256; ++k) {
            everyByte += char(k);
        }
        QTest::newRow("nothing") << QByteArray() << quint64(0xef46db3751d8e999);
        QTest::newRow("one byte") << QByteArray("a") << quint64(0xd24ec4f1a98c6e5b);
        QTest::newRow("three bytes") << QByteArray("abc") << quint64(0x44bc2cf5ad770999);
        QTest::newRow("100 bytes") << QByteArray(100, 'x') << quint64(0x92f0de5a88a3c094);
        QTest::newRow("771 bytes") << everyByte + "xyz" << quint64(0xe921a1b45bd779f8);
    }
    void contentHashIsXxh64()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint64, expected);
        QCOMPARE(HashBytes(bytes.constData(), size_t(bytes.size())), expected);
        // Sizes just below and above the 32-byte stripe, and two stripes at once, make the pieces
        // meet the hash's inner buffer when it is empty, partly full and about to overflow.
        for (qsizetype piece : {1, 3, 31, 33, 64}) {
            // A first piece of 0 to 40 bytes shifts where the later pieces fall within a stripe.
            // Adding 0 bytes must change nothing. With 100 bytes, first 40 and piece 31, the
            // pieces are 40, 31 and 29 bytes.
            for (qsizetype first = 0; first <= qMin<qsizetype>(bytes.size(), 40); ++first) {
                ContentHash hash;
                hash.add(bytes.constData(), size_t(first));
                for (qsizetype at = first; at < bytes.size(); at += piece) {
                    hash.add(bytes.constData() + at, size_t(qMin(piece, bytes.size() - at)));
                }
                QCOMPARE(hash.value(), expected);
            }
        }
    }

    // After a load, what writing the table back would drop of the file: nothing
    // for what the layout only adds, the first odd thing with its line and place
    // for the rest.
    void writeBackLossesAreFound_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("lf");  // read with LineEnds::Lf
        QTest::addColumn<int>("what"); // the first Loss, -1 for none
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("nation");
        QTest::addColumn<int>("slot");
        const QList<QByteArray> p = samplePlaces();
        const QByteArray game = buildFile(p);
        const int spain = 10;
        const int spainUefa2 = NationLayout[spain].FirstSlot(UEFA) + 1;
        const int at = lineOfPlace(spain, spainUefa2);
        QList<QByteArray> lonelyLf = p;
        lonelyLf[5] = "line\nfeed";
        QByteArray crcrlf = game;
        crcrlf.replace("\r\n", "\r\r\n");
        QByteArray lfOnly = game;
        lfOnly.replace("\r\n", "\n");
        QList<QByteArray> headers;
        for (const NationInfo &nation : NationLayout) {
            headers.append(nation.Header);
        }
        // Differs from the layout in case alone. The save writes the layout's own header, so even
        // this would be lost.
        headers[1] = "*DENMARK";
        QByteArray notes;
        // 120 lines, more than the 107 of a euro.cfg, so the line count does not give the file
        // away; it is the first header that does not fit.
        for (int k = 1; k <= 120; ++k) {
            notes += "note " + QByteArray::number(k) + "\r\n";
        }
        // Spain / UEFA Cup / place 2 in the file's lines, and where it starts.
        const qsizetype placeAt = game.indexOf("\r\n" + p[lineOfPlace(spain, spainUefa2) - 2 * spain - 2] + "\r\n") + 2;
        QByteArray mark = game;
        mark.insert(placeAt + 2, '\x1A');
        QByteArray markAtStart = game;
        markAtStart.insert(placeAt, '\x1A');
        const int none = -1;

        QTest::newRow("the game's layout") << game << false << none << 0 << -1 << -1;
        QTest::newRow("no last line end") << game.chopped(2) << false << none << 0 << -1 << -1;
        // Three characters of the header, "*Sp", are left. The save writes the full header, which
        // only adds to what was there, so nothing is lost.
        QTest::newRow("cut in a header") << game.left(game.indexOf("*Spain") + 3) << false << none << 0 << -1 << -1;
        QTest::newRow("cut after a CR") << game.left(game.indexOf("*Spain") + 7) << false << none << 0 << -1 << -1;
        QTest::newRow("empty lines after the last") << game + "\r\n\r\n" << false << none << 0 << -1 << -1;
        QTest::newRow("a 0x1A ends the file") << game + "\x1A" << false << none << 0 << -1 << -1;
        QTest::newRow("a 0x1A at a line start ends the data")
            << game.left(game.indexOf("*Spain")) + "\x1A" << false << none << 0 << -1 << -1;
        QTest::newRow("empty file") << QByteArray() << false << none << 0 << -1 << -1;
        QTest::newRow("a lone LF inside a place") << buildFile(lonelyLf) << false << none << 0 << -1 << -1;
        QTest::newRow("CR CR LF") << crcrlf << false << int(Loss::CrCrLf) << 1 << -1 << -1;
        QTest::newRow("CR CR LF, LF read") << crcrlf << true << int(Loss::CrCrLf) << 1 << -1 << -1;
        // By the game's rule the LF does not end the line, so two lines run together and the later
        // places move up. Read with LF line ends, as in the next row, the file is as the layout
        // wants it.
        QTest::newRow("a LF-only line among CR LF")
            << withLineEnd(game, at, "\n") << false << int(Loss::LfLineEnd) << at << -1 << -1;
        QTest::newRow("a LF-only line among CR LF, LF read")
            << withLineEnd(game, at, "\n") << true << none << 0 << -1 << -1;
        // Saving turns the lone CR into CR LF, which changes the file's bytes, so it is reported
        // even when LF line ends are read.
        QTest::newRow("a CR-only line among CR LF")
            << withLineEnd(game, at, "\r") << true << int(Loss::CrLineEnd) << at << -1 << -1;
        QTest::newRow("a 0x1A inside a place") << mark << false << int(Loss::EndOfData) << at << spain << spainUefa2;
        QTest::newRow("a 0x1A at a place's start, data after")
            << markAtStart << false << int(Loss::EndOfData) << at << spain << spainUefa2;
        QTest::newRow("a 0x1A as a place's last byte")
            << game.left(placeAt + 2) + "\x1A" << false << int(Loss::EndOfData) << at << spain << spainUefa2;
        QTest::newRow("CRs alone after the last line")
            << game + "\r\r\r\r\r" << false << int(Loss::CrLineEnd) << 108 << -1 << -1;
        QTest::newRow("text after line 107") << game + "\r\nnotes\r\n"
                                             << false << int(Loss::AfterLast) << 109 << -1 << -1;
        QTest::newRow("a header in capitals")
            << buildFile(p, "\r\n", headers) << false << int(Loss::Header) << lineOfPlace(1, 0) - 1 << 1 << -1;
        // The separator of the first nation is two lines above the first place of the second one.
        // It belongs to no nation, so nation and slot are -1.
        QTest::newRow("separators not empty")
            << buildFile(p, "\r\n", {}, "--") << false << int(Loss::Separator) << lineOfPlace(1, 0) - 2 << -1 << -1;
        QTest::newRow("a CR LF text, not a euro.cfg") << notes << false << int(Loss::NotConfig) << 1 << 0 << -1;
        QTest::newRow("LF line ends") << lfOnly << false << int(Loss::LfLineEnds) << 1 << -1 << -1;
        QTest::newRow("LF line ends, LF read") << lfOnly << true << none << 0 << -1 << -1;
        QList<QByteArray> huge = p;
        huge[80] = QByteArray(3 * 65536 + 7, 'x');
        QTest::newRow("a place over several buffers") << buildFile(huge) << false << none << 0 << -1 << -1;
        // The odd line end comes after a place of more than three blocks, so this fails if line
        // counting goes wrong when the buffer is refilled.
        QTest::newRow("CR CR LF after a place over several buffers")
            << withLineEnd(buildFile(huge), 104, "\r\r\n") << false << int(Loss::CrCrLf) << 104 << -1 << -1;
    }

    void writeBackLossesAreFound()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, lf);
        QFETCH(int, what);
        QFETCH(int, line);
        QFETCH(int, nation);
        QFETCH(int, slot);
        const std::string in = path("in.cfg").toStdString();
        writeFile(path("in.cfg"), file);
        const LineEnds ends = lf ? LineEnds::Lf : LineEnds::Game;
        NationTable table;
        const ReadReport report = ReadConfig(
            in, table, [] {}, ends, Stamping::No);
        // For rows without a loss the line, nation and slot columns are placeholders and are not
        // looked at.
        if (what < 0) {
            QCOMPARE(report.Losses.size(), size_t(0));
        } else {
            QVERIFY(!report.Losses.empty());
            // The losses come in file order, and the rows describe the first one; later ones are
            // not compared.
            const LossFound &first = report.Losses.front();
            QCOMPARE(int(first.What), what);
            QCOMPARE(first.Line, uint64_t(line));
            QCOMPARE(first.Nation, nation);
            QCOMPARE(first.Slot, slot);
        }
        // A file with an odd thing on each line must not make the list grow with its size, so the
        // report keeps at most LossesKept entries.
        QVERIFY(report.Losses.size() <= LossesKept);
        // The report tells the truth: the bytes written back keep the file's.
        WriteConfig(
            path("out.cfg").toStdString(), table, [] {}, Stamping::No);
        // Checks the report against the bytes, independently of the reader's own reasoning: it
        // must be empty exactly when the written file keeps the content. This also catches a row
        // whose expected loss is wrong.
        QCOMPARE(report.Losses.empty(), keepsEverything(file, lf, readFile(path("out.cfg"))));
    }

    void messagesByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("2") << 2 << QByteArray("File not found");
        QTest::newRow("3") << 3 << QByteArray("Invalid filename");
        QTest::newRow("4") << 4 << QByteArray("Too many open files");
        QTest::newRow("5") << 5 << QByteArray("File access denied");
        QTest::newRow("100") << 100 << QByteArray("Read beyond end of file");
        QTest::newRow("101") << 101 << QByteArray("Disk full");
        QTest::newRow("106") << 106 << QByteArray("Invalid numeric input");
        QTest::newRow("107") << 107 << QByteArray("The file may be damaged");
        // Codes without a text of their own, such as 105 and 1, fall back to their number.
        QTest::newRow("105") << 105 << QByteArray("I/O error 105");
        QTest::newRow("1") << 1 << QByteArray("I/O error 1");
    }

    void messagesByCode()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, message);
        QCOMPARE(QByteArray::fromStdString(IoErrorMessage(code)), message);
        // The exception carries the same text as the function, so callers can show what()
        // directly.
        QCOMPARE(QByteArray(IoError(code).what()), message);
    }
};

// A main without a GUI application, so the tests run where there is no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
