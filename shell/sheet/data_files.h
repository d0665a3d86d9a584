// The commands that export the selection to a data file and import one, by the type that its name tells.
#pragma once

namespace zp {

class tSheetView;
class tWorkbook;

// Does nothing without a selection.
void ExportSelection(const tSheetView& view);

// At the current cell of the active worksheet.
void ImportDataFile(tWorkbook& workbook);

}  // namespace zp
