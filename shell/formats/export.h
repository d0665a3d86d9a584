// Writing a block of cells for other programs: DIF, CSV and plain text, all as UTF-8 with CR LF.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "engine/formula/address.h"

namespace zp {

class tWorksheet;

// The block is a normalised range, usually clipped to the used extent. These are false after the failure has
// been shown to the user; the file is then as it was.
bool ExportDIF(const tPath& name, const tCellAddress& block, const tWorksheet& sheet);
bool ExportCSV(const tPath& name, const tCellAddress& block, const tWorksheet& sheet);
// Tab-separated for a ".DAT" file, else in padded columns.
bool ExportText(const tPath& name, const tCellAddress& block, const tWorksheet& sheet);

// What the clipboard offers other programs: the values, not the formulas. The DIF holds each number exactly;
// the text is tab-separated, a line a row, each cell as the grid shows it. The table is for the plain paste
// of other spreadsheets, which take it before the text: every number in full, so that they store the same
// doubles, and the other cells as the text has them. All in UTF-8.
std::string BlockAsDIF(const tCellAddress& block, const tWorksheet& sheet);
std::string BlockAsText(const tCellAddress& block, const tWorksheet& sheet);
std::string BlockAsHtml(const tCellAddress& block, const tWorksheet& sheet);

// The same, handed over a piece at a time, so that a big block is never held twice.
using tChunkSink = std::function<void(std::string_view)>;
void BlockAsDIF(const tCellAddress& block, const tWorksheet& sheet, const tChunkSink& sink);
void BlockAsText(const tCellAddress& block, const tWorksheet& sheet, const tChunkSink& sink);
void BlockAsHtml(const tCellAddress& block, const tWorksheet& sheet, const tChunkSink& sink);

}  // namespace zp
