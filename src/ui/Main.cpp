// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include "model/Config.h"
#include "model/GameText.h"
#include "model/Nations.h"
#include "ui/About.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QValidator>

#include <climits>
#include <exception>
#include <stdexcept>

namespace vantrel {

QString ConfigFileName;

namespace {

// Refuses any text that euro.cfg could not hold as a place, so that an edit never
// changes on its way to the file.
class GameTextValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override { return IsPlaceText(input) ? Acceptable : Invalid; }
};

// Where the game keeps its data: its Windows folder, or the same folder inside a
// Wine prefix where the game runs under Wine.
QString gameDataFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Program\\Grasshaven\\Data");
#else
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty()) {
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    }
    const QString folder = prefix + QStringLiteral("/drive_c/Program/Grasshaven/Data");
    return QFileInfo(folder).isDir() ? folder : QString();
#endif
}

template<typename W>
W *place(W *widget, const char *name, int x, int y, int w, int h)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

QLabel *MakeLabel(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(x, y);
    l->adjustSize(); // as wide as its text, so that nothing is clipped
    return l;
}

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    QIcon icon;
    for (int size : {16, 32, 48}) { // what title bars and task bars show; menus take the installed icons
        icon.addFile(QStringLiteral(":/icons/vantrel-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

QFont FormFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    if (!QFontInfo(font).exactMatch()) {
        font = QApplication::font();
        font.setPointSize(8);
    }
    return font;
}

QString FromGameText(const std::string &bytes)
{
    return QString::fromStdString(GameTextToUtf8(bytes));
}

std::string ToGameText(const QString &text)
{
    std::optional<std::string> bytes = Utf8ToGameText(text.toStdString());
    if (!bytes) {
        throw std::runtime_error("The text holds characters euro.cfg cannot store");
    }
    return *std::move(bytes);
}

bool IsPlaceText(const QString &text)
{
    return text.isValidUtf16() && vantrel::IsPlaceText(text.toStdString());
}

void ShowErrorBox(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message + QLatin1Char('.'),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Vantrel"));
    setFont(FormFont());
    createControls();
    createMenu();
    connectHandlers();

    // A fixed window: the client area below the menu is the design's 536 x 242.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(536, 242 + MainMenu1->sizeHint().height());
    if (const QScreen *s = screen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
    }
}

void TMainForm::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(536, 242);
    setCentralWidget(client);

    Status = MakeLabel(client, "Status", QString(), 8, 224);

    GroupBox1 = place(new QGroupBox(QStringLiteral("Nations"), client), "GroupBox1", 408, 0, 121, 209);
    ListBox1 = place(new QListWidget(GroupBox1), "ListBox1", 16, 16, 89, 161);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const NationInfo &n : NationLayout) {
        ListBox1->addItem(QString::fromLatin1(n.ListText));
    }
    Button1 = place(new QPushButton(QStringLiteral("Apply Changes"), GroupBox1), "Button1", 16, 184, 89, 17);

    Button2 = place(new QPushButton(QStringLiteral("Save"), client), "Button2", 408, 216, 57, 17);
    Button3 = place(new QPushButton(QStringLiteral("Exit"), client), "Button3", 472, 216, 59, 17);

    GroupBox2 = place(new QGroupBox(QStringLiteral("Nation:"), client), "GroupBox2", 8, 0, 393, 217);
    Label1 = MakeLabel(GroupBox2, "Label1", QString::fromLatin1(Groups[CL].Label), 16, 24);
    Label2 = MakeLabel(GroupBox2, "Label2", QString::fromLatin1(Groups[CWC].Label), 16, 96);
    Label3 = MakeLabel(GroupBox2, "Label3", QString::fromLatin1(Groups[IT].Label), 16, 144);
    Label4 = MakeLabel(GroupBox2, "Label4", QString::fromLatin1(Groups[UEFA].Label), 208, 24);
    Label5 = MakeLabel(GroupBox2, "Label5", QString::fromLatin1(Groups[Unk].Label), 216, 144);

    static constexpr struct {
        const char *name;
        int x, y;
    } edits[] = {
        {"Edit1", 24, 40},   {"Edit2", 24, 64},   {"Edit3", 24, 112},  {"Edit4", 216, 40}, {"Edit5", 216, 64},
        {"Edit6", 216, 88},  {"Edit7", 216, 112}, {"Edit8", 24, 160},  {"Edit9", 24, 184}, {"Edit10", 216, 160},
    };
    for (size_t f = 0; f < m_edits.size(); ++f) {
        QLineEdit *edit = place(new QLineEdit(GroupBox2), edits[f].name, edits[f].x, edits[f].y, 161, 21);
        edit->setMaxLength(INT_MAX); // places have no length limit
        edit->setValidator(new GameTextValidator(edit));
        m_edits[f] = edit;
    }
    Edit1 = m_edits[0];
    Edit2 = m_edits[1];
    Edit3 = m_edits[2];
    Edit4 = m_edits[3];
    Edit5 = m_edits[4];
    Edit6 = m_edits[5];
    Edit7 = m_edits[6];
    Edit8 = m_edits[7];
    Edit9 = m_edits[8];
    Edit10 = m_edits[9];

    // What a screen reader says: each field its competition and place.
    for (int g = 0; g < GroupCount; ++g) {
        const QString competition = QString::fromLatin1(Groups[g].Label).chopped(1);
        for (int k = 0; k < Groups[g].FieldsInGroup; ++k) {
            m_edits[Groups[g].Fields[k]]->setAccessibleName(competition + QStringLiteral(", place %1").arg(k + 1));
        }
    }
    ListBox1->setAccessibleName(QStringLiteral("Nations"));
    Status->setAccessibleName(QStringLiteral("Status"));

    ProgressBar1 = place(new QProgressBar(client), "ProgressBar1", 88, 224, 310, 16);
    ProgressBar1->setAccessibleName(QStringLiteral("Progress"));
    ProgressBar1->setRange(0, ConfigSteps);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // Tab order: the nation list and its button, Save, Exit, then the fields.
    QWidget *order[] = {ListBox1, Button1, Button2, Button3, Edit1, Edit2, Edit3, Edit4,
                        Edit5,    Edit6,   Edit7,   Edit8,   Edit9, Edit10};
    for (size_t k = 1; k < std::size(order); ++k) {
        setTabOrder(order[k - 1], order[k]);
    }
}

