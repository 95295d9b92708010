// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translations.h"

#include "model/Nations.h"
#include "model/PlaceNames.h"
#include "save/IoError.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <string>

namespace vantrel {

namespace {

// The model's English texts that the window shows, marked here for lupdate: the
// model itself knows nothing of Qt.
const char *const modelTexts[] = {
    // IoErrorMessage
    QT_TRANSLATE_NOOP("Model", "File not found"),
    QT_TRANSLATE_NOOP("Model", "Invalid filename"),
    QT_TRANSLATE_NOOP("Model", "Too many open files"),
    QT_TRANSLATE_NOOP("Model", "File access denied"),
    QT_TRANSLATE_NOOP("Model", "Read beyond end of file"),
    QT_TRANSLATE_NOOP("Model", "Disk full"),
    QT_TRANSLATE_NOOP("Model", "Invalid numeric input"),
    QT_TRANSLATE_NOOP("Model", "The file may be damaged"),
    // DamagedMessage, DamagedCopyKept, DamagedNoCopy
    QT_TRANSLATE_NOOP("Model",
                      "The file may be damaged: writing it failed (%1) and its old content could not be put back."),
    QT_TRANSLATE_NOOP("Model", "A copy of the old content is in %1"),
    QT_TRANSLATE_NOOP("Model", "No copy of the old content could be kept"),
    // the competitions' labels, and their names as the fields are named
    QT_TRANSLATE_NOOP("Model", "Champions League:"),
    QT_TRANSLATE_NOOP("Model", "Cup Winners Cup:"),
    QT_TRANSLATE_NOOP("Model", "UEFA Cup:"),
    QT_TRANSLATE_NOOP("Model", "InterToto Cup:"),
    QT_TRANSLATE_NOOP("Model", "Unknown:"),
    QT_TRANSLATE_NOOP("Model", "Champions League"),
    QT_TRANSLATE_NOOP("Model", "Cup Winners Cup"),
    QT_TRANSLATE_NOOP("Model", "UEFA Cup"),
    QT_TRANSLATE_NOOP("Model", "InterToto Cup"),
    QT_TRANSLATE_NOOP("Model", "Unknown"),
    // a place's name in messages: nation, competition, number
    QT_TRANSLATE_NOOP("Model", "%1 / %2 / place %3"),
};

// The buttons of Vantrel's message boxes, for the languages whose Qt translations
// lack them (Swedish, Portuguese and Norwegian have none for Qt 6's boxes). Qt
// looks them up in this context; Vantrel's translation is asked first.
[[maybe_unused]] const char *const boxButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

const QString translatorName = QStringLiteral("VantrelTranslator");

// Whether a locale name means the C locale, which gettext leaves untranslated.
bool isC(const QString &name)
{
    const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
    return base == u"C" || base == u"POSIX";
}

void install(std::unique_ptr<QTranslator> translator)
{
    translator->setObjectName(translatorName);
    QCoreApplication::installTranslator(translator.release()); // owned by the application object
}

// Qt's own translations for the language called name, so that the standard
// dialogs speak with the windows.
void installQtTranslations(const QString &name)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString &catalog : QtCatalogs(name)) {
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        // No search delimiters: qt_pt_PT must not fall back to some other qt_pt file.
        if (translator->load(catalog, folder, QString())) {
            install(std::move(translator));
            return;
        }
    }
}

} // namespace

QStringList UserLanguages()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QString messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty()) {
            break;
        }
    }
    if (messages.isEmpty() || isC(messages)) {
        return {};
    }
    const QStringList languages = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    return languages.isEmpty() ? QStringList{messages} : languages;
#else
    return QLocale::system().uiLanguages();
#endif
}

QString InstallTranslations(const QStringList &languages)
{
    QCoreApplication *app = QCoreApplication::instance();
    qDeleteAll(app->findChildren<QTranslator *>(translatorName, Qt::FindDirectChildrenOnly));
    for (const QString &name : languages) {
        const QLocale locale(name);
        if (isC(name) || locale.language() == QLocale::English) {
            break; // the code's own texts
        }
        auto own = std::make_unique<QTranslator>(app);
        if (locale.language() == QLocale::C
            || !own->load(locale, QStringLiteral("vantrel"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            continue; // a language Vantrel does not have: the user's next one
        }
        const QString language = own->language();
        // Installed last, Vantrel's translation is asked first.
        installQtTranslations(name);
        install(std::move(own));
        return language;
    }
    return QString();
}

QStringList QtCatalogs(const QString &language)
{
    // "pt_PT.UTF-8", "pt-PT" or "pt": the language and the territory, if given.
    const QStringList parts = language.section(u'.', 0, 0).section(u'@', 0, 0).split(QRegularExpression("[_-]"));
    const QString code = parts.first().toLower();
    const QString territory = parts.size() > 1 ? parts.at(1).toUpper() : QString();
    QStringList names;
    if (!territory.isEmpty()) {
        names << code + u'_' + territory;
    }
    if (code == u"pt") {
        names << QStringLiteral("pt_PT"); // Vantrel's Portuguese is Portugal's
    }
    names << code;
    // Where Qt has none: Brazil's Portuguese; for Bokmål, Qt's Nynorsk, the other
    // written Norwegian, which every Norwegian reads.
    if (code == u"pt") {
        names << QStringLiteral("pt_BR");
    } else if (code == u"nb" || code == u"no") {
        names << QStringLiteral("nb") << QStringLiteral("no") << QStringLiteral("nn");
    }
    names.removeDuplicates();
    // qtbase holds the dialogs; some languages have only the older, whole qt catalogue.
    QStringList catalogs;
    for (const QString &n : names) {
        catalogs << QStringLiteral("qtbase_") + n << QStringLiteral("qt_") + n;
    }
    return catalogs;
}

QString ModelText(std::string_view english)
{
    return QCoreApplication::translate("Model", std::string(english).c_str());
}

QString IoErrorText(int code)
{
    for (const IoCodeMessage &row : IoMessages) {
        if (row.Code == code) {
            return ModelText(row.Message);
        }
    }
    return QCoreApplication::translate("Model", "I/O error %1").arg(code);
}

QString IoErrorText(const IoError &error)
{
    if (error.code() != FileDamaged) {
        return IoErrorText(error.code());
    }
    const QString copy =
        error.copy().empty()
            ? ModelText(DamagedNoCopy)
            : ModelText(DamagedCopyKept).arg(QDir::toNativeSeparators(QString::fromStdString(error.copy())));
    return ModelText(DamagedMessage).arg(IoErrorText(error.cause())) + QLatin1Char(' ') + copy;
}

QStringList TranslatedModelTexts()
{
    QStringList texts;
    for (const char *text : modelTexts) {
        texts.append(QString::fromLatin1(text));
    }
    return texts;
}

QString PlaceNameText(int nation, int slot)
{
    const Place place = PlaceOfSlot(nation, slot);
    return ModelText(PlaceNameFormat)
        .arg(QString::fromLatin1(NationLayout[size_t(nation)].ListText), ModelText(CompetitionName(place.Group)),
             QString::number(place.Number));
}

} // namespace vantrel
