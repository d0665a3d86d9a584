#include "shell/sheet/sheet_window.h"

#include "platform/qt_text.h"
#include "shell/document/workbook.h"

namespace zp {

tSheetWindow::tSheetWindow(tFrame& frame, tWorkbook& workbook)
    : tBookWindow(frame, workbook, workbook.Sheets()) {
    UpdateCaption();
}

void tSheetWindow::UpdateCaption() {
    setWindowTitle(PathToQString(ShortFileName(Workbook().FileName())));
}

void tSheetWindow::CellsChanged(const tChangedRange& /*range*/) {
    Body()->update();
}

void tSheetWindow::ShowPage() {
    Body()->update();
}

}  // namespace zp
