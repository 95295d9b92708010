// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Config.h"
#include "save/FileAccess.h"
#include "session/EditSession.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QUndoStack;

namespace vantrel {

class TAboutForm;
class TFindForm;
class TRefusedTip;

// Sets the application's title and identity; the program entry and the tests
// start with it.
void SetUpApplication();

// Shows a failure the way every handler reports one: a modal error box with the
// message and a full stop, under the application's title.
void ShowErrorBox(QWidget *parent, const QString &message);

// The window asks the edit session's questions with message boxes.
class TMainForm : public QMainWindow, private SessionQuestions
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)

public:
    explicit TMainForm(QWidget *parent = nullptr);

    // Loads the file at path as File/Open loads the one chosen in its dialog, a
    // failure shown in the error box; for a file named on the command line.
    void loadFile(const QString &path);

    // The path of the most recent accepted Open, where saves go; empty until then.
    QString configFileName() const { return ConfigFileName; }

    // Marks every place whose club another place also holds (trimmed, in any case)
    // with a note naming the other place, shown under the first such field of the
    // nation in view: after Apply Changes and after every load. Refuses nothing.
    void markSameClubs();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct FieldDef;
    // The ten fields, in the order of their indexes in FieldPanel and of the tab order.
    static const FieldDef fieldDefs[FieldCount];

    // The window's parts, by the names the handlers know them by; each has its
    // name as its objectName, by which the tests find it.
    QLabel *Status;
    QGroupBox *GroupBox1;
    QListWidget *ListBox1;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QGroupBox *GroupBox2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *Edit5;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QLineEdit *Edit8;
    QLineEdit *Edit9;
    QLineEdit *Edit10;
    QProgressBar *ProgressBar1;
    QMenuBar *MainMenu1;
    QMenu *File1;
    QAction *Open1;
    QAction *Save1;
    QAction *N1;
    QAction *Exit1;
    QAction *History1; // File › History…: the versions kept of the file
    QMenu *EditMenu1;  // Undo and Redo of Apply Changes and Restore
    QAction *Undo1;
    QAction *Redo1;
    QAction *Find1;         // Edit › Find…: a club's text, across all nations
    QAction *FindNext1;     // F3
    QAction *FindPrevious1; // Shift+F3
    QUndoStack *UndoStack1;
    QMenu *Help1;
    QAction *About1;
    QFileDialog *OpenDialog1 = nullptr; // made on first use by openDialog()
    TFindForm *FindForm = nullptr;      // made on first use by Find1Click
    TAboutForm *AboutForm = nullptr;    // made on first Help/About, hidden again by its OK
    TRefusedTip *RefusedTip;            // says why a typed or pasted character was refused

    void ListBox1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Open1Click();
    void Save1Click();
    void Exit1Click();
    void About1Click();
    void SaveConfig();
    void History1Click();
    void Find1Click();
    void FindNext1Click();
    void FindPrevious1Click();
    void findAgain(int direction);
    void findSameClubs();
    void noteSameClubs();

    void createEditMenu();
    void showTable(const NationTable &table);
    void changeTable(const NationTable &table, const QString &what);
    void offerDrafts();

    void createControls();
    void setListItemHeight();
    void shareButtonRow();
    void createMenu();
    QFileDialog *openDialog();
    void connectHandlers();

    template<typename Sender, typename Signal>
    void wire(Sender *sender, Signal signal, void (TMainForm::*handler)());
    void reportFailures(const std::function<void()> &work);

    QLineEdit *field(int f) const;
    int selectedNation() const;
    void showNationInFields(int index);
    // Fields, by index, whose text differs from what they were last given to show:
    // typing not applied.
    using Typing = std::vector<std::pair<int, QString>>;
    Typing unappliedTyping() const;
    void pickWithTyping(int nation, const Typing &typed);
    void openConfig(const QString &asked);
    QString lossText(const LossFound &loss) const;
    QString lossesText(const std::vector<LossFound> &losses, bool more) const;
    QString sourceText(const LoadSource &source) const;
    bool mayExitWithoutDraft(const QString &why);

    // The edit session's questions.
    bool mayMend(const LoadSource &source, const Mend &mend, const std::vector<LossFound> &losses, bool more) override;
    bool readLfLineEnds(const LoadSource &source) override;
    void foundLosses(const LoadSource &source, const std::vector<LossFound> &losses, bool more) override;
    bool mayDrop(const std::vector<LossFound> &losses, bool more) override;
    bool mayOverwrite(Overwrite why) override;
    void historyTrouble(const std::string &why) override;
    void copiesLeft(const std::vector<std::string> &copies) override;
    OtherWrite writeRefused(const IoError &error, std::string_view bytes) override;
    void withProgress(const QString &status, const std::function<void(const StepSink &)> &operation);
    void step();
    void setStatus(const QString &text);

    // The path of the most recent accepted Open, where saves go; empty until then.
    QString ConfigFileName;
    // The file being edited: what it held when last loaded or saved, what a save
    // would drop of it, this window's draft; every load and save goes through it.
    EditSession m_session;
    QString m_historyTrouble; // told by the save under way
    QString m_copiesLeft;     // likewise
    // The nation the fields show, and the texts they were given for it.
    int m_shownNation = -1;
    std::array<QString, FieldCount> m_shownTexts;
    bool m_picking = false; // Undo or Redo is picking a nation: no new step for it
    // Each place whose club another holds (nation, slot), with those others, in file order.
    std::vector<std::pair<std::pair<int, int>, std::vector<std::pair<int, int>>>> m_sameClubs;
    // What Find last looked for, and the place it last showed (nation, slot).
    QString m_findText;
    std::pair<int, int> m_foundAt{-1, -1};
};

} // namespace vantrel
