// Reading other programs' data into a worksheet, from a start cell on. Nothing is evaluated or repainted.
#pragma once

#include "engine/formula/address.h"
#include "shell/document/file_dialogs.h"
#include "shell/document/input_file.h"

namespace zp {

class tWorkbook;
class tWorksheet;

// Each takes a path, or {name, bytes} for data in memory such as the clipboard's. They are false after the
// failure has been shown to the user; the cells read until then stay.

bool ImportDIF(tInputFile file, tCellPosition start, tWorksheet& sheet);
bool ImportCSV(tInputFile file, tCellPosition start, tWorksheet& sheet);
// Numbers and runs of words, split at blanks and tabs; each line of a ".DOC" file is one text.
bool ImportText(tInputFile file, tCellPosition start, tWorksheet& sheet);
// What other programs put on the clipboard. Cells beyond the worksheet's edge are left out with this message,
// and the others are pasted.
inline constexpr const char* kCellsNotPasted = "Cells that fall outside the worksheet were not pasted.";
bool PasteDIF(tInputFile data, tCellPosition start, tWorksheet& sheet);
// One row a line and one cell a tab-separated field, as spreadsheets copy their cells. A field in double
// quotes loses them, has its doubled quotes undoubled, and may hold tabs and line breaks.
bool PasteText(tInputFile data, tCellPosition start, tWorksheet& sheet);

// The values of a ".WKS" or ".WK1" file.
bool ImportLotus(tInputFile file, tCellPosition start, tWorksheet& sheet);

// A sheet file of the previous version: its cells go to the active worksheet and its charts to new pages.
// Without a mode the user is asked, and cancelling gives false without a message.
// Reads the signature that opens a previous version's sheet file; true when it is one, with more after it.
bool TakeOldSheetSignature(tInStream& in);
bool ImportOldSheet(tInputFile file, tCellPosition start, std::optional<tImportMode> mode,
                    tWorkbook& workbook);

}  // namespace zp
