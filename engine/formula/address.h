// Cell and range addresses: the record, its text forms and the parser that reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

class tInStream;
class tOutStream;

// Positions count from 0 inside the program; the user sees columns A to WB and rows 1 to 9999.
inline constexpr int kColumnCount = 600;
inline constexpr int kRowCount = 9999;
inline constexpr int kLastColumn = kColumnCount - 1;
inline constexpr int kLastRow = kRowCount - 1;

constexpr bool IsOnSheet(int column, int row) {
    return column >= 0 && column < kColumnCount && row >= 0 && row < kRowCount;
}

struct tCellPosition {
    int column = 0;
    int row = 0;

    bool operator==(const tCellPosition&) const = default;
};

tCellPosition ClampCellPosition(int column, int row);

using tAddressFlags = std::uint16_t;
inline constexpr tAddressFlags ADDR_NONE = 0x0001;           // "NONE", or a part outside the sheet
inline constexpr tAddressFlags ADDR_WHOLE_COLUMNS = 0x0002;  // no rows were given
inline constexpr tAddressFlags ADDR_WHOLE_ROWS = 0x0004;     // no columns were given
inline constexpr tAddressFlags ADDR_ROW_GIVEN = 0x0008;
inline constexpr tAddressFlags ADDR_COLUMN_GIVEN = 0x0010;
inline constexpr tAddressFlags ADDR_ROWS_RELATIVE = 0x0020;     // the rows are offsets from the base row
inline constexpr tAddressFlags ADDR_COLUMNS_RELATIVE = 0x0040;  // and the columns from the base column
inline constexpr tAddressFlags ADDR_COLUMN_ABSOLUTE = 0x0080;   // marked with "$" or "@"
inline constexpr tAddressFlags ADDR_ROW_ABSOLUTE = 0x0100;
inline constexpr tAddressFlags ADDR_ZERO_DEFAULT = 0x0400;  // "#": a cell without a number reads as 0

inline constexpr tAddressFlags ADDR_CELL = ADDR_ROW_GIVEN | ADDR_COLUMN_GIVEN;
inline constexpr tAddressFlags ADDR_ALL = ADDR_WHOLE_COLUMNS | ADDR_WHOLE_ROWS;

// Stored as seven 16-bit words in this order, in a worksheet's record and in byte code alike.
struct tCellAddress {
    static constexpr int kStoredSize = 14;

    tAddressFlags flags = ADDR_NONE;
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;
    int lastRow = 0;
    int baseColumn = 0;
    int baseRow = 0;

    static constexpr tCellAddress Block(int firstColumn, int firstRow, int lastColumn, int lastRow) {
        return {ADDR_CELL, firstColumn, firstRow, lastColumn, lastRow};
    }
    static constexpr tCellAddress Cell(int column, int row) { return Block(column, row, column, row); }
    static constexpr tCellAddress Columns(int first, int last) {
        return {ADDR_WHOLE_COLUMNS | ADDR_COLUMN_GIVEN, first, 0, last, kLastRow};
    }
    static constexpr tCellAddress Rows(int first, int last) {
        return {ADDR_WHOLE_ROWS | ADDR_ROW_GIVEN, 0, first, kLastColumn, last};
    }
    static constexpr tCellAddress All() { return {ADDR_ALL, 0, 0, kLastColumn, kLastRow}; }

    static tCellAddress Load(tInStream& in);
    void Store(tOutStream& out) const;

    constexpr bool Has(tAddressFlags mask) const { return (flags & mask) != 0; }
    constexpr bool IsNone() const { return Has(ADDR_NONE); }

    // These three are for a normalised range.
    constexpr int ColumnCount() const { return lastColumn - firstColumn + 1; }
    constexpr int RowCount() const { return lastRow - firstRow + 1; }
    constexpr bool Contains(int column, int row) const {
        return !IsNone() && column >= firstColumn && column <= lastColumn && row >= firstRow &&
               row <= lastRow;
    }

    bool operator==(const tCellAddress&) const = default;
};

// A relative address whose formula has moved can come out beyond the edges of the sheet.
constexpr void MakeAddressAbsolute(tCellAddress& address) {
    if (address.Has(ADDR_ROWS_RELATIVE)) {
        address.firstRow += address.baseRow;
        address.lastRow += address.baseRow;
    }
    if (address.Has(ADDR_COLUMNS_RELATIVE)) {
        address.firstColumn += address.baseColumn;
        address.lastColumn += address.baseColumn;
    }
    address.flags &= ~(ADDR_ROWS_RELATIVE | ADDR_COLUMNS_RELATIVE);
}

// Turns the parts that are not marked absolute into offsets from the base cell.
void MakeAddressRelative(tCellAddress& address);

// Makes the address absolute, spells out whole rows and columns, and puts the corners in ascending order.
void NormalizeRange(tCellAddress& address);

// A column or a row that a moved formula has taken off the sheet is written by its number: "[COL 0]", "[ROW
// -3]".
std::string FormatColumn(int column, tAddressFlags flags = ADDR_CELL);
std::string FormatRow(int row, tAddressFlags flags = ADDR_CELL);
std::string FormatCellAddress(int column, int row, tAddressFlags flags = ADDR_CELL);
std::string FormatAddress(tCellAddress address);

// Only a formula's address may have such parts.
enum class tAddressReach { Sheet, BeyondEdges };

// The parsers move the 0-based position past what they read and leave it alone when they fail. They return
// the flags, which they also store in the address: 0 when there is no address, and with ADDR_NONE for "NONE"
// or a part outside the sheet. The base cell is not touched.

// One cell, with both its column and its row.
tAddressFlags ParseCellAddress(std::string_view text, std::size_t& position, tCellAddress& address,
                               tAddressReach reach = tAddressReach::Sheet);

// "ALL", a cell, a column, a row, or two of one kind joined by ".." or ":". A "#" in front holds for both.
tAddressFlags ParseRange(std::string_view text, std::size_t& position, tCellAddress& address,
                         tAddressReach reach = tAddressReach::Sheet);

// Steps over the keyword, in any case, if it stands at the position; whatever follows it.
bool MatchKeyword(std::string_view text, std::string_view keyword, std::size_t& position);

}  // namespace zp
