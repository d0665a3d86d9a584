// One column of a worksheet: its cells, in blocks that exist only where something was written, and its
// formats.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/sheet/cell.h"

namespace zp {

struct tRowSpan {
    int first = 0;
    int last = 0;

    bool operator==(const tRowSpan&) const = default;
};

// The format that cells will get when they are entered into these rows.
struct tFormatRun {
    tCellFormat format;
    tRowSpan rows;
};

// Rows passed to it lie on the sheet. Setters tell whether they changed something.
class tSheetColumn {
public:
    static constexpr int kBlockRows = 64;

    tSheetColumn(tCellFormat format, int width) : format_(format), width_(width) {}

    // A column's record, up to the next column. The index is where it stands on its sheet.
    static std::unique_ptr<tSheetColumn> Load(tInStream& in, int& index);
    void Store(tOutStream& out, int index) const;

    int Width() const { return width_; }
    bool SetWidth(int width) { return std::exchange(width_, width) != width; }

    tCellFormat Format() const { return format_; }
    // Gives the format to the column and all its cells, and drops the runs.
    bool SetFormat(tCellFormat format);
    // The format of the newest run that holds the row.
    std::optional<tCellFormat> RunFormat(int row) const;
    // Formats the cells of these rows and, unless it is a single row, those that are entered later.
    bool AddFormatRun(tRowSpan rows, tCellFormat format);
    bool FormatCells(tRowSpan rows, tCellFormat format);

    bool HasCells() const { return cellCount_ > 0; }
    // From the first cell of the first block to the last cell of the last one.
    tRowSpan ColumnRowSpan() const;

    // A row is never negative, so it is divided as an unsigned number, which is a shift.
    const tCellEmpty* GetCell(int row) const {
        const auto place = static_cast<unsigned>(row);
        const auto& block = blocks_[place / kBlockRows];
        return block ? (*block)[place % kBlockRows].get() : nullptr;
    }
    // For changing a cell where it stands.
    tCellEmpty* EditCell(int row) { return const_cast<tCellEmpty*>(std::as_const(*this).GetCell(row)); }

    // Gives back the cell that was there. Either may be null.
    tCellPtr Exchange(int row, tCellPtr cell);

    // Calls visit(row, cell) for each cell, from the top.
    template <class Visitor>
    void ForEachCell(Visitor visit, tRowSpan rows = {0, kLastRow}) const {
        for (int row = rows.first; row <= rows.last; ++row) {
            if (const auto& block = blocks_[row / kBlockRows]; !block) {
                row += kBlockRows - 1 - row % kBlockRows;
            } else if (const tCellPtr& cell = (*block)[row % kBlockRows]) {
                visit(row, *cell);
            }
        }
    }

private:
    using tCellBlock = std::array<tCellPtr, kBlockRows>;
    static constexpr int kBlockCount = kLastRow / kBlockRows + 1;

    void LoadRuns(tInStream& in);
    void LoadBlocks(tInStream& in);
    void LoadCells(tInStream& in, int firstRow);
    void StoreRuns(tOutStream& out) const;
    void StoreBlocks(tOutStream& out) const;

    tCellFormat format_;
    int width_;
    int cellCount_ = 0;
    std::vector<tFormatRun> runs_;  // the newest is last
    std::array<std::unique_ptr<tCellBlock>, kBlockCount> blocks_;
};

}  // namespace zp
