// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainForm.h"

#include "Version.h"
#include "history/Changes.h"
#include "history/History.h"
#include "model/Config.h"
#include "model/GameText.h"
#include "model/Mend.h"
#include "model/Nations.h"
#include "model/PlaceNames.h"
#include "model/PlaceSearch.h"
#include "save/NameCase.h"
#include "ui/AboutForm.h"
#include "ui/ElevatedSave.h"
#include "ui/FindForm.h"
#include "ui/FormKit.h"
#include "ui/GameCopy.h"
#include "ui/HistoryForm.h"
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
    // Read once the event loop runs, after the window is up: the title bar takes
    // the icon a moment later, and start-up reads no images.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        QIcon icon;
        for (int size : {16, 32, 48}) { // what title bars and task bars show; menus take the installed icons
            icon.addFile(QStringLiteral(":/icons/vantrel-%1.png").arg(size), QSize(size, size));
        }
        QApplication::setWindowIcon(icon);
    });
#ifdef Q_OS_WIN
    // Dialogs and message boxes take the application's font, not the main window's:
    // under Wine without Windows' fonts its default is a serif one. Theirs is the
    // windows' family at the system's size.
    QFont font = QApplication::font();
    font.setFamily(FormFont().family());
    QApplication::setFont(font);
#endif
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
    shareButtonRow();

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

// Save and Exit keep the design's widths while both words fit them (English and
// most languages); where Save's does not (French "Enregistrer"), it takes room
// from Exit in the same row, the gap between them kept.
void TMainForm::shareButtonRow()
{
    const auto room = [](const QPushButton *b) { return b->fontMetrics().horizontalAdvance(b->text()) + 8; };
    const int save = room(Button2);
    const int exit = room(Button3);
    if (save <= Button2->width() && exit <= Button3->width()) {
        return;
    }
    const int left = Button2->x();
    const int gap = Button3->x() - Button2->geometry().right() - 1;
    const int row = Button3->geometry().right() + 1 - left - gap;
    // Save as wide as its word needs, Exit the rest, never narrower than its own word.
    const int saveWidth = std::min(std::max(Button2->width(), save), row - exit);
    Button2->setGeometry(left, Button2->y(), saveWidth, Button2->height());
    Button3->setGeometry(left + saveWidth + gap, Button3->y(), row - saveWidth, Button3->height());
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

// Picking another nation drops the typing not applied in the fields, as designed;
// Edit › Undo picks the nation before again with that typing back in its fields,
// and Redo drops it again, keeping what was typed meanwhile for the next Undo.
class NationPick : public QUndoCommand
{
public:
    using Typing = std::vector<std::pair<int, QString>>;
    NationPick(const QString &what, int from, int to, Typing dropped, std::function<Typing()> typing,
               std::function<void(int, const Typing &)> pick)
        : QUndoCommand(what)
        , m_from(from)
        , m_to(to)
        , m_droppedFrom(std::move(dropped))
        , m_typing(std::move(typing))
        , m_pick(std::move(pick))
    {
    }
    void redo() override
    {
        if (m_done) {
            m_droppedFrom = m_typing();
            m_pick(m_to, m_droppedTo);
        }
        m_done = true; // the first time, the list has picked it already
    }
    void undo() override
    {
        m_droppedTo = m_typing();
        m_pick(m_from, m_droppedFrom);
    }

private:
    int m_from;
    int m_to;
    Typing m_droppedFrom; // what was typed in m_from's fields when m_to was picked
    Typing m_droppedTo;   // what was typed in m_to's fields when the pick was undone
    std::function<Typing()> m_typing;
    std::function<void(int, const Typing &)> m_pick;
    bool m_done = false;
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
    // Redo takes both keys the README names on every platform: Linux desktops give
    // Ctrl+Shift+Z alone, Windows Ctrl+Y first.
    QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redo.contains(keys)) {
            redo.append(keys);
        }
    }
    Redo1->setShortcuts(redo);
    EditMenu1->addAction(Undo1);
    EditMenu1->addAction(Redo1);
    EditMenu1->addSeparator();
    Find1 = new QAction(tr("&Find..."), this);
    Find1->setObjectName(QStringLiteral("Find1"));
    Find1->setShortcuts(QKeySequence::Find);
    FindNext1 = new QAction(tr("Find &Next"), this);
    FindNext1->setObjectName(QStringLiteral("FindNext1"));
    FindNext1->setShortcuts(QKeySequence::FindNext);
    FindPrevious1 = new QAction(tr("Find &Previous"), this);
    FindPrevious1->setObjectName(QStringLiteral("FindPrevious1"));
    FindPrevious1->setShortcuts(QKeySequence::FindPrevious);
    EditMenu1->addAction(Find1);
    EditMenu1->addAction(FindNext1);
    EditMenu1->addAction(FindPrevious1);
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
    OpenDialog1->selectFile(ConfigFileName.isEmpty() ? offered : ConfigFileName);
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
    wire(Find1, &QAction::triggered, &TMainForm::Find1Click);
    wire(FindNext1, &QAction::triggered, &TMainForm::FindNext1Click);
    wire(FindPrevious1, &QAction::triggered, &TMainForm::FindPrevious1Click);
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
        m_shownTexts[size_t(f)] = field(f)->text();
    }
    m_shownNation = index;
    noteSameClubs();
}

