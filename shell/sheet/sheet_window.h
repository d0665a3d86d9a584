// The window that shows the worksheets of the open workbook.
#pragma once

#include "shell/panes/book_window.h"
#include "shell/sheet/sheet_view.h"

class QScrollBar;

namespace zp {

class tCellEditor;
class tSheetGrid;

class tSheetWindow final : public tBookWindow {
public:
    tSheetWindow(tFrame& frame, tWorkbook& workbook);
    ~tSheetWindow() override;

    tSheetView& View() { return view_; }
    tSheetGrid& Grid() const { return *grid_; }
    tCellEditor& Editor() const { return *editor_; }

    // The caption is the workbook's file name.
    void UpdateCaption();

    // True for the commands that may run in the middle of an entry. Any other waits until it is committed.
    static bool LeavesEntryOpen(tCommand command);

    void CellsChanged(const tChangedRange& range) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // sheet_window.cpp
    void LayOutPanes();
    QScrollBar* MakeScrollBar(Qt::Orientation orientation, int last);
    void FollowScrollBars();
    void Refresh();
    bool MayLeavePage() override;
    void ShowPage() override { Refresh(); }

    // sheet_window_commands.cpp
    void HandleCommands();
    void HandleClipboardCommands();
    void HandleEdit(tCommand command, std::function<void()> edit);
    void AnnounceEdit(bool contentsChanged);

    tSheetView view_;
    tCellEditor* editor_;
    tSheetGrid* grid_;
    QScrollBar* columnScroll_;
    QScrollBar* rowScroll_;
    bool deleteKeyDown_ = false;
    bool turningWheel_ = false;
};

}  // namespace zp
