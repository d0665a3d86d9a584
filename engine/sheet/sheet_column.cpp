/*
 * Holds one column's cells in blocks of kBlockRows rows and reads and writes the column's record.
 * Cells enter and leave through Exchange, which creates blocks on demand and keeps the cell count
 * that HasCells relies on. Format changes go to existing cells at once, while runs remember the
 * format for rows filled later. Load and Store must agree word for word, with the runs before the
 * blocks.
 */
#include "engine/sheet/sheet_column.h"

#include <algorithm>

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"
#include "engine/sheet/sheet_options.h"

namespace zp {
namespace {

// Cannot be mistaken for a slot, since slots start at 0.
constexpr int kEndOfSlots = -1;
constexpr int kReservedWord = 0;

}  // namespace

bool tSheetColumn::SetFormat(tCellFormat format) {
    // Dropping runs counts as a change even when the column's own format stays the same.
    const bool changed = std::exchange(format_, format) != format || !runs_.empty();
    runs_.clear();
    // FormatCells stands on the left of || so that it runs even when a change is already known.
    return FormatCells({0, kLastRow}, format) || changed;
}

std::optional<tCellFormat> tSheetColumn::RunFormat(int row) const {
    // The search goes from the back, where the newest run is, so the first match wins over older
    // overlapping runs.
    const auto run = std::find_if(runs_.rbegin(), runs_.rend(), [row](const tFormatRun& candidate) {
        return row >= candidate.rows.first && row <= candidate.rows.last;
    });
    return run == runs_.rend() ? std::nullopt : std::optional(run->format);
}

bool tSheetColumn::AddFormatRun(tRowSpan rows, tCellFormat format) {
    const bool isRun = rows.last > rows.first;
    if (isRun) {
        // It becomes the newest even when it replaces one, or a later run over the same rows would hide it.
        std::erase_if(runs_, [rows](const tFormatRun& run) { return run.rows == rows; });
        runs_.push_back({format, rows});
    }
    return FormatCells(rows, format) || isRun;
}

bool tSheetColumn::FormatCells(tRowSpan rows, tCellFormat format) {
    bool changed = false;
    ForEachCell([&](int, tCellEmpty& cell) { changed |= cell.SetFormat(format); }, rows);
    return changed;
}

tRowSpan tSheetColumn::ColumnRowSpan() const {
    const auto exists = [](const auto& block) { return block != nullptr; };
    const auto first = std::ranges::find_if(blocks_, exists);
    if (first == blocks_.end()) return {0, kBlockRows - 1};
    // The base of a reverse iterator points one past its element, hence the step back to the last
    // existing block.
    const auto last = std::find_if(blocks_.rbegin(), blocks_.rend(), exists).base() - 1;

    int firstSlot = 0;
    while (firstSlot < kBlockRows && !(**first)[firstSlot]) ++firstSlot;
    int lastSlot = kBlockRows - 1;
    while (lastSlot > 0 && !(**last)[lastSlot]) --lastSlot;

    const auto rowOf = [&](auto block, int slot) {
        // Slot 5 of block 2 is row 2 * 64 + 5 = 133. The limit matters for the last block, whose
        // slots may reach beyond kLastRow.
        return std::min(static_cast<int>(block - blocks_.begin()) * kBlockRows + slot, kLastRow);
    };
    return {rowOf(first, firstSlot), rowOf(last, lastSlot)};
}

tCellPtr tSheetColumn::Exchange(int row, tCellPtr cell) {
    auto& block = blocks_[row / kBlockRows];
    // Clearing a place in a block that does not exist must not create the block.
    if (!block && !cell) return nullptr;
    if (!block) block = std::make_unique<tCellBlock>();
    tCellPtr& slot = (*block)[row % kBlockRows];
    // Counted while the slot still holds the old cell: filling an empty place adds 1, removing a
    // cell subtracts 1, and replacing one adds 0.
    cellCount_ += int(cell != nullptr) - int(slot != nullptr);
    return std::exchange(slot, std::move(cell));
}

// In the stream the runs and the blocks are chains: each record ends with the next one, and the last with
// nil.

std::unique_ptr<tSheetColumn> tSheetColumn::Load(tInStream& in, int& index) {
    const tCellFormat format{in.ReadU16()};
    index = in.ReadI16();
    auto column = std::make_unique<tSheetColumn>(format, ClampColumnWidth(in.ReadI16()));
    in.ReadU16();
    column->LoadRuns(in);
    column->LoadBlocks(in);
    return column;
}

void tSheetColumn::LoadRuns(tInStream& in) {
    while (in.BeginObject(tTypeId::FormatRun)) {
        // Braced initializers are evaluated from left to right, so the format, first row and last
        // row are read in stream order.
        runs_.push_back({{in.ReadU16()}, {in.ReadI16(), in.ReadI16()}});
        in.ReadU16();
    }
    // The stream has the newest run first, whereas runs_ keeps it last.
    std::ranges::reverse(runs_);
}

void tSheetColumn::LoadBlocks(tInStream& in) {
    int previous = -1;
    while (in.BeginObject(tTypeId::CellBlock)) {
        const int firstRow = in.ReadI16();
        in.ReadU16();
        // First rows must be rising multiples of 64, so 0, 64, 192 passes but a second 64 does
        // not, and no block replaces one already loaded. Blocks read before a failure stay in the
        // column.
        if (!in.Check(firstRow > previous && firstRow <= kLastRow && firstRow % kBlockRows == 0)) return;
        blocks_[firstRow / kBlockRows] = std::make_unique<tCellBlock>();
        LoadCells(in, firstRow);
        previous = firstRow;
    }
}

void tSheetColumn::LoadCells(tInStream& in, int firstRow) {
    int previous = -1;
    for (int slot = in.ReadI16(); slot != kEndOfSlots; slot = in.ReadI16()) {
        if (!in.Check(slot > previous && slot < kBlockRows && firstRow + slot <= kLastRow)) return;
        // Going through Exchange keeps cellCount_ right.
        Exchange(firstRow + slot, in.Get<tCellEmpty>());
        previous = slot;
    }
}

void tSheetColumn::Store(tOutStream& out, int index) const {
    out.WriteU16(format_.word);
    for (const int word : {index, width_, kReservedWord}) out.WriteI16(word);
    StoreRuns(out);
    StoreBlocks(out);
}

void tSheetColumn::StoreRuns(tOutStream& out) const {
    // Written newest first, which LoadRuns turns round again.
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
        out.WriteTypeId(tTypeId::FormatRun);
        out.WriteU16(run->format.word);
        for (const int word : {run->rows.first, run->rows.last, kReservedWord}) out.WriteI16(word);
    }
    out.WriteTypeId(tTypeId::Nil);
}

void tSheetColumn::StoreBlocks(tOutStream& out) const {
    for (int firstRow = 0; firstRow <= kLastRow; firstRow += kBlockRows) {
        // A block whose cells have all been removed still exists, and is written as a record with
        // no slots.
        if (!blocks_[firstRow / kBlockRows]) continue;
        out.WriteTypeId(tTypeId::CellBlock);
        out.WriteI16(firstRow);
        out.WriteI16(kReservedWord);
        const auto storeSlot = [&](int row, const tCellEmpty& cell) {
            // Slots are stored relative to the block: row 130 in the block starting at 128 is
            // written as 2.
            out.WriteI16(row - firstRow);
            out.Put(&cell);
        };
        ForEachCell(storeSlot, {firstRow, firstRow + kBlockRows - 1});
        out.WriteI16(kEndOfSlots);
    }
    out.WriteTypeId(tTypeId::Nil);
}

}  // namespace zp
