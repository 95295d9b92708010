// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Config.h"
#include "model/Nations.h"
#include "testsupport/TestSupport.h"
#include "ui/AboutForm.h"
#include "ui/MainForm.h"
#include "ui/tests/FormParts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace vantrel;

using namespace testsupport;

namespace {

// Types text key by key, as a keyboard with any layout would.
void typeText(QWidget *w, const QString &text)
{
    // The key code is 0, so a widget can take the character from the event's text alone, which is
    // what lets letters such as Ł through: QTest::keyClicks first narrows its characters to
    // Latin-1. The loop walks UTF-16 units, so a character outside the basic plane would arrive as
    // two presses. The events go straight to w, whether or not it has the focus.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

// Filled in by the handler that catchErrorBox arms. Until a message box turns up the texts stay
// null, so a test that expects no box compares text with QString().
struct ErrorBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QPointer<QTimer> watcher; // deleted by a test that expects no box
};

// Arms a catcher for the error box that the next action raises and closes it with OK.
std::shared_ptr<ErrorBox> catchErrorBox()
{
    // The test and the handler share this record by shared_ptr, so it stays alive whichever of the
    // two lets go last. The handler may run long after this function has returned, so a plain
    // local would not do.
    auto seen = std::make_shared<ErrorBox>();
    seen->watcher = whenModal<QMessageBox>([seen](QMessageBox *box) {
        *seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), nullptr};
        // The record is complete before the box is closed, because the box may be gone afterwards.
        // The assignment above also sets watcher to null, so a later delete of it does nothing
        // once a box was seen.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject(); // not an error box: its text shows in the failure
        }
    });
    // The record comes back still empty. The caller then performs the action that raises the box,
    // and reads the fields after that action has returned.
    return seen;
}

// The counterpart of ErrorBox for boxes with a choice. It also notes the box's objectName and
// default button, by which tests tell one question from another and check what a careless Return
// would do.
struct Question {
    // Stays false when no box came up. Tests of a silent load or save check this flag, after
    // deleting the watcher so that it cannot answer some later box.
    bool asked = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString name;                                                      // the box's objectName
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; // what Return would press
    // Tests delete this once the action is over. QPointer turns null if the timer has already been
    // destroyed, so the delete is harmless either way.
    QPointer<QTimer> watcher;
};

