// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QString>

#include <array>
#include <string>

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;

namespace vantrel {

// The path of the most recent accepted Open; saves go there.
extern QString ConfigFileName;

// Sets the application's title and identity; the program entry and the tests
// start with it.
void SetUpApplication();

// The font of both windows: the design's 8-point "MS Sans Serif", or the desktop's
// sans serif at the same size where that font is missing.
QFont FormFont();

// A label of a form at x, y, sized to its text.
QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int x, int y);

// Texts of euro.cfg are Windows-1252 bytes; these convert them for the window.
QString FromGameText(const std::string &bytes);
std::string ToGameText(const QString &text);
// Whether text can be stored as a place: Windows-1252 holds it, and it has no CR
// or 0x1A, which would end the line or the file's data.
bool IsPlaceText(const QString &text);

// Shows a failure the way every handler reports one: a modal error box with the
// message and a full stop, under the application's title.
void ShowErrorBox(QWidget *parent, const QString &message);

class TMainForm : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)

public:
    explicit TMainForm(QWidget *parent = nullptr);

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
    QMenu *Help1;
    QAction *About1;
    QFileDialog *OpenDialog1 = nullptr; // made on first use by openDialog()

    void ListBox1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Open1Click();
    void Save1Click();
    void Exit1Click();
    void About1Click();
    void SaveConfig();

private:
    void createControls();
    void createMenu();
    QFileDialog *openDialog();
    void connectHandlers();

    template<typename Sender, typename Signal>
    void wire(Sender *sender, Signal signal, void (TMainForm::*handler)());

    int selectedNation() const;
    void showNationInFields(int index);
    void step();
    void setStatus(const QString &text);

    std::array<QLineEdit *, 10> m_edits{};
};

} // namespace vantrel
