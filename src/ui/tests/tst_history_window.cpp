// SPDX-License-Identifier: GPL-3.0-or-later
// The window's history: File › History… and Restore, Edit › Undo and Redo, and the
// applied changes kept across Exit, driven as a user and a screen reader drive them.
#include "history/Changes.h"
#include "testsupport/TestSupport.h"
#include "ui/HistoryForm.h"
#include "ui/MainForm.h"
#include "ui/tests/FormParts.h"

#include "model/Config.h"
#include "model/Nations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace vantrel;

using testsupport::readFile;

namespace {

// Presses a button through its accessible interface, as a screen reader does, and
// waits for the click it makes.
void pressAccessibly(QAbstractButton *button)
{
    // QVERIFY returns only from the function it stands in, so a failure here marks the test as
    // failed but the caller runs on.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press shows the button down first and clicks when it comes up again, so the wait runs
    // the event loop until then. Without it the caller would check results before the click had
    // happened.
    QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
}

} // namespace

// Drives one window at a time over a private copy of euro.cfg and a private history store, both
// renewed before each test. Apply changes only the global Nations table, Save writes the table to
// the file, and Exit leaves applied changes in the store as a draft; the tests check these three
// places separately. Row numbers in the nations list are also indexes into Nations: 0 is Belgium,
// 1 Denmark, 10 Spain. Edit1 shows Slots[0] of the nation picked and Edit4 shows Slots[3].
class TestHistoryWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Null outside init() to cleanup(). Tests that need a second start call start() again, which
    // builds the new window before the old one is destroyed, so the old one is closed first.
    std::unique_ptr<TMainForm> m_form;
    QString euro() const { return m_dir.filePath(QStringLiteral("game/euro.cfg")); }
    TMainForm &form() { return *m_form; }

    // Stands for a fresh start of the program within the same process.
    void start()
    {
        // The table is global and outlives a window. Emptied here, it cannot hand the clubs of the
        // last window to the next, so what a later window shows must come from the file or from a
        // draft.
        Nations = NationTable();
        m_form = std::make_unique<TMainForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    // Needs a loaded file if the fields are to show Spain's clubs.
    void pickSpain() { Part<QListWidget>(form(), "ListBox1")->setCurrentRow(10); }

    // Types into UEFA Cup place 1 of Spain and applies it.
    void applySpain(const QString &text)
    {
        Part<QLineEdit>(form(), "Edit4")->setFocus();
        // The keys replace the selected text; without the selection they would be added to the
        // club already there.
        Part<QLineEdit>(form(), "Edit4")->selectAll();
        QTest::keyClicks(Part<QLineEdit>(form(), "Edit4"), text);
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), text);
        pressAccessibly(Part<QPushButton>(form(), "Button1"));
        // Apply has reached the table, not the file. The comparison reads the slot as UTF-8 while
        // the table keeps one byte a letter (\xf8 in Denmark's first club), so text must be plain
        // ASCII.
        QCOMPARE(QString::fromStdString(Nations[10].Slots[3]), text);
    }

