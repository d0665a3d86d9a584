// The window that shows the worksheets of the open workbook.
#pragma once

#include "shell/panes/book_window.h"

namespace zp {

class tSheetWindow final : public tBookWindow {
public:
    tSheetWindow(tFrame& frame, tWorkbook& workbook);

    // The caption is the workbook's file name.
    void UpdateCaption();

    void CellsChanged(const tChangedRange& range) override;

private:
    void ShowPage() override;
};

}  // namespace zp
