// SPDX-License-Identifier: GPL-3.0-or-later
// The edit session: loads and saves in one order, its questions asked through a
// fake, on real files and a real store.
#include "session/EditSession.h"

#include "history/Changes.h"
#include "testsupport/TestSupport.h"
#ifndef _WIN32
#include "testsupport/ChildProcess.h"
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace vantrel;
using namespace testsupport;

namespace {

// Answers as set, and remembers what was asked.
struct FakeQuestions : SessionQuestions {
    bool ReadLf = false;
    bool Drop = false;
    bool OverwriteAnswer = false;
    QStringList Asked;
    std::vector<LossFound> DropAsked;

    bool mayMend(const LoadSource &source, const Mend &, const std::vector<LossFound> &, bool) override
    {
        Asked << (source.From == LoadSource::Version ? QStringLiteral("mend version %1").arg(source.Number)
                                                     : QStringLiteral("mend"));
        return ReadLf;
    }
    bool readLfLineEnds(const LoadSource &source) override
    {
        Asked << (source.From == LoadSource::Version ? QStringLiteral("lf version %1").arg(source.Number)
                                                     : QStringLiteral("lf"));
        return ReadLf;
    }
    void foundLosses(const LoadSource &, const std::vector<LossFound> &, bool) override { Asked << "losses"; }
    bool mayDrop(const std::vector<LossFound> &losses, bool) override
    {
        Asked << "drop";
        DropAsked = losses;
        return Drop;
    }
    bool mayOverwrite(Overwrite why) override
    {
        Asked << QStringLiteral("overwrite %1").arg(int(why));
        return OverwriteAnswer;
    }
    void historyTrouble(const std::string &why) override
    {
        Asked << QStringLiteral("trouble: %1").arg(QString::fromStdString(why));
    }
    void copiesLeft(const std::vector<std::string> &) override { Asked << "copies"; }
    OtherWrite writeRefused(const IoError &, std::string_view) override
    {
        Asked << "refused";
        return OtherWrite::None;
    }
};

const StepSink noSteps = [] {};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(QStringLiteral("euro.cfg")); }
    std::string file() const { return QDir::toNativeSeparators(path()).toStdString(); }
    std::string root() const { return QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("store"))).toStdString(); }
    QList<QByteArray> samplePlaces() const
    {
        NationTable table;
        ReadConfig(QDir::toNativeSeparators(fixture).toStdString(), table, noSteps);
        return tablePlaces(table);
    }
    std::string changed(const QList<QByteArray> &places, int k, const QByteArray &club) const
    {
        QList<QByteArray> copy = places;
        copy[k] = club;
        NationTable table;
        fillTable(copy, table);
        return ConfigBytes(table);
    }

