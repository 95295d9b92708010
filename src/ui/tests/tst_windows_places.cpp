// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game lives on Windows, in the window, on real files under Wine: the
// VirtualStore copy the game reads, and Save as administrator when Windows
// refuses a save. The folders Windows virtualizes come from the environment, as
// Windows sets them, pointed here at the test's own folders.
#include "model/Nations.h"
#include "testsupport/TestSupport.h"
#include "ui/MainForm.h"
#include "ui/tests/FormParts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <windows.h>

using namespace vantrel;
using testsupport::readFile;

namespace {

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestWindowsPlaces : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMainForm> m_form;
    QTemporaryDir m_dir;
    QByteArray m_fixture;

    TMainForm &form() { return *m_form; }
    QString at(const QString &name) const { return m_dir.filePath(name); }

    // Belgium's first Champions League place set to club and applied, as typed.
    void applyBelgium(const QString &club)
    {
        Part<QListWidget>(form(), "ListBox1")->setCurrentRow(0);
        Part<QLineEdit>(form(), "Edit1")->setText(club);
        QTest::mouseClick(Part<QPushButton>(form(), "Button1"), Qt::LeftButton);
        QCOMPARE(QByteArray::fromStdString(Nations[0].Slots[0]), club.toLatin1());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_fixture = readFile(QStringLiteral(VANTREL_TEST_DATA "/euro.cfg"));
        QVERIFY(m_fixture.startsWith("*Belgium"));
        // Program Files (x86) and the user's local application data, as Windows
        // names them to every program; history goes there too.
        qputenv("ProgramFiles(x86)", QDir::toNativeSeparators(at("Program Files (x86)")).toUtf8());
        qputenv("LOCALAPPDATA", QDir::toNativeSeparators(at("local")).toUtf8());
    }

