/*
 * Takes the format under the cursor, changes it and writes it to the whole block, so that cells
 * which were formatted differently end up alike. A reset starts from the worksheet's default
 * format instead.
 */
#include "shell/sheet/format_commands.h"

#include <string>

#include "dialogs/zpwdlgs.h"

namespace zp {
namespace {

tCellFormat FormatAtCursor(const tSheetView& view, bool ofColumn) {
    const auto [column, row] = view.Current();
    return ofColumn ? view.ActiveSheet().ColumnFormat(column) : view.ActiveSheet().CellFormat(column, row);
}

// When whole columns are selected, the format of the cursor's column counts, not that of its cell.
tCellFormat BlockFormat(const tSheetView& view) {
    return FormatAtCursor(view, view.Selection().Has(ADDR_WHOLE_COLUMNS));
}

void ApplyFormat(tSheetView& view, tCellFormat format) {
    view.ActiveSheet().SetRangeFormat(view.SelectionOrCell(), format);
}

const char* NameOf(tSelectionKind kind) {
    return kind == tSelectionKind::Block ? "cells" : kind == tSelectionKind::Rows ? "rows" : "columns";
}

}  // namespace

void ResetFormats(tSheetView& view) {
    ApplyFormat(view, view.ActiveSheet().Options().defaultFormat);
}

void Align(tSheetView& view, tNumberAlign numbers, tTextAlign texts) {
    ApplyFormat(view, BlockFormat(view).With(numbers).With(texts));
}

void StepDecimals(tSheetView& view, int step) {
    const tCellFormat format = BlockFormat(view);
    // From 2 digits a step of 1 gives 3. From 0 a step of -1 gives -1, which is out of range, so
    // nothing changes, not even the style.
    const int digits = format.Digits() + step;
    if (digits >= 0 && digits <= tCellFormat::kMaxDigits)
        ApplyFormat(view, format.With(tNumberStyle::Fixed).WithDigits(digits));
}

void EditFormat(tSheetView& view, tSelectionKind kind) {
    // Found once, so that the caption and the change concern the same cells.
    const tCellAddress block = view.SelectionOrCell(kind);
    tCellFormat format = kind == tSelectionKind::Block
                             ? BlockFormat(view)
                             : FormatAtCursor(view, kind == tSelectionKind::Columns);
    const std::string caption = std::string("Display Format of ") + NameOf(kind) + ' ' + FormatAddress(block);
    if (DOCELLFORMATDLG(format.word, dlg::tString(caption))) view.ActiveSheet().SetRangeFormat(block, format);
}

}  // namespace zp
