// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include "model/Config.h"
#include "model/GameText.h"
#include "model/Nations.h"
#include "ui/About.h"
#include "ui/FormKit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QValidator>

#include <algorithm>
#include <array>
#include <climits>
#include <exception>
#include <stdexcept>

namespace vantrel {

QString ConfigFileName;
std::optional<FileStamp> ConfigFileStamp;

namespace {

// The ten fields, in the order of their indexes in FieldPanel and of the tab order.
struct FieldDef {
    const char *name;
    int x, y;
    QLineEdit *TMainForm::*member;
};

constexpr std::array<FieldDef, FieldCount> fieldDefs{{
    {"Edit1", 24, 40, &TMainForm::Edit1},
    {"Edit2", 24, 64, &TMainForm::Edit2},
    {"Edit3", 24, 112, &TMainForm::Edit3},
    {"Edit4", 216, 40, &TMainForm::Edit4},
    {"Edit5", 216, 64, &TMainForm::Edit5},
    {"Edit6", 216, 88, &TMainForm::Edit6},
    {"Edit7", 216, 112, &TMainForm::Edit7},
    {"Edit8", 24, 160, &TMainForm::Edit8},
    {"Edit9", 24, 184, &TMainForm::Edit9},
    {"Edit10", 216, 160, &TMainForm::Edit10},
}};

// The path as the model takes it: UTF-8 on Windows, where the model turns it into
// the system's UTF-16; elsewhere the bytes the file system knows the name by.
std::string modelPath(const QString &path)
{
#ifdef Q_OS_WIN
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString fromGameText(const std::string &bytes)
{
    return QString::fromStdString(GameTextToUtf8(bytes));
}

// The bytes that store text as a place, or nothing when euro.cfg cannot hold it
// unchanged. A lone surrogate has no UTF-8 form, so it is refused before it could
// be replaced on the way.
std::optional<std::string> placeBytes(const QString &text)
{
    if (!text.isValidUtf16()) {
        return std::nullopt;
    }
    return PlaceBytes(text.toStdString());
}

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

// The one local file a drag carries, or nothing when it carries anything else.
QString draggedFile(const QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile() || !(event->possibleActions() & Qt::CopyAction)) {
        return QString();
    }
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).isDir() ? QString() : path;
}

// Takes a drag of one file as a copy, never a move, which would have its source
// delete the file; refuses any other.
void answerDrag(QDropEvent *event)
{
    if (draggedFile(event).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace

// Refuses any text that euro.cfg could not hold as a place, so that typing, pasting
// or dropping it is refused at once.
class PlaceTextValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override { return placeBytes(input) ? Acceptable : Invalid; }
};

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return; // printing help or the version: no windows
    }
    QIcon icon;
    for (int size : {16, 32, 48}) { // what title bars and task bars show; menus take the installed icons
        icon.addFile(QStringLiteral(":/icons/vantrel-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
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
    AboutForm = new TAboutForm(this);
    setAcceptDrops(true);

    // A fixed window: the client area below the menu is the design's 536 x 242.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(536, 242 + MainMenu1->sizeHint().height());
    CentreOnScreen(this);
}

void TMainForm::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(536, 242);
    setCentralWidget(client);

    Status = MakeLabel(client, "Status", QString(), 8, 224);

    GroupBox1 = PlaceWidget(new QGroupBox(QStringLiteral("Nations"), client), "GroupBox1", 408, 0, 121, 209);
    ListBox1 = PlaceWidget(new QListWidget(GroupBox1), "ListBox1", 16, 16, 89, 161);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const NationInfo &n : NationLayout) {
        ListBox1->addItem(QString::fromLatin1(n.ListText));
    }
    Button1 = PlaceWidget(new QPushButton(QStringLiteral("Apply Changes"), GroupBox1), "Button1", 16, 184, 89, 17);

    Button2 = PlaceWidget(new QPushButton(QStringLiteral("Save"), client), "Button2", 408, 216, 57, 17);
    Button3 = PlaceWidget(new QPushButton(QStringLiteral("Exit"), client), "Button3", 472, 216, 59, 17);

    GroupBox2 = PlaceWidget(new QGroupBox(QStringLiteral("Nation:"), client), "GroupBox2", 8, 0, 393, 217);
    Label1 = MakeLabel(GroupBox2, "Label1", QString::fromLatin1(Groups[CL].Label), 16, 24);
    Label2 = MakeLabel(GroupBox2, "Label2", QString::fromLatin1(Groups[CWC].Label), 16, 96);
    Label3 = MakeLabel(GroupBox2, "Label3", QString::fromLatin1(Groups[IT].Label), 16, 144);
    Label4 = MakeLabel(GroupBox2, "Label4", QString::fromLatin1(Groups[UEFA].Label), 208, 24);
    Label5 = MakeLabel(GroupBox2, "Label5", QString::fromLatin1(Groups[Unk].Label), 216, 144);

    for (const FieldDef &def : fieldDefs) {
        QLineEdit *edit = PlaceWidget(new QLineEdit(GroupBox2), def.name, def.x, def.y, 161, 21);
        edit->setMaxLength(INT_MAX); // places have no length limit
        edit->setValidator(new PlaceTextValidator(edit));
        edit->installEventFilter(this); // a file dragged onto a field is for the window
        this->*def.member = edit;
    }

    // What a screen reader says: each field its competition and place.
    for (int g = 0; g < GroupCount; ++g) {
        const QString competition = QString::fromLatin1(CompetitionName(g));
        for (int k = 0; k < Groups[g].FieldsInGroup; ++k) {
            field(Groups[g].Fields[k])->setAccessibleName(competition + QStringLiteral(", place %1").arg(k + 1));
        }
    }
    ListBox1->setAccessibleName(QStringLiteral("Nations"));
    Status->setAccessibleName(QStringLiteral("Status"));

    ProgressBar1 = PlaceWidget(new QProgressBar(client), "ProgressBar1", 88, 224, 310, 16);
    ProgressBar1->setAccessibleName(QStringLiteral("Progress"));
    ProgressBar1->setRange(0, ConfigSteps);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // Tab order: the nation list and its button, Save, Exit, then the fields.
    QList<QWidget *> order{ListBox1, Button1, Button2, Button3};
    for (int f = 0; f < FieldCount; ++f) {
        order.append(field(f));
    }
    for (qsizetype k = 1; k < order.size(); ++k) {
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
    OpenDialog1->selectFile(ConfigFileName.isEmpty() ? QStringLiteral("euro.cfg") : ConfigFileName);
    // The name box's completion list can outlive the dialog when Return accepts
    // it; left open, it would hold the mouse and swallow the next click.
    connect(OpenDialog1, &QDialog::finished, this, [] {
        for (QWidget *popup; (popup = QApplication::activePopupWidget()) && popup->isVisible();) {
            popup->hide();
        }
    });
    return OpenDialog1;
}

// Every handler runs behind this one boundary: a failure ends the handler and is
// reported in the error box, and no exception ever crosses Qt's event dispatch.
void TMainForm::reportFailures(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        ShowErrorBox(this, QString::fromUtf8(e.what()));
    }
}

template<typename Sender, typename Signal>
void TMainForm::wire(Sender *sender, Signal signal, void (TMainForm::*handler)())
{
    connect(sender, signal, this, [this, handler] { reportFailures([this, handler] { (this->*handler)(); }); });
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

QLineEdit *TMainForm::field(int f) const
{
    return this->*fieldDefs[size_t(f)].member;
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
    for (int f = 0; f < FieldCount; ++f) {
        field(f)->setVisible(panel.Fields[size_t(f)].Visible);
    }
    for (int f = 0; f < FieldCount; ++f) {
        field(f)->setText(fromGameText(panel.Fields[size_t(f)].Text));
    }
}

// The status line names the operation while it runs and the bar counts its steps;
// both are reset once it has succeeded, and stay where a failure left them.
void TMainForm::withProgress(const QString &status, const std::function<void(const StepSink &)> &operation)
{
    setStatus(status);
    operation([this] { step(); });
    setStatus(QString());
    ProgressBar1->setValue(0);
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

// Stores all of the nation's fields or none: a text the file cannot hold, however
// it reached its field, is named and nothing of the nation changes.
void TMainForm::Button1Click()
{
    const int i = selectedNation();
    if (i < 0 || i >= NationCount) {
        return;
    }
    FieldPanel panel;
    const NationInfo &nation = NationLayout[size_t(i)];
    for (int j = 0; j < nation.SlotCount(); ++j) {
        const int f = nation.FieldOfSlot(j);
        std::optional<std::string> bytes = placeBytes(field(f)->text());
        if (!bytes) {
            const QString message =
                field(f)->accessibleName() + QStringLiteral(" holds characters euro.cfg cannot store");
            throw std::runtime_error(message.toStdString());
        }
        panel.Fields[size_t(f)].Text = *std::move(bytes);
    }
    ApplyNation(i, panel);
}

void TMainForm::Open1Click()
{
    if (openDialog()->exec() != QDialog::Accepted) {
        return;
    }
    openConfig(OpenDialog1->selectedFiles().value(0));
}

void TMainForm::loadFile(const QString &path)
{
    reportFailures([this, &path] { openConfig(path); });
}

void TMainForm::openConfig(const QString &path)
{
    ConfigFileName = path;
    ConfigFileStamp.reset();
    if (OpenDialog1) {
        OpenDialog1->selectFile(path);
    }
    const std::string file = modelPath(path);
    // Stamped before reading: a change made while the file is read then asks at
    // the next save rather than going unseen.
    const FileStamp stamp = StampFile(file);
    withProgress(QStringLiteral("Loading"), [&file](const StepSink &steps) { ReadConfig(file, steps); });
    ConfigFileStamp = stamp;
    // The fields show what was just loaded, so that Apply cannot copy older texts over it.
    const int i = selectedNation();
    if (i >= 0) {
        showNationInFields(i);
    }
}

// Whether the file at path may be written: yes when it is still what Vantrel last
// loaded or saved, or when no file is there yet; otherwise as the user answers.
// A file whose last load failed was never seen, so writing over it asks too.
bool TMainForm::mayOverwrite(const std::string &path)
{
    const FileStamp now = StampFile(path);
    if (ConfigFileStamp ? SameContent(now, *ConfigFileStamp) : !now.Exists) {
        return true;
    }
    const QString what = !ConfigFileStamp ? QStringLiteral("was not loaded: its last load failed.\nSave the places shown over it?")
        : now.Exists ? QStringLiteral("has been changed by another program since Vantrel loaded or saved it.\n\nSave over it?")
                     : QStringLiteral("has been deleted or can no longer be read since Vantrel loaded or saved it.\n\nSave over it?");
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(ConfigFileName) + QLatin1Char('\n') + what,
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ChangedOnDiskBox"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

void TMainForm::SaveConfig()
{
    const std::string file = modelPath(ConfigFileName);
    if (!mayOverwrite(file)) {
        return;
    }
    FileStamp saved;
    withProgress(QStringLiteral("Saving"), [&](const StepSink &steps) { saved = WriteConfig(file, steps); });
    ConfigFileStamp = saved;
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
    AboutForm->show();
    AboutForm->raise();
    AboutForm->activateWindow();
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    answerDrag(event);
}

void TMainForm::dragMoveEvent(QDragMoveEvent *event)
{
    answerDrag(event);
}

void TMainForm::dropEvent(QDropEvent *event)
{
    const QString path = draggedFile(event);
    answerDrag(event);
    if (path.isEmpty()) {
        return;
    }
    // Loaded once the drop is over, so that an error box does not keep the program
    // the file came from waiting.
    QTimer::singleShot(0, this, [this, path] { loadFile(path); });
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Dragged files over a field are the window's to take or refuse, not text for
    // the field; dragged text stays the field's.
    const QEvent::Type type = event->type();
    if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)
        && !static_cast<QDropEvent *>(event)->mimeData()->urls().isEmpty()) {
        if (type == QEvent::Drop) {
            dropEvent(static_cast<QDropEvent *>(event));
        } else {
            answerDrag(static_cast<QDropEvent *>(event));
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace vantrel

#include "Main.moc"
