// A workbook of worksheets alone, and short ways to fill and read its cells by address.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/sheet/worksheet.h"

namespace zp::test {

// Normalised, from a text such as "A1..B5", "C" or "ALL".
inline tCellAddress Range(std::string_view text) {
    tCellAddress range;
    std::size_t position = 0;
    // The whole text must be used up, so anything left after the range fails the test. The failure
    // is only recorded, and the function still returns a range.
    EXPECT_TRUE(ParseRange(text, position, range) != 0 && position == text.size()) << text;
    NormalizeRange(range);
    return range;
}

// Of a larger range this is the first corner after normalising, so "B3..C5" gives B3.
inline tCellPosition At(std::string_view address) {
    const tCellAddress range = Range(address);
    return {range.firstColumn, range.firstRow};
}

// Without an owner the sheet stands alone; tTestBook passes itself as the owner of the sheets it
// makes.
class tTestSheet : public tWorksheet {
public:
    explicit tTestSheet(tSheetOwner* owner = nullptr, std::string_view name = "Sheet1")
        : tWorksheet(owner, name) {}

    // The text takes the same path as typed input, whereas EnterColumn stores its numbers without
    // parsing.
    tEntryResult Enter(std::string_view address, std::string_view text) {
        return ParseInput(At(address).column, At(address).row, text);
    }

    // From the address downwards.
    void EnterColumn(std::string_view address, const std::vector<double>& values) {
        tCellPosition cell = At(address);
        // With "B2" and the values 7 and 8, B2 gets 7 and B3 gets 8.
        for (const double value : values) SetNumber(cell.column, cell.row++, value);
    }

    const tCellEmpty* Cell(std::string_view address) const {
        return GetCell(At(address).column, At(address).row);
    }

    // NaN, which equals nothing, when the cell has no number.
    double Value(std::string_view address) const {
        // A comparison for equality with any expected number therefore fails, rather than passing
        // by chance as it might with 0.
        return GetValue(At(address).column, At(address).row).value_or(std::nan(""));
    }

    // -1 without a cell.
    int State(std::string_view address) const { return Cell(address) ? Cell(address)->GetState() : -1; }

    std::string Source(std::string_view address) const {
        return CellEditText(At(address).column, At(address).row);
    }
};

// The book owns its sheets and hands each a pointer to itself, which is why it can't be copied.
class tTestBook : public tSheetOwner {
public:
    std::function<void(tWorksheet&, const tCellAddress&, std::string_view)> onRunExternal;
    tExternalOutcome externalOutcome;        // what each run answers
    std::vector<tCellPosition> probedCells;  // asked of each run whether they are its formula's own,
    std::vector<bool> formulaCells;          // with the answers of the last run

    explicit tTestBook(std::initializer_list<std::string_view> names = {"Sheet1", "Sheet2"}) {
        for (const std::string_view name : names) sheets_.push_back(std::make_unique<tTestSheet>(this, name));
    }
    tTestBook(const tTestBook&) = delete;
    tTestBook& operator=(const tTestBook&) = delete;

    // An index past the last sheet throws, whereas GetSheetName answers it with an empty string.
    tTestSheet& Sheet(int index = 0) const { return *sheets_.at(index); }

    // Case is ignored, so "sheet2" finds "Sheet2". The first match wins, and a name that no sheet
    // has gives null.
    tWorksheet* FindSheet(std::string_view name) const override {
        for (const auto& sheet : sheets_) {
            if (SameTextNoCase(sheet->GetName(), name)) return sheet.get();
        }
        return nullptr;
    }

    std::string GetSheetName(int index) const override {
        return index < std::ssize(sheets_) ? Sheet(index).GetName() : std::string();
    }

    void RenameSheetRefs(std::string_view oldName, std::string_view newName) override {
        for (const auto& sheet : sheets_) sheet->RenameSheetRefs(oldName, newName);
    }

    tExternalOutcome RunExternal(tWorksheet& sheet, const tCellAddress& range, std::string_view programText,
                                 const std::function<bool(tCellPosition)>& isFormulaCell) override {
        // The callback comes first, so it can still set the probed cells and the outcome for this
        // same run.
        if (onRunExternal) onRunExternal(sheet, range, programText);
        formulaCells.clear();
        // Answers keep the order of the probes, so formulaCells[i] belongs to probedCells[i]. They
        // are collected here, while the predicate passed in is at hand.
        for (const tCellPosition at : probedCells) formulaCells.push_back(isFormulaCell(at));
        return externalOutcome;
    }

private:
    // Held by pointer, so a sheet keeps its address when the vector grows.
    std::vector<std::unique_ptr<tTestSheet>> sheets_;
};

}  // namespace zp::test
