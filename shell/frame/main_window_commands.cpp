// The commands that the main window carries out itself.

#include <QAction>

#include "dialogs/zpwdlgs.h"
#include "engine/base/search_path.h"
#include "platform/help_viewer.h"
#include "shell/chart/chart_options.h"
#include "shell/chart/chart_window.h"
#include "shell/document/workbook.h"
#include "shell/frame/button_bar.h"
#include "shell/frame/main_window.h"
#include "shell/frame/message_window.h"
#include "shell/frame/status_line.h"
#include "shell/frame/workspace.h"
#include "shell/sheet/sheet_window.h"
#include "shell/sheet/worksheet_options.h"

namespace zp {
namespace {

constexpr const char* kHelpFileName = "ZPW.HLP";
constexpr const char* kVersion = "Version 3.24 beta, 18 April 1998";

}  // namespace

// Handle takes the action last, with an optional condition before it. The lambdas read the members
// when they run, so they follow whichever workbook is open by then.
void tMainWindow::HandleFileCommands() {
    const auto hasWorkbook = [this] { return workbook_ != nullptr; };

    Handle(tCommand::New, [this] { NewWorkbook(); });
    // Without a chosen name, nothing reaches OpenWorkbook and the open workbook stays untouched.
    Handle(tCommand::Open, [this] {
        const tFileRequest request{.title = "Load file", .filters = WorkbookFileFilters()};
        if (const auto name = ChooseFileName(request)) OpenWorkbook(*name);
    });
    Handle(tCommand::Recall, [this] {
        if (const auto name = fileChooser_.ChooseRecentFile()) OpenWorkbook(*name);
    });
    // The bool from SaveWorkbook is dropped here, as nothing follows the save. SaveDesktop, by
    // contrast, goes on only if it is true.
    Handle(tCommand::Save, hasWorkbook, [this] { SaveWorkbook(&tWorkbook::Save); });
    Handle(tCommand::SaveAs, hasWorkbook, [this] { SaveWorkbook(&tWorkbook::SaveAs); });
    Handle(tCommand::SaveDesktop, hasWorkbook, [this] { SaveDesktop(); });
    Handle(tCommand::RestoreDesktop, [this] { RestoreDesktop(); });
    Handle(tCommand::PrinterSetup, [this] { printer_.Setup(this); });
    // close() sends a close event, so this command leaves through closeEvent, as the window's own
    // close button does.
    Handle(tCommand::Exit, [this] { close(); });

    const auto hasClipboard = [this] { return clipboard_.HasAnything(); };
    Handle(tCommand::ClearClipboard, hasClipboard, [this] { clipboard_.Clear(); });
}

void tMainWindow::HandleOptionsCommands() {
    // The dialog opens without a workbook too, and is then given a null sheet. Receive runs at
    // once, not through Post, and only if the dialog returns true.
    Handle(tCommand::WorksheetOptions, [this] {
        tWorksheet* sheet = workbook_ ? &workbook_->ActiveSheet() : nullptr;
        if (EditWorksheetOptions(*this, sheet)) Receive(tFrameMessage::PagesChanged);
    });
    // Chart and page are found separately: the page needs only a workbook, the chart needs the
    // chart window as well, so either can be null.
    Handle(tCommand::ChartOptions, [this] {
        tChart* chart = chartWindow_ ? chartWindow_->CurrentChart() : nullptr;
        tChartPage* page = workbook_ ? &workbook_->ActiveChartPage() : nullptr;
        if (EditChartOptions(*this, chart, page)) Receive(tFrameMessage::PagesChanged);
    });
}

void tMainWindow::HandleWindowCommands() {
    const auto hasWorkbook = [this] { return workbook_ != nullptr; };
    Handle(tCommand::ToggleWindow, [this] { ToggleWindow(); });
    // The condition matters here: sheetWindow_ and chartWindow_ are null while no workbook is
    // open.
    Handle(tCommand::FocusSheet, hasWorkbook, [this] { workspace_->Focus(sheetWindow_); });
    Handle(tCommand::FocusChart, hasWorkbook, [this] { workspace_->Focus(chartWindow_); });
    Handle(tCommand::FocusMessages, [this] { workspace_->Focus(messages_); });

    const auto hasOpenWindow = [this] { return workspace_->HasOpenWindow(); };
    Handle(tCommand::Tile, hasOpenWindow, [this] { workspace_->Tile(workspace_->Windows()); });
    Handle(tCommand::Cascade, hasOpenWindow, [this] { workspace_->Cascade(workspace_->Stack()); });
    // If CloseWorkbook returns false, the messages stay as they are too. Closing them only
    // minimises their frame, since tMsgWindow ignores the close event.
    Handle(tCommand::CloseAll, hasOpenWindow, [this] {
        if (CloseWorkbook()) messages_->close();
    });

    // The inner lambdas copy bar, as they outlive this function. isHidden() tells whether the bar
    // itself was hidden; isVisible() would also be false while the main window is not on screen,
    // and the check mark would be wrong.
    const auto handleBar = [this](tCommand command, QWidget* bar) {
        Handle(command, [bar] { bar->setHidden(!bar->isHidden()); });
        CheckWhen(command, [bar] { return !bar->isHidden(); });
    };
    handleBar(tCommand::ButtonBar, buttonBar_);
    handleBar(tCommand::StatusLine, statusLine_);

    Handle(tCommand::PeriodicTable, [this] { SHOWPERIODICTABLE(element_); });
}

void tMainWindow::HandleHelpCommands() {
    // The viewer is fetched when the command runs, not here, so the help file is not read until
    // help is first asked for. On null the user has already been told, and nothing more is done.
    const auto handle = [this](tCommand command, void (tHelpViewer::*open)()) {
        Handle(command, [this, open] {
            if (tHelpViewer* help = Help()) (help->*open)();
        });
    };
    handle(tCommand::HelpContents, &tHelpViewer::ShowContents);
    handle(tCommand::TopicSearch, &tHelpViewer::ShowSearch);
    handle(tCommand::UsingHelp, &tHelpViewer::ShowUsingHelp);

    Handle(tCommand::About, [] { DOABOUTBOX(dlg::tString(kVersion)); });
}

// Goes round from sheet to chart to messages and back to the sheet. The test for a workbook comes
// first, so a null sheet or chart window never gets the focus: without a workbook it is the
// messages each time.
void tMainWindow::ToggleWindow() {
    const QWidget* current = workspace_->Current();
    if (!workbook_ || current == chartWindow_) return workspace_->Focus(messages_);
    if (current == sheetWindow_) return workspace_->Focus(chartWindow_);
    workspace_->Focus(sheetWindow_);
}

// Null after the user has been told that there is no help.
tHelpViewer* tMainWindow::Help() {
    if (help_) return help_;
    tHelpBook book = tHelpBook::Read(LocateDataFile(kHelpFileName));
    // A book without topics counts as one that cannot be opened. help_ stays null then, so the
    // next help command reads the file again.
    if (book.Topics().empty()) {
        ReportOpenError(kHelpFileName);
        return nullptr;
    }
    // From here on this one viewer serves all the help commands, and the book is not read again.
    return help_ = new tHelpViewer(std::move(book), this);
}

}  // namespace zp