private slots:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    // A version whose lines lost their CRs comes in as the file does: asked, and
    // read whole on Yes; on No, the save asks before it writes every place empty.
    void restoredLfVersionIsAskedAboutLikeAFile_data()
    {
        QTest::addColumn<bool>("readLf");
        QTest::newRow("read as LF") << true;
        QTest::newRow("as the game reads it") << false;
    }
    void restoredLfVersionIsAskedAboutLikeAFile()
    {
        QFETCH(bool, readLf);
        const QList<QByteArray> places = samplePlaces();
        writeFile(path(), buildFile(places, "\n"));
        FakeQuestions ask;
        ask.ReadLf = true;
        NationTable table;
        EditSession session(root());
        session.open(file(), table, ask, noSteps);
        QCOMPARE(tablePlaces(table), places);
        QVERIFY(session.save(ConfigBytes(table), Author::Window, ask, noSteps));
        QCOMPARE(readFile(path()), buildFile(places));

        std::vector<std::string> warnings;
        const std::vector<Version> versions = session.versions(warnings);
        QCOMPARE(versions.size(), size_t(2));
        QCOMPARE(versions.front().By, Author::Found);
        ask = FakeQuestions{};
        ask.ReadLf = readLf;
        const NationTable restored = session.loadVersion(versions.front(), ask);
        QCOMPARE(ask.Asked, QStringList{QStringLiteral("mend version %1").arg(versions.front().Number)});
        QCOMPARE(tablePlaces(restored) == places, readLf);
        ask.Asked.clear();
        ask.Drop = false;
        const bool saved = session.save(ConfigBytes(restored), Author::Window, ask, noSteps);
        QCOMPARE(saved, readLf);
        QCOMPARE(ask.Asked, readLf ? QStringList() : QStringList{"drop"});
        QCOMPARE(readFile(path()), buildFile(places)); // every club still there
    }

    // What a save would drop is asked before the lock and before anything is
    // written or kept; No leaves the file and the history as they were.
    void saveThatWouldDropAsksFirst()
    {
        const QByteArray original = buildFile(samplePlaces()) + "left by a tool\r\n";
        writeFile(path(), original);
        FakeQuestions ask;
        NationTable table;
        EditSession session(root());
        session.open(file(), table, ask, noSteps);
        QCOMPARE(ask.Asked, QStringList{"losses"});
        QCOMPARE(session.losses().front().What, Loss::AfterLast);
        QVERIFY(!session.save(ConfigBytes(table), Author::Set, ask, noSteps));
        QCOMPARE(readFile(path()), original);
        std::vector<std::string> warnings;
        QVERIFY(session.versions(warnings).empty());
        ask.Drop = true;
        QVERIFY(session.save(ConfigBytes(table), Author::Set, ask, noSteps));
        QCOMPARE(readFile(path()), buildFile(samplePlaces()));
        QVERIFY(session.losses().empty());
    }

    // Changed on disk since the load: asked, without writing on No; a failed write
    // lists no version of what it did not write.
    void changedOnDiskAndFailedWrites()
    {
        const QList<QByteArray> places = samplePlaces();
        writeFile(path(), buildFile(places));
        FakeQuestions ask;
        NationTable table;
        EditSession session(root());
        session.open(file(), table, ask, noSteps);
        const QByteArray theirs = QByteArray::fromStdString(changed(places, 0, "Club Brugge KV"));
        writeFile(path(), theirs);
        const std::string mine = changed(places, 1, "Anderlecht");
        QVERIFY(!session.save(mine, Author::Window, ask, noSteps));
        QCOMPARE(ask.Asked, QStringList{QStringLiteral("overwrite %1").arg(int(Overwrite::Changed))});
        QCOMPARE(readFile(path()), theirs);

        // Gone, and a folder in its place: the write fails, nothing recorded.
        QVERIFY(QFile::remove(path()));
        QVERIFY(QDir().mkdir(path()));
        ask.Asked.clear();
        ask.OverwriteAnswer = true;
        QVERIFY_THROWS_EXCEPTION(IoError, session.save(mine, Author::Window, ask, noSteps));
        QCOMPARE(ask.Asked.value(0), QStringLiteral("overwrite %1").arg(int(Overwrite::Gone)));
        std::vector<std::string> warnings;
        for (const Version &version : session.versions(warnings)) {
            QVERIFY2(FileHistory(file(), root()).content(version) != mine, "a version of a save that failed");
        }
    }

    // Each session keeps a draft of its own: both are offered, newest first, and a
    // save drops its own alone.
    void draftsArePerSession()
    {
        const QList<QByteArray> places = samplePlaces();
        writeFile(path(), buildFile(places));
        FakeQuestions ask;
        NationTable a;
        NationTable b;
        EditSession first(root());
        EditSession second(root());
        first.open(file(), a, ask, noSteps);
        second.open(file(), b, ask, noSteps);
        QVERIFY(!first.keepDraft(ConfigBytes(a))); // nothing unsaved, nothing kept
        const std::string firstBytes = changed(places, 2, "Ajax");
        const std::string secondBytes = changed(places, 3, "PSV");
        QVERIFY(first.keepDraft(firstBytes));
        QVERIFY(second.keepDraft(secondBytes));

        EditSession third(root());
        NationTable c;
        third.open(file(), c, ask, noSteps);
        std::vector<Draft> drafts = third.drafts();
        QCOMPARE(drafts.size(), size_t(2));
        QVERIFY(drafts[0].Time >= drafts[1].Time);
        QStringList kept;
        for (const Draft &draft : drafts) {
            kept << QString::fromStdString(draft.Bytes == firstBytes    ? "first"
                                           : draft.Bytes == secondBytes ? "second"
                                                                        : "?");
        }
        kept.sort();
        QCOMPARE(kept, (QStringList{"first", "second"}));

        // The second saves: the first's draft stays.
        QVERIFY(second.save(secondBytes, Author::Window, ask, noSteps));
        drafts = third.drafts();
        QCOMPARE(drafts.size(), size_t(1));
        QCOMPARE(drafts.front().Bytes, firstBytes);
        QCOMPARE(drafts.front().Base, ContentName(buildFile(places).toStdString()));

        // Taken, it is the third's own: kept anew under its name, dropped by its save.
        QCOMPARE(ConfigBytes(third.takeDraft(drafts.front())), firstBytes);
        QVERIFY(third.keepDraft(changed(places, 2, "Feyenoord")));
        QCOMPARE(third.drafts().size(), size_t(1));
        ask.OverwriteAnswer = true; // the second's save changed the file
        QVERIFY(third.save(changed(places, 2, "Feyenoord"), Author::Window, ask, noSteps));
        QVERIFY(third.drafts().empty());
    }

    // A draft that cannot be kept says so, for the window to ask.
    void draftThatCannotBeKeptThrows()
    {
        writeFile(path(), buildFile(samplePlaces()));
        writeFile(m_dir.filePath(QStringLiteral("store")), "a file where the store's folder goes");
        FakeQuestions ask;
        NationTable table;
        EditSession session(root());
        session.open(file(), table, ask, noSteps);
        QVERIFY_THROWS_EXCEPTION(HistoryError, session.keepDraft(changed(samplePlaces(), 0, "Genk")));
        // The save goes on, and says once why the history is not kept.
        QVERIFY(session.save(changed(samplePlaces(), 0, "Genk"), Author::Window, ask, noSteps));
        QVERIFY(session.save(changed(samplePlaces(), 0, "Gent"), Author::Window, ask, noSteps));
        QCOMPARE(ask.Asked.size(), 1);
        QVERIFY(ask.Asked.front().startsWith("trouble: "));
    }

    // No version for bytes the newest version holds already.
    void sameBytesAddNoVersion()
    {
        const QList<QByteArray> places = samplePlaces();
        writeFile(path(), buildFile(places));
        FakeQuestions ask;
        NationTable table;
        EditSession session(root());
        session.open(file(), table, ask, noSteps);
        QVERIFY(session.save(ConfigBytes(table), Author::Import, ask, noSteps));
        QVERIFY(session.save(ConfigBytes(table), Author::Import, ask, noSteps));
        std::vector<std::string> warnings;
        QCOMPARE(session.versions(warnings).size(), size_t(1));
    }