void TMainForm::findSameClubs()
{
    m_sameClubs.clear();
    for (const SamePlaces &same : FindSameClubs(Nations)) {
        for (const auto &[place, other] : {std::pair(same.First, same.Second), std::pair(same.Second, same.First)}) {
            const std::pair<int, int> at(place.Nation, place.Slot);
            auto k = std::find_if(m_sameClubs.begin(), m_sameClubs.end(), [&](const auto &p) { return p.first == at; });
            if (k == m_sameClubs.end()) {
                k = m_sameClubs.insert(std::upper_bound(m_sameClubs.begin(), m_sameClubs.end(), at,
                                                        [](const auto &a, const auto &p) { return a < p.first; }),
                                       {at, {}});
            }
            k->second.emplace_back(other.Nation, other.Slot);
        }
    }
}

// The notes of the shown nation's fields: "Chelsea is also England / UEFA Cup / place 2".
void TMainForm::noteSameClubs()
{
    for (int f = 0; f < FieldCount; ++f) {
        RefusedTip->note(field(f), QString());
    }
    if (m_shownNation < 0) {
        return;
    }
    const NationInfo &nation = NationLayout[size_t(m_shownNation)];
    for (const auto &[place, others] : m_sameClubs) {
        if (place.first != m_shownNation) {
            continue;
        }
        QStringList names;
        for (const auto &[n, slot] : others) {
            names.append(PlaceNameText(n, slot));
        }
        const QString club = fromGameText(Nations[size_t(place.first)].Slots[size_t(place.second)]).trimmed();
        const QString last = names.takeLast();
        const QString all = names.isEmpty() ? last : tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
        RefusedTip->note(field(nation.FieldOfSlot(place.second)), tr("%1 is also %2").arg(club, all));
    }
}

void TMainForm::markSameClubs()
{
    findSameClubs();
    noteSameClubs();
    // Said at once under the field in use when it is one of them, else the first.
    auto *focused = qobject_cast<QLineEdit *>(focusWidget());
    if (focused && !RefusedTip->noteOf(focused).isEmpty()) {
        RefusedTip->showNote(focused);
        return;
    }
    for (int f = 0; f < FieldCount; ++f) {
        if (!RefusedTip->noteOf(field(f)).isEmpty()) {
            RefusedTip->showNote(field(f));
            return;
        }
    }
}

TMainForm::Typing TMainForm::unappliedTyping() const
{
    Typing typed;
    if (m_shownNation < 0) {
        return typed;
    }
    for (int f = 0; f < FieldCount; ++f) {
        if (field(f)->isVisibleTo(GroupBox2) && field(f)->text() != m_shownTexts[size_t(f)]) {
            typed.emplace_back(f, field(f)->text());
        }
    }
    return typed;
}