// Arms an answer to the question box the next action may raise; NoButton answers
// with Escape.
std::shared_ptr<Question> answerQuestion(QMessageBox::StandardButton answer)
{
    auto seen = std::make_shared<Question>();
    seen->watcher = whenModal<QMessageBox>([seen, answer](QMessageBox *box) {
        // The fields are set one by one, not by assigning a whole new Question, so the watcher set
        // by answerQuestion stays in place for the test to delete.
        seen->asked = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        seen->name = box->objectName();
        // Translates the button pointer into its enum value, which can be compared after the box
        // has gone. A box with no default button gives NoButton.
        seen->defaultButton = box->standardButton(box->defaultButton());
        if (answer == QMessageBox::NoButton) {
            // Escape goes through the box's own key handling, so the box decides which button it
            // stands for. The rows that use it expect the same result as for No.
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (QAbstractButton *button = box->button(answer)) {
            button->click();
        } else {
            box->reject(); // not the question: its text shows in the failure
        }
    });
    return seen;
}

// Drags data over widget and drops it there when the drag is taken, delivered as
// the window system does: to the first widget under the pointer that takes drops.
// Returns the action the drop was taken with, IgnoreAction when it was refused.
Qt::DropAction dragAndDrop(QWidget *over, const QMimeData &data)
{
    // Climbs from the widget under the pointer to the nearest one that accepts drops, and stops at
    // the window. A label or list that takes no drops therefore hands the drag to its parent,
    // while a field that takes them gets it first.
    QWidget *target = over;
    while (!target->acceptDrops() && !target->isWindow()) {
        target = target->parentWidget();
    }
    // The loop can also end at a window that takes no drops. Then no event is sent and the drag
    // counts as refused.
    if (!target->acceptDrops()) {
        return Qt::IgnoreAction;
    }
    // The target may be an ancestor of the widget under the pointer, and a drop event's position
    // is relative to the widget receiving it. Going through screen coordinates gives the right
    // point in both cases.
    const QPointF at = target->mapFromGlobal(over->mapToGlobal(over->rect().center()));
    // Three actions are offered so that the receiver has a real choice. The result then shows
    // which one it took, and a test can insist on a copy.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    // Drop events start out ignored, so a handler that does nothing refuses the drag. No drop
    // follows a refused enter, as in a real drag.
    if (!enter.isAccepted()) {
        return Qt::IgnoreAction;
    }
    QDropEvent drop(at, offered, &data, Qt::LeftButton, {});
    // Carries over the action chosen when the drag entered, so the drop starts from the receiver's
    // own choice and not from the default among the offered actions.
    drop.setDropAction(enter.dropAction());
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Names the fields that are shown (visible true) or hidden (false), joined by commas in the order
// of the array. For Scotland the shown ones give "Edit1,Edit3,Edit4,Edit5". It asks isHidden, the
// field's own state, and not isVisible, which would also depend on whether the window is on
// screen.
QString fieldNames(const std::array<QLineEdit *, 10> &edits, bool visible)
{
    QStringList names;
    for (QLineEdit *e : edits) {
        if (!e->isHidden() == visible) {
            names.append(e->objectName());
        }
    }
    return names.join(',');
}

} // namespace

// Drives the real main window through its widgets. For each test row QtTest calls init, the test
// and cleanup, so a row starts with a new form and an empty nation table. The usual course of a
// test is to arm a handler for the modal box it expects, act, then check widgets, the global
// Nations table and the bytes on disk.
class TestMainForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> m_form;
    // One directory serves the whole run, so files written by one row are still there in the next.
    // Tests that need a file absent or fresh remove or rewrite it first.
    QTemporaryDir m_dir;

    TMainForm &form() { return *m_form; }
    // The fields in the order Edit1 to Edit10, looked up again at each call because init replaces
    // the form. Keeping the pointers from one test to the next would leave them dangling.
    std::array<QLineEdit *, 10> edits()
    {
        return {Part<QLineEdit>(form(), "Edit1"), Part<QLineEdit>(form(), "Edit2"), Part<QLineEdit>(form(), "Edit3"),
                Part<QLineEdit>(form(), "Edit4"), Part<QLineEdit>(form(), "Edit5"), Part<QLineEdit>(form(), "Edit6"),
                Part<QLineEdit>(form(), "Edit7"), Part<QLineEdit>(form(), "Edit8"), Part<QLineEdit>(form(), "Edit9"),
                Part<QLineEdit>(form(), "Edit10")};
    }

    // File/Open through the real dialog, choosing path.
    void open(const QString &path)
    {
        // The handler must be armed before the action is triggered: the dialog is modal, so the
        // test's next line does not run until something has closed it.
        whenModal<QFileDialog>([path](QFileDialog *dialog) {
            // Nothing left selected from an earlier visit; then the path, as if typed.
            for (auto *view : dialog->findChildren<QAbstractItemView *>()) {
                view->clearSelection();
            }
            dialog->selectFile(path);
            // QFileDialog::accept is protected, so it is called by name through the meta-object.
            // It still runs the dialog's own checks, as its Open button does.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Part<QAction>(form(), "Open1")->trigger();
    }

    // Selects a nation by clicking the middle of its row. nation is the row number, 0 for Belgium
    // to 11 for Sweden, and the same number indexes Nations. The click goes to the viewport, since
    // that is the widget in which an item view receives its mouse events.
    void pick(int nation)
    {
        const QRect item =
            Part<QListWidget>(form(), "ListBox1")->visualItemRect(Part<QListWidget>(form(), "ListBox1")->item(nation));
        QTest::mouseClick(Part<QListWidget>(form(), "ListBox1")->viewport(), Qt::LeftButton, {}, item.center());
    }

    // Gives the test a private file that it may save over. The old copy is removed first because
    // QFile::copy does not overwrite, and the permissions are set because a copy takes those of
    // its source, which may be read-only.
    QString copyOfFixture()
    {
        const QString path = m_dir.filePath("euro.cfg");
        QFile::remove(path);
        QFile::copy(fixture, path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // Chooses path in the open dialog as a user would: typed into the name box and
    // accepted with Return or the Open button, or double-clicked in the file list.
    // Everything goes through the dialog's window, as real input does.
    void acceptOpenDialog(QFileDialog *dialog, const QString &path, const QString &accept, bool &listShown)
    {
        // Key events sent to a window reach its focus widget, so the dialog has to be active
        // first. QVERIFY returns from this helper alone and leaves the dialog open; the caller
        // must then reject it.
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QWindow *window = dialog->windowHandle();
        // Events are sent to the QWindow, whose coordinates are those of the dialog, so points
        // inside child widgets have to be mapped.
        const auto at = [dialog](QWidget *w, QPoint p) { return w->mapTo(dialog, p); };
        if (accept == "double-click") {
            dialog->setDirectory(QFileInfo(path).absolutePath());
            auto *view = dialog->findChild<QAbstractItemView *>("listView"); // or the detail view
            if (!view->isVisible()) {
                view = dialog->findChild<QAbstractItemView *>("treeView");
            }
            auto *files = qobject_cast<QFileSystemModel *>(view->model());
            // QFileSystemModel reads the folder in the background, so the file has no place on
            // screen at first. The wait ends when the view can give a rectangle for it, and
            // without that there would be nothing to double-click.
            const bool shown = QTest::qWaitFor([&] { return view->visualRect(files->index(path)).isValid(); });
            QVERIFY(shown);
            const QPoint item = view->visualRect(files->index(path)).center();
            QTest::mouseDClick(window, Qt::LeftButton, {}, at(view->viewport(), item));
            return;
        }
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        // The dialog may offer an earlier file's name here. Without clearing it, the typed path
        // would be mixed with that name.
        name->clear();
        name->setFocus();
        for (QChar c : path) {
            // Each key carries a Latin-1 character, so path must consist of such characters.
            QTest::keyClick(window, c.toLatin1());
        }
        // Reports to the caller whether the completion list came up. This matters because the
        // Return and Open cases are about accepting the dialog while that list is still open.
        listShown = QTest::qWaitFor([name] { return name->completer()->popup()->isVisible(); });
        if (accept == "Return") {
            QTest::keyClick(window, Qt::Key_Return);
            return;
        }
        QPushButton *button = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
        // The first click may only close the list, as a click beside any popup does.
        for (int click = 0; click < 2 && dialog->isVisible(); ++click) {
            QTest::mouseClick(window, Qt::LeftButton, {}, at(button, button->rect().center()));
        }
    }

private slots:
    void initTestCase()
    {
        // Runs once, before the first test and thus before a form is made.
        SetUpApplication();
#ifdef _WIN32
        // The file dialog as Qt's widgets, which the tests drive, not Windows' own.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#endif
    }

    void init()
    {
        // Nations is global and outlives the form. Without this reset, clubs loaded or applied in
        // one row would still be there in the next. It comes before the form is built, so the form
        // starts out with an empty table.
        Nations = NationTable();
        m_form = std::make_unique<TMainForm>();
        m_form->show();
        // Positions of items and widgets are dependable once the window is on screen, and the
        // tests click by position.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup()
    {
        // Destroys the window first, then the modal watchers that are still armed. A test that
        // stops at a failed check may leave one behind, and it would otherwise answer a box of a
        // later test.
        m_form.reset();
        qDeleteAll(qApp->findChildren<QTimer *>(QStringLiteral("modalWatcher"), Qt::FindDirectChildrenOnly));
    }

    void startsAsDesigned()
    {
        QCOMPARE(form().windowTitle(), "Vantrel");
        QCOMPARE(form().centralWidget()->size(), QSize(536, 242));
        // Equal minimum and maximum sizes mean that the window cannot be resized, which fits the
        // missing maximize button checked next.
        QCOMPARE(form().minimumSize(), form().maximumSize());
        QVERIFY(!(form().windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form().windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(Part<QGroupBox>(form(), "GroupBox2")->title(), "Nation:");
        QCOMPARE(fieldNames(edits(), true), "Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit9,Edit10");
        for (QLineEdit *e : edits()) {
            QVERIFY(e->text().isEmpty());
        }
        QStringList nations;
        for (int i = 0; i < Part<QListWidget>(form(), "ListBox1")->count(); ++i) {
            nations.append(Part<QListWidget>(form(), "ListBox1")->item(i)->text());
        }
        // The order matters beyond this test: pick and Nations use these row numbers, so England
        // has to be 2, Scotland 9, Spain 10 and Sweden 11 for the other tests to hold.
        QCOMPARE(nations,
                 QString("Belgium,Denmark,England,France,Germany,Holland,Italy,Norway,Portugal,Scotland,Spain,Sweden")
                     .split(','));
        QVERIFY(Part<QListWidget>(form(), "ListBox1")->selectedItems().isEmpty());
        QCOMPARE(Part<QProgressBar>(form(), "ProgressBar1")->minimum(), 0);
        // The maximum is the number of places in the file, one step for each, as
        // progressStepsOncePerPlace checks in detail.
        QCOMPARE(Part<QProgressBar>(form(), "ProgressBar1")->maximum(), 86);
        QCOMPARE(Part<QProgressBar>(form(), "ProgressBar1")->value(), 0);
        QVERIFY(Part<QLabel>(form(), "Status")->text().isEmpty());

        // Flattens the menu bar into one list: a menu's title, then its items, with "-" for a
        // separator and a shortcut appended after a space. Open thus becomes "&Open Ctrl+O", and a
        // single comparison covers order, mnemonics and keys.
        QStringList menu;
        for (QAction *a : Part<QMenuBar>(form(), "MainMenu1")->actions()) {
            menu.append(a->text());
            for (QAction *item : a->menu()->actions()) {
                menu.append(item->isSeparator() ? "-" : item->text());
                if (!item->shortcut().isEmpty()) { // the usual keys, shown in the menu
                    menu.last() += ' ' + item->shortcut().toString();
                }
            }
        }
        // The design's menus, with File › History… and the Edit menu (Undo, Redo, Find) added.
        QCOMPARE(menu.join('|'), "&File|&Open Ctrl+O|&Save Ctrl+S|&History...|-|E&xit Ctrl+Q|&Edit|&Undo Ctrl+Z|"
                                 "&Redo "
                                     + QKeySequence(QKeySequence::Redo).toString() + "|-|&Find... "
                                     + QKeySequence(QKeySequence::Find).toString() + "|Find &Next "
                                     + QKeySequence(QKeySequence::FindNext).toString() + "|Find &Previous "
                                     + QKeySequence(QKeySequence::FindPrevious).toString() + "|&Help|&About");

        QStringList tabOrder;
        QWidget *w = Part<QListWidget>(form(), "ListBox1");
        // The focus chain is a ring, so the walk starts at the list and ends on reaching it again;
        // a plain while loop would stop before its first step. Widgets that Tab does not reach,
        // such as labels, are in the chain too and are filtered out.
        do {
            if (w->focusPolicy() & Qt::TabFocus) {
                tabOrder.append(w->objectName());
            }
            w = w->nextInFocusChain();
        } while (w != Part<QListWidget>(form(), "ListBox1"));
        QCOMPARE(tabOrder.join(','),
                 "ListBox1,Button1,Button2,Button3,Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit9,Edit10");
    }

    void pickingANationShowsItsPlaces_data()
    {
        // The columns are the nation's row, the fields that must be visible for it, and one of
        // those fields with the club it must show.
        QTest::addColumn<int>("nation");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("Scotland") << 9 << "Edit1,Edit3,Edit4,Edit5" << "Edit5" << "Kilmarnock";
        // England has one InterToto place and one under Unknown, so Edit9 stays hidden while
        // Edit10 shows. The visible fields need not be the first ones in a row.
        QTest::newRow("England: ninth place under Unknown") << 2 << "Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit10" << "Edit10" << "Tottenham Hotspur";
        QTest::newRow("Spain uses all ten") << 10 << "Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit9,Edit10" << "Edit9" << QString::fromUtf8("Deportivo La Coruña");
        QTest::newRow("Sweden") << 11 << "Edit1,Edit3,Edit4,Edit5,Edit8,Edit9" << "Edit4" << QString::fromUtf8("Malmö FF");
        QTest::newRow("Denmark") << 1 << "Edit1,Edit3,Edit4,Edit5,Edit8" << "Edit1" << QString::fromUtf8("Brøndby IF");
        // clang-format on
    }

    void pickingANationShowsItsPlaces()
    {
        QFETCH(int, nation);
        QFETCH(QString, visible);
        QFETCH(QString, field);
        QFETCH(QString, text);
        open(fixture);
        pick(10); // Spain first fills every field
        pick(nation);
        QCOMPARE(Part<QGroupBox>(form(), "GroupBox2")->title(),
                 "Nation: " + Part<QListWidget>(form(), "ListBox1")->item(nation)->text());
        QCOMPARE(fieldNames(edits(), true), visible);
        QCOMPARE(form().findChild<QLineEdit *>(field)->text(), text);
        // Spain was picked just before and filled all ten fields. A field the new nation does not
        // use must have been emptied as well as hidden, so that no Spanish club lingers in it.
        for (QLineEdit *e : edits()) {
            if (e->isHidden()) {
                QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
            }
        }
        // The keyboard moves through the list the same way.
        QTest::keyClick(Part<QListWidget>(form(), "ListBox1"), Qt::Key_Up);
        // The nation above the picked one must now be shown. The rows use nations 1 to 11, so
        // nation - 1 is a valid row; a row for Belgium would have nothing above it.
        QCOMPARE(Part<QGroupBox>(form(), "GroupBox2")->title(),
                 "Nation: " + Part<QListWidget>(form(), "ListBox1")->item(nation - 1)->text());
    }

    void editApplySaveWritesTheFile()
    {
        const QString path = copyOfFixture();
        open(path);
        QCOMPARE(form().configFileName(), path);

        // Typed but never applied: dropped when another nation is picked.
        pick(2);
        // Selecting the text first makes the typed keys replace the club instead of adding to it.
        Part<QLineEdit>(form(), "Edit1")->selectAll();
        QTest::keyClicks(Part<QLineEdit>(form(), "Edit1"), "typed, not applied");
        // Leaving England and coming back refills the fields from Nations, so the old club
        // reappears unless the typed text was stored on the way.
        pick(9);
        pick(2);
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), "Manchester United");

        // Applied: stored, and written by Save as Windows-1252.
        pick(11);
        Part<QLineEdit>(form(), "Edit4")->selectAll();
        // typeText is needed for the euro sign, which Latin-1 lacks and QTest::keyClicks would
        // lose.
        typeText(Part<QLineEdit>(form(), "Edit4"), QString::fromUtf8("Malmö FF €uro"));
        QTest::mouseClick(Part<QPushButton>(form(), "Button1"), Qt::LeftButton);
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        // The expected file is the fixture with one line changed, so the comparison also proves
        // that Save left the other places untouched. In Windows-1252 ö is the byte F6 and € the
        // byte 80.
        QByteArray expected = readFile(fixture);
        expected.replace("Malm\xF6 FF\r\n", "Malm\xF6 FF \x80uro\r\n");
        QCOMPARE(readFile(path), expected);

        // File/Save does the same; unapplied field texts are not saved.
        Part<QLineEdit>(form(), "Edit5")->setText("not applied");
        Part<QAction>(form(), "Save1")->trigger();
        QCOMPARE(readFile(path), expected);
    }

    void applyBeforeChoosingANationChangesNothing()
    {
        const QString path = copyOfFixture();
        open(path);
        // After a load with no nation selected the fields are visible and take typing, yet the
        // text belongs to no nation. Apply must then store nothing, which the unchanged file
        // proves after the save.
        QTest::keyClicks(Part<QLineEdit>(form(), "Edit1"), "typed");
        QTest::mouseClick(Part<QPushButton>(form(), "Button1"), Qt::LeftButton);
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        QCOMPARE(readFile(path), readFile(fixture));
    }

    void loadingShowsTheLoadedTexts()
    {
        const QString path = copyOfFixture();
        open(path);
        pick(2);
        // This text stands in the field but not in Nations. Loading again must refresh the fields
        // of the selected nation, or the Apply below would write the old typed text into the newly
        // loaded table.
        Part<QLineEdit>(form(), "Edit1")->setText("typed before reloading");
        open(path);
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), "Manchester United");
        // Applying and saving straight after the reload shows that the fields hold what was
        // loaded: a stale text in one of England's fields would reach the file here.
        QTest::mouseClick(Part<QPushButton>(form(), "Button1"), Qt::LeftButton);
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        QCOMPARE(readFile(path), readFile(fixture));
    }

    void everyByteSurvivesShowAndApply()
    {
        // Every byte but CR and 0x1A, NUL, a lone LF and Windows-1252's five
        // undefined bytes included, shown and applied without edits.
        QByteArray bytes;
        // Leaves 254 bytes, the 256 values less CR and 0x1A. CR would end a place's line together
        // with a following LF, and 0x1A would end the data.
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != 0x1A) {
                bytes.append(char(b));
            }
        }
        QList<QByteArray> places;
        // Cuts the bytes into pieces of four. 254 bytes give 64 places, the last of them with two
        // bytes, and the check below makes sure that the file has room for them.
        for (qsizetype at = 0; at < bytes.size(); at += 4) {
            places.append(bytes.mid(at, 4));
        }
        QVERIFY(places.size() <= PlaceCount);
        const QByteArray file = buildFile(places);
        const QString path = m_dir.filePath("bytes.cfg");
        writeFile(path, file);
        open(path);
        // Picking a nation decodes its bytes into field texts and Apply encodes them again. Going
        // through the whole list sends each byte there and back before the save.
        for (int i = 0; i < NationCount; ++i) {
            pick(i);
            QTest::mouseClick(Part<QPushButton>(form(), "Button1"), Qt::LeftButton);
        }
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        // Compared as hex so that a failure shows which byte changed; the raw control bytes would
        // be unreadable in the report.
        QCOMPARE(readFile(path).toHex(' '), file.toHex(' '));
    }

    void progressStepsOncePerPlace()
    {
        const QString path = copyOfFixture();
        QList<int> positions;
        // Records the bar's steps as they happen, since after the load only the final 0 would be
        // left to see. valueChanged is emitted when the value really changes, so a step missed or
        // taken double shows up as a gap in the list.
        connect(Part<QProgressBar>(form(), "ProgressBar1"), &QProgressBar::valueChanged, this,
                [&](int v) { positions.append(v); });
        // The bar must go 1, 2, 3 up to 86 and then back to 0, and the same list holds for the
        // load and for the save.
        QList<int> expected;
        for (int k = 1; k <= 86; ++k) {
            expected.append(k);
        }
        expected.append(0);

        open(path);
        QCOMPARE(positions, expected);
        QVERIFY(Part<QLabel>(form(), "Status")->text().isEmpty());
        positions.clear();
        Part<QAction>(form(), "Save1")->trigger();
        QCOMPARE(positions, expected);
        QVERIFY(Part<QLabel>(form(), "Status")->text().isEmpty());
    }

    void failuresShowTheErrorBox()
    {
        // Save before any file was opened: nothing is written anywhere.
        const QStringList here = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
        auto box = catchErrorBox();
        // The click returns once the box has been closed by the armed handler, so the record can
        // be read on the next line.
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        QCOMPARE(box->text, "I/O error 105.");
        QCOMPARE(box->title, "Vantrel");
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The status keeps naming the step that failed. A success would have cleared it.
        QCOMPARE(Part<QLabel>(form(), "Status")->text(), "Saving");
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), here);

        // Open a typed name that does not exist: the box, and the status stays.
        const QString missing = m_dir.filePath("typed/../euro-missing.cfg");
        box = catchErrorBox();
        // cleanPath turns "typed/../euro-missing.cfg" into a plain path in the test's directory,
        // so the folder "typed" need not exist. The form must keep this name although the load
        // fails, because the save further down writes to it.
        open(QDir::cleanPath(missing));
        QCOMPARE(box->text, "File not found.");
        QCOMPARE(box->title, "Vantrel");
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(form().configFileName(), QDir::cleanPath(missing));
        QCOMPARE(Part<QLabel>(form(), "Status")->text(), "Loading");
        QCOMPARE(Part<QProgressBar>(form(), "ProgressBar1")->value(),
                 2); // one step of the failed save, one of the failed load

        // The window goes on working, and Save now creates the typed file.
        Part<QAction>(form(), "Save1")->trigger();
        QVERIFY(Part<QLabel>(form(), "Status")->text().isEmpty());
        // A complete file has 107 lines, and counting CR LF shows that the save wrote them with
        // their line ends, the last one included.
        QCOMPARE(readFile(QDir::cleanPath(missing)).count("\r\n"), 107);
    }

    void cancellingOpenChangesNothing()
    {
        open(fixture);
        // A marker value: a load or save would run the bar up and back to 0, so finding 5
        // afterwards shows that neither took place.
        Part<QProgressBar>(form(), "ProgressBar1")->setValue(5);
        whenModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
        Part<QAction>(form(), "Open1")->trigger();
        QCOMPARE(form().configFileName(), fixture);
        QCOMPARE(Part<QProgressBar>(form(), "ProgressBar1")->value(), 5);
        QVERIFY(Part<QLabel>(form(), "Status")->text().isEmpty());
        // The dialog offers the last chosen file again.
        QCOMPARE(Part<QFileDialog>(form(), "OpenDialog1")->selectedFiles().value(0), fixture);
    }

    void openDialogStartsInTheGamesFolderUnderWine()
    {
#ifdef _WIN32
        QSKIP("a Linux build's look into a Wine prefix; on Windows the game's folder is C:\\Program\\Grasshaven\\Data");
#endif
        // Builds the folders of a Wine prefix inside the test's directory. The folder has to exist
        // before the dialog opens, as the form looks for it then.
        const QString data = m_dir.filePath("wine/drive_c/Program/Grasshaven/Data");
        QVERIFY(QDir().mkpath(data));
        // Set after init has already built the form, so the test also requires that the variable
        // is read when the dialog opens and not at construction.
        qputenv("WINEPREFIX", QFile::encodeName(m_dir.filePath("wine")));
        QString shown;
        QString title;
        QStringList filters;
        // The handler just notes what it sees and closes the dialog. The comparisons wait until
        // afterwards, because a failed check inside the handler would return early and leave the
        // modal dialog open.
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            shown = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            dialog->reject();
        });
        Part<QAction>(form(), "Open1")->trigger();
        // Comes before the comparisons: a failing one leaves the test at once, and the variable
        // would then steer the dialogs of later tests.
        qunsetenv("WINEPREFIX");
        QCOMPARE(shown, data);
        QCOMPARE(title, "Open euro.cfg");
        QCOMPARE(filters, QStringList{"euro.cfg (euro.cfg)"});
    }

    void fieldsRefuseWhatTheFileCannotHold()
    {
        // Typed characters are judged one at a time. Ł and ź are not in Windows-1252 and drop out,
        // while ó and d stay, which leaves "ód".
        typeText(Part<QLineEdit>(form(), "Edit1"), QString::fromUtf8("Łódź"));
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), QString::fromUtf8("ód"));
        // Text that arrives in one piece is taken whole or not at all. One character that does not
        // fit refuses "Beijing" with it, so no mangled half of a name is left behind.
        Part<QLineEdit>(form(), "Edit2")->insert(QString::fromUtf8("Beijing 中"));
        QVERIFY(Part<QLineEdit>(form(), "Edit2")->text().isEmpty());
        QApplication::clipboard()->setText(QString::fromUtf8("Kraków Wisła"));
        Part<QLineEdit>(form(), "Edit3")->paste();
        QVERIFY(Part<QLineEdit>(form(), "Edit3")->text().isEmpty());
        // A CR would split the place's line and 0x1A end the file's data.
        QApplication::clipboard()->setText(QString::fromLatin1("Line\rbreak"));
        Part<QLineEdit>(form(), "Edit3")->paste();
        QApplication::clipboard()->setText(QString::fromLatin1("End\x1A"
                                                               "of data"));
        Part<QLineEdit>(form(), "Edit3")->paste();
        QVERIFY(Part<QLineEdit>(form(), "Edit3")->text().isEmpty());
        // Nor may a line break (LF) go in: the game would show it inside the name.
        QApplication::clipboard()->setText(QString::fromUtf8("Atlético €\nLF"));
        Part<QLineEdit>(form(), "Edit3")->paste();
        QVERIFY(Part<QLineEdit>(form(), "Edit3")->text().isEmpty());
        // The same field then takes a text whose characters all fit, é and € included. This shows
        // that the earlier pastes failed because of their characters and not because pasting is
        // blocked.
        QApplication::clipboard()->setText(QString::fromUtf8("Atlético €"));
        Part<QLineEdit>(form(), "Edit3")->paste();
        QCOMPARE(Part<QLineEdit>(form(), "Edit3")->text(), QString::fromUtf8("Atlético €"));
    }

    // A club the file gives with a line break in it is kept as it stands and can be
    // edited, but no second line break goes in.
    void aLineBreakTheFileHoldsIsKept()
    {
        QList<QByteArray> places(PlaceCount, "Club");
        // The places are numbered through from one nation to the next, so the number of Belgium's
        // places is also the index of Denmark's first.
        places[NationLayout[0].SlotCount()] = "Two\nLines"; // Denmark's first place, in Edit1
        const QByteArray file = buildFile(places);
        const QString path = m_dir.filePath("lf.cfg");
        writeFile(path, file);
        open(path);
        pick(1);
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), QString("Two\nLines"));
        Part<QLineEdit>(form(), "Edit1")->setFocus();
        // Moves the cursor to the end without selecting, so that the typed mark is added after the
        // text and does not replace it.
        Part<QLineEdit>(form(), "Edit1")->end(false);
        typeText(Part<QLineEdit>(form(), "Edit1"), "!");
        // The field already holds one LF from the file, and a further one must still be refused.
        // The rule is thus about what an edit adds, not about what the text contains.
        QApplication::clipboard()->setText("\n");
        Part<QLineEdit>(form(), "Edit1")->paste();
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), QString("Two\nLines!"));
        auto *tip = form().findChild<QLabel *>("RefusedTip");
        QVERIFY2(tip->isVisible() && tip->text().contains("A line break (LF) cannot be stored"),
                 qPrintable(tip->text()));
        QTest::mouseClick(Part<QPushButton>(form(), "Button1"), Qt::LeftButton);
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        // One character more in one place, and the bare LF still inside it. That LF has no CR
        // before it, so it does not count as the end of the line.
        QByteArray expected = file;
        expected.replace("Two\nLines\r\n", "Two\nLines!\r\n");
        QCOMPARE(readFile(path), expected);
    }

    void refusedCharactersAreNamedAtTheField_data()
    {
        QTest::addColumn<QString>("how"); // typed, pasted
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");  // what the field holds after
        QTest::addColumn<QString>("named"); // what the tip must name; empty: no tip
        // Typed key by key, B, e, i, k, t and a are kept and both ş are refused, leaving "Beikta".
        // The tip names the character together with its code point.
        QTest::newRow("typed Beşiktaş") << "typed" << QString::fromUtf8("Beşiktaş") << "Beikta"
                                        << QString::fromUtf8("\"ş\" (U+015F)");
        QTest::newRow("typed Ł on a Polish keyboard")
            << "typed" << QString::fromUtf8("Ł") << "" << QString::fromUtf8("\"Ł\" (U+0141)");
        QTest::newRow("pasted Beşiktaş JK")
            << "pasted" << QString::fromUtf8("Beşiktaş JK") << "" << QString::fromUtf8("\"ş\" (U+015F)");
        // Two characters are refused here but the row looks for the first in the text, the
        // football.
        QTest::newRow("pasted emoji") << "pasted" << QString::fromUtf8("FC ⚽ 😀") << ""
                                      << QString::fromUtf8("\"⚽\" (U+26BD)");
        QTest::newRow("pasted CR") << "pasted" << QString("Line\rbreak") << ""
                                   << "A line break (CR) cannot be stored";
        QTest::newRow("pasted LF, a spreadsheet cell with Alt+Enter") << "pasted" << QString("Two\nlines") << ""
                                                                      << "A line break (LF) cannot be stored";
        QTest::newRow("pasted 0x1A") << "pasted" << QString("End") + QChar(0x1A) + "data"
                                     << ""
                                     << "0x1A cannot be stored";
        // A lone surrogate has no UTF-8 form: named by its code, after any refused
        // character before it.
        QTest::newRow("pasted lone surrogate") << "pasted" << QString("A") + QChar(0xD800) + "B"
                                               << ""
                                               << "\"\" (U+D800)";
        QTest::newRow("pasted ş before a lone surrogate")
            << "pasted" << QString::fromUtf8("ş") + QChar(0xDC00) << "" << QString::fromUtf8("\"ş\" (U+015F)");
        QTest::newRow("typed Malmö: nothing to say")
            << "typed" << QString::fromUtf8("Malmö €") << QString::fromUtf8("Malmö €") << "";
    }

    void refusedCharactersAreNamedAtTheField()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(QString, named);
        auto *tip = form().findChild<QLabel *>("RefusedTip");
        QVERIFY(tip);
        QLineEdit *edit = Part<QLineEdit>(form(), "Edit6");
        edit->setFocus();
        // The two ways in differ in what they keep: typing drops the single refused character,
        // while a paste containing one leaves the field as it was.
        if (how == "typed") {
            typeText(edit, text);
        } else {
            QApplication::clipboard()->setText(text);
            edit->paste();
        }
        QCOMPARE(edit->text(), kept);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
        // With nothing refused there must be no tip, neither on screen nor in the field's
        // accessible description.
        if (named.isEmpty()) {
            QVERIFY(!tip->isVisible());
            QVERIFY(accessible->text(QAccessible::Description).isEmpty());
            return;
        }
        // At once, beside the field, and in words a screen reader reaches.
        QVERIFY(tip->isVisible());
        QVERIFY2(tip->text().contains(named), qPrintable(tip->text()));
        // Names that start with a quote are characters missing from the character set. CR, LF and
        // 0x1A do exist in it and are refused for what they do to the file, so the wording about
        // Windows-1252 is not expected for them.
        if (named.startsWith('"')) {
            QVERIFY2(tip->text().contains("not in Windows-1252, the character set euro.cfg is stored in"),
                     qPrintable(tip->text()));
        }
        // The field's lower edge is mapped to screen coordinates and the tip must begin at or
        // below it, so that it does not cover the text being typed.
        QVERIFY(tip->geometry().top() >= edit->mapToGlobal(QPoint(0, edit->height())).y());
        QCOMPARE(accessible->text(QAccessible::Description), tip->text());
        // Going on to the next nation puts it away.
        pick(3);
        QVERIFY(!tip->isVisible());
        QVERIFY(accessible->text(QAccessible::Description).isEmpty());
    }

    void theUsualKeys()
    {
        const QString path = copyOfFixture();
        // Keyboard shortcuts work in the active window, so the form has to be activated before
        // Ctrl+O is sent. The same is repeated below after a dialog or box has taken the
        // activation away.
        QApplication::setActiveWindow(&form());
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QString title;
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(form().configFileName(), path);
        QCOMPARE(title, "Open euro.cfg");

        // Return in a field applies the nation's fields, as Apply Changes does.
        QApplication::setActiveWindow(&form());
        pick(2); // England: Champions League in Edit1 and Edit2, Cup Winners Cup in Edit3
        Part<QLineEdit>(form(), "Edit1")->setFocus();
        Part<QLineEdit>(form(), "Edit1")->selectAll();
        QTest::keyClicks(Part<QLineEdit>(form(), "Edit1"), "Return FC");
        Part<QLineEdit>(form(), "Edit2")->setText("Enter FC");
        // Return is pressed in Edit1, but the new text in Edit2 must be stored as well: the key
        // applies the whole nation, not just the field with the focus.
        QTest::keyClick(Part<QLineEdit>(form(), "Edit1"), Qt::Key_Return);
        QCOMPARE(Nations[2].Slots[0], "Return FC");
        QCOMPARE(Nations[2].Slots[1], "Enter FC");
        Part<QLineEdit>(form(), "Edit2")->setText("Keypad FC");
        // The Enter key of the keypad has its own key code in Qt, separate from Return, and so
        // needs a check of its own.
        QTest::keyClick(Part<QLineEdit>(form(), "Edit2"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Nations[2].Slots[1], "Keypad FC");

        // Return with a text the file cannot hold says so and applies nothing.
        Part<QLineEdit>(form(), "Edit3")->setText(QString::fromUtf8("Łódź"));
        Part<QLineEdit>(form(), "Edit1")->setText("Not applied");
        auto box = catchErrorBox();
        QTest::keyClick(Part<QLineEdit>(form(), "Edit3"), Qt::Key_Return);
        QCOMPARE(box->text, "England / Cup Winners Cup / place 1 holds characters euro.cfg cannot store.");
        // Edit1 held a text that could have been stored, yet its old value remains. One bad field
        // stops the whole Apply, so a nation is never left half updated.
        QCOMPARE(Nations[2].Slots[0], "Return FC");

        // Ctrl+S saves what was applied; Ctrl+Q quits without asking.
        QApplication::setActiveWindow(&form()); // the test platform does not hand it back from the box
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(Part<QLineEdit>(form(), "Edit1"), Qt::Key_S, Qt::ControlModifier);
        const QList<QByteArray> lines = readFile(path).split('\n');
        QCOMPARE(lines.at(16), QByteArray("Return FC\r"));
        QCOMPARE(lines.at(17), QByteArray("Keypad FC\r"));
        QTest::keyClick(Part<QListWidget>(form(), "ListBox1"), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form().isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void euroCfgInAnyCase_data()
    {
        QTest::addColumn<QStringList>("present"); // names in the game's folder
        QTest::addColumn<QString>("how");         // dialog (Return on the offered name), typed, command line, drop
        QTest::addColumn<QString>("asked");       // the name asked for
        QTest::addColumn<QString>("loaded");      // the file loaded and saved
        QTest::newRow("EURO.CFG, Return in the dialog") << QStringList{"EURO.CFG"} << "dialog"
                                                        << "euro.cfg"
                                                        << "EURO.CFG";
        QTest::newRow("EURO.CFG, euro.cfg typed") << QStringList{"EURO.CFG"} << "typed"
                                                  << "euro.cfg"
                                                  << "EURO.CFG";
        QTest::newRow("Euro.Cfg, vantrel FILE") << QStringList{"Euro.Cfg"} << "command line"
                                                << "euro.cfg"
                                                << "Euro.Cfg";
        QTest::newRow("EURO.CFG dropped as euro.cfg") << QStringList{"EURO.CFG"} << "drop"
                                                      << "euro.cfg"
                                                      << "EURO.CFG";
        // With both spellings in the folder the name asked for is taken exactly. A match in
        // another case counts when the exact name is missing.
        QTest::newRow("both: the exact name wins") << QStringList{"EURO.CFG", "euro.cfg"} << "typed"
                                                   << "euro.cfg"
                                                   << "euro.cfg";
        QTest::newRow("both: EURO.CFG asked") << QStringList{"EURO.CFG", "euro.cfg"} << "command line"
                                              << "EURO.CFG"
                                              << "EURO.CFG";
    }

    void euroCfgInAnyCase()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, how);
        QFETCH(QString, asked);
        QFETCH(QString, loaded);
#ifdef _WIN32
        if (present.size() > 1) {
            QSKIP("Windows holds no two names that differ only in case");
        }
        if (how == "dialog" || how == "typed") {
            QSKIP("the dialog starts in the game's folder of a Wine prefix, which a Windows build does not look into");
        }
#endif
        const QString data = m_dir.filePath("wine/drive_c/Program/Grasshaven/Data");
        // The rows share one directory, so a file left by an earlier row would change which
        // spellings are present in this one.
        QDir(data).removeRecursively();
        QVERIFY(QDir().mkpath(data));
        for (const QString &name : present) {
            QVERIFY(QFile::copy(fixture, data + '/' + name));
            QFile::setPermissions(data + '/' + name, QFile::ReadOwner | QFile::WriteOwner);
        }
        const QString expectedPath = data + '/' + loaded;
        // Stays armed through the load, whichever way it is started. An error box would be closed
        // and its text kept for the check below, instead of blocking the run.
        auto errors = catchErrorBox();
        if (how == "dialog" || how == "typed") {
            qputenv("WINEPREFIX", QFile::encodeName(m_dir.filePath("wine")));
            QString offered;
            bool listed = false;
            whenModal<QFileDialog>([&](QFileDialog *dialog) {
                offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                auto *view = dialog->findChild<QAbstractItemView *>("listView");
                auto *files = qobject_cast<QFileSystemModel *>(view->model());
                // Waits until the folder has been read and then tells whether the file is shown.
                // The dialog's filter says euro.cfg, so this also checks that it lets the other
                // spelling through.
                listed = QTest::qWaitFor(
                    [&] { return view->visualRect(files->index(data + '/' + present.first())).isValid(); });
                auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
                // A typed row overwrites the offered name with the one asked for, while a dialog
                // row accepts the offer as it stands.
                if (how == "typed") {
                    name->setText(asked);
                }
                name->setFocus();
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
                // If Return did not close the dialog, this does. The test then fails at a later
                // check instead of waiting forever.
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            });
            Part<QAction>(form(), "Open1")->trigger();
            qunsetenv("WINEPREFIX");
            QVERIFY2(listed, "the game's file is listed under the dialog's filter");
            if (how == "dialog") {
                QCOMPARE(offered, loaded); // offered as the folder spells it
            }
        } else if (how == "command line") {
            form().loadFile(data + '/' + asked);
        } else {
            QMimeData dropped;
            dropped.setUrls({QUrl::fromLocalFile(data + '/' + asked)});
            QCOMPARE(dragAndDrop(Part<QListWidget>(form(), "ListBox1"), dropped), Qt::CopyAction);
        }
#ifdef _WIN32
        // Windows itself opens the file in any case: the name stays as asked, and the
        // save keeps the name on disk (checked below).
        QTRY_COMPARE(form().configFileName(), data + '/' + asked);
#else
        // Waits for the name because a drop may be handled after the event has returned. The form
        // takes over the spelling found on disk, so a save goes to that same file and creates no
        // second one.
        QTRY_COMPARE(form().configFileName(), expectedPath);
#endif
        delete errors->watcher;
        QCOMPARE(errors->text, QString());
        pick(2);
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), "Manchester United");
        Part<QLineEdit>(form(), "Edit1")->setText("Case FC");
        QTest::mouseClick(Part<QPushButton>(form(), "Button1"), Qt::LeftButton);
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        // The CR LF on both sides shows that the text fills a line of its own and is not just part
        // of one.
        QVERIFY(readFile(expectedPath).contains("\r\nCase FC\r\n"));
        // No second file beside it; any other stays as it was.
        QStringList names = present;
        // Both lists are sorted with case taken into account, EURO.CFG before euro.cfg, so they
        // can be compared entry by entry.
        names.sort();
        QStringList now = QDir(data).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(now, names);
        for (const QString &name : present) {
            if (name != loaded) {
                QCOMPARE(readFile(data + '/' + name), readFile(fixture));
            }
        }
    }

    void lfLineEndsAsk_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QString>("answer"); // Yes, No, or "" for no question
        QTest::newRow("LF file, Yes: read with LF") << QByteArray("\n") << "Yes";
        QTest::newRow("LF file, No: as the game reads it") << QByteArray("\n") << "No";
        QTest::newRow("CR LF file: no question") << QByteArray("\r\n") << "";
    }

    void lfLineEndsAsk()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(QString, answer);
        const QString path = m_dir.filePath("euro.cfg");
        QByteArray bytes = readFile(fixture);
        // In the CR LF row this replaces the line ends with themselves, and the file stays equal
        // to the fixture.
        bytes.replace("\r\n", lineEnd);
        writeFile(path, bytes);
        auto asked = answerQuestion(answer == "No" ? QMessageBox::No : QMessageBox::Yes);
        form().loadFile(path);
        // No question is expected for a file with the game's own line ends. The unused watcher
        // must go first, or it would answer the box of the save further down.
        if (answer.isEmpty()) {
            delete asked->watcher;
            QVERIFY(!asked->asked);
        } else {
            QVERIFY(asked->asked);
            QCOMPARE(asked->title, "Vantrel");
            QVERIFY2(
                asked->text.contains("This file has lost the ends of its lines, so the game reads no clubs from it"),
                qPrintable(asked->text));
            QVERIFY(asked->text.contains("Read it anyway and mend the line ends on Save?"));
            QCOMPARE(asked->buttons, QMessageBox::Yes | QMessageBox::No);
        }
        QVERIFY(Part<QLabel>(form(), "Status")->text().isEmpty());
        pick(2);
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), answer == "No" ? QString() : QString("Manchester United"));
        // A save writes the game's CR LF: every club kept after Yes, all empty after No
        // once the save's own question is answered Save.
        auto saveAsked = answerQuestion(QMessageBox::Save);
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        delete saveAsked->watcher;
        // After Yes the clubs are in the table and the save loses nothing, so it does not ask.
        // After No the table is empty while the file still holds clubs, so the save has to ask
        // before it writes.
        QCOMPARE(saveAsked->asked, answer == "No");
        if (answer == "No") {
            // The whole layout of 107 lines is there but the clubs are gone, which is what Save
            // was warned to do.
            QCOMPARE(readFile(path).count("\r\n"), 107);
            QVERIFY(!readFile(path).contains("Manchester"));
        } else {
            QCOMPARE(readFile(path), readFile(fixture));
        }
    }

    // A file that holds more than the game reads loads as the game reads it; the
    // window says what a save would lose, and the first Save asks, Cancel the
    // default and writing nothing. After the LF question answered No (or Escape),
    // a Save that would write empty places over the clubs asks the same way.
    // A file a text editor broke: the mend is offered after the load; Yes, then
    // Save, gives back the file as it was made, and No keeps the game's reading.
    void mendsGiveBackTheFileAsItWasMade_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("says");
        const QByteArray game = readFile(fixture);
        // Reading the bytes as Latin-1 gives one character per byte, and UTF-8 then needs two
        // bytes for each one from 80 up: the ö of Malmö goes from F6 to C3 B6.
        QByteArray utf8 = QString::fromLatin1(game).toUtf8(); // FeatherPad's silent UTF-8 save
        QByteArray crcrlf = game;
        crcrlf.replace("\r\n", "\r\r\n");
        QByteArray emptyLine = game;
        emptyLine.insert(emptyLine.indexOf("*France"), "\r\n");
        QByteArray allThree = emptyLine;
        allThree = QString::fromLatin1(allThree).toUtf8();
        // The line ends are changed last, so the inserted line gets a bare LF like its neighbours,
        // and the file carries three kinds of damage at once.
        allThree.replace("\r\n", "\n");
        QTest::newRow("UTF-8 re-save") << utf8 << "it was saved as UTF-8";
        QTest::newRow("CR CR LF") << crcrlf << "its line ends were converted twice (CR CR LF)";
        QTest::newRow("an empty line between nations")
            << emptyLine << "lines were inserted or deleted, so these nations moved: France from line 27 to 28";
        QTest::newRow("all three, with LF") << allThree << "its lines end in LF without CR";
    }
    void mendsGiveBackTheFileAsItWasMade()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, says);
        const QByteArray game = readFile(fixture);
        const QString path = m_dir.filePath("euro.cfg");
        // Both answers are tried on the same damaged file. It is written anew for each pass,
        // because the pass with Yes ends by saving over it.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            writeFile(path, file);
            auto asked = answerQuestion(answer);
            form().loadFile(path);
            delete asked->watcher;
            QCOMPARE(asked->name, QStringLiteral("MendBox"));
            QVERIFY2(asked->text.contains(says), qPrintable(asked->text));
            QCOMPARE(asked->defaultButton, QMessageBox::Yes);
            NationTable asTheGameReads;
            // Reads the file directly, without the form and its mend, and gives the table to
            // measure both answers against.
            ReadConfig(path.toStdString(), asTheGameReads, [] {});
            if (answer == QMessageBox::No) {
                // No must leave the table just as the plain reading gives it; the pass ends here
                // without a save.
                QCOMPARE(tablePlaces(), tablePlaces(asTheGameReads));
                continue;
            }
            // Makes sure that the mend had an effect. Otherwise a file that reads well without it
            // would pass unnoticed.
            QVERIFY(tablePlaces() != tablePlaces(asTheGameReads));
            // After a mend the save has nothing to lose and should not ask. Cancel is armed as the
            // answer so that an unwanted question would also prevent the write and show in the
            // comparison below.
            auto none = answerQuestion(QMessageBox::Cancel);
            QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
            delete none->watcher;
            QVERIFY2(!none->asked, qPrintable(none->text));
            QCOMPARE(readFile(path), game);
        }
    }

    // A line a mend leaves out is named in its question: Yes never drops it unseen.
    void aMendNamesTheTextItLeavesOut()
    {
        QList<QByteArray> lines = readFile(fixture).split('\n');
        // The pieces from the split still carry their CR, so the new line needs one too for the
        // join to restore CR LF. England then has one text more than it has places, and the
        // question must say which line is left over.
        lines.insert(19, "Everton\r"); // a club inserted among England's places, line 20
        const QString path = m_dir.filePath("euro.cfg");
        writeFile(path, lines.join('\n'));
        auto asked = answerQuestion(QMessageBox::No);
        form().loadFile(path);
        delete asked->watcher;
        QCOMPARE(asked->name, QStringLiteral("MendBox"));
        QVERIFY2(asked->text.contains("England lost or gained a line among its places")
                     && asked->text.contains("the text no place holds is left out, on line 26"),
                 qPrintable(asked->text));
    }

    // Lists kinds of files with the box expected after loading, the answer to it, and the answer
    // to the question of the first save. The buttons travel as int, which leaves -1 free to mean
    // that the save asks nothing.
    void oddFilesAskBeforeASaveDropsWhatTheyHold_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("loadBox"); // the box after the load; empty for none
        QTest::addColumn<int>("loadAnswer");  // NoButton: Escape
        QTest::addColumn<QString>("loadSays");
        QTest::addColumn<int>("saveAnswer"); // -1: the save asks nothing
        QTest::addColumn<QString>("saveSays");
        const QByteArray game = readFile(fixture);
        QByteArray crcrlf = game;
        crcrlf.replace("\r\n", "\r\r\n");
        QByteArray lf = game;
        lf.replace("\r\n", "\n");
        QByteArray mark = game;
        // Lands between "Real" and " Betis". Reading ends at this byte, so the rest of that place
        // and of the file is what a save would lose.
        mark.insert(mark.indexOf("Real Betis") + 4, '\x1A');
        const int ok = QMessageBox::Ok;
        const int cancel = QMessageBox::Cancel;
        const int save = QMessageBox::Save;
        const QString crcrlfSays = "line 1 ends in CR CR LF; line 2 ends in CR CR LF; line 3 ends in CR CR LF; and "
                                   "more. Its line ends were converted twice.";
        const QString lfSays = "The game reads no clubs from this file, because its lines have lost their ends, but "
                               "the file still holds them. Saving now writes every place empty over them.";

        // Line ends converted twice are a text editor's: the mend is offered, and No
        // keeps the game's reading, which the first Save asks about.
        const int no = QMessageBox::No;
        const QString mendSays = "A text editor has changed this file, so the game does not read it as it was made: "
                                 "its line ends were converted twice (CR CR LF).";
        QTest::newRow("CR CR LF, No, Cancel") << crcrlf << "MendBox" << no << mendSays << cancel
                                              << "Saving loses what the game does not read of this file: " + crcrlfSays;
        QTest::newRow("CR CR LF, No, Save") << crcrlf << "MendBox" << no << mendSays << save << crcrlfSays;
        QTest::newRow("a 0x1A in a place, Cancel")
            << mark << "OddFileBox" << ok << "an end-of-file mark (byte 0x1A) in Spain / UEFA Cup / place 1." << cancel
            << "an end-of-file mark (byte 0x1A) in Spain / UEFA Cup / place 1.";
        QTest::newRow("text after line 107, Cancel")
            << game + "my notes\r\n"
            << "OddFileBox" << ok << "text after line 107, on line 108" << cancel << "text after line 107, on line 108";
        QTest::newRow("LF, No, Cancel") << lf << "LfLineEndsBox" << int(QMessageBox::No) << "" << cancel << lfSays;
        QTest::newRow("LF, Escape, Cancel")
            << lf << "LfLineEndsBox" << int(QMessageBox::NoButton) << "" << cancel << lfSays;
        QTest::newRow("LF, No, Save") << lf << "LfLineEndsBox" << int(QMessageBox::No) << "" << save << lfSays;
        QTest::newRow("the game's layout") << game << "" << ok << "" << -1 << "";
        // Cuts off the last CR LF. The content is complete without it, so neither the load nor the
        // save has a reason to ask.
        QTest::newRow("no last line end") << game.chopped(2) << "" << ok << "" << -1 << "";
    }

    void oddFilesAskBeforeASaveDropsWhatTheyHold()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, loadBox);
        QFETCH(int, loadAnswer);
        QFETCH(QString, loadSays);
        QFETCH(int, saveAnswer);
        QFETCH(QString, saveSays);
        const QString path = m_dir.filePath("euro.cfg");
        writeFile(path, file);
        // What the game reads of it, as a save that goes ahead writes it.
        NationTable read;
        ReadConfig(path.toStdString(), read, [] {});
        // Writing the plain reading to a second file gives the exact bytes that a save which goes
        // ahead must produce. It is done before the form loads the file, so nothing the form does
        // can affect it.
        WriteConfig(m_dir.filePath("read.cfg").toStdString(), read, [] {});
        const QByteArray asTheGameReads = readFile(m_dir.filePath("read.cfg"));

        auto loaded = answerQuestion(QMessageBox::StandardButton(loadAnswer));
        form().loadFile(path);
        delete loaded->watcher;
        // A load without a box leaves the name empty, so this one comparison covers both the right
        // box and none at all.
        QCOMPARE(loaded->name, loadBox);
        if (loaded->asked) {
            QCOMPARE(loaded->title, "Vantrel");
            QVERIFY2(loaded->text.startsWith(QDir::toNativeSeparators(path) + "\n"), qPrintable(loaded->text));
            QVERIFY2(loaded->text.contains(loadSays), qPrintable(loaded->text));
        }
        QVERIFY(Part<QLabel>(form(), "Status")->text().isEmpty());

        // The first Save asks; Cancel writes nothing and leaves the bar as it was.
        Part<QProgressBar>(form(), "ProgressBar1")->setValue(5);
        // -1 is not a button, so Cancel is armed for rows that expect no question. Should one
        // appear after all, it is closed and the next check reports it.
        auto saving = answerQuestion(QMessageBox::StandardButton(saveAnswer < 0 ? QMessageBox::Cancel : saveAnswer));
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        delete saving->watcher;
        QCOMPARE(saving->asked, saveAnswer >= 0);
        if (saving->asked) {
            QCOMPARE(saving->name, "DropOnSaveBox");
            QCOMPARE(saving->title, "Vantrel");
            QVERIFY2(saving->text.contains(saveSays), qPrintable(saving->text));
            QVERIFY2(saving->text.endsWith("Save anyway?"), qPrintable(saving->text));
            QCOMPARE(saving->buttons, QMessageBox::Save | QMessageBox::Cancel);
            QCOMPARE(saving->defaultButton, QMessageBox::Cancel);
        }
        const bool cancelled = saveAnswer == QMessageBox::Cancel;
        // A cancelled save must not have touched the bar, so the 5 set above remains; one that
        // went ahead ends at 0.
        QCOMPARE(Part<QProgressBar>(form(), "ProgressBar1")->value(), cancelled ? 5 : 0);
        // Cancel leaves the file byte for byte as it was. Save replaces it with the plain reading,
        // without whatever the game does not read.
        QCOMPARE(readFile(path), cancelled ? file : asTheGameReads);

        // Asked once: after a save that went ahead the file holds what the game
        // reads; after Cancel the next Save asks again.
        auto again = answerQuestion(QMessageBox::Cancel);
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        delete again->watcher;
        QCOMPARE(again->asked, cancelled);
        QCOMPARE(readFile(path), cancelled ? file : asTheGameReads);
    }

    void aboutBoxComesAndGoesWhileTheWindowWorks()
    {
        QVERIFY(form().findChildren<TAboutForm *>().isEmpty()); // made when first asked for
        // The second round shows that the box can be opened again after it was closed, and that
        // the same form object is used for it.
        for (int round = 0; round < 2; ++round) {
            Part<QAction>(form(), "About1")->trigger();
            TAboutForm *about = Part<TAboutForm>(form(), "AboutForm");
            QVERIFY(about->isVisible());
            // The box must not be modal: the round goes on to pick a nation in the main window
            // while the box is open.
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(about->windowTitle(), "About Vantrel");
            QCOMPARE(Part<QLabel>(*about, "Label2")->text(), "Version: 2.0 Final Release");
            // The title in its own font, its label as wide as the text.
            const QLabel *title = Part<QLabel>(*about, "Label1");
            QCOMPARE(title->font().family(), "Verdana");
            // Drawn in Verdana, or where it is missing in the form's own font: never in a
            // fallback of the system's choosing.
            const QString drawn = QFontInfo(title->font()).family();
            QVERIFY2(drawn.compare("Verdana", Qt::CaseInsensitive) == 0
                         || drawn == QFontInfo(Part<QPushButton>(*about, "Button1")->font()).family(),
                     qPrintable(drawn));
            QCOMPARE(title->font().pixelSize(), 19);
            QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::black));
            QVERIFY(title->width() >= title->fontMetrics().horizontalAdvance("Vantrel"));
            QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
            Part<QAction>(form(), "About1")->trigger(); // again while shown: still one box
            QCOMPARE(form().findChildren<TAboutForm *>().size(), 1);
            pick(round);
            QCOMPARE(Part<QGroupBox>(form(), "GroupBox2")->title(),
                     "Nation: " + Part<QListWidget>(form(), "ListBox1")->item(round)->text());
            QTest::mouseClick(Part<QPushButton>(*about, "Button1"), Qt::LeftButton);
            // The button hides the box and does not destroy it, so the pointer is still usable
            // here and the form still owns a single About box in the next round.
            QVERIFY(about->isHidden());
        }
    }

    // Every line of the About box is true: the year and the licence as the package
    // states them, where the manual is, and no address that leads nowhere.
    void aboutBoxSaysWhatIsTrue()
    {
        // The path of the test data is compiled in, and three levels above it lies the root of the
        // source tree, where the files that the box refers to are kept.
        const QString source = QDir::cleanPath(QStringLiteral(VANTREL_TEST_DATA "/../../.."));
        const QRegularExpressionMatch copyright = QRegularExpression("\\nCopyright: (\\d{4}) ")
                                                      .match(QString::fromUtf8(readFile(source + "/data/copyright")));
        QVERIFY(copyright.hasMatch());
        Part<QAction>(form(), "About1")->trigger();
        const TAboutForm *about = Part<TAboutForm>(form(), "AboutForm");
        QString lines;
        // Gathers the texts of the labels in the box, so that an address in a label not named here
        // would be caught as well.
        for (const QLabel *label : about->findChildren<QLabel *>()) {
            lines += label->text() + '\n';
        }
        QVERIFY2(!lines.contains('@') && !lines.contains("://") && !lines.contains("www."), qPrintable(lines));
        const QString year = Part<QLabel>(*about, "Label3")->text();
        QVERIFY2(year.contains(copyright.captured(1)), qPrintable(year));
        // The manual it names is there: the README, and the manual page or the
        // command-line program's own help.
        const QString manual = Part<QLabel>(*about, "Label5")->text();
        QVERIFY(QFile::exists(source + "/README.md") && manual.contains("README"));
#ifdef Q_OS_WIN
        QVERIFY2(manual.contains("vantrel-cli help"), qPrintable(manual));
#else
        QVERIFY(QFile::exists(source + "/data/vantrel.1"));
        QVERIFY2(manual.contains("man vantrel"), qPrintable(manual));
#endif
        QVERIFY(readFile(source + "/COPYING").contains("GNU GENERAL PUBLIC LICENSE\n                       Version 3"));
        // The licence notice is spread over two labels and is joined with a space before the
        // search, so the phrase is found even where it runs from one into the other.
        const QString licence = Part<QLabel>(*about, "Label6")->text() + ' ' + Part<QLabel>(*about, "Label7")->text();
        QVERIFY2(licence.contains("GNU GPL, version 3 or later"), qPrintable(licence));
    }

    void screenReadersHearEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("Edit1") << "Edit1" << "Champions League, place 1";
        QTest::newRow("Edit2") << "Edit2" << "Champions League, place 2";
        QTest::newRow("Edit3") << "Edit3" << "Cup Winners Cup, place 1";
        QTest::newRow("Edit4") << "Edit4" << "UEFA Cup, place 1";
        QTest::newRow("Edit6") << "Edit6" << "UEFA Cup, place 3";
        QTest::newRow("Edit7") << "Edit7" << "UEFA Cup, place 4";
        QTest::newRow("Edit8") << "Edit8" << "InterToto Cup, place 1";
        QTest::newRow("Edit9") << "Edit9" << "InterToto Cup, place 2";
        QTest::newRow("Edit10") << "Edit10" << "Unknown, place 1";
        QTest::newRow("ListBox1") << "ListBox1" << "Nations";
        QTest::newRow("Button1") << "Button1" << "Apply Changes";
        QTest::newRow("Button2") << "Button2" << "Save";
        QTest::newRow("Button3") << "Button3" << "Exit";
        QTest::newRow("ProgressBar1") << "ProgressBar1" << "Progress";
        QTest::newRow("Status") << "Status" << "Status";
        // clang-format on
    }

    void screenReadersHearEveryControl()
    {
        // The form is checked right after it was built, with no file loaded and no nation picked.
        // The accessible names must therefore be there from the start and not depend on what is
        // shown.
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto *widget = form().findChild<QWidget *>(control);
        QVERIFY(widget);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void theWholeJobFromTheKeyboard()
    {
        const QString path = copyOfFixture();
        QApplication::setActiveWindow(&form());
        QVERIFY(QTest::qWaitForWindowActive(&form()));

        // Alt+F, O: the open dialog.
        whenModal<QFileDialog>([path](QFileDialog *dialog) {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::keyClick(&form(), Qt::Key_F, Qt::AltModifier);
        // The menu has to be on screen before O is pressed, because the letter works as a mnemonic
        // in the open menu.
        QTRY_VERIFY(Part<QMenu>(form(), "File1")->isVisible());
        QTest::keyClick(Part<QMenu>(form(), "File1"), Qt::Key_O);
        QTRY_COMPARE(form().configFileName(), path);

        // Back in the window (the test platform does not hand activation back by
        // itself) the list has the focus, its cursor on Belgium; Down picks Denmark.
        QApplication::setActiveWindow(&form());
        QTRY_COMPARE(QApplication::focusWidget(), Part<QListWidget>(form(), "ListBox1"));
        QTest::keyClick(Part<QListWidget>(form(), "ListBox1"), Qt::Key_Down);
        QCOMPARE(Part<QGroupBox>(form(), "GroupBox2")->title(), "Nation: Denmark");
        // Sends the key to whatever has the focus at that moment. A Tab that led somewhere
        // unexpected would thus send the next keys astray too, as for a user, and the focus checks
        // would report it.
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        // Four steps from the list pass Button1, Button2 and Button3 and arrive at Edit1.
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), Part<QLineEdit>(form(), "Edit1"));
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Part<QLineEdit>(form(), "Edit1"), "Keyboard FC");
        // The way back takes three steps, from Edit1 over Button3 and Button2 to Button1, which
        // applies the changes.
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(QApplication::focusWidget(), Part<QPushButton>(form(), "Button1"));
        press(Qt::Key_Space);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Part<QPushButton>(form(), "Button2"));
        press(Qt::Key_Space);

        QByteArray expected = readFile(fixture);
        // The first place of Denmark is the one line that differs. ø is the byte F8 in
        // Windows-1252.
        expected.replace("Br\xF8ndby IF\r\n", "Keyboard FC\r\n");
        QCOMPARE(readFile(path), expected);
    }

    void applyRefusesWhatTheFileCannotStore_data()
    {
        QTest::addColumn<int>("nation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accessible"); // set as a screen reader's tools set it, else by setText
        QTest::addColumn<QString>("box");
        const QString cannot = " holds characters euro.cfg cannot store.";
        // clang-format off
        QTest::newRow("KS Łódź by accessibility") << 10 << "Edit6" << QString::fromUtf8("KS Łódź") << true << "Spain / UEFA Cup / place 3" + cannot;
        QTest::newRow("Łódź by setText") << 2 << "Edit1" << QString::fromUtf8("Łódź") << false << "England / Champions League / place 1" + cannot;
        QTest::newRow("CR") << 2 << "Edit10" << QString("Line\rbreak") << false << "England / Unknown / place 1" + cannot;
        QTest::newRow("0x1A by accessibility") << 0 << "Edit9" << QString("End\x1A" "of data") << true << "Belgium / InterToto Cup / place 2" + cannot;
        QTest::newRow("lone surrogate") << 11 << "Edit3" << QString(QChar(0xD800)) << false << "Sweden / Cup Winners Cup / place 1" + cannot;
        // Scotland shows Edit1, Edit3, Edit4 and Edit5, so Edit2 stands for no place. A text in it
        // must neither raise the box nor stop the Apply.
        QTest::newRow("hidden field: not a place") << 9 << "Edit2" << QString::fromUtf8("Łódź") << false << QString();
        // clang-format on
    }

    void applyRefusesWhatTheFileCannotStore()
    {
        QFETCH(int, nation);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, accessible);
        QFETCH(QString, box);
        open(fixture);
        pick(nation);
        // A copy, not a reference, so that the comparison at the end still has the values from
        // before the Apply.
        const Nation before = Nations[nation];
        Part<QLineEdit>(form(), "Edit4")->setText("Applied FC"); // a good edit beside the bad one
        auto *edit = form().findChild<QLineEdit *>(field);
        if (accessible) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(edit);
            // Replaces the whole text through the accessibility interface. Like setText, this way
            // in does not refuse characters as typing and pasting do, which is why Apply has to
            // check again.
            a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), text);
        } else {
            edit->setText(text);
        }
        // Confirms that the unfit text really is in the field. If it had been filtered on the way
        // in, the refusal below would prove nothing.
        QCOMPARE(edit->text(), text);

        auto seen = catchErrorBox();
        QTest::mouseClick(Part<QPushButton>(form(), "Button1"), Qt::LeftButton);
        if (box.isEmpty()) {
            delete seen->watcher;
            QCOMPARE(seen->text, QString());
            // For Scotland the slots 0 to 3 belong to Edit1, Edit3, Edit4 and Edit5, so the text
            // put into Edit4 ends up in slot 2.
            QCOMPARE(Nations[nation].Slots[2], "Applied FC");
            return;
        }
        QCOMPARE(seen->text, box);
        QCOMPARE(seen->title, "Vantrel");
        QCOMPARE(seen->icon, QMessageBox::Critical);
        // The good text in Edit4 was not stored either: a refused Apply leaves the nation exactly
        // as it was.
        QCOMPARE(Nations[nation].Slots, before.Slots);
    }

    void openDialogLeavesNothingOnScreen_data()
    {
        QTest::addColumn<QString>("accept");
        QTest::newRow("Return with the completion list open") << "Return";
        QTest::newRow("Open button with the completion list open") << "Open";
        QTest::newRow("double-click on the file") << "double-click";
    }

    void openDialogLeavesNothingOnScreen()
    {
        QFETCH(QString, accept);
        const QString path = copyOfFixture();
        bool listShown = false;
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            acceptOpenDialog(dialog, path, accept, listShown);
            if (dialog->isVisible()) {
                dialog->reject(); // a failure, not a hang
            }
        });
        Part<QAction>(form(), "Open1")->trigger();
        QCOMPARE(form().configFileName(), path);
        // Makes sure that the case was really tested: the completion list must have been open for
        // Return and Open, and plays no part in a double-click.
        QCOMPARE(listShown, accept != "double-click");
        QVERIFY(!QApplication::activePopupWidget());
        // Looks at the top-level windows for one that is still visible besides the form, such as a
        // completion list left behind, and names its class if there is one.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            QVERIFY2(w == &form() || !w->isVisible(), qPrintable(w->metaObject()->className()));
        }
        // The next click acts: Belgium, through the window as a real click comes.
        const QRect belgium =
            Part<QListWidget>(form(), "ListBox1")->visualItemRect(Part<QListWidget>(form(), "ListBox1")->item(0));
        // Sent to the window and not to the list itself, so it takes the way of a real click. Had
        // a leftover popup swallowed it, Belgium would not be shown.
        QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {},
                          Part<QListWidget>(form(), "ListBox1")->viewport()->mapTo(&form(), belgium.center()));
        QCOMPARE(Part<QGroupBox>(form(), "GroupBox2")->title(), "Nation: Belgium");
    }

    void saveAsksWhenTheFileChangedOnDisk_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("after"); // ours, theirs or none
        QTest::newRow("unchanged") << "none" << int(QMessageBox::Cancel) << false << "ours";
        // A new time stamp on unchanged bytes must not raise the question, so the content decides
        // and not the time alone.
        QTest::newRow("touched, same bytes") << "touch" << int(QMessageBox::Cancel) << false << "ours";
        QTest::newRow("rewritten, save over it") << "rewrite" << int(QMessageBox::Save) << true << "ours";
        QTest::newRow("rewritten, cancel") << "rewrite" << int(QMessageBox::Cancel) << true << "theirs";
        QTest::newRow("deleted, save") << "delete" << int(QMessageBox::Save) << true << "ours";
        QTest::newRow("deleted, cancel") << "delete" << int(QMessageBox::Cancel) << true << "none";
    }

    void saveAsksWhenTheFileChangedOnDisk()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, after);
        const QString path = copyOfFixture();
        QByteArray theirs = readFile(fixture);
        // The version of the other program changes a Scottish club, while ours changes an English
        // one. The two files therefore differ from each other and from the fixture.
        theirs.replace("Kilmarnock\r\n", "Kilmarnock FC\r\n");

        // Loaded, edited and saved: from here on the file on disk is ours.
        open(path);
        pick(2);
        Part<QLineEdit>(form(), "Edit1")->setText("Ours United");
        QTest::mouseClick(Part<QPushButton>(form(), "Button1"), Qt::LeftButton);
        // The first save follows an undisturbed load and should not ask. If it did, Cancel would
        // stop the write and the check on the next lines would fail.
        auto question = answerQuestion(QMessageBox::Cancel);
        Part<QAction>(form(), "Save1")->trigger();
        QVERIFY2(!question->asked, qPrintable(question->text));
        delete question->watcher;
        // The file as our own save wrote it. The form must take this state as known, or the
        // unchanged row would ask about its own work.
        const QByteArray ours = readFile(path);
        QVERIFY(ours.contains("Ours United\r\n"));

        // Then another program has its turn.
        if (change == "touch") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime));
        } else if (change == "rewrite") {
            writeFile(path, theirs); // in place, as cp does
        } else if (change == "delete") {
            QVERIFY(QFile::remove(path));
        }
        Part<QProgressBar>(form(), "ProgressBar1")->setValue(5);
        question = answerQuestion(QMessageBox::StandardButton(answer));
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        delete question->watcher;

        QCOMPARE(question->asked, asked);
        if (asked) {
            QCOMPARE(question->title, "Vantrel");
            QVERIFY2(question->text.startsWith(QDir::toNativeSeparators(path) + "\n"), qPrintable(question->text));
            QCOMPARE(question->icon, QMessageBox::Warning);
            QCOMPARE(question->buttons, QMessageBox::Save | QMessageBox::Cancel);
        }
        const bool cancelled = asked && answer == QMessageBox::Cancel;
        QCOMPARE(Part<QProgressBar>(form(), "ProgressBar1")->value(), cancelled ? 5 : 0);
        QVERIFY(Part<QLabel>(form(), "Status")->text().isEmpty());
        // For a deleted file the expected value is the text readFile gives when it cannot read
        // one, so the "none" row requires that a cancelled save creates no file.
        QCOMPARE(readFile(path), after == "ours" ? ours : after == "theirs" ? theirs : QByteArray("<unreadable>"));
    }

    // A file whose load failed was never seen: a save creates it when nothing is
    // there, but asks before writing over one that appeared meanwhile.
    void saveAfterAFailedLoad_data()
    {
        QTest::addColumn<bool>("appears");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ours");
        QTest::newRow("still missing: created") << false << int(QMessageBox::Cancel) << true;
        QTest::newRow("appeared, cancel") << true << int(QMessageBox::Cancel) << false;
        QTest::newRow("appeared, save over it") << true << int(QMessageBox::Save) << true;
    }

    void saveAfterAFailedLoad()
    {
        QFETCH(bool, appears);
        QFETCH(int, answer);
        QFETCH(bool, ours);
        const QString path = m_dir.filePath("late.cfg");
        QFile::remove(path);
        auto box = catchErrorBox();
        // The load fails but the form keeps the path, so the Save further down has a file to write
        // to.
        open(path);
        QCOMPARE(box->text, "File not found.");

        const QByteArray theirs = readFile(fixture);
        if (appears) {
            writeFile(path, theirs);
        }
        auto question = answerQuestion(QMessageBox::StandardButton(answer));
        Part<QAction>(form(), "Save1")->trigger();
        delete question->watcher;
        // With the file still missing there is nothing to overwrite and no question. A file that
        // has appeared since was not read by the form, so it must ask.
        QCOMPARE(question->asked, appears);
        if (appears) {
            QVERIFY2(question->text.contains("its last load failed"), qPrintable(question->text));
        }
        const QByteArray now = readFile(path);
        if (ours) {
            // The nation table is still empty here, so our file has the full 107 lines but differs
            // from the fixture with its clubs.
            QCOMPARE(now.count("\r\n"), 107);
            QVERIFY(now != theirs);
        } else {
            QCOMPARE(now, theirs);
        }
    }

    void startedWithAFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("euro.cfg") << true;
        QTest::newRow("missing file") << false;
    }

    void startedWithAFile()
    {
        QFETCH(bool, exists);
        const QString path = exists ? copyOfFixture() : m_dir.filePath("missing.cfg");
        auto box = catchErrorBox();
        form().loadFile(path);
        QCOMPARE(form().configFileName(), path);
        if (!exists) {
            QCOMPARE(box->text, "File not found.");
            QCOMPARE(Part<QLabel>(form(), "Status")->text(), "Loading");
            return;
        }
        // No box came up on a good load, so the watcher is still waiting and has to go before the
        // test carries on.
        delete box->watcher;
        QCOMPARE(box->text, QString());
        QVERIFY(Part<QLabel>(form(), "Status")->text().isEmpty());
        pick(2);
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), "Manchester United");
        // File/Open offers the file, and Save writes to it.
        QString offered;
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            // The dialog must start from the file given at the start, just as if it had been
            // chosen in an earlier dialog.
            offered = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        Part<QAction>(form(), "Open1")->trigger();
        QCOMPARE(offered, path);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // clang-format off
        QTest::newRow("--version, no display") << QStringList{"--version"} << false << 0 << "Vantrel 2.0\n" << "";
        QTest::newRow("--help, no display") << QStringList{"--help"} << false << 0 << "[FILE]" << "";
        QTest::newRow("two files") << QStringList{"a.cfg", "b.cfg"} << true << 2 << "" << "one FILE at most";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << true << 2 << "" << "frobnicate";
        // clang-format on
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Starts the real program as a process of its own, because exit codes, output and the
        // start without a display cannot be seen from inside this test.
        QProcess vantrel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display) {
#ifdef _WIN32
            env.insert("QT_QPA_PLATFORM", "minimal"); // Qt for Windows here has no offscreen platform
#else
            env.insert("QT_QPA_PLATFORM", "offscreen");
#endif
        } else {
            // Without these variables a Linux program finds no display to connect to. The rows
            // that use this expect exit code 0, so --version and --help must be answered before a
            // window system is needed.
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
                env.remove(name);
            }
        }
        vantrel.setProcessEnvironment(env);
        vantrel.start(VANTREL_PROGRAM, arguments);
        // The exit status, exit code and the complete output are there to be read once the process
        // has finished.
        QVERIFY(vantrel.waitForFinished());
        QCOMPARE(vantrel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(vantrel.exitCode(), status);
        QString stdOut = QString::fromLocal8Bit(vantrel.readAllStandardOutput());
#ifdef _WIN32
        stdOut.replace("\r\n", "\n"); // the console's line ends
#endif
        // How strict the check is depends on the row. No expected text means that nothing may be
        // printed, a text ending in a line feed must match exactly, as with "Vantrel 2.0\n", and
        // another such as "[FILE]" just has to occur.
        QVERIFY2(out.isEmpty()        ? stdOut.isEmpty()
                 : out.endsWith('\n') ? stdOut == out
                                      : stdOut.contains(out),
                 qPrintable(stdOut));
        QVERIFY2(QString::fromLocal8Bit(vantrel.readAllStandardError()).contains(err), qPrintable(err));
    }

    void droppingAFileOpensIt_data()
    {
        QTest::addColumn<QString>("over"); // the control the pointer is over
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken"); // by the window when files, by the field when text
        // A placeholder, since the file is copied when the row runs. The test replaces it and
        // "<folder>" with real local addresses and passes other entries on as they are.
        const QString file = "<file>";
        QTest::newRow("one file on the list") << "ListBox1" << QStringList{file} << "" << true;
        QTest::newRow("one file on a field") << "Edit1" << QStringList{file} << "" << true;
        QTest::newRow("one file on the status line") << "Status" << QStringList{file} << "" << true;
        QTest::newRow("two files") << "ListBox1" << QStringList{file, file} << "" << false;
        QTest::newRow("two files on a field") << "Edit1" << QStringList{file, file} << "" << false;
        QTest::newRow("a folder") << "ListBox1" << QStringList{"<folder>"} << "" << false;
        QTest::newRow("a web address") << "Edit1" << QStringList{"https://example.org/euro.cfg"} << "" << false;
        QTest::newRow("text on the list") << "ListBox1" << QStringList{} << "euro.cfg" << false;
        // A field keeps its normal handling of dragged text, so the drop is taken but no file is
        // opened.
        QTest::newRow("text on a field") << "Edit4" << QStringList{} << "Dropped FC" << true;
    }

    void droppingAFileOpensIt()
    {
        QFETCH(QString, over);
        QFETCH(QStringList, urls);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        const QString path = copyOfFixture();
        QList<QUrl> dragged;
        for (const QString &u : urls) {
            dragged.append(u == "<file>"     ? QUrl::fromLocalFile(path)
                           : u == "<folder>" ? QUrl::fromLocalFile(m_dir.path())
                                             : QUrl(u));
        }
        // As file managers offer files: as addresses, and as text too.
        QMimeData data;
        // Rows without files must carry plain text alone, so no list of addresses is set for them.
        if (!dragged.isEmpty()) {
            data.setUrls(dragged);
        }
        data.setText(dragged.isEmpty() ? text : QUrl::toStringList(dragged).join('\n'));
        // England is picked before a file is loaded, so its fields are shown and empty. A load
        // caused by the drop then becomes visible in Edit1.
        pick(2);
        const Qt::DropAction action = dragAndDrop(form().findChild<QWidget *>(over), data);
        QCOMPARE(action != Qt::IgnoreAction, taken);
        if (!taken || urls.isEmpty()) {
            // The window may open a dropped file after the drop itself has been answered. Handling
            // the waiting events gives a wrongly accepted one the chance to load before the checks
            // look for it.
            QCoreApplication::processEvents();
            QVERIFY(form().configFileName().isEmpty());
            QVERIFY(Part<QLineEdit>(form(), "Edit1")->text().isEmpty());
            QCOMPARE(Part<QLineEdit>(form(), "Edit4")->text(),
                     taken ? text : QString()); // dragged text stays the fields' own
            return;
        }
        QCOMPARE(action, Qt::CopyAction); // a move would have the file manager delete the file
        QTRY_COMPARE(form().configFileName(), path);
        // The nation that was selected before the drop stays selected, and its fields now show the
        // clubs of the new file.
        QCOMPARE(Part<QLineEdit>(form(), "Edit1")->text(), "Manchester United");
    }

    void exitClosesWithoutAsking_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("Exit button") << false;
        QTest::newRow("File/Exit") << true;
    }

    void exitClosesWithoutAsking()
    {
        QFETCH(bool, menu);
        open(fixture);
        pick(3);
        // Leaves an edit that was not applied, the state in which a program might ask before it
        // closes. Both ways out must drop it without a question.
        Part<QLineEdit>(form(), "Edit1")->setText("unapplied");
        if (menu) {
            Part<QAction>(form(), "Exit1")->trigger();
        } else {
            QTest::mouseClick(Part<QPushButton>(form(), "Button3"), Qt::LeftButton);
        }
        // The form is hidden by the close but not destroyed, since the test still owns it; cleanup
        // deletes it.
        QVERIFY(!form().isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Expands to a main function that creates the application object and runs the private slots of the
// class, pairing a test with the function of the same name ending in _data where there is one.
QTEST_MAIN(TestMainForm)
#include "tst_main.moc"
