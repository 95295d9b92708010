// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Nations.h"
#include "model/PlaceNames.h"
#include "save/IoError.h"
#include "ui/AboutForm.h"
#include "ui/FormKit.h"
#include "ui/MainForm.h"
#include "ui/Translations.h"
#include "ui/tests/FormParts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace vantrel;

namespace {

const QStringList languages{"da_DK", "de_DE", "es_ES", "fr_FR", "it_IT", "nb_NO", "nl_NL", "pt_PT", "sv_SE"};

// The environment of a login in locale, read as the program entry reads it.
QString useLocale(const QByteArray &lang, const QByteArray &language)
{
#ifdef _WIN32
    // Windows takes the user's languages from the account, not from these
    // variables: the languages such a login gives are handed over directly.
    const QString messages = QString::fromLatin1(lang);
    if (messages.isEmpty() || messages == u"C" || messages.startsWith(u"C.") || messages == u"POSIX") {
        return InstallTranslations({});
    }
    return InstallTranslations(language.isEmpty() ? QStringList{messages}
                                                  : QString::fromLatin1(language).split(u':', Qt::SkipEmptyParts));
#endif
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", lang);
    if (language.isEmpty()) {
        qunsetenv("LANGUAGE");
    } else {
        qputenv("LANGUAGE", language);
    }
    return InstallTranslations(UserLanguages());
}

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// How far the text of a widget reaches to the right, in its parent.
int rightOfText(const QWidget *w, const QString &text, int margin = 0)
{
    return w->x() + margin + w->fontMetrics().horizontalAdvance(withoutMnemonic(text));
}

// How many dark pixels a copy of button with text shows at height h.
int darkPixels(const QPushButton &button, const QString &text, int h)
{
    QPushButton copy(text);
    copy.setStyle(button.style());
    copy.setFont(button.font());
    copy.resize(button.width(), h);
    const QImage image = copy.grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 96;
        }
    }
    return dark;
}

