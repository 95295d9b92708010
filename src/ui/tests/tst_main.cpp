// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/About.h"
#include "model/Config.h"
#include "ui/Main.h"
#include "model/Nations.h"
#include "model/tests/TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace vantrel;

using namespace testsupport;

namespace {

// Answers the next modal window of type W once it is up, without blocking the test.
template<typename W, typename Answer>
void whenModal(Answer answer)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (auto *w = qobject_cast<W *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(w);
        }
    });
    timer->start();
}

// Types text key by key, as a keyboard with any layout would.
void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

struct ErrorBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Arms a catcher for the error box that the next action raises and closes it with OK.
std::shared_ptr<ErrorBox> catchErrorBox()
{
    auto seen = std::make_shared<ErrorBox>();
    whenModal<QMessageBox>([seen](QMessageBox *box) {
        *seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->button(QMessageBox::Ok)->click();
    });
    return seen;
}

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

class TestMainForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> m_form;
    QTemporaryDir m_dir;

    TMainForm &form() { return *m_form; }
    std::array<QLineEdit *, 10> edits()
    {
        return {form().Edit1, form().Edit2, form().Edit3, form().Edit4, form().Edit5,
                form().Edit6, form().Edit7, form().Edit8, form().Edit9, form().Edit10};
    }

    // File/Open through the real dialog, choosing path.
    void open(const QString &path)
    {
        whenModal<QFileDialog>([path](QFileDialog *dialog) {
            // Nothing left selected from an earlier visit; then the path, as if typed.
            for (auto *view : dialog->findChildren<QAbstractItemView *>()) {
                view->clearSelection();
            }
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        form().Open1->trigger();
    }

    void pick(int nation)
    {
        const QRect item = form().ListBox1->visualItemRect(form().ListBox1->item(nation));
        QTest::mouseClick(form().ListBox1->viewport(), Qt::LeftButton, {}, item.center());
    }

    QString copyOfFixture()
    {
        const QString path = m_dir.filePath("euro.cfg");
        QFile::remove(path);
        QFile::copy(fixture, path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

private slots:
    void initTestCase() { SetUpApplication(); }

    void init()
    {
        Nations = NationTable();
        ConfigFileName.clear();
        m_form = std::make_unique<TMainForm>();
        AboutForm = new TAboutForm(m_form.get());
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup()
    {
        AboutForm = nullptr;
        m_form.reset();
    }

    void startsAsDesigned()
    {
        QCOMPARE(form().windowTitle(), "Vantrel");
        QCOMPARE(form().centralWidget()->size(), QSize(536, 242));
        QCOMPARE(form().minimumSize(), form().maximumSize());
        QVERIFY(!(form().windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form().windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form().GroupBox2->title(), "Nation:");
        QCOMPARE(fieldNames(edits(), true), "Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit9,Edit10");
        for (QLineEdit *e : edits()) {
            QVERIFY(e->text().isEmpty());
        }
        QStringList nations;
        for (int i = 0; i < form().ListBox1->count(); ++i) {
            nations.append(form().ListBox1->item(i)->text());
        }
        QCOMPARE(nations, QString("Belgium,Denmark,England,France,Germany,Holland,Italy,Norway,Portugal,Scotland,Spain,Sweden").split(','));
        QVERIFY(form().ListBox1->selectedItems().isEmpty());
        QCOMPARE(form().ProgressBar1->minimum(), 0);
        QCOMPARE(form().ProgressBar1->maximum(), 86);
        QCOMPARE(form().ProgressBar1->value(), 0);
        QVERIFY(form().Status->text().isEmpty());

        QStringList menu;
        for (QAction *a : form().MainMenu1->actions()) {
            menu.append(a->text());
            for (QAction *item : a->menu()->actions()) {
                menu.append(item->isSeparator() ? "-" : item->text());
                QVERIFY(item->shortcut().isEmpty());
            }
        }
        QCOMPARE(menu.join('|'), "&File|&Open|&Save|-|E&xit|&Help|&About");

        QStringList tabOrder;
        QWidget *w = form().ListBox1;
        do {
            if (w->focusPolicy() & Qt::TabFocus) {
                tabOrder.append(w->objectName());
            }
            w = w->nextInFocusChain();
        } while (w != form().ListBox1);
        QCOMPARE(tabOrder.join(','), "ListBox1,Button1,Button2,Button3,Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit9,Edit10");
    }

    void pickingANationShowsItsPlaces_data()
    {
        QTest::addColumn<int>("nation");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("Scotland") << 9 << "Edit1,Edit3,Edit4,Edit5" << "Edit5" << "Kilmarnock";
        QTest::newRow("England: ninth place under Unknown") << 2 << "Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit10" << "Edit10" << "Tottenham Hotspur";
        QTest::newRow("Spain uses all ten") << 10 << "Edit1,Edit2,Edit3,Edit4,Edit5,Edit6,Edit7,Edit8,Edit9,Edit10" << "Edit9" << QString::fromUtf8("Deportivo La Coruña");
        QTest::newRow("Sweden") << 11 << "Edit1,Edit3,Edit4,Edit5,Edit8,Edit9" << "Edit4" << QString::fromUtf8("Malmö FF");
        QTest::newRow("Denmark") << 1 << "Edit1,Edit3,Edit4,Edit5,Edit8" << "Edit1" << QString::fromUtf8("Brøndby IF");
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
        QCOMPARE(form().GroupBox2->title(), "Nation: " + form().ListBox1->item(nation)->text());
        QCOMPARE(fieldNames(edits(), true), visible);
        QCOMPARE(form().findChild<QLineEdit *>(field)->text(), text);
        for (QLineEdit *e : edits()) {
            if (e->isHidden()) {
                QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
            }
        }
        // The keyboard moves through the list the same way.
        QTest::keyClick(form().ListBox1, Qt::Key_Up);
        QCOMPARE(form().GroupBox2->title(), "Nation: " + form().ListBox1->item(nation - 1)->text());
    }

    void editApplySaveWritesTheFile()
    {
        const QString path = copyOfFixture();
        open(path);
        QCOMPARE(ConfigFileName, path);

        // Typed but never applied: dropped when another nation is picked.
        pick(2);
        form().Edit1->selectAll();
        QTest::keyClicks(form().Edit1, "typed, not applied");
        pick(9);
        pick(2);
        QCOMPARE(form().Edit1->text(), "Manchester United");

        // Applied: stored, and written by Save as Windows-1252.
        pick(11);
        form().Edit4->selectAll();
        typeText(form().Edit4, QString::fromUtf8("Malmö FF €uro"));
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QTest::mouseClick(form().Button2, Qt::LeftButton);
        QByteArray expected = readFile(fixture);
        expected.replace("Malm\xF6 FF\r\n", "Malm\xF6 FF \x80uro\r\n");
        QCOMPARE(readFile(path), expected);

        // File/Save does the same; unapplied field texts are not saved.
        form().Edit5->setText("not applied");
        form().Save1->trigger();
        QCOMPARE(readFile(path), expected);
    }

    void applyBeforeChoosingANationChangesNothing()
    {
        const QString path = copyOfFixture();
        open(path);
        QTest::keyClicks(form().Edit1, "typed");
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QTest::mouseClick(form().Button2, Qt::LeftButton);
        QCOMPARE(readFile(path), readFile(fixture));
    }

    void loadingShowsTheLoadedTexts()
    {
        const QString path = copyOfFixture();
        open(path);
        pick(2);
        form().Edit1->setText("typed before reloading");
        open(path);
        QCOMPARE(form().Edit1->text(), "Manchester United");
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        QTest::mouseClick(form().Button2, Qt::LeftButton);
        QCOMPARE(readFile(path), readFile(fixture));
    }

    void everyByteSurvivesShowAndApply()
    {
        // Every byte but CR and 0x1A, NUL, a lone LF and Windows-1252's five
        // undefined bytes included, shown and applied without edits.
        QByteArray bytes;
        for (int b = 0; b < 256; ++b) {
            if (b != '\r' && b != 0x1A) {
                bytes.append(char(b));
            }
        }
        QList<QByteArray> places;
        for (qsizetype at = 0; at < bytes.size(); at += 4) {
            places.append(bytes.mid(at, 4));
        }
        QVERIFY(places.size() <= PlaceCount);
        const QByteArray file = buildFile(places);
        const QString path = m_dir.filePath("bytes.cfg");
        writeFile(path, file);
        open(path);
        for (int i = 0; i < NationCount; ++i) {
            pick(i);
            QTest::mouseClick(form().Button1, Qt::LeftButton);
        }
        QTest::mouseClick(form().Button2, Qt::LeftButton);
        QCOMPARE(readFile(path).toHex(' '), file.toHex(' '));
    }

    void progressStepsOncePerPlace()
    {
        const QString path = copyOfFixture();
        QList<int> positions;
        connect(form().ProgressBar1, &QProgressBar::valueChanged, this, [&](int v) { positions.append(v); });
        QList<int> expected;
        for (int k = 1; k <= 86; ++k) {
            expected.append(k);
        }
        expected.append(0);

        open(path);
        QCOMPARE(positions, expected);
        QVERIFY(form().Status->text().isEmpty());
        positions.clear();
        form().Save1->trigger();
        QCOMPARE(positions, expected);
        QVERIFY(form().Status->text().isEmpty());
    }

    void failuresShowTheErrorBox()
    {
        // Save before any file was opened: nothing is written anywhere.
        const QStringList here = QDir::current().entryList(QDir::AllEntries | QDir::Hidden);
        auto box = catchErrorBox();
        QTest::mouseClick(form().Button2, Qt::LeftButton);
        QCOMPARE(box->text, "I/O error 105.");
        QCOMPARE(box->title, "Vantrel");
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(form().Status->text(), "Saving");
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden), here);

        // Open a typed name that does not exist: the box, and the status stays.
        const QString missing = m_dir.filePath("typed/../euro-missing.cfg");
        box = catchErrorBox();
        open(QDir::cleanPath(missing));
        QCOMPARE(box->text, "File not found.");
        QCOMPARE(box->title, "Vantrel");
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(ConfigFileName, QDir::cleanPath(missing));
        QCOMPARE(form().Status->text(), "Loading");
        QCOMPARE(form().ProgressBar1->value(), 2); // one step of the failed save, one of the failed load

        // The window goes on working, and Save now creates the typed file.
        form().Save1->trigger();
        QVERIFY(form().Status->text().isEmpty());
        QCOMPARE(readFile(QDir::cleanPath(missing)).count("\r\n"), 107);
    }

    void cancellingOpenChangesNothing()
    {
        open(fixture);
        form().ProgressBar1->setValue(5);
        whenModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
        form().Open1->trigger();
        QCOMPARE(ConfigFileName, fixture);
        QCOMPARE(form().ProgressBar1->value(), 5);
        QVERIFY(form().Status->text().isEmpty());
        // The dialog offers the last chosen file again.
        QCOMPARE(form().OpenDialog1->selectedFiles().value(0), fixture);
    }

    void openDialogStartsInTheGamesFolderUnderWine()
    {
        const QString data = m_dir.filePath("wine/drive_c/Program/Grasshaven/Data");
        QVERIFY(QDir().mkpath(data));
        qputenv("WINEPREFIX", QFile::encodeName(m_dir.filePath("wine")));
        QString shown;
        QString title;
        QStringList filters;
        whenModal<QFileDialog>([&](QFileDialog *dialog) {
            shown = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            dialog->reject();
        });
        form().Open1->trigger();
        qunsetenv("WINEPREFIX");
        QCOMPARE(shown, data);
        QCOMPARE(title, "Open euro.cfg");
        QCOMPARE(filters, QStringList{"euro.cfg (euro.cfg)"});
    }

    void fieldsRefuseWhatTheFileCannotHold()
    {
        typeText(form().Edit1, QString::fromUtf8("Łódź"));
        QCOMPARE(form().Edit1->text(), QString::fromUtf8("ód"));
        form().Edit2->insert(QString::fromUtf8("Beijing 中"));
        QVERIFY(form().Edit2->text().isEmpty());
        QApplication::clipboard()->setText(QString::fromUtf8("Kraków Wisła"));
        form().Edit3->paste();
        QVERIFY(form().Edit3->text().isEmpty());
        // A CR would split the place's line and 0x1A end the file's data.
        QApplication::clipboard()->setText(QString::fromLatin1("Line\rbreak"));
        form().Edit3->paste();
        QApplication::clipboard()->setText(QString::fromLatin1("End\x1A" "of data"));
        form().Edit3->paste();
        QVERIFY(form().Edit3->text().isEmpty());
        QApplication::clipboard()->setText(QString::fromUtf8("Atlético €\nLF"));
        form().Edit3->paste();
        QCOMPARE(form().Edit3->text(), QString::fromUtf8("Atlético €\nLF"));
    }

    void aboutBoxComesAndGoesWhileTheWindowWorks()
    {
        QVERIFY(AboutForm->isHidden());
        for (int round = 0; round < 2; ++round) {
            form().About1->trigger();
            QVERIFY(AboutForm->isVisible());
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(AboutForm->windowTitle(), "About Vantrel");
            QCOMPARE(AboutForm->Label2->text(), "Version: 2.0 Final Release");
            QVERIFY(AboutForm->windowFlags() & Qt::WindowStaysOnTopHint);
            form().About1->trigger(); // again while shown: still one box
            QCOMPARE(form().findChildren<TAboutForm *>().size(), 1);
            pick(round);
            QCOMPARE(form().GroupBox2->title(), "Nation: " + form().ListBox1->item(round)->text());
            QTest::mouseClick(AboutForm->Button1, Qt::LeftButton);
            QVERIFY(AboutForm->isHidden());
        }
    }

    void screenReadersHearEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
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
    }

    void screenReadersHearEveryControl()
    {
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
        QTRY_VERIFY(form().File1->isVisible());
        QTest::keyClick(form().File1, Qt::Key_O);
        QTRY_COMPARE(ConfigFileName, path);

        // Back in the window (the test platform does not hand activation back by
        // itself) the list has the focus, its cursor on Belgium; Down picks Denmark.
        QApplication::setActiveWindow(&form());
        QTRY_COMPARE(QApplication::focusWidget(), form().ListBox1);
        QTest::keyClick(form().ListBox1, Qt::Key_Down);
        QCOMPARE(form().GroupBox2->title(), "Nation: Denmark");
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), form().Edit1);
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form().Edit1, "Keyboard FC");
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(QApplication::focusWidget(), form().Button1);
        press(Qt::Key_Space);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form().Button2);
        press(Qt::Key_Space);

        QByteArray expected = readFile(fixture);
        expected.replace("Br\xF8ndby IF\r\n", "Keyboard FC\r\n");
        QCOMPARE(readFile(path), expected);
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
        form().Edit1->setText("unapplied");
        if (menu) {
            form().Exit1->trigger();
        } else {
            QTest::mouseClick(form().Button3, Qt::LeftButton);
        }
        QVERIFY(!form().isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_main.moc"
