// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Main.h"

#include "Version.h"
#include "history/Changes.h"
#include "history/History.h"
#include "model/Config.h"
#include "model/GameText.h"
#include "model/Nations.h"
#include "model/PlaceNames.h"
#include "save/NameCase.h"
#include "ui/About.h"
#include "ui/ElevatedSave.h"
#include "ui/FormKit.h"
#include "ui/GameCopy.h"
#include "ui/History.h"
#include "ui/RefusedTip.h"
#include "ui/Translations.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUndoCommand>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <array>
#include <climits>
#include <exception>
#include <new>
#include <stdexcept>

namespace vantrel {

namespace {

// The nation list's item height, as the design gives it.
constexpr int listItemHeight = 13;

} // namespace

struct TMainForm::FieldDef {
    const char *name;
    int x, y;
    QLineEdit *TMainForm::*member;
};

const TMainForm::FieldDef TMainForm::fieldDefs[FieldCount]{
    {"Edit1", 24, 40, &TMainForm::Edit1},   {"Edit2", 24, 64, &TMainForm::Edit2},
    {"Edit3", 24, 112, &TMainForm::Edit3},  {"Edit4", 216, 40, &TMainForm::Edit4},
    {"Edit5", 216, 64, &TMainForm::Edit5},  {"Edit6", 216, 88, &TMainForm::Edit6},
    {"Edit7", 216, 112, &TMainForm::Edit7}, {"Edit8", 24, 160, &TMainForm::Edit8},
    {"Edit9", 24, 184, &TMainForm::Edit9},  {"Edit10", 216, 160, &TMainForm::Edit10},
};

namespace {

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

// A place's name as the model shapes it ("Spain / UEFA Cup / place 2"), in the
// window's language.
QString placeName(int nation, int slot)
{
    const Place place = PlaceOfSlot(nation, slot);
    return ModelText(PlaceNameFormat)
        .arg(QString::fromLatin1(NationLayout[size_t(nation)].ListText), ModelText(CompetitionName(place.Group)),
             QString::number(place.Number));
}

// The file a path names as Windows or Wine would open it: an entry of the same
// folder in another letter case when the exact name is missing.
QString inAnyCase(const QString &path)
{
    const std::string asked = modelPath(path);
    const std::string found = PathInAnyCase(asked);
#ifdef Q_OS_WIN
    return found == asked ? path : QString::fromStdString(found);
#else
    return found == asked ? path : QFile::decodeName(QByteArray::fromStdString(found));
#endif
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

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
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

    GroupBox1 = PlaceWidget(new QGroupBox(tr("Nations"), client), "GroupBox1", 408, 0, 121, 209);
    ListBox1 = PlaceWidget(new QListWidget(GroupBox1), "ListBox1", 16, 16, 89, 161);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const NationInfo &n : NationLayout) {
        ListBox1->addItem(QString::fromLatin1(n.ListText));
    }
    setListItemHeight();
    Button1 = PlaceWidget(new QPushButton(tr("Apply Changes"), GroupBox1), "Button1", 16, 184, 89, 17);

    Button2 = PlaceWidget(new QPushButton(tr("Save"), client), "Button2", 408, 216, 57, 17);
    Button3 = PlaceWidget(new QPushButton(tr("Exit"), client), "Button3", 472, 216, 59, 17);

    GroupBox2 = PlaceWidget(new QGroupBox(tr("Nation:"), client), "GroupBox2", 8, 0, 393, 217);
    Label1 = MakeLabel(GroupBox2, "Label1", ModelText(Groups[CL].Label), 16, 24);
    Label2 = MakeLabel(GroupBox2, "Label2", ModelText(Groups[CWC].Label), 16, 96);
    Label3 = MakeLabel(GroupBox2, "Label3", ModelText(Groups[IT].Label), 16, 144);
    Label4 = MakeLabel(GroupBox2, "Label4", ModelText(Groups[UEFA].Label), 208, 24);
    Label5 = MakeLabel(GroupBox2, "Label5", ModelText(Groups[Unk].Label), 216, 144);