    void init()
    {
        Nations = NationTable();
        m_form = std::make_unique<TMainForm>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup()
    {
        m_form.reset();
        qDeleteAll(qApp->findChildren<QTimer *>(QStringLiteral("modalWatcher"), Qt::FindDirectChildrenOnly));
    }

    // A euro.cfg under Program Files (x86) and a different one in the user's
    // VirtualStore: the window opens the copy the game reads, asking once, says
    // so in its status line, and Save changes that copy only. Answering Yes opens
    // the Program Files file; without a copy nothing is asked.
    void opensTheCopyTheGameReads_data()
    {
        QTest::addColumn<bool>("copy");         // the VirtualStore copy is there
        QTest::addColumn<bool>("programFiles"); // the answer: use the Program Files file
        QTest::newRow("a copy: it is opened and saved") << true << false;
        QTest::newRow("a copy, and the Program Files file chosen") << true << true;
        QTest::newRow("no copy: nothing is asked") << false << false;
    }
    void opensTheCopyTheGameReads()
    {
        QFETCH(bool, copy);
        QFETCH(bool, programFiles);
        static int row = 0;
        const QString data = QStringLiteral("Grasshaven %1/Data/euro.cfg").arg(++row);
        const QString real = at(QStringLiteral("Program Files (x86)/") + data);
        // The same path after its drive, under VirtualStore.
        const QString store = at(QStringLiteral("local/VirtualStore/")) + real.mid(3);
        QByteArray theirs = m_fixture;
        theirs.replace("Club Brugge", "Virtual Brugge");
        QVERIFY(writeAll(real, m_fixture));
        if (copy) {
            QVERIFY(writeAll(store, theirs));
        }
        QString asked;
        QPointer<QTimer> watcher = whenModal<QMessageBox>([&](QMessageBox *box) {
            asked = box->objectName() + QLatin1Char(':') + box->text();
            box->button(programFiles ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        form().loadFile(real);
        QTRY_VERIFY(!copy || !asked.isEmpty());
        delete watcher;
        const bool opensCopy = copy && !programFiles;
        QCOMPARE(asked.startsWith(QLatin1String("GameCopyBox:")), copy);
        if (copy) {
            QVERIFY2(asked.contains(QDir::toNativeSeparators(store), Qt::CaseInsensitive), qPrintable(asked));
        }
        QCOMPARE(QDir::fromNativeSeparators(form().configFileName()).toLower(), (opensCopy ? store : real).toLower());
        QCOMPARE(QByteArray::fromStdString(Nations[0].Slots[0]), opensCopy ? "Virtual Brugge" : "Club Brugge");
        QCOMPARE(Part<QLabel>(form(), "Status")->text().contains(QLatin1String("VirtualStore")), opensCopy);
        // Save writes what was opened, and nothing else.
        applyBelgium(QStringLiteral("Saved Here"));
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        QVERIFY(readFile(opensCopy ? store : real).contains("Saved Here"));
        QVERIFY(!readFile(opensCopy ? real : store).contains("Saved Here"));
        // A second open of the same copy asks nothing again.
        if (copy) {
            QPointer<QTimer> again = whenModal<QMessageBox>([](QMessageBox *box) { box->reject(); });
            form().loadFile(real);
            QVERIFY(again); // not answered: no box came
            delete again;
        }
    }

    // A copy of old bytes that an earlier save left beside the file: Save removes
    // it where the history holds its bytes (here the file as first found, kept
    // before the first save), and otherwise keeps it and names it in a box.
    void namesCopiesLeftBesideTheFile_data()
    {
        QTest::addColumn<bool>("held"); // the copy's bytes are a version kept
        QTest::newRow("bytes the history holds: removed") << true;
        QTest::newRow("bytes nowhere else: kept and named") << false;
    }
    void namesCopiesLeftBesideTheFile()
    {
        QFETCH(bool, held);
        static int row = 0;
        const QString file = at(QStringLiteral("copies %1/euro.cfg").arg(++row));
        const QString copy = file + QStringLiteral(".before-save");
        QVERIFY(writeAll(file, m_fixture));
        form().loadFile(file);
        applyBelgium(QStringLiteral("First Save"));
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton); // keeps the fixture
        QByteArray theirs = m_fixture;
        theirs.replace("Club Brugge", "Nowhere Else");
        QVERIFY(writeAll(copy, held ? m_fixture : theirs));
        QString named;
        QPointer<QTimer> watcher = whenModal<QMessageBox>([&](QMessageBox *box) {
            named = box->objectName() + QLatin1Char(':') + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        applyBelgium(QStringLiteral("Second Save"));
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        delete watcher;
        QVERIFY(readFile(file).contains("Second Save"));
        QCOMPARE(QFile::exists(copy), !held);
        if (held) {
            QVERIFY2(named.isEmpty(), qPrintable(named));
        } else {
            QCOMPARE(readFile(copy), theirs);
            QVERIFY2(named.startsWith(QLatin1String("LeftCopiesBox:")), qPrintable(named));
            QVERIFY2(named.contains(QDir::toNativeSeparators(copy), Qt::CaseInsensitive), qPrintable(named));
        }
    }

    // Save refused with access denied (here: another program holds the file
    // without sharing it for writing) offers Save as administrator, which starts
    // vantrel-cli.exe write elevated. Under Wine no consent is asked and the
    // helper runs as the user: when the holder lets go first, it saves, and the
    // window's stamp is that of the bytes written (a second Save asks nothing);
    // when it still holds the file, the helper's message shows and the window
    // keeps its applied edits and the file its bytes; Cancel writes nothing.
    void offersToSaveAsAdministrator_data()
    {
        QTest::addColumn<QString>("answer"); // "administrator" or "cancel"
        QTest::addColumn<bool>("letGo");     // the holder lets go before the helper runs
        QTest::newRow("the helper saves") << "administrator" << true;
        QTest::newRow("the helper is refused too") << "administrator" << false;
        QTest::newRow("cancel") << "cancel" << true;
    }
    void offersToSaveAsAdministrator()
    {
        QFETCH(QString, answer);
        QFETCH(bool, letGo);
        static int row = 0;
        const QString file = at(QStringLiteral("held %1/euro.cfg").arg(++row));
        QVERIFY(writeAll(file, m_fixture));
        form().loadFile(file);
        applyBelgium(QStringLiteral("Admin Club"));
        HANDLE holder = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(file).utf16()),
                                    GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        QVERIFY(holder != INVALID_HANDLE_VALUE);
        QString offered;
        QString failure;
        QPointer<QTimer> watcher = whenModal<QMessageBox>([&](QMessageBox *box) {
            offered = box->text();
            QAbstractButton *elevate = box->findChild<QPushButton *>(QStringLiteral("SaveAsAdministratorButton"));
            if (!elevate) {
                return box->reject();
            }
            if (letGo) {
                CloseHandle(holder);
                holder = INVALID_HANDLE_VALUE;
            }
            if (answer == QLatin1String("cancel")) {
                return box->button(QMessageBox::Cancel)->click();
            }
            // The helper's outcome, when it failed, in a box of its own.
            whenModal<QMessageBox>([&](QMessageBox *failed) {
                failure = failed->objectName() + QLatin1Char(':') + failed->text();
                failed->button(QMessageBox::Ok)->click();
            });
            elevate->click();
        });
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        delete watcher;
        if (holder != INVALID_HANDLE_VALUE) {
            CloseHandle(holder);
        }
        QVERIFY2(offered.contains(QLatin1String("administrator")), qPrintable(offered));
        const bool saved = answer == QLatin1String("administrator") && letGo;
        QCOMPARE(readFile(file).contains("Admin Club"), saved);
        QCOMPARE(QByteArray::fromStdString(Nations[0].Slots[0]), "Admin Club"); // applied edits kept
        if (answer == QLatin1String("administrator") && !letGo) {
            QVERIFY2(failure.startsWith(QLatin1String("SaveAsAdministratorFailedBox:")), qPrintable(failure));
            QVERIFY2(failure.contains(QLatin1String("File access denied")), qPrintable(failure));
        } else {
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"euro.cfg"});
        // After the helper's save the window's stamp is the file's: Save asks
        // nothing. Otherwise Save writes now that nothing holds the file.
        QPointer<QTimer> none = whenModal<QMessageBox>([](QMessageBox *box) { box->reject(); });
        QTest::mouseClick(Part<QPushButton>(form(), "Button2"), Qt::LeftButton);
        QVERIFY(none);
        delete none;
        QVERIFY(readFile(file).contains("Admin Club"));
    }
};

QTEST_MAIN(TestWindowsPlaces)
#include "tst_windows_places.moc"