// Picks nation in the list and puts typed back in its fields, the first of them focused.
void TMainForm::pickWithTyping(int nation, const Typing &typed)
{
    m_picking = true;
    ListBox1->setCurrentRow(nation);
    m_picking = false;
    for (const auto &[f, text] : typed) {
        field(f)->setText(text);
    }
    if (!typed.empty()) {
        field(typed.front().first)->setFocus();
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

// The design's status texts ("Loading", "Saving") fit before the progress bar.
// The ones added beside it (a version restored, a place found, ...) are longer:
// while the bar is idle they take its room too, and it shows again for the next
// operation. A text longer still (a system's message with a path) ends in "…"
// there, whole in the label's tooltip and for a screen reader.
void TMainForm::setStatus(const QString &text)
{
    const int room = ProgressBar1->geometry().right() + 1 - Status->x();
    const QFontMetrics metrics(Status->font());
    const QString shown =
        metrics.horizontalAdvance(text) <= room ? text : metrics.elidedText(text, Qt::ElideRight, room);
    Status->setText(shown);
    Status->setToolTip(shown == text ? QString() : text);
    Status->setAccessibleName(text.isEmpty() ? tr("Status") : tr("Status: %1").arg(text));
    Status->adjustSize();
    ProgressBar1->setVisible(Status->geometry().right() < ProgressBar1->x() - 2);
}

void TMainForm::ListBox1Click()
{
    const int i = selectedNation();
    if (i < 0) {
        return;
    }
    const int from = m_shownNation;
    Typing typed = unappliedTyping();
    GroupBox2->setTitle(tr("Nation: %1").arg(ListBox1->item(i)->text()));
    RefusedTip->dismiss();
    showNationInFields(i);
    if (!m_picking && from >= 0 && from != i && !typed.empty()) {
        UndoStack1->push(new NationPick(
            tr("Pick %1").arg(ListBox1->item(i)->text()), from, i, std::move(typed),
            [this] { return unappliedTyping(); },
            [this](int nation, const Typing &back) { pickWithTyping(nation, back); }));
    }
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
            const QString message = tr("%1 holds characters euro.cfg cannot store").arg(PlaceNameText(i, j));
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
    markSameClubs();
}

// Shows table's places in the fields of the nation chosen.
void TMainForm::showTable(const NationTable &table)
{
    Nations = table;
    findSameClubs();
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

// The history could not be kept: the status line says so once the save is over
// (the session tells it once); the save goes on.
void TMainForm::historyTrouble(const std::string &why)
{
    m_historyTrouble = QString::fromStdString(why);
}

// (Save as administrator) Refused with access denied: offered at once.
OtherWrite TMainForm::writeRefused(const IoError &, std::string_view bytes)
{
    switch (OfferSaveAsAdministrator(this, ConfigFileName, std::string(bytes))) {
    case ElevatedSave::NotOffered:
        return OtherWrite::None;
    case ElevatedSave::Saved:
        ProgressBar1->setValue(0);
        setStatus(QString());
        return OtherWrite::Written;
    case ElevatedSave::Declined:
    case ElevatedSave::Failed:
        break;
    }
    return OtherWrite::Cancelled;
}

// Copies of older content that earlier saves left beside the file, kept nowhere
// else: named once the save is over.
void TMainForm::copiesLeft(const std::vector<std::string> &copies)
{
    QStringList names;
    for (const std::string &copy : copies) {
        names << QDir::toNativeSeparators(QString::fromStdString(copy));
    }
    m_copiesLeft = names.join(QStringLiteral(", "));
}

void TMainForm::History1Click()
{
    if (ConfigFileName.isEmpty()) {
        throw std::runtime_error(tr("Open a euro.cfg first: the history is kept per file").toStdString());
    }
    const FileHistory history(m_session.path());
    THistoryForm form(history, this);
    if (form.exec() != QDialog::Accepted || form.chosenNumber() == 0) {
        return;
    }
    // The version comes in as the file does: the same reader, the same questions.
    const NationTable places = m_session.loadVersion(form.chosenVersion(), *this);
    changeTable(places, tr("Restore Version %1").arg(form.chosenNumber()));
    setStatus(tr("Version %1 restored from the history; Save writes it").arg(form.chosenNumber()));
}

// Edit › Find…: the first place whose club holds the text asked for.
void TMainForm::Find1Click()
{
    if (!FindForm) {
        FindForm = new TFindForm(this);
    }
    FindForm->offer(m_findText);
    const bool asked = FindForm->exec() == QDialog::Accepted && !FindForm->what().isEmpty();
    activateWindow(); // back from the box, for the field found to take the focus
    if (!asked) {
        return;
    }
    if (FindForm->what() != m_findText) {
        m_findText = FindForm->what();
        m_foundAt = {-1, -1}; // a new text: from the first place on
    }
    findAgain(+1);
}

void TMainForm::FindNext1Click()
{
    if (m_findText.isEmpty()) {
        Find1Click();
        return;
    }
    findAgain(+1);
}

void TMainForm::FindPrevious1Click()
{
    if (m_findText.isEmpty()) {
        Find1Click();
        return;
    }
    findAgain(-1);
}

// Shows the next place (direction +1) or the one before (-1) that holds the text
// found last, in the table as applied, round the end of the file: its nation is
// picked, its field focused, and the status says which of how many it is.
void TMainForm::findAgain(int direction)
{
    const std::vector<PlaceRef> found = FindPlaces(Nations, m_findText.toStdString());
    if (found.empty()) {
        m_foundAt = {-1, -1};
        QApplication::beep();
        setStatus(tr("No club holds \"%1\"").arg(m_findText));
        return;
    }
    const auto order = [](const PlaceRef &p) { return std::pair(p.Nation, p.Slot); };
    size_t k = 0;
    if (direction > 0) {
        while (k < found.size() && order(found[k]) <= m_foundAt) {
            ++k;
        }
        k = k == found.size() ? 0 : k;
    } else {
        k = found.size();
        while (k > 0 && order(found[k - 1]) >= m_foundAt) {
            --k;
        }
        k = k == 0 ? found.size() - 1 : k - 1;
    }
    const PlaceRef place = found[k];
    m_foundAt = order(place);
    ListBox1->setCurrentRow(place.Nation);
    QLineEdit *edit = field(NationLayout[size_t(place.Nation)].FieldOfSlot(place.Slot));
    edit->setFocus(Qt::ShortcutFocusReason);
    edit->selectAll();
    setStatus(tr("%1 of %2: %3").arg(k + 1).arg(found.size()).arg(PlaceNameText(place.Nation, place.Slot)));
}

// Offers the applied changes windows left unsaved at Exit, newest first: Restore
// takes one (this window keeps it from then on), Discard drops it and offers the
// next; a box closed without an answer keeps them all for the next open.
void TMainForm::offerDrafts()
{
    for (const Draft &draft : m_session.drafts()) {
        const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(draft.Time), QLocale::ShortFormat);
        QString text = tr("Restore the unsaved changes of %1?").arg(when);
        if (draft.Base != m_session.baseName()) {
            text += QStringLiteral("\n\n") + tr("The file has changed on disk since then.");
        }
        QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                        QDir::toNativeSeparators(ConfigFileName) + QLatin1Char('\n') + text, QMessageBox::NoButton,
                        this);
        box.setObjectName(QStringLiteral("DraftBox"));
        QPushButton *restore = box.addButton(tr("&Restore"), QMessageBox::AcceptRole);
        QAbstractButton *discard = box.addButton(QMessageBox::Discard);
        box.setDefaultButton(restore);
        box.exec();
        if (box.clickedButton() == restore) {
            changeTable(m_session.takeDraft(draft), tr("Restore Unsaved Changes"));
            setStatus(tr("Unsaved changes of %1 restored").arg(when));
            return;
        }
        if (box.clickedButton() != discard) {
            return;
        }
        m_session.discardDraft(draft);
    }
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Applied changes not saved are kept for the next start without a question;
    // only when they cannot be kept does Exit ask, as they would be lost.
    QString why;
    try {
        m_session.keepDraft(ConfigBytes(Nations));
    } catch (const std::exception &e) {
        why = QString::fromStdString(e.what());
    }
    if (!why.isEmpty() && !mayExitWithoutDraft(why)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// Exit with applied changes that no draft can keep: Save writes them, Discard
// drops them, Cancel stays.
bool TMainForm::mayExitWithoutDraft(const QString &why)
{
    const QString what = tr("The applied changes are not saved, and they cannot be kept for the next start: "
                            "%1.\n\nSave them now?")
                             .arg(why);
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(ConfigFileName) + QLatin1Char('\n') + what,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnkeptChangesBox"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Save: {
        bool saved = false;
        reportFailures([this, &saved] {
            SaveConfig();
            saved = !m_session.unsaved(ConfigBytes(Nations));
        });
        return saved;
    }
    default:
        return false;
    }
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

void TMainForm::openConfig(const QString &chosen)
{
    // (VirtualStore) Where Windows keeps the game a copy, that copy, as asked.
    QString gameCopyNote;
    const QString asked = GameCopyToOpen(this, chosen, gameCopyNote);
    ConfigFileName = asked;
    if (OpenDialog1) {
        OpenDialog1->selectFile(asked);
    }
    try {
        withProgress(tr("Loading"),
                     [&](const StepSink &steps) { m_session.open(modelPath(asked), Nations, *this, steps); });
    } catch (...) {
        ConfigFileName = QString::fromStdString(m_session.path());
        throw;
    }
    // The name of the file the session opened: EURO.CFG for euro.cfg, as Windows and
    // Wine open it.
    ConfigFileName = QString::fromStdString(m_session.path());
    if (OpenDialog1) {
        OpenDialog1->selectFile(ConfigFileName);
    }
    UndoStack1->clear();
    // The fields show what was just loaded, so that Apply cannot copy older texts over it.
    const int i = selectedNation();
    if (i >= 0) {
        showNationInFields(i);
    }
    markSameClubs();
    // (VirtualStore) The note is longer than the space before the idle progress
    // bar: it is drawn over the bar.
    if (!gameCopyNote.isEmpty()) {
        setStatus(gameCopyNote);
        Status->raise();
    }
    offerDrafts();
}

// Where bytes being loaded come from, as a box's first line names it.
QString TMainForm::sourceText(const LoadSource &source) const
{
    const QString file = QDir::toNativeSeparators(ConfigFileName);
    return source.From == LoadSource::Version ? tr("%1, version %2").arg(file).arg(source.Number) : file;
}

// A file a text editor broke in ways a mend undoes: the user hears what was found
// and chooses between the file as it was made (the first Save writes it so) and
// the game's reading. Lost CRs alone are asked as they always were.
bool TMainForm::mayMend(const LoadSource &source, const Mend &mend, const std::vector<LossFound> &losses, bool)
{
    if (mend.Found.size() == 1 && mend.Found.front().What == MendKind::LfLineEnds && !losses.empty()
        && losses.front().What == Loss::LfLineEnds) {
        return readLfLineEnds(source);
    }
    const auto nation = [this](int i) { return ListBox1->item(i)->text(); };
    QStringList found;
    for (const MendFound &what : mend.Found) {
        switch (what.What) {
        case MendKind::LfLineEnds:
            found << tr("its lines end in LF without CR");
            break;
        case MendKind::CrCrLf:
            found << tr("its line ends were converted twice (CR CR LF)");
            break;
        case MendKind::Utf8:
            found << tr("it was saved as UTF-8, so the game shows each accented letter as two other characters");
            break;
        case MendKind::LinesMoved: {
            QStringList moved;
            for (const NationMoved &m : mend.Moved) {
                moved << tr("%1 from line %2 to %3").arg(nation(m.Nation)).arg(m.From).arg(m.To);
            }
            found << tr("lines were inserted or deleted, so these nations moved: %1")
                         .arg(moved.join(QStringLiteral(", ")));
            break;
        }
        }
    }
    for (const NationOff &off : mend.Off) {
        QStringList places;
        for (const int slot : off.Slots) {
            places << PlaceNameText(off.Nation, slot);
        }
        found << tr("%1 lost or gained a line among its places: %2 may be off")
                     .arg(nation(off.Nation), places.join(QStringLiteral(", ")));
        // Text a mend leaves out is named, so that Yes never drops it unseen (the
        // history keeps the file as found, too).
        if (!off.Dropped.empty()) {
            QStringList lines;
            for (const uint64_t line : off.Dropped) {
                lines << QString::number(line);
            }
            found << tr("the text no place holds is left out, on line %1").arg(lines.join(QStringLiteral(", ")));
        }
    }
    const QString what = tr("A text editor has changed this file, so the game does not read it as it was made: "
                            "%1.\n\nMend it? Yes reads it as it was made, and the first Save writes it so. No "
                            "keeps what the game reads.")
                             .arg(found.join(QStringLiteral("; ")));
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    sourceText(source) + QLatin1Char('\n') + what, QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("MendBox"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// A file whose CRs were lost on the way loads with every place empty, as the game
// reads it, and a save would write them empty: the user hears of it and chooses.
bool TMainForm::readLfLineEnds(const LoadSource &source)
{
    const QString what = tr("This file has lost the ends of its lines, so the game reads no clubs from it and "
                            "every place shows empty.\n\nRead it anyway and mend the line ends on Save? Every club "
                            "is kept.");
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    sourceText(source) + QLatin1Char('\n') + what, QMessageBox::Yes | QMessageBox::No, this);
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
        return loss.Slot >= 0 ? tr("an end-of-file mark (byte 0x1A) in %1").arg(PlaceNameText(loss.Nation, loss.Slot))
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

// Everything a load found that a save would drop, as one list.
QString TMainForm::lossesText(const std::vector<LossFound> &losses, bool more) const
{
    QStringList texts;
    for (const LossFound &loss : losses) {
        texts.append(lossText(loss));
    }
    if (more) {
        texts.append(tr("and more"));
    }
    QString list = texts.join(QStringLiteral("; "));
    // Doubled CRs come in every line: what they are is said once.
    if (std::any_of(losses.begin(), losses.end(), [](const LossFound &l) { return l.What == Loss::CrCrLf; })) {
        list += QStringLiteral(". ") + tr("Its line ends were converted twice");
    }
    return list;
}

// A file that holds more than the game reads (odd line ends, an end-of-file mark,
// text after the last line, another file altogether) loads as the game reads it;
// the user hears at once what a save would lose, and the first Save asks.
void TMainForm::foundLosses(const LoadSource &source, const std::vector<LossFound> &losses, bool more)
{
    const QString what = tr("The game does not read all of this file: %1.\n\nThe places show what the game reads. "
                            "A save writes just those, in the game's layout, and loses the rest of the file.")
                             .arg(lossesText(losses, more));
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    sourceText(source) + QLatin1Char('\n') + what, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("OddFileBox"));
    box.exec();
}

// Whether a save may drop what a load found the game does not read of the file;
// asked before every save that would, with Cancel the default.
bool TMainForm::mayDrop(const std::vector<LossFound> &losses, bool more)
{
    const QString what =
        losses.front().What == Loss::LfLineEnds
            ? tr("The game reads no clubs from this file, because its lines have lost their ends, but the file "
                 "still holds them. Saving now writes every place empty over them.\n\nSave anyway?")
            : tr("Saving loses what the game does not read of this file: %1.\n\nSave anyway?")
                  .arg(lossesText(losses, more));
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(ConfigFileName) + QLatin1Char('\n') + what,
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("DropOnSaveBox"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

// The file is not what this window last loaded or saved: the user answers
// whether to write over it.
bool TMainForm::mayOverwrite(Overwrite why)
{
    const QString what =
        why == Overwrite::NotLoaded ? tr("was not loaded: its last load failed.\nSave the places shown over it?")
        : why == Overwrite::Changed
            ? tr("has been changed by another program since Vantrel loaded or saved it.\n\nSave over it?")
            : tr("has been deleted or can no longer be read since Vantrel loaded or saved it.\n\nSave over it?");
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QDir::toNativeSeparators(ConfigFileName) + QLatin1Char('\n') + what,
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ChangedOnDiskBox"));
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

void TMainForm::SaveConfig()
{
    // The status line and the bar start with the write, once every question is
    // answered; a save the user called off leaves them as they were.
    bool writing = false;
    m_historyTrouble.clear();
    m_copiesLeft.clear();
    const StepSink steps = [this, &writing] {
        if (!writing) {
            writing = true;
            setStatus(tr("Saving"));
        }
        step();
    };
    if (!m_session.save(ConfigBytes(Nations), Author::Window, *this, steps)) {
        return;
    }
    ConfigFileName = QString::fromStdString(m_session.path());
    setStatus(m_historyTrouble.isEmpty() ? QString() : tr("The history could not be kept: %1").arg(m_historyTrouble));
    ProgressBar1->setValue(0);
    if (!m_copiesLeft.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                        QDir::toNativeSeparators(ConfigFileName) + QLatin1Char('\n')
                            + tr("Saved. An earlier save left a copy of older content beside the file, kept nowhere "
                                 "else: %1\n\nLook at it, then delete it.")
                                  .arg(m_copiesLeft),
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
    // Made on first use: a box of its own that start-up need not build.
    if (!AboutForm) {
        AboutForm = new TAboutForm(this);
    }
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
