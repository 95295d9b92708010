// SPDX-License-Identifier: GPL-3.0-or-later
// Edit › Find… and a club held by two places, driven as a user and a screen reader
// drive them: the keys, the focus, the status line and the fields' descriptions.
#include "ui/FindForm.h"
#include "ui/MainForm.h"
#include "ui/RefusedTip.h"
#include "ui/tests/FormParts.h"

#include "model/Nations.h"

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
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace vantrel;

namespace {

// A place as the test names it: the nation in the list, and the field.
struct Shown {
    QString nation;
    QString field;
    QString status;
};

} // namespace

class TestFindWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TMainForm> m_form;
    TMainForm &form() { return *m_form; }
    QString euro() const { return m_dir.filePath(QStringLiteral("euro.cfg")); }

    // Edit › Find… by its key, text typed into the box and Return pressed.
    void find(const QString &text)
    {
        bool asked = false;
        whenModal<TFindForm>([&](TFindForm *box) {
            asked = true;
            QCOMPARE(QApplication::focusWidget(), box->ClubEdit);
            QCOMPARE(box->ClubEdit->accessibleName(), QStringLiteral("Club to find"));
            QTest::keyClicks(box->ClubEdit, text); // replaces the text offered, all of it selected
            QTest::keyClick(box->ClubEdit, Qt::Key_Return);
        });
        QTest::keySequence(&form(), QKeySequence::Find);
        QVERIFY(asked);
        QVERIFY(QTest::qWaitForWindowActive(&form())); // the window has the focus back
        QTRY_VERIFY(QApplication::focusWidget());
    }

    Shown shown()
    {
        QWidget *focus = QApplication::focusWidget();
        const QListWidget *list = Part<QListWidget>(form(), "ListBox1");
        return {list->currentItem() ? list->currentItem()->text() : QString(), focus ? focus->objectName() : QString(),
                Part<QLabel>(form(), "Status")->text()};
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
        QFile::remove(euro());
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"), euro()));
        QFile::setPermissions(euro(), QFile::ReadOwner | QFile::WriteOwner);
        Nations = NationTable();
        m_form = std::make_unique<TMainForm>();
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_form->loadFile(euro());
    }

    void cleanup()
    {
        m_form.reset();
        qDeleteAll(qApp->findChildren<QTimer *>(QStringLiteral("modalWatcher")));
    }

    // What Find shows first, then F3 (+) and Shift+F3 (-) from there, round the ends.
    void findPicksTheNationAndFocusesTheField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");       // one + or - a step after the first
        QTest::addColumn<QStringList>("places"); // nation, field, status for each place shown

        QTest::newRow("no accent, other case")
            << "atletico"
            << "+" << QStringList{"Spain", "Edit3", "1 of 1: Spain / Cup Winners Cup / place 1", //
                                  "Spain", "Edit3", "1 of 1: Spain / Cup Winners Cup / place 1"};
        QTest::newRow("accents and capitals")
            << "ATLÉTICO"
            << "" << QStringList{"Spain", "Edit3", "1 of 1: Spain / Cup Winners Cup / place 1"};
        QTest::newRow("F3 on, round the end")
            << "madrid"
            << "++" << QStringList{"Spain", "Edit1", "1 of 2: Spain / Champions League / place 1", //
                                   "Spain", "Edit3", "2 of 2: Spain / Cup Winners Cup / place 1",  //
                                   "Spain", "Edit1", "1 of 2: Spain / Champions League / place 1"};
        QTest::newRow("Shift+F3 back, round the start")
            << "united"
            << "-+" << QStringList{"England", "Edit1", "1 of 3: England / Champions League / place 1", //
                                   "England", "Edit7", "3 of 3: England / UEFA Cup / place 4",         //
                                   "England", "Edit1", "1 of 3: England / Champions League / place 1"};
        QTest::newRow("across nations") << "fc"
                                        << "++"
                                        << QStringList{
                                               "France",  "Edit4", "1 of 6: France / UEFA Cup / place 1",      //
                                               "France",  "Edit8", "2 of 6: France / InterToto Cup / place 1", //
                                               "Germany", "Edit3", "3 of 6: Germany / Cup Winners Cup / place 1"};
    }

    void findPicksTheNationAndFocusesTheField()
    {
        QFETCH(QString, text);
        QFETCH(QString, keys);
        QFETCH(QStringList, places);
        find(text);
        for (qsizetype k = 0; k <= keys.size(); ++k) {
            if (k > 0) {
                QTest::keySequence(QApplication::focusWidget(),
                                   keys[k - 1] == '+' ? QKeySequence::FindNext : QKeySequence::FindPrevious);
            }
            const Shown now = shown();
            QCOMPARE((QStringList{now.nation, now.field, now.status}), places.mid(3 * k, 3));
            QCOMPARE(Part<QGroupBox>(form(), "GroupBox2")->title(), "Nation: " + now.nation);
            QCOMPARE(Part<QLabel>(form(), "Status")->accessibleName(), "Status: " + now.status);
            // Whole, where the idle progress bar stood: it shows again for the next load or save.
            const QProgressBar *bar = Part<QProgressBar>(form(), "ProgressBar1");
            QVERIFY(!bar->isVisible());
            QVERIFY(Part<QLabel>(form(), "Status")->geometry().right() <= bar->geometry().right());
            auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            QVERIFY(edit && edit->selectedText() == edit->text());
        }
    }

    // Find looks in the places as applied; a text no club holds says so and moves nothing.
    void findLooksInAppliedPlaces()
    {
        Part<QListWidget>(form(), "ListBox1")->setCurrentRow(10); // Spain
        QLineEdit *uefa1 = Part<QLineEdit>(form(), "Edit4");
        uefa1->setText(QStringLiteral("Sevilla")); // typed, not applied
        find(QStringLiteral("sevilla"));
        QCOMPARE(shown().status, QStringLiteral("No club holds \"sevilla\""));
        QCOMPARE(Part<QListWidget>(form(), "ListBox1")->currentRow(), 10);
        QCOMPARE(uefa1->text(), QStringLiteral("Sevilla"));
        QTest::keyClick(uefa1, Qt::Key_Return); // applied
        QTest::keySequence(uefa1, QKeySequence::FindNext);
        QCOMPARE(shown().field, QStringLiteral("Edit4"));
        QCOMPARE(shown().status, QStringLiteral("1 of 1: Spain / UEFA Cup / place 1"));
        form().loadFile(euro());
        QVERIFY(Part<QProgressBar>(form(), "ProgressBar1")->isVisible());
        QCOMPARE(shown().status, QString());
    }

    // A club applied where another place holds it (trimmed, in any case) is marked
    // as a refused character is: a tip under the field naming the other place, and
    // the same words for a screen reader. Nothing is refused; Save asks nothing.
    void aClubTwiceIsMarked_data()
    {
        QTest::addColumn<int>("nation");
        QTest::addColumn<QString>("typed"); // into UEFA Cup place 1 (Edit4)
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("other"); // the other place's field, when in the same nation
        QTest::addColumn<QString>("otherNote");

        QTest::newRow("Chelsea twice in England") << 2 << "Chelsea"
                                                  << "Chelsea is also England / Cup Winners Cup / place 1"
                                                  << "Edit3"
                                                  << "Chelsea is also England / UEFA Cup / place 1";
        QTest::newRow("another case, spaces around") << 2 << " chelsea  "
                                                     << "chelsea is also England / Cup Winners Cup / place 1"
                                                     << "Edit3"
                                                     << "Chelsea is also England / UEFA Cup / place 1";
        QTest::newRow("Feyenoord twice in Holland") << 5 << "Feyenoord"
                                                    << "Feyenoord is also Holland / Cup Winners Cup / place 1"
                                                    << "Edit3"
                                                    << "Feyenoord is also Holland / UEFA Cup / place 1";
        QTest::newRow("in another nation") << 10 << "Ajax"
                                           << "Ajax is also Holland / Champions League / place 1"
                                           << ""
                                           << "";
        QTest::newRow("a club once") << 10 << "Sevilla"
                                     << ""
                                     << ""
                                     << "";
    }

    void aClubTwiceIsMarked()
    {
        QFETCH(int, nation);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        QFETCH(QString, other);
        QFETCH(QString, otherNote);

        Part<QListWidget>(form(), "ListBox1")->setCurrentRow(nation);
        QLineEdit *uefa1 = Part<QLineEdit>(form(), "Edit4");
        uefa1->setFocus();
        uefa1->selectAll();
        QTest::keyClicks(uefa1, typed);
        QTest::keyClick(uefa1, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(Nations[size_t(nation)].Slots[3]), typed); // applied as typed
        auto *tip = Part<TRefusedTip>(form(), "RefusedTip");
        QCOMPARE(tip->isVisible(), !note.isEmpty());
        QCOMPARE(uefa1->accessibleDescription(), note);
        if (!note.isEmpty()) {
            QCOMPARE(tip->text(), note);
            QVERIFY(tip->geometry().top() >= uefa1->mapToGlobal(QPoint(0, uefa1->height())).y());
        }
        if (!other.isEmpty()) {
            QLineEdit *otherEdit = Part<QLineEdit>(form(), qPrintable(other));
            QCOMPARE(otherEdit->accessibleDescription(), otherNote);
            QTest::keyClick(uefa1, Qt::Key_Tab, Qt::ShiftModifier); // Tab back to it: its note shows
            QCOMPARE(QApplication::focusWidget(), otherEdit);
            QVERIFY(tip->isVisible());
            QCOMPARE(tip->text(), otherNote);
            QCOMPARE(uefa1->accessibleDescription(), note); // the note stands
        }

        // Save asks nothing and writes the club as applied.
        int asked = 0;
        QPointer<QTimer> none = whenModal<QMessageBox>([&](QMessageBox *box) {
            ++asked;
            box->reject();
        });
        Part<QPushButton>(form(), "Button2")->click();
        QCOMPARE(asked, 0);
        delete none;
        QFile saved(euro());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\r\n" + typed.toLatin1() + "\r\n"));

        // Undone, the place holds its own club again and no note stands.
        Part<QListWidget>(form(), "ListBox1")->setFocus();
        QTest::keySequence(&form(), QKeySequence::Undo);
        QCOMPARE(uefa1->accessibleDescription(), QString());
        if (!other.isEmpty()) {
            QCOMPARE(Part<QLineEdit>(form(), qPrintable(other))->accessibleDescription(), QString());
        }
    }

    // A file that holds a club twice is marked when loaded, and so is each other
    // place that holds it, in whatever nation is picked.
    void aLoadMarksClubsHeldTwice()
    {
        QFile file(euro());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        bytes.replace("\r\nArsenal\r\n", "\r\nChelsea\r\n").replace("\r\nReal Betis\r\n", "\r\nCHELSEA \r\n");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        Part<QListWidget>(form(), "ListBox1")->setCurrentRow(2); // England
        form().loadFile(euro());
        auto *tip = Part<TRefusedTip>(form(), "RefusedTip");
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(),
                 QStringLiteral("Chelsea is also England / UEFA Cup / place 1 and Spain / UEFA Cup / place 1"));
        QCOMPARE(Part<QLineEdit>(form(), "Edit4")->accessibleDescription(),
                 QStringLiteral("Chelsea is also England / Cup Winners Cup / place 1 and Spain / UEFA Cup / place 1"));
        Part<QListWidget>(form(), "ListBox1")->setCurrentRow(10);                       // Spain
        QCOMPARE(Part<QLineEdit>(form(), "Edit3")->accessibleDescription(), QString()); // Atlético, once
        QCOMPARE(
            Part<QLineEdit>(form(), "Edit4")->accessibleDescription(),
            QStringLiteral("CHELSEA is also England / Cup Winners Cup / place 1 and England / UEFA Cup / place 1"));
    }
};

QTEST_MAIN(TestFindWindow)

#include "tst_find_window.moc"