void TMainForm::createMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    const auto item = [this](QMenu *menu, const char *name, const char *caption) {
        auto *action = new QAction(QString::fromLatin1(caption), this);
        action->setObjectName(QLatin1String(name));
        menu->addAction(action);
        return action;
    };
    File1 = MainMenu1->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    Open1 = item(File1, "Open1", "&Open");
    Save1 = item(File1, "Save1", "&Save");
    N1 = File1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Exit1 = item(File1, "Exit1", "E&xit");
    Help1 = MainMenu1->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    About1 = item(Help1, "About1", "&About");
}

// One dialog for the whole run, so that it offers the last chosen file again; made
// when first needed, as it is the costliest part of the window.
QFileDialog *TMainForm::openDialog()
{
    if (OpenDialog1) {
        return OpenDialog1;
    }
    OpenDialog1 = new QFileDialog(this, QStringLiteral("Open euro.cfg"));
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    OpenDialog1->setNameFilter(QStringLiteral("euro.cfg (euro.cfg)"));
    const QString folder = gameDataFolder();
    if (!folder.isEmpty()) {
        OpenDialog1->setDirectory(folder);
    }
    OpenDialog1->selectFile(QStringLiteral("euro.cfg"));
    return OpenDialog1;
}

// Every handler runs behind this one boundary: a failure ends the handler and is
// reported in the error box, and no exception ever crosses Qt's event dispatch.
template<typename Sender, typename Signal>
void TMainForm::wire(Sender *sender, Signal signal, void (TMainForm::*handler)())
{
    connect(sender, signal, this, [this, handler] {
        try {
            (this->*handler)();
        } catch (const std::exception &e) {
            ShowErrorBox(this, QString::fromLocal8Bit(e.what()));
        }
    });
}

void TMainForm::connectHandlers()
{
    wire(ListBox1, &QListWidget::itemSelectionChanged, &TMainForm::ListBox1Click);
    wire(Button1, &QPushButton::clicked, &TMainForm::Button1Click);
    wire(Button2, &QPushButton::clicked, &TMainForm::Button2Click);
    wire(Button3, &QPushButton::clicked, &TMainForm::Button3Click);
    wire(Open1, &QAction::triggered, &TMainForm::Open1Click);
    wire(Save1, &QAction::triggered, &TMainForm::Save1Click);
    wire(Exit1, &QAction::triggered, &TMainForm::Exit1Click);
    wire(About1, &QAction::triggered, &TMainForm::About1Click);
}

int TMainForm::selectedNation() const
{
    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ListBox1->row(selected.first());
}

void TMainForm::showNationInFields(int index)
{
    FieldPanel panel;
    ShowNation(index, panel);
    for (size_t f = 0; f < m_edits.size(); ++f) {
        m_edits[f]->setVisible(panel.Fields[f].Visible);
    }
    for (size_t f = 0; f < m_edits.size(); ++f) {
        m_edits[f]->setText(FromGameText(panel.Fields[f].Text));
    }
}

void TMainForm::step()
{
    ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum()));
}

void TMainForm::setStatus(const QString &text)
{
    Status->setText(text);
    Status->setAccessibleName(text.isEmpty() ? QStringLiteral("Status") : QStringLiteral("Status: ") + text);
    Status->adjustSize();
}

void TMainForm::ListBox1Click()
{
    const int i = selectedNation();
    if (i < 0) {
        return;
    }
    GroupBox2->setTitle(QStringLiteral("Nation: ") + ListBox1->item(i)->text());
    showNationInFields(i);
}

void TMainForm::Button1Click()
{
    const int i = selectedNation();
    if (i < 0 || i >= NationCount) {
        return;
    }
    FieldPanel panel;
    for (size_t f = 0; f < m_edits.size(); ++f) {
        panel.Fields[f].Text = ToGameText(m_edits[f]->text());
    }
    ApplyNation(i, panel);
}

void TMainForm::Open1Click()
{
    if (openDialog()->exec() != QDialog::Accepted) {
        return;
    }
    ConfigFileName = OpenDialog1->selectedFiles().value(0);
    OpenDialog1->selectFile(ConfigFileName);
    setStatus(QStringLiteral("Loading"));
    ReadConfig(QFile::encodeName(ConfigFileName).toStdString(), [this] { step(); });
    setStatus(QString());
    ProgressBar1->setValue(0);
    // The fields show what was just loaded, so that Apply cannot copy older texts over it.
    const int i = selectedNation();
    if (i >= 0) {
        showNationInFields(i);
    }
}

void TMainForm::SaveConfig()
{
    setStatus(QStringLiteral("Saving"));
    WriteConfig(QFile::encodeName(ConfigFileName).toStdString(), [this] { step(); });
    setStatus(QString());
    ProgressBar1->setValue(0);
}

void TMainForm::Save1Click()
{
    SaveConfig();
}

void TMainForm::Button2Click()
{
    SaveConfig();
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::Button3Click()
{
    close();
}

void TMainForm::About1Click()
{
    if (AboutForm) {
        AboutForm->show();
        AboutForm->raise();
        AboutForm->activateWindow();
    }
}

} // namespace vantrel
