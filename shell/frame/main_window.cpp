/*
 * Holds the open workbook with its sheet and chart windows, and sends commands to the object that
 * carries them out. The workbook and its windows come together in ShowWorkbook and go together in
 * DiscardWorkbook. The page kind follows the active window and selects both the button bar's
 * layout and the target of commands that the main window does not handle itself. Paths that
 * replace or close the workbook first go through QuerySave, which commits a cell entry and may
 * refuse. Posted messages arrive later, through the event pump.
 */
#include "shell/frame/main_window.h"

#include <utility>

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "shell/chart/chart_window.h"
#include "shell/document/configuration.h"
#include "shell/document/workbook.h"
#include "shell/document/workbook_file.h"
#include "shell/frame/button_bar.h"
#include "shell/frame/icons.h"
#include "shell/frame/message_window.h"
#include "shell/frame/status_line.h"
#include "shell/frame/workspace.h"
#include "shell/sheet/cell_editor.h"
#include "shell/sheet/sheet_window.h"

namespace zp {

// The host is given references to the messages window and the status line, so both members have to
// be initialised before it.
tMainWindow::tMainWindow()
    : actions_(*this, [this](tCommand command) { Execute(command); }),
      buttonBar_(new tButtonBar(actions_)),
      workspace_(new tWorkspace),
      statusLine_(new tStatusLine),
      messages_(new tMsgWindow),
      host_({.main = *this,
             .messages = *messages_,
             .statusLine = *statusLine_,
             .showMessages = [this] { workspace_->Show(messages_); },
             .refreshCommands = [this] { RefreshCommands(); },
             .cellsChanged = [this](const tChangedRange& range) { CellsChanged(range); }}) {
    setWindowTitle("Zephyrplot");
    setWindowIcon(ProgramIcon());
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(buttonBar_);

    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(workspace_);
    column->addWidget(statusLine_);

    workspace_->Add(messages_, CommandIcon(tCommand::FocusMessages), {tWindowState::Minimised});
    workspace_->ListWindowsIn(*actions_.MenuOf(tCommand::Tile));
    connect(workspace_, &QMdiArea::subWindowActivated, this, &tMainWindow::FollowActiveWindow);

    HandleFileCommands();
    HandleOptionsCommands();
    HandleWindowCommands();
    HandleHelpCommands();
}

tMainWindow::~tMainWindow() {
    // If the window goes before SetupWindow has read the configuration, nothing is written, so the
    // stored settings are not replaced by ones that were never loaded.
    if (configRead_) WriteConfig();
    // Disconnected first, so that windows closing during destruction no longer call
    // FollowActiveWindow.
    workspace_->disconnect(this);
    DiscardWorkbook();
}

void tMainWindow::SetupWindow(std::span<const std::string> arguments) {
    workspace_->SetPlace(messages_, {tWindowState::Minimised, workspace_->MessagesGeometry()});

    const tStartUp startUp = ReadConfig(arguments);
    configRead_ = true;
    OpenWorkbook(startUp.workbook);
    if (startUp.restoreDesktop) RestoreDesktop();

    RefreshCommands();
    host_.EndSetUp();
}

void tMainWindow::NewWorkbook() {
    // When the user cancels or an entry is refused, the old workbook stays and no book number is
    // used up.
    if (!CloseWorkbook()) return;
    const std::string name = "BOOK" + std::to_string(nextBookNumber_++) + std::string(kWorkbookExtension);
    LogMessage("Creating new workbook " + name);
    ShowWorkbook(std::make_unique<tWorkbook>(name));
}

void tMainWindow::OpenWorkbook(const tPath& name) {
    // ShowWorkbookFile does not ask about unsaved changes itself, so the question has to come
    // before it.
    if (!name.empty() && QuerySave()) ShowWorkbookFile(name);
}

bool tMainWindow::CloseWorkbook() {
    if (!QuerySave()) return false;
    DiscardWorkbook();
    return true;
}

// Commits what is being typed into a cell. False, with the entry in sight, when it is refused.
bool tMainWindow::FinishEntry() {
    if (!sheetWindow_ || sheetWindow_->Editor().FinishEntry()) return true;
    if (workspace_->Current() != sheetWindow_) workspace_->Focus(sheetWindow_);
    return false;
}

bool tMainWindow::QuerySave() {
    // The entry is committed first, so that it counts as part of the workbook when saving is
    // decided. A refused entry ends the matter before any question.
    return !workbook_ || (FinishEntry() && workbook_->QuerySave());
}

// The workbook that is open stays so until the other has been read.
bool tMainWindow::ShowWorkbookFile(const tPath& name) {
    const tBusyScope busy;
    std::unique_ptr<tWorkbook> workbook = OpenWorkbookFile(name);
    if (!workbook) return false;

    LogMessage("Opening workbook " + name.native());
    DiscardWorkbook();
    ShowWorkbook(std::move(workbook));
    return true;
}

void tMainWindow::ShowWorkbook(std::unique_ptr<tWorkbook> workbook) {
    workbook_ = std::move(workbook);
    // Both windows are built on a reference to the workbook, so it has to be in its member
    // already.
    chartWindow_ = new tChartWindow(*this, *workbook_);
    sheetWindow_ = new tSheetWindow(*this, *workbook_);
    workspace_->Add(chartWindow_, CommandIcon(tCommand::FocusChart),
                    {.geometry = workspace_->SheetGeometry()});
    workspace_->Add(sheetWindow_, CommandIcon(tCommand::FocusSheet),
                    {.geometry = workspace_->SheetGeometry()});
    workspace_->Cascade({chartWindow_, sheetWindow_});
    // This comes last because a change of kind refreshes the commands, and TargetOf then
    // dereferences the sheet window.
    SetPageKind(PAGE_SHEET);
}

void tMainWindow::DiscardWorkbook() {
    if (!workbook_) return;
    // The members are cleared before the windows are removed, so that a call arriving meanwhile
    // finds null instead of a window on its way out.
    tChartWindow* chartWindow = std::exchange(chartWindow_, nullptr);
    tSheetWindow* sheetWindow = std::exchange(sheetWindow_, nullptr);
    // With the members null, the kind must be PAGE_NONE before commands are refreshed again, or
    // TargetOf would dereference null.
    SetPageKind(PAGE_NONE);
    workspace_->Remove(chartWindow);
    workspace_->Remove(sheetWindow);
    // The workbook goes after the windows that refer to it.
    workbook_.reset();

    messages_->close();
    ClearStatus();
    EndProgress();
}

bool tMainWindow::SaveWorkbook(bool (tWorkbook::*save)()) {
    // Takes the saving method as a member pointer, and needs an open workbook. The caption changes
    // only after a successful save.
    if (!(*workbook_.*save)()) return false;
    sheetWindow_->UpdateCaption();
    return true;
}

void tMainWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(QuerySave());
}

