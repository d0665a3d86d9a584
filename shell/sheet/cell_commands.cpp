/*
 * Carries out the worksheet commands: each takes the selection or the cursor's cell, asks the user
 * where a choice is open, and hands the work to the sheet or to the range routines. Deleting and
 * inserting share ShiftMode, which settles how the cells shift before anything is touched. Sorting
 * and transposing first trim the block to the used cells, then turn down blocks that are too
 * small. The dialogs' choices live in variables of this file, so all views share them.
 */
#include "shell/sheet/cell_commands.h"

#include <cstdint>
#include <optional>

#include <QInputDialog>
#include <QLineEdit>

#include "dialogs/zpwdlgs.h"
#include "engine/sheet/range_operations.h"
#include "platform/qt_text.h"

namespace zp {
namespace {

constexpr int kMaxAddressLength = 31;

// What the dialogs showed last, for as long as the program runs.
std::int16_t DeleteMode = dlg::kShiftRows;
std::int16_t InsertMode = dlg::kShiftRows;
dlg::tSortSpec SortSpec{.ascending = {1, 1, 1}};

// Whole rows or columns settle the mode without a dialog and leave lastChoice alone. Otherwise the
// dialog starts from lastChoice and edits it in place; a cancelled one gives no mode.
std::optional<std::int16_t> ShiftMode(const tCellAddress& block, bool (*ask)(std::int16_t&),
                                      std::int16_t& lastChoice) {
    if (block.Has(ADDR_WHOLE_ROWS)) return dlg::kCompleteRows;
    if (block.Has(ADDR_WHOLE_COLUMNS)) return dlg::kCompleteColumns;
    return ask(lastChoice) ? std::optional(lastChoice) : std::nullopt;
}

tCellAddress CurrentRow(const tSheetView& view) {
    return tCellAddress::Rows(view.Current().row, view.Current().row);
}

// Trimming may leave no rows or columns at all, so callers test the counts before they use the
// block.
tCellAddress UsedBlock(const tSheetView& view) {
    tCellAddress block = view.SelectionOrCell();
    view.ActiveSheet().ClipToUsed(block);
    return block;
}

void ReportUnlessInserted(bool inserted) {
    if (!inserted) ErrorBox("Unable to insert: cells would be pushed off the worksheet.");
}

// Unused keys are dropped and the others keep their order and their own direction: columns 2,
// none, 5 with directions 1, 1, 0 become 2 ascending and 5 descending.
tSortRequest RequestOf(const dlg::tSortSpec& spec, const tCellAddress& block) {
    tSortRequest request{.block = block};
    for (std::size_t i = 0; i < spec.keys.size(); ++i) {
        if (spec.keys[i] != dlg::tSortSpec::kNoKey)
            request.keys.push_back({spec.keys[i], spec.ascending[i] != 0});
    }
    return request;
}

}  // namespace

void ClearBlock(tSheetView& view) {
    ClearCells(view.ActiveSheet(), view.SelectionOrCell());
    if (!view.HasSelection()) view.NextCell();
}

void FillBlock(tSheetView& view, tOrientation orientation, tFillSource source) {
    FillCells(view.ActiveSheet(), view.SelectionOrCell(), orientation, source);
}

void DeleteBlock(tSheetView& view) {
    tWorksheet& sheet = view.ActiveSheet();
    const tCellAddress block = view.SelectionOrCell();
    const std::optional<std::int16_t> mode = ShiftMode(block, DODELETECELLSDLG, DeleteMode);
    // Without a mode, after a cancelled dialog, none of the four comparisons holds and nothing is
    // deleted.
    if (mode == dlg::kShiftRows) PullCells(sheet, block, tOrientation::Vertical);
    if (mode == dlg::kShiftColumns) PullCells(sheet, block, tOrientation::Horizontal);
    // A whole row goes as a block one row high, so the rows below move up by one.
    if (mode == dlg::kCompleteRows) PullCells(sheet, CurrentRow(view), tOrientation::Vertical);
    if (mode == dlg::kCompleteColumns) sheet.DeleteColumn(view.Current().column);
}

void InsertBlock(tSheetView& view) {
    tWorksheet& sheet = view.ActiveSheet();
    const tCellAddress block = view.SelectionOrCell();
    const std::optional<std::int16_t> mode = ShiftMode(block, DOINSERTCELLSDLG, InsertMode);
    // A refused push has moved nothing, so the message is all that is needed.
    if (mode == dlg::kShiftRows) ReportUnlessInserted(PushCells(sheet, block, tOrientation::Vertical));
    if (mode == dlg::kShiftColumns) ReportUnlessInserted(PushCells(sheet, block, tOrientation::Horizontal));
    if (mode == dlg::kCompleteRows) InsertCurrentRow(view);
    if (mode == dlg::kCompleteColumns) InsertCurrentColumn(view);
}

void InsertCurrentRow(tSheetView& view) {
    ReportUnlessInserted(PushCells(view.ActiveSheet(), CurrentRow(view), tOrientation::Vertical));
}

void InsertCurrentColumn(tSheetView& view) {
    ReportUnlessInserted(view.ActiveSheet().InsertColumn(view.Current().column));
}

void SortBlock(tSheetView& view) {
    const tCellAddress block = UsedBlock(view);
    if (block.RowCount() <= 1) return ErrorBox("Unable to sort: selected range has only 1 row.");
    if (block.ColumnCount() < 1) return;

    const auto narrow = [](int index) { return static_cast<std::int16_t>(index); };
    // Of the last sort only the directions carry over; the range comes from the new block. The
    // right side is built in full before it is assigned, so reading SortSpec inside it is sound.
    // The casts are explicit because braces reject an int narrowed to 16 bits.
    SortSpec = {.firstColumn = narrow(block.firstColumn),
                .lastColumn = narrow(block.lastColumn),
                .firstRow = narrow(block.firstRow),
                .lastRow = narrow(block.lastRow),
                .ascending = SortSpec.ascending};
    // The leftmost column is offered as the first key.
    SortSpec.keys.front() = SortSpec.firstColumn;
    if (DOSORTCELLSDLG(SortSpec)) SortRange(RequestOf(SortSpec, block), view.ActiveSheet());
}

void TransposeBlock(tSheetView& view) {
    const tCellAddress block = UsedBlock(view);
    if (block.ColumnCount() <= 1 && block.RowCount() <= 1)
        return ErrorBox("Unable to invert: selected range has only 1 cell.");
    // Trimming can leave, say, no columns but five rows, which passes the test above; such a block
    // is left alone without a message.
    if (block.ColumnCount() >= 1 && block.RowCount() >= 1) TransposeRange(block, view.ActiveSheet());
}

void AskAndGoToCell(QWidget* parent, tSheetView& view) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle("Go to a Cell");
    dialog.setLabelText("Enter cell address:");
    dialog.setInputMode(QInputDialog::TextInput);  // makes the field
    dialog.findChild<QLineEdit*>()->setMaxLength(kMaxAddressLength);
    if (dialog.exec() != QDialog::Accepted) return;

    tCellAddress address;
    std::size_t position = 0;
    // Input that does not parse, or that gives no address, ends the command with the cursor where
    // it was and no message. If the address spans several cells, the cursor goes to its first
    // column and row.
    if (ParseCellAddress(FromQString(dialog.textValue()), position, address) != 0 && !address.IsNone())
        view.MoveCursorTo({address.firstColumn, address.firstRow});
}

}  // namespace zp
