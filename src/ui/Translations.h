// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "save/IoError.h"

#include <QString>
#include <QStringList>

#include <string_view>

// The windows speak the user's language where Vantrel has it, and the standard
// dialogs with them through Qt's own translations. The code's texts are English,
// and English they stay under an English or C locale.

namespace vantrel {

// The user's languages, most wanted first, as every program on the desktop reads
// them (on Linux gettext's rule: the LANGUAGE list, or LC_ALL, LC_MESSAGES, LANG;
// a C locale means no translation at all). Empty means English.
QStringList UserLanguages();

// Installs the translations of the first of languages that Vantrel has (stopping at
// English or C): its own, embedded in the program, and Qt's, from Qt's
// translations folder. Replaces what an earlier call installed. Returns the
// language installed, such as "de", or an empty string for English.
QString InstallTranslations(const QStringList &languages);

// The names of Qt's translation catalogues for language ("pt_PT.UTF-8", "nb-NO",
// "de"), nearest first: the language as given, then as Vantrel speaks it, then
// the nearest that Qt has where it has none (Brazil's Portuguese after Portugal's,
// Nynorsk for Bokmål).
QStringList QtCatalogs(const QString &language);

// An English text of the model, as the window shows it: in the user's language.
QString ModelText(std::string_view english);

// "Spain / UEFA Cup / place 3": a place as the window names it, in the user's language.
QString PlaceNameText(int nation, int slot);

// The message of an IoError with code, as the window shows it.
QString IoErrorText(int code);
// The same for a failure, with what a damaged file's message names.
QString IoErrorText(const IoError &error);

// Every English text of the model that ModelText translates, so that a test can
// tell that none is missing.
QStringList TranslatedModelTexts();

} // namespace vantrel
