// The worksheet's stream record.
#include "engine/base/host.h"
#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"
#include "engine/sheet/worksheet.h"

namespace zp {
namespace {

// Reads and writes the worksheet's record: page, options, used extent, view, reserved bytes and
// then the columns. The constructor and Store must keep to the same order. Column records carry
// their index, so absent columns are simply left out.
constexpr int kReservedBytes = 16;
constexpr int kSentinelIndex = -1;

// A view that has strayed off the sheet is no reason to refuse the cells.
tSheetViewState LoadView(tInStream& in) {
    tSheetViewState view;
    for (tCellPosition* position : {&view.current, &view.scrollOrigin, &view.anchor, &view.movingEnd}) {
        // Read in a statement of its own, because C++ does not fix the order in which two
        // arguments of one call are evaluated.
        const int column = in.ReadI16();
        *position = ClampCellPosition(column, in.ReadI16());
    }
    view.selection = tCellAddress::Load(in);
    tCellAddress block = view.selection;
    // A copy is normalised for the test, so a valid selection keeps its corners as they were
    // stored.
    NormalizeRange(block);
    if (!IsOnSheet(block.firstColumn, block.firstRow) || !IsOnSheet(block.lastColumn, block.lastRow)) {
        view.selection = {};
    }
    return view;
}

}  // namespace

// Members are initialised in the order of their declaration, so that order is also the order of
// reading. The sentinel comes after the options it is built from.
tWorksheet::tWorksheet(tInStream& in)
    : tNamedPage(in),
      options_(tSheetOptions::Load(in)),
      lastUsed_{in.ReadI16(), in.ReadI16()},
      view_(LoadView(in)),
      sentinel_(options_.defaultFormat, options_.defaultWidth) {
    in.Skip(kReservedBytes);
    if (!in.Check(IsOnSheet(lastUsed_.column, lastUsed_.row))) lastUsed_ = {};
    LoadColumns(in);
}

// The columns are a chain that begins with the sentinel: each record ends with the next one.
void tWorksheet::LoadColumns(tInStream& in) {
    if (!in.Check(in.BeginObject(tTypeId::SheetColumn))) return;
    int index = 0;
    const auto sentinel = tSheetColumn::Load(in, index);
    if (!in.Check(index == kSentinelIndex && !sentinel->HasCells())) return;
    sentinel_ = std::move(*sentinel);

    while (in.BeginObject(tTypeId::SheetColumn)) {
        const int previous = index;
        auto record = tSheetColumn::Load(in, index);
        // Indexes must rise from the sentinel's -1, so none is negative and no column is filled
        // twice. The test comes before the index reaches the array.
        if (!in.Check(index > previous && index <= kLastColumn)) return;
        // These cells do not pass through PutCell, so they are counted here; TakeCell later lowers
        // the same counts.
        record->ForEachCell([&](int row, tCellEmpty& cell) { AdoptCell(index, row, cell); });
        columns_[index] = std::move(record);
        SetProgressPosition(in.Position());
    }
}

void tWorksheet::Store(tOutStream& out) const {
    tNamedPage::Store(out);
    options_.Store(out);
    for (const tCellPosition position :
         {lastUsed_, view_.current, view_.scrollOrigin, view_.anchor, view_.movingEnd}) {
        out.WriteI16(position.column);
        out.WriteI16(position.row);
    }
    view_.selection.Store(out);
    out.WriteZeros(kReservedBytes);

    for (int index = kSentinelIndex; index <= kLastColumn; ++index) {
        const tSheetColumn* record = index == kSentinelIndex ? &sentinel_ : FindColumn(index);
        if (!record) continue;
        out.WriteTypeId(tTypeId::SheetColumn);
        record->Store(out, index);
    }
    // Stands where another column record would begin, and so ends the loop in LoadColumns.
    out.WriteTypeId(tTypeId::Nil);
}

}  // namespace zp