// The messages window leaves the page kind as it is, so that commands still reach the page worked on last.
void tMainWindow::FollowActiveWindow() {
    const QWidget* window = workspace_->Current();
    // The test for null matters: with no active window and no workbook, both pointers are null,
    // and comparing them alone would select the sheet page.
    if (window && window == sheetWindow_) SetPageKind(PAGE_SHEET);
    if (window && window == chartWindow_) SetPageKind(PAGE_CHART);
    RequestCommandRefresh();
}

void tMainWindow::SetPageKind(tPageKind kind) {
    // An unchanged kind ends here, which spares the button bar and the commands a needless update.
    if (std::exchange(pageKind_, kind) == kind) return;
    buttonBar_->SetLayout(kind);
    RefreshCommands();
}

tCommandTarget& tMainWindow::TargetOf(tCommand command) {
    if (Handles(command) || pageKind_ == PAGE_NONE) return *this;
    if (pageKind_ == PAGE_SHEET) return *sheetWindow_;
    // A kind other than PAGE_NONE implies that both windows exist, so neither pointer is tested.
    return *chartWindow_;
}

void tMainWindow::RefreshCommands() {
    actions_.Refresh([this](tCommand command) { return TargetOf(command).StateOf(command); });
}

void tMainWindow::Execute(tCommand command) {
    // A breath handles events in the middle of an operation, so a command that arrives then is
    // dropped.
    if (host_.Pump().IsBreathing()) return;
    // A command that leaves the entry open runs without committing it. For the others, a refused
    // entry stops the command, but the refresh below still takes place.
    if (tSheetWindow::LeavesEntryOpen(command) || FinishEntry()) TargetOf(command).Run(command);
    RefreshCommands();
}

void tMainWindow::ShowPopup(std::span<const tPopupItem> items, QPoint screenPosition) {
    RefreshCommands();
    actions_.ShowPopup(items, screenPosition);
}

void tMainWindow::Post(tFrameMessage message) {
    host_.Pump().Post([this, message] { Receive(message); });
}

void tMainWindow::Receive(tFrameMessage message) {
    // The message was posted earlier, and the workbook may have been closed since.
    if (!workbook_) return;
    switch (message) {
    // Returns at once, because after a successful close there are no windows left to redraw.
    case tFrameMessage::CloseBook: CloseWorkbook(); return;
    case tFrameMessage::PagesChanged: break;
    case tFrameMessage::SheetDefaultsChanged: workbook_->ApplySheetDefaults(); break;
    case tFrameMessage::PageDefaultsChanged: workbook_->ApplyPageDefaults(); break;
    case tFrameMessage::ChartDefaultsChanged: workbook_->ApplyChartDefaults(); break;
    }
    sheetWindow_->Redraw();
    chartWindow_->Redraw();
}

void tMainWindow::CellsChanged(const tChangedRange& range) {
    // Either window may be missing when the host reports a change, so each is tested.
    if (sheetWindow_) sheetWindow_->CellsChanged(range);
    if (chartWindow_) chartWindow_->CellsChanged(range);
}

}  // namespace zp
