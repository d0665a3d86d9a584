// The program's window: it owns the workbook and the windows that show it, and hands out the commands.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <QMainWindow>

#include "engine/base/files.h"
#include "platform/printer.h"
#include "shell/chart/dialogs/chart_forms.h"
#include "shell/document/page_list.h"
#include "shell/frame/command_actions.h"
#include "shell/frame/file_chooser.h"
#include "shell/frame/window_host.h"
#include "shell/panes/clipboard.h"
#include "shell/panes/frame.h"

namespace zp {

class tBookWindow;
class tButtonBar;
class tChartWindow;
class tHelpViewer;
class tSheetWindow;
class tWorkbook;
class tWorkspace;
struct tDesktop;

class tMainWindow final : public QMainWindow, public tFrame, private tCommandTarget {
public:
    tMainWindow();
    // Writes the configuration file, if it was read.
    ~tMainWindow() override;

    // Reads the configuration and the command line, and opens what they ask for. The window is shown first,
    // so that its children can be sized.
    void SetupWindow(std::span<const std::string> arguments);

    // Each first offers to save changes. A file that cannot be opened leaves the workbook that was open as it
    // was, with any changes that the user did not save.
    void NewWorkbook();
    void OpenWorkbook(const tPath& name);
    bool CloseWorkbook();

    // These three are null while no workbook is open.
    tWorkbook* Workbook() const { return workbook_.get(); }
    tSheetWindow* SheetWindow() const { return sheetWindow_; }
    tChartWindow* ChartWindow() const { return chartWindow_; }

    tPageKind PageKind() const { return pageKind_; }
    tMsgWindow& Messages() const { return *messages_; }
    tStatusLine& StatusLine() const { return *statusLine_; }
    QAction* Action(tCommand command) const { return actions_.Action(command); }

    void Execute(tCommand command) override;
    void Post(tFrameMessage message) override;
    void ShowPopup(std::span<const tPopupItem> items, QPoint screenPosition) override;
    tClipboard& Clipboard() override { return clipboard_; }
    tPrinter& Printer() override { return printer_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // main_window.cpp
    bool FinishEntry();
    bool QuerySave();
    void ShowWorkbook(std::unique_ptr<tWorkbook> workbook);
    bool ShowWorkbookFile(const tPath& name);
    void DiscardWorkbook();
    bool SaveWorkbook(bool (tWorkbook::*save)());
    void FollowActiveWindow();
    void SetPageKind(tPageKind kind);
    tCommandTarget& TargetOf(tCommand command);
    void RefreshCommands();
    void Receive(tFrameMessage message);
    void CellsChanged(const tChangedRange& range);

    // main_window_commands.cpp
    void HandleFileCommands();
    void HandleOptionsCommands();
    void HandleWindowCommands();
    void HandleHelpCommands();
    void ToggleWindow();
    tHelpViewer* Help();

    // main_window_desktop.cpp
    void SaveDesktop();
    void RestoreDesktop();
    tDesktop DescribeDesktop() const;
    void ArrangeDesktop(const tDesktop& desktop);
    QWidget* WindowOf(tTypeId type) const;

    tCommandActions actions_;
    tButtonBar* buttonBar_;
    tWorkspace* workspace_;
    tStatusLine* statusLine_;
    tMsgWindow* messages_;
    tSheetWindow* sheetWindow_ = nullptr;
    tChartWindow* chartWindow_ = nullptr;
    tHelpViewer* help_ = nullptr;

    tWindowHost host_;
    tFileChooser fileChooser_{*this};
    tChartForms chartForms_;
    tClipboard clipboard_;
    tPrinter printer_;

    std::unique_ptr<tWorkbook> workbook_;
    tPageKind pageKind_ = PAGE_NONE;
    int nextBookNumber_ = 1;
    std::int16_t element_ = 1;  // that the periodic table opens on
    bool configRead_ = false;
};

}  // namespace zp
