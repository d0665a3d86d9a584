// Cells on the clipboard: whole for this program, and as DIF and plain text for others.
#pragma once

#include "engine/formula/address.h"

namespace zp {

class tClipboard;
class tWorksheet;

// The name under which other spreadsheets offer DIF and look for it.
inline constexpr const char* kDifMimeType = R"(application/x-openoffice-dif;windows_formatname="DIF")";

void CopyToClipboard(const tWorksheet& sheet, tCellAddress block, tClipboard& clipboard);

// Takes the program's own cells if there are any, else DIF, else text.
void PasteFromClipboard(const tClipboard& clipboard, tCellPosition start, tWorksheet& sheet);

}  // namespace zp