// How many dark pixels the text of button shows when it is h high: the same
// whatever the height, unless the text is cut.
int ink(const QPushButton &button, int h)
{
    return darkPixels(button, button.text(), h) - darkPixels(button, QString(), h);
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }
    void cleanupTestCase() { InstallTranslations({}); }

    void windowSpeaksTheUsersLanguage_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QStringList>("texts"); // the File menu, Apply Changes, Save, Exit, the Intertoto label

        const QStringList english{"&File", "Apply Changes", "Save", "Exit", "InterToto Cup:"};
        QTest::newRow("C") << QByteArray("C") << QByteArray() << "" << english;
        QTest::newRow("C.UTF-8, LANGUAGE ignored") << QByteArray("C.UTF-8") << QByteArray("de") << "" << english;
        QTest::newRow("en_GB") << QByteArray("en_GB.UTF-8") << QByteArray() << "" << english;
        QTest::newRow("English first") << QByteArray("de_DE.UTF-8") << QByteArray("en_US:de") << "" << english;
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << QByteArray("de_DE") << "de"
                               << QStringList{"&Datei", "Übernehmen", "Sichern", "Beenden", "UI-Cup:"};
        QTest::newRow("fr_FR") << QByteArray("fr_FR.UTF-8") << QByteArray("fr_FR") << "fr"
                               << QStringList{"&Fichier", "Appliquer", "Enregistrer", "Quitter",
                                              "Coupe Intertoto\u00a0:"};
        QTest::newRow("es_ES") << QByteArray("es_ES.UTF-8") << QByteArray("es_ES") << "es"
                               << QStringList{"&Archivo", "Aplicar", "Guardar", "Salir", "Copa Intertoto:"};
        QTest::newRow("it_IT") << QByteArray("it_IT.UTF-8") << QByteArray("it_IT") << "it"
                               << QStringList{"&File", "Applica", "Salva", "Esci", "Coppa Intertoto:"};
        QTest::newRow("nl_NL") << QByteArray("nl_NL.UTF-8") << QByteArray("nl_NL") << "nl"
                               << QStringList{"&Bestand", "Toepassen", "Opslaan", "Afsluiten", "Intertoto Cup:"};
        QTest::newRow("nl_BE, LANG only")
            << QByteArray("nl_BE.UTF-8") << QByteArray() << "nl"
            << QStringList{"&Bestand", "Toepassen", "Opslaan", "Afsluiten", "Intertoto Cup:"};
        QTest::newRow("pt_PT") << QByteArray("pt_PT.UTF-8") << QByteArray("pt_PT") << "pt"
                               << QStringList{"&Ficheiro", "Aplicar", "Guardar", "Sair", "Taça Intertoto:"};
        QTest::newRow("sv_SE") << QByteArray("sv_SE.UTF-8") << QByteArray("sv_SE") << "sv"
                               << QStringList{"&Arkiv", "Verkställ", "Spara", "Avsluta", "Intertotocupen:"};
        QTest::newRow("da_DK") << QByteArray("da_DK.UTF-8") << QByteArray("da_DK") << "da"
                               << QStringList{"&Filer", "Anvend", "Gem", "Afslut", "Intertoto Cup:"};
        QTest::newRow("nb_NO") << QByteArray("nb_NO.UTF-8") << QByteArray("nb_NO") << "nb"
                               << QStringList{"&Fil", "Bruk", "Lagre", "Avslutt", "Intertotocupen:"};
        QTest::newRow("a language Vantrel lacks, then French")
            << QByteArray("fi_FI.UTF-8") << QByteArray("fi:fr") << "fr"
            << QStringList{"&Fichier", "Appliquer", "Enregistrer", "Quitter", "Coupe Intertoto\u00a0:"};
    }

    void windowSpeaksTheUsersLanguage()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, language);
        QFETCH(QString, loaded);
        QFETCH(QStringList, texts);

        QCOMPARE(useLocale(lang, language), loaded);
        TMainForm form;
        QCOMPARE((QStringList{Part<QMenu>(form, "File1")->title(), Part<QPushButton>(form, "Button1")->text(),
                              Part<QPushButton>(form, "Button2")->text(), Part<QPushButton>(form, "Button3")->text(),
                              Part<QLabel>(form, "Label3")->text()}),
                 texts);
        if (loaded.isEmpty()) { // every text the design's own
            QCOMPARE(Part<QGroupBox>(form, "GroupBox2")->title(), "Nation:");
            QCOMPARE(Part<QLabel>(form, "Label2")->text(), "Cup Winners Cup:");
            QCOMPARE(Part<QLineEdit>(form, "Edit6")->accessibleName(), "UEFA Cup, place 3");
            Part<QAction>(form, "About1")->trigger();
            QCOMPARE(Part<TAboutForm>(form, "AboutForm")->windowTitle(), "About Vantrel");
        }
    }

    // One word for one action: the Save button says what File › Save and the
    // questions' Save button say (shortened to fit, never another word), and Exit
    // what File › Exit says.
    void oneWordForOneAction_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::newRow("C") << QByteArray("C");
        for (const QString &language : languages) {
            QTest::newRow(qPrintable(language)) << language.toLatin1() + ".UTF-8";
        }
    }
    void oneWordForOneAction()
    {
        QFETCH(QByteArray, lang);
        useLocale(lang, QByteArray());
        TMainForm form;
        QMessageBox question(QMessageBox::Warning, "Vantrel", "?", QMessageBox::Save | QMessageBox::Cancel);
        const QString menu = withoutMnemonic(Part<QAction>(form, "Save1")->text());
        const QString box = withoutMnemonic(question.button(QMessageBox::Save)->text());
        QString button = Part<QPushButton>(form, "Button2")->text();
        if (button.endsWith('.')) {
            button.chop(1); // an abbreviation
        }
        QCOMPARE(menu, box);
        QVERIFY2(menu.startsWith(button, Qt::CaseInsensitive),
                 qPrintable(menu + " / " + Part<QPushButton>(form, "Button2")->text()));
        QCOMPARE(withoutMnemonic(Part<QAction>(form, "Exit1")->text()), Part<QPushButton>(form, "Button3")->text());
    }

    // The error box and the questions speak the language too, their buttons
    // included, also where Qt's own translations have none for them.
    void boxesSpeakTheUsersLanguage_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");

        // clang-format off
        QTest::newRow("C") << QByteArray("C") << "I/O error 105." << "OK" << "Cancel";
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << "E/A-Fehler 105." << "OK" << "Abbrechen";
        QTest::newRow("es_ES") << QByteArray("es_ES.UTF-8") << "Error de E/S 105." << "Aceptar" << "Cancelar";
        QTest::newRow("sv_SE") << QByteArray("sv_SE.UTF-8") << "I/O-fel 105." << "OK" << "Avbryt";
        QTest::newRow("pt_PT") << QByteArray("pt_PT.UTF-8") << "Erro de E/S 105." << "OK" << "Cancelar";
        QTest::newRow("nb_NO") << QByteArray("nb_NO.UTF-8") << "I/O-feil 105." << "OK" << "Avbryt";
        // clang-format on
    }

    void boxesSpeakTheUsersLanguage()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, message);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);

        useLocale(lang, QByteArray());
        TMainForm form;
        form.show();
        QString text;
        QString button;
        QTimer::singleShot(0, &form, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            button = box->button(QMessageBox::Ok)->text();
            box->button(QMessageBox::Ok)->click();
        });
        Part<QPushButton>(form, "Button2")->click(); // a save before any file was opened
        QCOMPARE(text, message);
        QCOMPARE(button, ok);
        QMessageBox question(QMessageBox::Warning, "Vantrel", "?", QMessageBox::Save | QMessageBox::Cancel);
        QCOMPARE(question.button(QMessageBox::Cancel)->text(), cancel);
    }

    // Qt's standard dialogs speak the nearest language Qt's translations have:
    // Portugal's Portuguese before Brazil's, Nynorsk for Bokmål, for which Qt has none.
    void qtDialogsSpeakTheNearestLanguage_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("nearest"); // the catalogue the dialogs should speak from
        QTest::newRow("pt_PT") << QByteArray("pt_PT.UTF-8") << "qt_pt_PT";
        QTest::newRow("pt") << QByteArray("pt") << "qt_pt_PT";
        QTest::newRow("pt_BR") << QByteArray("pt_BR.UTF-8") << "qtbase_pt_BR";
        QTest::newRow("nb_NO") << QByteArray("nb_NO.UTF-8") << "qtbase_nn";
        QTest::newRow("sv_SE") << QByteArray("sv_SE.UTF-8") << "qt_sv";
        QTest::newRow("de_DE") << QByteArray("de_DE.UTF-8") << "qtbase_de";
    }

    void qtDialogsSpeakTheNearestLanguage()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QString, nearest);
        QTranslator expected;
        if (!expected.load(nearest, QLibraryInfo::path(QLibraryInfo::TranslationsPath), QString())) {
            QSKIP("this Qt has no translations of its own");
        }
        useLocale(lang, QByteArray());
        QVERIFY(!expected.translate("QFileDialog", "File &name:").isEmpty());
        for (const char *text : {"File &name:", "Look in:", "Files of type:"}) {
            const QString want = expected.translate("QFileDialog", text); // empty: the catalogue has none
            QCOMPARE(QCoreApplication::translate("QFileDialog", text), want.isEmpty() ? QString(text) : want);
        }
    }

    // The model keeps its texts in English and free of Qt; the window translates
    // every one of them, and in English shows them exactly as the model has them.
    void everyModelTextIsTranslated()
    {
        const QStringList marked = TranslatedModelTexts();
        QStringList texts;
        for (const IoCodeMessage &row : IoMessages) {
            texts.append(row.Message);
        }
        for (int g = 0; g < GroupCount; ++g) {
            texts.append(Groups[size_t(g)].Label);
            texts.append(QString::fromLatin1(CompetitionName(g)));
        }
        texts.append(PlaceNameFormat);
        texts << DamagedMessage << DamagedCopyKept << DamagedNoCopy;
        for (const QString &text : texts) {
            QVERIFY2(marked.contains(text), qPrintable(text + " is not marked for translation"));
        }

        useLocale("C", QByteArray());
        for (int code : {2, 3, 4, 5, 100, 101, 105, 106, 1005, 1028}) {
            QCOMPARE(IoErrorText(code), QString::fromStdString(IoErrorMessage(code)));
        }
        // A damaged file's message names the cause and the copy, in every language.
        const std::string copy = "euro.cfg.before-save";
        for (const IoError &damaged : {IoError::Damaged(DiskFull, copy), IoError::Damaged(DiskFull, "")}) {
            QCOMPARE(IoErrorText(damaged), QString::fromStdString(damaged.what()));
        }
        for (const QString &language : languages) {
            useLocale(language.toLatin1() + ".UTF-8", QByteArray());
            QVERIFY2(IoErrorText(FileNotFound) != "File not found", qPrintable(language));
            QVERIFY2(IoErrorText(NoFileName) != "I/O error 105", qPrintable(language));
            const QString damaged = IoErrorText(IoError::Damaged(DiskFull, copy));
            QVERIFY2(damaged.contains(IoErrorText(DiskFull)) && damaged.contains(QString::fromStdString(copy))
                         && !damaged.startsWith("The file"),
                     qPrintable(language + ": " + damaged));
            QVERIFY2(ModelText(Groups[Unk].Label) != "Unknown:", qPrintable(language));
            // A place's name keeps all three of its parts in every language.
            const QString place = ModelText(PlaceNameFormat).arg("N", "C", "9");
            QVERIFY2(place.contains('N') && place.contains('C') && place.contains('9') && !place.contains('%'),
                     qPrintable(language + ": " + place));
        }
    }

    // Fixed controls, translated texts: each must fit its control and leave its
    // neighbours alone, as the window is laid out by the pixel.
    void everyTextFits_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::newRow("C") << QByteArray("C");
        for (const QString &language : languages) {
            QTest::newRow(qPrintable(language)) << language.toLatin1() + ".UTF-8";
        }
    }

    void everyTextFits()
    {
        QFETCH(QByteArray, lang);
        useLocale(lang, QByteArray());
        TMainForm form;
        for (QPushButton *b : {Part<QPushButton>(form, "Button1"), Part<QPushButton>(form, "Button2"),
                               Part<QPushButton>(form, "Button3")}) {
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width() - 4, qPrintable(b->text()));
        }
        for (QGroupBox *g : {Part<QGroupBox>(form, "GroupBox1"), Part<QGroupBox>(form, "GroupBox2")}) {
            const QString title =
                g == Part<QGroupBox>(form, "GroupBox2") ? TMainForm::tr("Nation: %1").arg("Portugal") : g->title();
            QVERIFY2(g->fontMetrics().horizontalAdvance(title) <= g->width() - 16, qPrintable(title));
        }
        const auto fitsBefore = [](QLabel *l, int right) {
            QVERIFY2(rightOfText(l, l->text()) <= right, qPrintable(l->text()));
        };
        fitsBefore(Part<QLabel>(form, "Label1"), Part<QLabel>(form, "Label4")->x() - 4);
        fitsBefore(Part<QLabel>(form, "Label2"), Part<QLineEdit>(form, "Edit6")->x() - 4);
        fitsBefore(Part<QLabel>(form, "Label3"), Part<QLabel>(form, "Label5")->x() - 4);
        fitsBefore(Part<QLabel>(form, "Label4"), Part<QGroupBox>(form, "GroupBox2")->width() - 4);
        fitsBefore(Part<QLabel>(form, "Label5"), Part<QGroupBox>(form, "GroupBox2")->width() - 4);
        for (const char *status : {"Loading", "Saving"}) {
            const QString text = TMainForm::tr(status);
            QVERIFY2(rightOfText(Part<QLabel>(form, "Status"), text)
                         <= Part<QProgressBar>(form, "ProgressBar1")->x() - 2,
                     qPrintable(text));
        }

        // Save and Exit share their row where a word needs more than the design's width.
        QVERIFY(Part<QPushButton>(form, "Button2")->geometry().right() < Part<QPushButton>(form, "Button3")->x());
        QCOMPARE(Part<QPushButton>(form, "Button3")->geometry().right(), 472 + 59 - 1);

        Part<QAction>(form, "About1")->trigger();
        TAboutForm &about = *Part<TAboutForm>(form, "AboutForm");
        const auto fitsIn = [](QLabel *l, int right) {
            QVERIFY2(rightOfText(l, l->text()) <= right, qPrintable(l->text()));
        };
        fitsIn(Part<QLabel>(about, "Label2"), about.width() - 8);
        fitsIn(Part<QLabel>(about, "Label3"), Part<QLabel>(about, "Label4")->x() - 6);
        fitsIn(Part<QLabel>(about, "Label4"), about.width() - 8);
        fitsIn(Part<QLabel>(about, "Label5"), about.width() - 8);
        fitsIn(Part<QLabel>(about, "Label6"), about.width() - 8);
        fitsIn(Part<QLabel>(about, "Label7"), Part<QPushButton>(about, "Button1")->x() - 6);

        // Whole in height too: each button's text inside its frame, each label above
        // its field, and all twelve nations in the list without scrolling.
        for (QPushButton *b : {Part<QPushButton>(form, "Button1"), Part<QPushButton>(form, "Button2"),
                               Part<QPushButton>(form, "Button3"), Part<QPushButton>(about, "Button1")}) {
            // (Smoothing may place the text a fraction of a pixel otherwise.)
            const int shown = ink(*b, b->height());
            const int whole = ink(*b, b->height() * 3);
            QVERIFY2(
                shown * 100 >= whole * 97,
                qPrintable(QString("%1: %2 dark pixels, %3 on a taller button").arg(b->text()).arg(shown).arg(whole)));
        }
        const std::pair<QLabel *, QLineEdit *> labelAbove[] = {
            {Part<QLabel>(form, "Label1"), Part<QLineEdit>(form, "Edit1")},
            {Part<QLabel>(form, "Label2"), Part<QLineEdit>(form, "Edit3")},
            {Part<QLabel>(form, "Label3"), Part<QLineEdit>(form, "Edit8")},
            {Part<QLabel>(form, "Label4"), Part<QLineEdit>(form, "Edit4")},
            {Part<QLabel>(form, "Label5"), Part<QLineEdit>(form, "Edit10")},
        };
        for (const auto &[label, edit] : labelAbove) {
            QVERIFY2(label->y() + label->fontMetrics().height() <= edit->y(), qPrintable(label->text()));
        }
        form.show();
        QListWidget *list = Part<QListWidget>(form, "ListBox1");
        QCOMPARE(list->count(), NationCount);
        const QRect last = list->visualItemRect(list->item(NationCount - 1));
        QVERIFY2(list->viewport()->rect().contains(last), qPrintable(QString("Sweden at %1..%2, the list shows 0..%3")
                                                                         .arg(last.top())
                                                                         .arg(last.bottom())
                                                                         .arg(list->viewport()->height() - 1)));
        QVERIFY2(list->fontMetrics().height() <= last.height(), qPrintable(QString::number(last.height())));
    }

    // The status texts added beside the design are whole in the room the idle
    // progress bar leaves them, at their longest: every place's name, the
    // history's last version number.
    void statusTextsAreWhole_data() { everyTextFits_data(); }

    void statusTextsAreWhole()
    {
        QFETCH(QByteArray, lang);
        useLocale(lang, QByteArray());
        TMainForm form;
        const QLabel *status = Part<QLabel>(form, "Status");
        const QProgressBar *bar = Part<QProgressBar>(form, "ProgressBar1");
        QStringList texts{TMainForm::tr("Version %1 restored from the history; Save writes it").arg(100),
                          TMainForm::tr("No club holds \"%1\"").arg("Borussia M\u00f6nchengladbach")};
        for (int n = 0; n < NationCount; ++n) {
            for (int g = 0; g < GroupCount; ++g) {
                const QString place = ModelText(PlaceNameFormat)
                                          .arg(QString::fromLatin1(NationLayout[size_t(n)].ListText),
                                               ModelText(CompetitionName(g)), QString::number(Groups[g].FieldsInGroup));
                texts.append(TMainForm::tr("%1 of %2: %3").arg(84).arg(84).arg(place));
            }
        }
        for (const QString &text : texts) {
            QVERIFY2(rightOfText(status, text) <= bar->geometry().right(), qPrintable(text));
        }
    }

    // The windows' font is the one asked for, not a fallback the system picked:
    // under Wine without Windows' fonts that was a serif one.
    void fontIsTheOneAskedFor()
    {
        const QFont font = FormFont();
        QCOMPARE(font.pointSize(), 8);
#ifdef _WIN32
        QCOMPARE(QFontInfo(font).family().toLower(), font.family().toLower());
#endif
        TMainForm form;
        QCOMPARE(QFontInfo(Part<QPushButton>(form, "Button1")->font()).family(), QFontInfo(font).family());
        Part<QAction>(form, "About1")->trigger();
        QCOMPARE(QFontInfo(Part<QPushButton>(*Part<TAboutForm>(form, "AboutForm"), "Button1")->font()).family(),
                 QFontInfo(font).family());
#ifdef _WIN32
        // The questions and File › History… too, at the system's size.
        QMessageBox question(QMessageBox::Question, "Vantrel", "?", QMessageBox::Yes | QMessageBox::No, &form);
        QCOMPARE(QFontInfo(question.font()).family(), QFontInfo(font).family());
        QCOMPARE(QFontInfo(question.button(QMessageBox::Yes)->font()).family(), QFontInfo(font).family());
#endif
    }
};

QTEST_MAIN(TestLanguages)

#include "tst_languages.moc"
