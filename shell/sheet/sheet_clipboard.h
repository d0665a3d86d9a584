// Cells on the clipboard: whole for this program, and as DIF and plain text for others.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/formula/address.h"

namespace zp {

class tClipboard;
class tWorksheet;

// The name under which other spreadsheets offer DIF and look for it.
inline constexpr const char* kDifMimeType = R"(application/x-openoffice-dif;windows_formatname="DIF")";

void CopyToClipboard(const tWorksheet& sheet, tCellAddress block, tClipboard& clipboard);

// The cells that another running copy of the program put on the clipboard, from their bytes; null when they
// are not sound.
std::unique_ptr<tWorksheet> ReadCopiedCells(std::span<const std::uint8_t> bytes);
// Puts copied cells in place from the start on, and recalculates them there.
void PasteCells(const tWorksheet& cells, tCellPosition start, tWorksheet& sheet);

// Takes the program's own cells if there are any, else DIF, else text.
void PasteFromClipboard(const tClipboard& clipboard, tCellPosition start, tWorksheet& sheet);

}  // namespace zp