#ifndef _WIN32
    // The save waits for another Vantrel's save of the same file, then finds its
    // change and asks, rather than writing under it.
    void saveWaitsForTheLockAndSeesTheOtherSave()
    {
        const QList<QByteArray> places = samplePlaces();
        writeFile(path(), buildFile(places));
        FakeQuestions ask;
        NationTable table;
        EditSession session(root());
        session.open(file(), table, ask, noSteps);
        int ready[2];
        QCOMPARE(pipe(ready), 0);
        const std::string theirs = changed(places, 0, "Standard Liège");
        const pid_t child = fork();
        if (child == 0) {
            const SaveLock lock(file());
            const char go = 1;
            if (write(ready[1], &go, 1) != 1) {
                _exit(1);
            }
            usleep(300 * 1000); // the test's save is waiting by now, if it waits
            WriteConfigBytes(file(), theirs, [] {});
            _exit(0);
        }
        char go = 0;
        QCOMPARE(read(ready[0], &go, 1), ssize_t(1));
        QVERIFY(!session.save(changed(places, 1, "Lierse"), Author::Window, ask, noSteps));
        waitpid(child, nullptr, 0);
        close(ready[0]);
        close(ready[1]);
        QCOMPARE(ask.Asked, QStringList{QStringLiteral("overwrite %1").arg(int(Overwrite::Changed))});
        QCOMPARE(readFile(path()).toStdString(), theirs);
    }
#endif
};

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