    for (const FieldDef &def : fieldDefs) {
        QLineEdit *edit = PlaceWidget(new QLineEdit(GroupBox2), def.name, def.x, def.y, 161, 21);
        edit->setMaxLength(INT_MAX);    // places have no length limit
        edit->installEventFilter(this); // a file dragged onto a field is for the window; Return applies
        this->*def.member = edit;
    }
    RefusedTip = new TRefusedTip(this);
    for (int f = 0; f < FieldCount; ++f) {
        RefusedTip->watch(field(f));
    }

    // What a screen reader says: each field its competition and place.
    for (int g = 0; g < GroupCount; ++g) {
        const QString competition = ModelText(CompetitionName(g));
        for (int k = 0; k < Groups[g].FieldsInGroup; ++k) {
            field(Groups[g].Fields[k])->setAccessibleName(tr("%1, place %2").arg(competition).arg(k + 1));
        }
    }
    ListBox1->setAccessibleName(tr("Nations"));
    Status->setAccessibleName(tr("Status"));

    ProgressBar1 = PlaceWidget(new QProgressBar(client), "ProgressBar1", 88, 224, 310, 16);
    ProgressBar1->setAccessibleName(tr("Progress"));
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

// The design's item height of 13, whatever a style adds around a line of text: so
// all twelve nations show in the list without scrolling.
void TMainForm::setListItemHeight()
{
    const QFontMetrics metrics(ListBox1->font());
    for (int k = 0; k < ListBox1->count(); ++k) {
        QListWidgetItem *item = ListBox1->item(k);
        item->setSizeHint(QSize(metrics.horizontalAdvance(item->text()) + 4, listItemHeight));
    }
}

void TMainForm::createMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    const auto item = [this](QMenu *menu, const char *name, const QString &caption) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        menu->addAction(action);
        return action;
    };
    File1 = MainMenu1->addMenu(tr("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    Open1 = item(File1, "Open1", tr("&Open"));
    Save1 = item(File1, "Save1", tr("&Save"));
    N1 = File1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    History1 = new QAction(tr("&History..."), this);
    History1->setObjectName(QStringLiteral("History1"));
    File1->insertAction(N1, History1);
    Exit1 = item(File1, "Exit1", tr("E&xit"));
    // The platform's usual keys, shown beside the captions.
    Open1->setShortcuts(QKeySequence::Open);
    Save1->setShortcuts(QKeySequence::Save);
    const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit); // none on Windows
    Exit1->setShortcuts(quit.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : quit);
    createEditMenu();
    Help1 = MainMenu1->addMenu(tr("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    About1 = item(Help1, "About1", tr("&About"));
}

namespace {

// A change of the window's table that Edit › Undo takes back: Apply Changes, or a
// restore of a version or of unsaved changes.
class TableChange : public QUndoCommand
{
public:
    TableChange(NationTable before, NationTable after, const QString &what, std::function<void()> shown)
        : QUndoCommand(what)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_shown(std::move(shown))
    {
    }
    void redo() override
    {
        Nations = m_after;
        m_shown();
    }
    void undo() override
    {
        Nations = m_before;
        m_shown();
    }

private:
    NationTable m_before;
    NationTable m_after;
    std::function<void()> m_shown;
};

} // namespace

void TMainForm::createEditMenu()
{
    EditMenu1 = MainMenu1->addMenu(tr("&Edit"));
    EditMenu1->setObjectName(QStringLiteral("EditMenu1"));
    UndoStack1 = new QUndoStack(this);
    UndoStack1->setObjectName(QStringLiteral("UndoStack1"));
    Undo1 = new QAction(tr("&Undo"), this);
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Redo1 = new QAction(tr("&Redo"), this);
    Redo1->setObjectName(QStringLiteral("Redo1"));
    // The platform's keys; inside a field, the field's own undo of its text comes first.
    Undo1->setShortcuts(QKeySequence::Undo);
    Redo1->setShortcuts(QKeySequence::Redo);
    EditMenu1->addAction(Undo1);
    EditMenu1->addAction(Redo1);
    const auto named = [this] {
        Undo1->setEnabled(UndoStack1->canUndo());
        Redo1->setEnabled(UndoStack1->canRedo());
        Undo1->setText(UndoStack1->canUndo() ? tr("&Undo %1").arg(UndoStack1->undoText()) : tr("&Undo"));
        Redo1->setText(UndoStack1->canRedo() ? tr("&Redo %1").arg(UndoStack1->redoText()) : tr("&Redo"));
    };
    connect(UndoStack1, &QUndoStack::indexChanged, this, named);
    connect(UndoStack1, &QUndoStack::cleanChanged, this, named);
    named();
    connect(Undo1, &QAction::triggered, UndoStack1, &QUndoStack::undo);
    connect(Redo1, &QAction::triggered, UndoStack1, &QUndoStack::redo);
}

// One dialog for the whole run, so that it offers the last chosen file again; made
// when first needed, as it is the costliest part of the window.
QFileDialog *TMainForm::openDialog()
{
    if (OpenDialog1) {
        return OpenDialog1;
    }
    OpenDialog1 = new QFileDialog(this, tr("Open euro.cfg"));
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    OpenDialog1->setNameFilter(QStringLiteral("euro.cfg (euro.cfg)"));
    const QString folder = gameDataFolder();
    if (!folder.isEmpty()) {
        OpenDialog1->setDirectory(folder);
    }
    // The game's file as the folder spells it (EURO.CFG from a CD, say).
    const QString offered = folder.isEmpty() ? QStringLiteral("euro.cfg")
                                             : QFileInfo(inAnyCase(folder + QStringLiteral("/euro.cfg"))).fileName();
    OpenDialog1->selectFile(m_config.ConfigFileName.isEmpty() ? offered : m_config.ConfigFileName);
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
    } catch (const IoError &e) {
        ShowErrorBox(this, IoErrorText(e));
    } catch (const std::bad_alloc &) {
        ShowErrorBox(this, tr("Out of memory"));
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
    wire(History1, &QAction::triggered, &TMainForm::History1Click);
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
        const std::string &bytes = panel.Fields[size_t(f)].Text;
        TRefusedTip::hold(field(f), bytes);
        field(f)->setText(fromGameText(bytes));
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
    Status->setAccessibleName(text.isEmpty() ? tr("Status") : tr("Status: %1").arg(text));
    Status->adjustSize();
}

void TMainForm::ListBox1Click()
{
    const int i = selectedNation();
    if (i < 0) {
        return;
    }
    GroupBox2->setTitle(tr("Nation: %1").arg(ListBox1->item(i)->text()));
    RefusedTip->dismiss();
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
        std::optional<std::string> bytes = PlaceBytesOf(field(f)->text(), Nations[size_t(i)].Slots[size_t(j)]);
        if (!bytes) {
            const QString message = tr("%1 holds characters euro.cfg cannot store").arg(placeName(i, j));
            throw std::runtime_error(message.toStdString());
        }
        panel.Fields[size_t(f)].Text = *std::move(bytes);
    }
    NationTable applied = Nations;
    ApplyNation(applied, i, panel);
    if (applied[size_t(i)].Slots != Nations[size_t(i)].Slots) {
        changeTable(applied, tr("Apply Changes to %1").arg(ListBox1->item(i)->text()));
    }
    for (int f = 0; f < FieldCount; ++f) {
        TRefusedTip::hold(field(f), panel.Fields[size_t(f)].Text);
    }
}

// Shows table's places in the fields of the nation chosen.
void TMainForm::showTable(const NationTable &table)
{
    Nations = table;
    const int i = selectedNation();
    if (i >= 0) {
        RefusedTip->dismiss();
        showNationInFields(i);
    }
}

// Changes the window's table to table, a step Edit › Undo takes back.
void TMainForm::changeTable(const NationTable &table, const QString &what)
{
    UndoStack1->push(new TableChange(Nations, table, what, [this] { showTable(Nations); }));
}

// Says once, in the status line, that the history could not be kept; the save goes on.
void TMainForm::historyTrouble(const QString &why)
{
    if (m_historyWarned) {
        return;
    }
    m_historyWarned = true;
    setStatus(tr("The history could not be kept: %1").arg(why));
}

void TMainForm::History1Click()
{
    if (m_config.ConfigFileName.isEmpty()) {
        throw std::runtime_error(tr("Open a euro.cfg first: the history is kept per file").toStdString());
    }
    const FileHistory history(modelPath(inAnyCase(m_config.ConfigFileName)));
    THistoryForm form(history, this);
    if (form.exec() != QDialog::Accepted || form.chosenNumber() == 0) {
        return;
    }
    changeTable(form.chosenPlaces(), tr("Restore Version %1").arg(form.chosenNumber()));
    setStatus(tr("Version %1 restored from the history; Save writes it").arg(form.chosenNumber()));
}

// Offers, once, the applied changes a window left unsaved at Exit.
void TMainForm::offerDraft(const std::string &file)
{
    std::optional<Draft> draft;
    std::optional<FileHistory> history;
    try {
        history.emplace(file);
        draft = history->draft();
        if (!draft) {
            return;
        }
        history->dropDraft();
    } catch (const std::exception &) {
        return; // no store, no draft
    }
    const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(draft->Time), QLocale::ShortFormat);
    QString text = tr("Restore the unsaved changes of %1?").arg(when);
    const std::string onDisk = m_config.Stamp && m_config.Stamp->Exists ? ContentName(*m_config.Stamp) : std::string();
    if (draft->Base != onDisk) {
        text += QStringLiteral("\n\n") + tr("The file has changed on disk since then.");
    }
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(m_config.ConfigFileName) + QLatin1Char('\n') + text, QMessageBox::NoButton,
                    this);
    box.setObjectName(QStringLiteral("DraftBox"));
    QPushButton *restore = box.addButton(tr("&Restore"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Discard);
    box.setDefaultButton(restore);
    box.exec();
    if (box.clickedButton() != restore) {
        return;
    }
    changeTable(ConfigPlaces(draft->Bytes), tr("Restore Unsaved Changes"));
    setStatus(tr("The unsaved changes of %1 restored; Save writes them").arg(when));
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Nothing is asked; applied changes not saved are kept for the next start.
    const std::string bytes = ConfigBytes(Nations);
    if (!m_config.ConfigFileName.isEmpty() && m_config.Stamp && bytes != m_savedBytes) {
        try {
            FileHistory history(modelPath(m_config.ConfigFileName));
            const std::string base = m_config.Stamp->Exists ? ContentName(*m_config.Stamp) : std::string();
            history.keepDraft(Draft{QDateTime::currentSecsSinceEpoch(), base, bytes});
        } catch (const std::exception &) {
        }
    }
    QMainWindow::closeEvent(event);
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

void TMainForm::openConfig(const QString &asked, LineEnds ends)
{
    // Windows and Wine open EURO.CFG for euro.cfg, and so does Vantrel; the save
    // then writes that file under its own name.
    // (VirtualStore) Where Windows keeps the game a copy, that copy, as asked.
    QString gameCopyNote;
    const QString path = GameCopyToOpen(this, inAnyCase(asked), gameCopyNote);
    m_config = ConfigFile{path, std::nullopt};
    m_losses.clear();
    m_moreLosses = false;
    if (OpenDialog1) {
        OpenDialog1->selectFile(path);
    }
    const std::string file = modelPath(path);
    // The stamp of exactly the bytes loaded: a change made while or after the file
    // is read then asks at the next save rather than going unseen.
    ReadReport report;
    withProgress(tr("Loading"), [&](const StepSink &steps) { report = ReadConfig(file, steps, ends); });
    m_config.Stamp = report.Stamp;
    m_savedBytes = ConfigBytes(Nations);
    UndoStack1->clear();
    // The fields show what was just loaded, so that Apply cannot copy older texts over it.
    const int i = selectedNation();
    if (i >= 0) {
        showNationInFields(i);
    }
    // What a save would drop of the file, the first Save asks about.
    m_losses = report.Losses;
    m_moreLosses = report.MoreLosses;
    if (report.LfWithoutCr) {
        if (mayReadLfLineEnds()) {
            openConfig(path, LineEnds::Lf);
            return;
        }
    } else if (!m_losses.empty()) {
        sayWhatASaveWouldDrop();
    }
    // (VirtualStore) The note is longer than the space before the idle progress
    // bar: it is drawn over the bar.
    setStatus(gameCopyNote);
    if (!gameCopyNote.isEmpty()) {
        Status->raise();
    }
    offerDraft(file);
}

// A file whose CRs were lost on the way loads with every place empty, as the game
// reads it, and a save would write them empty: the user hears of it and chooses.
bool TMainForm::mayReadLfLineEnds()
{
    const QString what = tr("This file has lost the ends of its lines, so the game reads no clubs from it and "
                            "every place shows empty.\n\nRead it anyway and mend the line ends on Save? Every club "
                            "is kept.");
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(m_config.ConfigFileName) + QLatin1Char('\n') + what,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("LfLineEndsBox"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// One thing a save would drop of the file, in a player's words.
QString TMainForm::lossText(const LossFound &loss) const
{
    const QString line = QString::number(loss.Line);
    switch (loss.What) {
    case Loss::LfLineEnds:
        break;
    case Loss::CrCrLf:
        return tr("line %1 ends in CR CR LF").arg(line);
    case Loss::CrLineEnd:
        return tr("line %1 ends in CR without LF").arg(line);
    case Loss::LfLineEnd:
        return tr("line %1 ends in LF without CR").arg(line);
    case Loss::EndOfData:
        return loss.Slot >= 0 ? tr("an end-of-file mark (byte 0x1A) in %1").arg(placeName(loss.Nation, loss.Slot))
                              : tr("an end-of-file mark (byte 0x1A) on line %1").arg(line);
    case Loss::Header:
        return tr("line %1 is not the heading %2")
            .arg(line, QString::fromLatin1(NationLayout[size_t(loss.Nation)].Header));
    case Loss::Separator:
        return tr("line %1 is not empty").arg(line);
    case Loss::AfterLast:
        return tr("text after line 107, on line %1").arg(line);
    case Loss::NotConfig:
        return tr("it is not a euro.cfg: no nation's heading stands where the game looks for it");
    }
    return line;
}

// Everything the last load found that a save would drop, as one list.
QString TMainForm::lossesText() const
{
    QStringList texts;
    for (const LossFound &loss : m_losses) {
        texts.append(lossText(loss));
    }
    if (m_moreLosses) {
        texts.append(tr("and more"));
    }
    QString list = texts.join(QStringLiteral("; "));
    // Doubled CRs come in every line: what they are is said once.
    if (std::any_of(m_losses.begin(), m_losses.end(), [](const LossFound &l) { return l.What == Loss::CrCrLf; })) {
        list += QStringLiteral(". ") + tr("Its line ends were converted twice");
    }
    return list;
}

// A file that holds more than the game reads (odd line ends, an end-of-file mark,
// text after the last line, another file altogether) loads as the game reads it;
// the user hears at once what a save would lose, and the first Save asks.
void TMainForm::sayWhatASaveWouldDrop()
{
    const QString what = tr("The game does not read all of this file: %1.\n\nThe places show what the game reads. "
                            "A save writes just those, in the game's layout, and loses the rest of the file.")
                             .arg(lossesText());
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(m_config.ConfigFileName) + QLatin1Char('\n') + what, QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("OddFileBox"));
    box.exec();
}

// Whether a save may drop what the last load found the game does not read of the
// file; asked once, before the first save that would, with Cancel the default.
bool TMainForm::mayDropOnSave()
{
    if (m_losses.empty()) {
        return true;
    }
    const QString what =
        m_losses.front().What == Loss::LfLineEnds
            ? tr("The game reads no clubs from this file, because its lines have lost their ends, but the file "
                 "still holds them. Saving now writes every place empty over them.\n\nSave anyway?")
            : tr("Saving loses what the game does not read of this file: %1.\n\nSave anyway?").arg(lossesText());
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(m_config.ConfigFileName) + QLatin1Char('\n') + what,
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("DropOnSaveBox"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

// Whether the file at path may be written: yes when it is still what Vantrel last
// loaded or saved, or when no file is there yet; otherwise as the user answers.
// A file whose last load failed was never seen, so writing over it asks too.
// The question is asked without the lock, which another Vantrel's save may then
// take; an answer to save over the file takes it again.
bool TMainForm::mayOverwrite(const std::string &path, std::unique_ptr<SaveLock> &lock)
{
    const FileStamp now = StampFile(path);
    if (m_config.Stamp ? now == *m_config.Stamp : !now.Exists) {
        return true;
    }
    lock.reset();
    const QString what =
        !m_config.Stamp ? tr("was not loaded: its last load failed.\nSave the places shown over it?")
        : now.Exists
            ? tr("has been changed by another program since Vantrel loaded or saved it.\n\nSave over it?")
            : tr("has been deleted or can no longer be read since Vantrel loaded or saved it.\n\nSave over it?");
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(m_config.ConfigFileName) + QLatin1Char('\n') + what,
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ChangedOnDiskBox"));
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Save) {
        return false;
    }
    lock = std::make_unique<SaveLock>(path);
    return true;
}

void TMainForm::SaveConfig()
{
    // Never a euro.cfg beside an EURO.CFG that appeared since the load.
    m_config.ConfigFileName = inAnyCase(m_config.ConfigFileName);
    const std::string file = modelPath(m_config.ConfigFileName);
    // Asked before the lock: a box left open must not hold other saves off.
    if (!mayDropOnSave()) {
        return;
    }
    // Another Vantrel's save waits from the comparison to the write.
    auto lock = std::make_unique<SaveLock>(file);
    if (!mayOverwrite(file, lock)) {
        return;
    }
    // The history keeps what is on disk (unless kept already) and what is written,
    // just before it is written; a store that cannot be written stops nothing.
    const std::string bytes = ConfigBytes(Nations);
    std::optional<FileHistory> history;
    int kept = 0;
    QString trouble;
    try {
        history.emplace(file);
        history->keepFound();
        kept = history->keep(bytes, Author::Window);
    } catch (const std::exception &e) {
        trouble = QString::fromStdString(e.what());
    }
    FileStamp saved;
    // Copies of old bytes an earlier save left beside the file go where the
    // history holds their bytes; the others are named after the save.
    LeftCopies copies;
    copies.KeptElsewhere = [&](const std::string &copy) {
        try {
            return history && history->holds(copy);
        } catch (const std::exception &) {
            return false;
        }
    };
    try {
        withProgress(tr("Saving"),
                     [&](const StepSink &steps) { saved = WriteConfig(file, Nations, steps, Stamping::Yes, &copies); });
    } catch (const IoError &e) {
        // (Save as administrator) Refused with access denied: offered at once,
        // without the lock, which the elevated helper takes itself.
        lock.reset();
        const ElevatedSave elevated = e.code() == AccessDenied
                                          ? OfferSaveAsAdministrator(this, m_config.ConfigFileName, bytes)
                                          : ElevatedSave::NotOffered;
        if (elevated != ElevatedSave::Saved) {
            if (kept) {
                history->forget(kept);
            }
            if (elevated == ElevatedSave::NotOffered) {
                throw;
            }
            return;
        }
        saved = FileStamp{true, bytes.size(), HashBytes(bytes.data(), bytes.size())};
        ProgressBar1->setValue(0);
        setStatus(QString());
    } catch (...) {
        if (kept) {
            history->forget(kept);
        }
        throw;
    }
    m_config.Stamp = saved;
    m_losses.clear(); // the file is now what the game reads
    m_moreLosses = false;
    m_savedBytes = bytes;
    if (history) {
        try {
            history->dropDraft();
        } catch (const std::exception &) {
        }
    }
    if (!trouble.isEmpty()) {
        historyTrouble(trouble);
    }
    if (!copies.Kept.empty()) {
        QStringList kept;
        for (const std::string &copy : copies.Kept) {
            kept.append(QDir::toNativeSeparators(QString::fromStdString(copy)));
        }
        QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                        QDir::toNativeSeparators(m_config.ConfigFileName) + QLatin1Char('\n')
                            + tr("Saved. An earlier save left a copy of older content beside the file, kept nowhere "
                                 "else: %1\n\nLook at it, then delete it.")
                                  .arg(kept.join(QStringLiteral(", "))),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("LeftCopiesBox"));
        box.exec();
    }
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
    // Return in a field applies the nation's fields, as Apply Changes does.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            reportFailures([this] { Button1Click(); });
            return true;
        }
    }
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
