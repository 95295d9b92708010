// SPDX-License-Identifier: GPL-3.0-or-later
// The window's history: File › History… and Restore, Edit › Undo and Redo, and the
// applied changes kept across Exit, driven as a user and a screen reader drive them.
#include "testsupport/TestSupport.h"
#include "ui/History.h"
#include "ui/Main.h"
#include "ui/tests/FormParts.h"

#include "model/Config.h"
#include "model/Nations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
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
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
}

} // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TMainForm> m_form;
    QString euro() const { return m_dir.filePath(QStringLiteral("game/euro.cfg")); }
    TMainForm &form() { return *m_form; }

    void start()
    {
        Nations = NationTable();
        m_form = std::make_unique<TMainForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void pickSpain() { Part<QListWidget>(form(), "ListBox1")->setCurrentRow(10); }

    // Types into UEFA Cup place 1 of Spain and applies it.
    void applySpain(const QString &text)
    {
        Part<QLineEdit>(form(), "Edit4")->setFocus();
        Part<QLineEdit>(form(), "Edit4")->selectAll();
        QTest::keyClicks(Part<QLineEdit>(form(), "Edit4"), text);
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), text);
        pressAccessibly(Part<QPushButton>(form(), "Button1"));
        QCOMPARE(QString::fromStdString(Nations[10].Slots[3]), text);
    }

private slots:
    void initTestCase()
    {
        SetUpApplication();
        QVERIFY(m_dir.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
    }

    void init()
    {
        QDir(m_dir.filePath(QStringLiteral("state"))).removeRecursively();
        QDir(m_dir.filePath(QStringLiteral("game"))).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("game"))));
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"), euro()));
        QFile::setPermissions(euro(), QFile::ReadOwner | QFile::WriteOwner);
        start();
    }

    void cleanup() { m_form.reset(); }

    void historyListsAndRestores()
    {
        const QByteArray original = readFile(euro());
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        QVERIFY(readFile(euro()).contains("\r\nSevilla\r\n"));

        int rows = 0;
        QStringList top;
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
        QCOMPARE(rows, 2);
        QCOMPARE(top.value(0), QStringLiteral("2"));
        QCOMPARE(top.value(2), QStringLiteral("Vantrel"));
        QCOMPARE(top.value(3), QStringLiteral("Spain / UEFA Cup / place 1: Real Betis \u2192 Sevilla"));
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Real Betis"));
        QVERIFY2(Part<QLabel>(form(), "Status")->text().contains(QStringLiteral("Version 1")),
                 qPrintable(Part<QLabel>(form(), "Status")->text()));
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        QCOMPARE(readFile(euro()), original);
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("game")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("euro.cfg")});
    }

    void undoAndRedoApply()
    {
        form().loadFile(euro());
        pickSpain();
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Real Betis"));
        QVERIFY(!Part<QAction>(form(), "Undo1")->isEnabled());
        applySpain(QStringLiteral("Sevilla"));
        QCOMPARE(Part<QAction>(form(), "Undo1")->text(), QStringLiteral("&Undo Apply Changes to Spain"));
        // Inside a field, Ctrl+Z is the field's own undo of its text.
        QTest::keyClick(Part<QLineEdit>(form(), "Edit4"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Nations[10].Slots[3], std::string("Sevilla"));
        Part<QListWidget>(form(), "ListBox1")->setFocus();
        QTest::keySequence(&form(), QKeySequence::Undo);
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Real Betis"));
        QCOMPARE(Nations[10].Slots[3], std::string("Real Betis"));
        QCOMPARE(Part<QAction>(form(), "Redo1")->text(), QStringLiteral("&Redo Apply Changes to Spain"));
        Part<QAction>(form(), "Redo1")->trigger();
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Sevilla"));
        QCOMPARE(Nations[10].Slots[3], std::string("Sevilla"));
    }

    void unsavedChangesSurviveExit()
    {
        const QByteArray original = readFile(euro());
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        int asked = 0;
        QPointer<QTimer> none = whenModal<QMessageBox>([&](QMessageBox *box) {
            ++asked;
            box->reject();
        });
        QTest::keyClick(&form(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form().isVisible());
        QCOMPARE(asked, 0);
        QCOMPARE(readFile(euro()), original);
        delete none;

        start();
        QString offer;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            ++asked;
            offer = box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                    button->click();
                }
            }
        });
        form().loadFile(euro());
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
            box->button(QMessageBox::Discard)->click();
        });
        form().loadFile(euro());
        QVERIFY2(offer.contains(QStringLiteral("The file has changed on disk since then.")), qPrintable(offer));
        pickSpain();
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(), QStringLiteral("Real Betis"));
    }

    // A store that cannot be written stops no save, and the status line says why.
    void unwritableStoreStopsNoSave()
    {
        QFile blocker(m_dir.filePath(QStringLiteral("state")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        form().loadFile(euro());
        pickSpain();
        applySpain(QStringLiteral("Sevilla"));
        pressAccessibly(Part<QPushButton>(form(), "Button2"));
        QVERIFY(readFile(euro()).contains("\r\nSevilla\r\n"));
        QVERIFY2(Part<QLabel>(form(), "Status")->text().startsWith(QStringLiteral("The history could not be kept: ")),
                 qPrintable(Part<QLabel>(form(), "Status")->text()));
        QFile::remove(m_dir.filePath(QStringLiteral("state")));
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
