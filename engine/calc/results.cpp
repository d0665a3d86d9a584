/*
 * Queues results by their place on the sheet and stores them in one go, after every queued entry
 * has passed its checks. The checks report their own errors through the context, so a caller that
 * gets false has nothing to add. Inputs have to reach Protect before Admits or Write is called,
 * since both compare only with the inputs known by then.
 */
#include "engine/calc/results.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/calc/range_values.h"

namespace zp {

bool CheckWritable(tEvalContext& context, const tWorksheet& sheet, const tCellAddress& area) {
    // Both rows count as the formula's own, and only on the formula's own sheet; an area on
    // another sheet passes.
    for (const int row : {context.formulaRow, context.row}) {
        if (&sheet != &context.sheet || !area.Contains(context.column, row)) continue;
        ReportEvalError(context, tEvalError::OverwritesInput, FormatCellAddress(context.column, row));
        return false;
    }
    return true;
}

bool Overlap(const tCellAddress& a, const tCellAddress& b) {
    // Bounds are inclusive: columns 1 to 3 and 3 to 5 overlap, 1 to 3 and 4 to 5 do not.
    return !a.IsNone() && !b.IsNone() && a.firstColumn <= b.lastColumn && b.firstColumn <= a.lastColumn &&
           a.firstRow <= b.lastRow && b.firstRow <= a.lastRow;
}

void tResults::Protect(const tEvalArg& input) {
    inputs_.push_back(input);
    // Only the stored copy changes, so the caller's range keeps its clipped address for reading.
    if (!input.written.IsNone()) inputs_.back().address = input.written;
}

bool tResults::Admits(const tCellAddress& area) {
    if (!CheckWritable(context_, sheet_, area)) return false;
    for (const tEvalArg& input : inputs_) {
        if (input.sheet != &sheet_ || !Overlap(input.address, area)) continue;
        ReportRangeError(context_, tEvalError::OverwritesInput, input);
        return false;
    }
    return true;
}

void tResults::Add(int column, int row, std::optional<double> value) {
    entries_.push_back({{origin_.column + column, origin_.row + row}, value});
}

void tResults::AddRow(int firstColumn, int row, std::span<const double> values) {
    for (int column = firstColumn; const double value : values) Add(column++, row, value);
}

void tResults::AddLabel(int column, int row, std::string label) {
    // Store looks at the label first, so the missing value matters only when the label is empty:
    // the cell then becomes not available.
    Add(column, row, std::nullopt);
    entries_.back().label = std::move(label);
}

bool tResults::Write() {
    // Taken out before the checks, so a failed Write also leaves the queue empty.
    std::vector<tEntry> entries = std::exchange(entries_, {});
    if (!std::ranges::all_of(entries, [this](const tEntry& entry) { return Check(entry); })) return false;

    // This follows the checks, so a number that is not finite fails the whole write even when its
    // place is beyond the edge.
    const auto leftOut = std::erase_if(
        entries, [](const tEntry& entry) { return !IsOnSheet(entry.place.column, entry.place.row); });
    for (const tEntry& entry : entries) Store(entry);
    if (leftOut > 0) ReportLeftOut();
    // False here does not mean that nothing was written: the entries on the sheet have been
    // stored.
    return leftOut == 0;
}

bool tResults::Check(const tEntry& entry) {
    if (entry.value && !std::isfinite(*entry.value)) {
        ReportMathError(context_, MATH_ERR_RANGE);
        return false;
    }
    return Admits(tCellAddress::Cell(entry.place.column, entry.place.row));
}

void tResults::Store(const tEntry& entry) const {
    const auto [column, row] = entry.place;
    if (!entry.label.empty()) {
        sheet_.SetText(column, row, entry.label);
    } else if (entry.value) {
        sheet_.SetNumber(column, row, *entry.value + 0.0, CS_EVALUATED);  // the sum is never -0
    } else {
        sheet_.SetNumber(column, row, 0, CS_EVALUATED | CS_NOT_AVAILABLE);
    }
    NotifyCellsChanged(column, row, column, row, 0);
}

void tResults::ReportLeftOut() const {
    context_.sheet.LogAboutCell(context_.column, context_.row,
                                "Results beyond the edge of the worksheet were left out.");
    ShowMessages();
}

}  // namespace zp
