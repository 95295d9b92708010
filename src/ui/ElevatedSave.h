// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace vantrel {

// What came of a save that Windows refused with access denied.
enum class ElevatedSave {
    NotOffered, // not Windows: the error stands as it is
    Declined,   // the player chose Cancel, or gave no administrator's consent
    Saved,      // the elevated helper wrote bytes to the file
    Failed,     // it could not: its message has been shown
};

// After a Save refused with access denied (a folder such as Program Files that
// only an administrator may change): says why in the player's words and offers
// "Save as administrator", which starts vantrel-cli.exe write, beside the
// program, elevated (ShellExecuteExW, verb "runas": Windows asks for consent),
// with bytes in a private temporary file in the user's temporary folder, and
// waits for it. The caller keeps its applied edits unless Saved.
ElevatedSave OfferSaveAsAdministrator(QWidget *parent, const QString &file, const std::string &bytes);

} // namespace vantrel