private slots:
    void initTestCase()
    {
        SetUpApplication();
        QVERIFY(m_dir.isValid());
        // Set before the first window exists, so that versions and drafts land under m_dir, where
        // init() can clear them, and the history of the person running the tests stays untouched.
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
    }

    void init()
    {
        // A draft left by the previous test would otherwise be offered at the next load, and its
        // versions would upset the counts.
        QDir(m_dir.filePath(QStringLiteral("state"))).removeRecursively();
        QDir(m_dir.filePath(QStringLiteral("game"))).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("game"))));
        // QFile::copy does not overwrite, so it depends on the game folder having been emptied
        // just above.
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"), euro()));
        // The copy takes over the permissions of the source, which may be read-only in a source
        // tree; the tests must be able to save.
        QFile::setPermissions(euro(), QFile::ReadOwner | QFile::WriteOwner);
        start();
    }

    // Runs after a failed test too, so the window is gone before the next init() removes the
    // folders it works on.
    void cleanup() { m_form.reset(); }

    void historyListsAndRestores()
    {
        const QByteArray original = readFile(euro());
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        // The line ends on both sides make this a match of a whole line and show that the file is
        // still written with CRLF.
        QVERIFY(readFile(euro()).contains("\r\nSevilla\r\n"));

        int rows = 0;
        QStringList top;
        // Set up before History1 is triggered, since the trigger does not return until the dialog
        // is closed. The handler only collects values: a failed QCOMPARE inside it would leave
        // just the lambda, with the dialog still open.
        whenModal<THistoryForm>([&](THistoryForm *history) {
            rows = history->VersionList->topLevelItemCount();
            for (int c = 0; c < 4; ++c) {
                top.append(history->VersionList->topLevelItem(0)->text(c));
            }
            // The oldest, the file as it was found, restored.
            history->VersionList->setCurrentItem(history->VersionList->topLevelItem(rows - 1));
            pressAccessibly(history->RestoreButton);
        });
        Part<QAction>(form(), "History1")->trigger();
        // One Save gives two versions: 1 is the file as it was found, 2 is what was saved. The
        // newest is listed first, so row 0 reads "2" and row rows - 1 is version 1.
        QCOMPARE(rows, 2);
        QCOMPARE(top.value(0), QStringLiteral("2"));
        QCOMPARE(top.value(2), QStringLiteral("Vantrel"));
        QCOMPARE(top.value(3), QStringLiteral("Spain / UEFA Cup / place 1: Real Betis \u2192 Sevilla"));
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Real Betis"));
        QVERIFY2(Part<QLabel>(form(), "Status")->text().contains(QStringLiteral("Version 1")),
                 qPrintable(Part<QLabel>(form(), "Status")->text()));
        // Restore changes the table and the fields only; it takes this Save to bring the file
        // back, byte for byte.
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        QCOMPARE(readFile(euro()), original);
        // Hidden entries are listed as well, so a temporary file or a piece of the history left
        // beside the game's file would fail here.
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("game")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("euro.cfg")});
    }

    void undoAndRedoApply()
    {
        form().loadFile(euro());
        pickSpain();
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Real Betis"));
        // Loading a file and picking a nation with nothing typed leave no step to undo.
        QVERIFY(!Part<QAction>(form(), "Undo1")->isEnabled());
        applySpain(QStringLiteral("Sevilla"));
        QCOMPARE(Part<QAction>(form(), "Undo1")->text(), QStringLiteral("&Undo Apply Changes to Spain"));
        // Inside a field, Ctrl+Z is the field's own undo of its text.
        QTest::keyClick(Part<QLineEdit>(form(), "Edit4"), Qt::Key_Z, Qt::ControlModifier);
        // The window's Undo would have put Real Betis back into the table, so Sevilla here shows
        // that the field took the key.
        QCOMPARE(Nations[10].Slots[3], std::string("Sevilla"));
        // The focus has to leave the field first, or the field would take this Ctrl+Z as well.
        Part<QListWidget>(form(), "ListBox1")->setFocus();
        QTest::keySequence(&form(), QKeySequence::Undo);
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Real Betis"));
        QCOMPARE(Nations[10].Slots[3], std::string("Real Betis"));
        QCOMPARE(Part<QAction>(form(), "Redo1")->text(), QStringLiteral("&Redo Apply Changes to Spain"));
        Part<QAction>(form(), "Redo1")->trigger();
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Sevilla"));
        QCOMPARE(Nations[10].Slots[3], std::string("Sevilla"));
    }

    // Picking another nation drops the typing not applied, as designed; Undo
    // brings the nation and its typing back, Redo drops it again, and typing in
    // the nation picked is kept across an Undo and a Redo too.
    void typingNotAppliedComesBackWithUndo()
    {
        form().loadFile(euro());
        QListWidget *list = Part<QListWidget>(form(), "ListBox1");
        QLineEdit *uefa1 = Part<QLineEdit>(form(), "Edit4");
        QAction *undo = Part<QAction>(form(), "Undo1");
        pickSpain();
        list->setCurrentRow(1); // no typing: nothing to undo
        QVERIFY(!undo->isEnabled());
        pickSpain();
        uefa1->setFocus();
        uefa1->selectAll();
        QTest::keyClicks(uefa1, QStringLiteral("Sevilla"));
        list->setFocus();
        // Home picks row 0 while Spain has typing that was not applied, which makes the step "Pick
        // Belgium".
        QTest::keyClick(list, Qt::Key_Home); // Belgium, by the keyboard
        QVERIFY(uefa1->text() != QStringLiteral("Sevilla"));
        QTest::keyClick(list, Qt::Key_Down); // Denmark: nothing typed in Belgium
        // The move on to Denmark added no step, as Belgium had no typing to lose. One Undo
        // therefore goes from row 1 straight back to row 10, past Belgium.
        QCOMPARE(undo->text(), QStringLiteral("&Undo Pick Belgium"));
        QTest::keySequence(&form(), QKeySequence::Undo);
        QCOMPARE(list->currentRow(), 10);
        QCOMPARE(Part<QGroupBox>(form(), "GroupBox2")->title(), QStringLiteral("Nation: Spain"));
        QCOMPARE(uefa1->text(), QStringLiteral("Sevilla"));
        // The focus returns to the field with the typing, so the user can carry on where they left
        // off.
        QCOMPARE(QApplication::focusWidget(), uefa1);
        QCOMPARE(Nations[10].Slots[3], std::string("Real Betis")); // typed, still not applied
        QVERIFY(!undo->isEnabled());

        // Spain's typing is still not applied, so leaving it again makes a new step, this time
        // named after Denmark.
        list->setCurrentRow(1);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Pick Denmark"));
        Part<QLineEdit>(form(), "Edit1")->setText(QStringLiteral("FC Midtjylland"));
        undo->trigger();
        QCOMPARE(uefa1->text(), QStringLiteral("Sevilla"));
        Part<QAction>(form(), "Redo1")->trigger();
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), QStringLiteral("FC Midtjylland"));
        // Back on Spain, Apply must take the typing of the nation shown and leave out what was
        // typed in Denmark, though a Redo could still have brought that back.
        undo->trigger();
        pressAccessibly(Part<QPushButton>(form(), "Button1"));
        QCOMPARE(Nations[10].Slots[3], std::string("Sevilla"));
        QCOMPARE(Nations[1].Slots[0], std::string("Br\xf8ndby IF")); // Denmark's typing was not applied
        QCOMPARE(undo->text(), QStringLiteral("&Undo Apply Changes to Spain"));
    }

    // Undo and Redo by the keys the README names, on every platform, from outside a field.
    void undoAndRedoKeys_data()
    {
        QTest::addColumn<QKeySequence>("undo");
        QTest::addColumn<QKeySequence>("redo");
        // Each row runs as a test of its own, with init() and cleanup() around it, so no row sees
        // the undo steps of another.
        QTest::newRow("Ctrl+Z, Ctrl+Shift+Z")
            << QKeySequence(Qt::CTRL | Qt::Key_Z) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::newRow("Ctrl+Z, Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Z) << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::newRow("the platform's") << QKeySequence(QKeySequence::Undo) << QKeySequence(QKeySequence::Redo);
    }
    void undoAndRedoKeys()
    {
        QFETCH(QKeySequence, undo);
        QFETCH(QKeySequence, redo);
        // Offscreen, Qt gives Windows' keys; a Linux desktop gives Ctrl+Shift+Z alone.
        QVERIFY(Part<QAction>(form(), "Undo1")->shortcuts().contains(undo));
        // Checked apart from the key presses below, so a missing shortcut is told from one that is
        // there but does not work.
        QVERIFY(Part<QAction>(form(), "Redo1")->shortcuts().contains(redo));
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        Part<QListWidget>(form(), "ListBox1")->setFocus();
        QTest::keySequence(&form(), undo);
        QCOMPARE(Nations[10].Slots[3], std::string("Real Betis"));
        QTest::keySequence(&form(), redo);
        QCOMPARE(Nations[10].Slots[3], std::string("Sevilla"));
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Sevilla"));
    }

    void unsavedChangesSurviveExit()
    {
        const QByteArray original = readFile(euro());
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        int asked = 0;
        // No box is expected. Should one come, it is counted and rejected, so the test fails at
        // the count instead of hanging in a modal loop.
        QPointer<QTimer> none = whenModal<QMessageBox>([&](QMessageBox *box) {
            ++asked;
            box->reject();
        });
        QTest::keyClick(&form(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form().isVisible());
        QCOMPARE(asked, 0);
        QCOMPARE(readFile(euro()), original);
        // Still waiting, this handler would catch the offer made to the next window and reject it.
        // The QPointer is null if the timer is already gone, and deleting null does nothing.
        delete none;

        start();
        QString offer;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            ++asked;
            offer = box->text();
            for (QAbstractButton *button : box->buttons()) {
                // The button that restores is found by its role, so the test does not depend on
                // its wording.
                if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                    button->click();
                }
            }
        });
        form().loadFile(euro());
        // The count carries on from the exit: 0 there, 1 after the offer, and still 1 at the end,
        // when the saved draft is not offered again.
        QCOMPARE(asked, 1);
        QVERIFY2(offer.contains(QStringLiteral("Restore the unsaved changes of")), qPrintable(offer));
        QVERIFY2(!offer.contains(QStringLiteral("changed on disk")), qPrintable(offer));
        pickSpain();
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Sevilla"));
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        QVERIFY(readFile(euro()).contains("\r\nSevilla\r\n"));
        form().close();

        start();
        QPointer<QTimer> again = whenModal<QMessageBox>([&](QMessageBox *box) {
            ++asked;
            box->reject();
        });
        form().loadFile(euro());
        // Gives a box that comes late the time to show before the count is read.
        QTest::qWait(50);
        QCOMPARE(asked, 1);
        delete again;
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("game")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("euro.cfg")});
    }

    void aDraftSaysTheFileChanged()
    {
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        form().close();
        // Opened without the Text flag for reading and writing, so the CRLFs pass through
        // unchanged and the club's name is the only difference. Closed before the next load, so
        // that the new bytes are on disk.
        QFile f(euro());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray changed = f.readAll();
        f.close();
        changed.replace("Club Brugge", "KV Mechelen"); // another program's edit, in the game's layout
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(changed);
        f.close();
        start();
        QString offer;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            offer = box->text();
            // Discard drops the draft, so Spain shows the club on disk and not the Sevilla applied
            // before.
            box->button(QMessageBox::Discard)->click();
        });
        form().loadFile(euro());
        QVERIFY2(offer.contains(QStringLiteral("The file has changed on disk since then.")), qPrintable(offer));
        pickSpain();
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Real Betis"));
    }

    // Exit with applied changes that no draft can keep asks: Cancel stays, Save
    // writes them, and Discard alone lets them go.
    void exitAsksWhenNoDraftCanBeKept_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        // The answer is the button pressed; closed and written are what must follow. Only Save
        // reaches the file, and only Cancel keeps the window.
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("save") << int(QMessageBox::Save) << true << true;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
    }
    void exitAsksWhenNoDraftCanBeKept()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        // The state folder is a file now: no draft can be kept.
        QFile blocker(m_dir.filePath(QStringLiteral("state")));
        // Opens only while no folder of that name exists: init() removed it, and loading and
        // applying have not made it again.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString asked;
        QStringList others;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            // A box other than the expected one is noted and rejected, so it shows up in others
            // below and does not block close().
            if (box->objectName() != QLatin1String("UnkeptChangesBox")) {
                others << box->text();
                box->reject();
                return;
            }
            asked = box->text();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        form().close();
        QVERIFY2(asked.contains(QStringLiteral("cannot be kept for the next start")), qPrintable(asked));
        QCOMPARE(others, QStringList());
        QCOMPARE(form().isVisible(), !closed);
        QCOMPARE(readFile(euro()).contains("\r\nSevilla\r\n"), written);
        // Removed by hand, since removeRecursively() in init() clears a folder and not a plain
        // file in its place.
        QFile::remove(m_dir.filePath(QStringLiteral("state")));
    }

    // Two windows on one file: the drafts of both are offered, newest first, and a
    // Save of a third leaves them alone. (Windows of one process share the table,
    // so each closes before the next loads.)
    void twoWindowsKeepTwoDrafts()
    {
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        form().close();
        QStringList offers;
        const auto later = [&](QMessageBox *box) {
            offers << box->text();
            box->reject(); // no answer: kept for later
        };
        start();
        whenModal<QMessageBox>(later);
        form().loadFile(euro());
        QCOMPARE(offers.size(), 1);
        // This draft changes Belgium, the first one Spain, so the two differ in content as well as
        // in window.
        Part<QListWidget>(form(), "ListBox1")->setCurrentRow(0);
        Part<QLineEdit>(form(), "Edit1")->setText(QStringLiteral("KV Mechelen"));
        pressAccessibly(Part<QPushButton>(form(), "Button1"));
        form().close();

        // A third window saves a change of its own: neither draft is its own.
        start();
        whenModal<QMessageBox>(later);
        form().loadFile(euro());
        // A total over two loads: one offer in the second window and one in the third, though two
        // drafts were waiting by then.
        QCOMPARE(offers.size(), 2); // the newest, and no more once one is left unanswered
        pickSpain();
        applySpain(QStringLiteral("Valencia"));
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        form().close();

        start();
        QStringList both;
        // Answers box after box, where whenModal serves for a single one. With Discard as the
        // answer, the load goes on from the first draft to the second.
        QPointer<QTimer> each = whenEachModal<QMessageBox>([&](QMessageBox *box) {
            both << box->text();
            box->button(QMessageBox::Discard)->click();
        });
        form().loadFile(euro());
        QTest::qWait(50);
        delete each;
        QCOMPARE(both.size(), 2);
        form().close();
        start();
        int asked = 0;
        QPointer<QTimer> none = whenModal<QMessageBox>([&](QMessageBox *box) {
            ++asked;
            box->reject();
        });
        form().loadFile(euro());
        QTest::qWait(50);
        delete none;
        QCOMPARE(asked, 0); // both discarded
    }

    // A version whose lines lost their CRs comes back as the file would: asked,
    // and read whole, rather than every place empty.
    void restoredLfVersionIsAsked()
    {
        QFile f(euro());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        f.close();
        QByteArray lf = original;
        lf.replace("\r\n", "\n");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lf);
        f.close();
        QStringList boxes;
        // Left in place for the whole round, as the question comes twice: at the load and again at
        // the restore.
        QPointer<QTimer> yes = whenEachModal<QMessageBox>([&](QMessageBox *box) {
            boxes << box->objectName();
            box->button(QMessageBox::Yes)->click();
        });
        form().loadFile(euro());
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        // Loaded with Yes and saved unchanged, the LF file gets its CRLFs back. The LF bytes live
        // on as the oldest version, which is the one restored below.
        QCOMPARE(readFile(euro()), original);
        QCOMPARE(boxes, QStringList{"LfLineEndsBox"});
        whenModal<THistoryForm>([&](THistoryForm *history) {
            const int rows = history->VersionList->topLevelItemCount();
            history->VersionList->setCurrentItem(history->VersionList->topLevelItem(rows - 1));
            pressAccessibly(history->RestoreButton);
        });
        Part<QAction>(form(), "History1")->trigger();
        QCOMPARE(boxes, (QStringList{"LfLineEndsBox", "LfLineEndsBox"}));
        pickSpain();
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Real Betis"));
        delete yes;
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        QCOMPARE(readFile(euro()), original);
    }

    // Each window keeps its own draft: a save in one window leaves another's,
    // which the next open offers.
    void anotherWindowsDraftOutlivesASave()
    {
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Getafe"));
        // Another Vantrel's window, on the same file, exits meanwhile.
        NationTable other;
        // Read from the disk, where Getafe is not saved yet, so this table differs from the file
        // in Osasuna alone. It is a table of its own because a second window here would share
        // Nations.
        ReadConfig(euro().toStdString(), other, [] {});
        other[10].Slots[3] = "Osasuna";
        // Put straight into the store, as a window of another process would leave it, while this
        // window is still open with its own change.
        FileHistory(euro().toStdString()).keepDraft(Draft{"w1-1-0", 1765000000, std::string(), ConfigBytes(other)});
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        QVERIFY(readFile(euro()).contains("\r\nGetafe\r\n"));
        form().close();

        start();
        QString offer;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            offer = box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                    button->click();
                }
            }
        });
        form().loadFile(euro());
        // The Save of Getafe came after that draft was made, so the offer has to warn that the
        // file is no longer the one it was based on.
        QVERIFY2(offer.contains(QStringLiteral("The file has changed on disk since then.")), qPrintable(offer));
        pickSpain();
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Osasuna"));
        // Taken, it is this window's own: kept until this window saves it.
        std::vector<std::string> warnings;
        // Taking the offer does not use the draft up: until the Save the store still holds it, so
        // the change is not lost if the window never gets that far.
        QCOMPARE(FileHistory(euro().toStdString()).drafts(warnings).size(), size_t(1));
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        QVERIFY(FileHistory(euro().toStdString()).drafts(warnings).empty());
    }

    // A store that cannot be written stops no save, and the status line says why.
    void unwritableStoreStopsNoSave()
    {
        // In place before the load, so the store cannot be written at any point of this test.
        QFile blocker(m_dir.filePath(QStringLiteral("state")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        // The club file is checked first: it must hold the change although the history failed, and
        // the status line then reports the failure.
        QVERIFY(readFile(euro()).contains("\r\nSevilla\r\n"));
        QVERIFY2(Part<QLabel>(form(), "Status")->text().startsWith(QStringLiteral("The history could not be kept: ")),
                 qPrintable(Part<QLabel>(form(), "Status")->text()));
        QFile::remove(m_dir.filePath(QStringLiteral("state")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
