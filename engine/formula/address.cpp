/*
 * Turns typed text into cell addresses and back, and converts addresses between their relative,
 * ordered and stored forms. A range is parsed one end at a time; the second end is then fitted to
 * the first, and the corners are written only when the two agree. The parsers work on a copy of
 * the position and move the caller's only on success, so another reading can be tried from the
 * same place; flags of 0 mean failure. Indexes count from 0, while rows in text count from 1.
 */
#include "engine/formula/address.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"
#include "engine/base/text.h"

namespace zp {
namespace {

constexpr int kLetterCount = 26;
constexpr std::string_view kNone = "NONE";
constexpr std::string_view kAll = "ALL";

void PutInOrder(int& first, int& last) {
    if (first > last) std::swap(first, last);
}

void SkipBlanks(std::string_view text, std::size_t& position) {
    position = std::min(text.find_first_not_of(kBlanks, position), text.size());
}

// Letters count as digits without a zero, which is why column starts at -1: "AB" gives 0 for A,
// then (0 + 1) x 26 + 1 = 27. The limit is tested at each letter, so a long word ends the loop
// before the number can overflow.
std::optional<int> ReadColumnLetters(std::string_view text, std::size_t& position) {
    int column = -1;
    std::size_t end = position;
    for (; end < text.size() && (IsLetter(text[end]) || text[end] == '_'); ++end) {
        column = (column + 1) * kLetterCount + (UpperCase(text[end]) - 'A');
        if (column >= kColumnCount) return std::nullopt;  // a word, then, and not a column
    }
    if (end == position) return std::nullopt;
    position = end;
    return column;
}

std::optional<int> ReadRowDigits(std::string_view text, std::size_t& position) {
    std::size_t end = position;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const auto number = StrToInt(text.substr(position, end - position));
    if (!number) return std::nullopt;
    position = end;
    return *number - 1;
}

// How the columns, or the rows, beyond the edges of the sheet are written.
struct tOffSheetForm {
    std::string_view opening;
    int count;  // of those on the sheet

    bool IsFor(int index) const { return index < 0 || index >= count; }
    std::string Format(int index) const { return std::string(opening) + IntToText(index + 1) + ']'; }

    // "[ROW -2]" reads as index -3, which Format writes back the same way. A number that lies on
    // the sheet is refused, so this form never becomes a second spelling of an ordinary row or
    // column.
    std::optional<int> Read(std::string_view text, std::size_t& position) const {
        constexpr int kFarthest = 1 << 16;
        std::size_t at = position;
        if (!MatchKeyword(text, opening, at)) return std::nullopt;
        const std::size_t closing = text.find(']', at);
        if (closing == std::string_view::npos) return std::nullopt;
        const auto number = StrToLong(text.substr(at, closing - at));
        if (!number || *number < -kFarthest || *number > kFarthest || !IsFor(*number - 1))
            return std::nullopt;
        position = closing + 1;
        return *number - 1;
    }
};

constexpr tOffSheetForm kOffSheetColumn{"[COL ", kColumnCount};
constexpr tOffSheetForm kOffSheetRow{"[ROW ", kRowCount};

// One end of a range: a cell, a column or a row.
struct tAddressPart {
    tAddressFlags flags = 0;
    int column = 0;
    int row = 0;
};

tAddressPart ParseAddressPart(std::string_view text, std::size_t& position, tAddressReach reach) {
    std::size_t at = position;
    SkipBlanks(text, at);
    if (MatchKeyword(text, kNone, at)) {
        position = at;
        return {ADDR_NONE};
    }

    // "$" makes the next part absolute, and "@" all that follow it.
    bool restAbsolute = false;
    // "$A1" fixes the column, "A$1" the row, "@A1" both. Once "@" is seen, each later call answers
    // true whether or not a marker follows.
    const auto readMarker = [&] {
        if (MatchKeyword(text, "$", at)) return true;
        restAbsolute = restAbsolute || MatchKeyword(text, "@", at);
        return restAbsolute;
    };

    tAddressPart part;
    const auto readIndex = [&](auto readUsualForm, const tOffSheetForm& offSheet) {
        const std::optional<int> index = readUsualForm(text, at);
        // A row typed in the usual form but off the sheet, such as 0, is consumed and marks the
        // part as no address. The bracketed form leaves that mark unset and so keeps its index
        // usable.
        if (index && offSheet.IsFor(*index)) part.flags |= ADDR_NONE;
        return index || reach == tAddressReach::Sheet ? index : offSheet.Read(text, at);
    };

    if (MatchKeyword(text, "#", at)) part.flags |= ADDR_ZERO_DEFAULT;
    // The marker is read again only after a column. Without one it stays in force for the row, so
    // "$5" is an absolute row.
    bool absolute = readMarker();
    if (const auto column = readIndex(ReadColumnLetters, kOffSheetColumn)) {
        part.column = *column;
        part.flags |= ADDR_COLUMN_GIVEN | (absolute ? ADDR_COLUMN_ABSOLUTE : 0);
        absolute = readMarker();
    }
    if (const auto row = readIndex(ReadRowDigits, kOffSheetRow)) {
        part.row = *row;
        part.flags |= ADDR_ROW_GIVEN | (absolute ? ADDR_ROW_ABSOLUTE : 0);
    }

    if (!(part.flags & ADDR_CELL)) return {};
    position = at;
    return part;
}

// Makes the second end of a range the same kind as the first; false when the two cannot form a range.
bool MatchEnds(const tAddressPart& first, tAddressPart& last) {
    // "A1..10" means "A1..A10": a bare row takes its column from the first end.
    if ((first.flags & ADDR_COLUMN_GIVEN) && (last.flags & ADDR_CELL) == ADDR_ROW_GIVEN) {
        last.column = first.column;
        if (last.flags & ADDR_NONE)
            last.row = std::clamp(last.row, 0, kLastRow);  // "A1..10000" runs to the end
        return true;
    }
    // Only a bare row is clamped above; "A1..B0" is refused.
    if (last.flags & ADDR_NONE) return false;
    const bool markedOnlyAtEnd = last.flags & ~first.flags & ADDR_ZERO_DEFAULT;
    return (first.flags & ADDR_CELL) == (last.flags & ADDR_CELL) && !markedOnlyAtEnd;
}

void SetCorners(tCellAddress& address, const tAddressPart& first, const tAddressPart& last) {
    // The flags come from the first end alone, so "A1..$B$2" is a relative range. This also drops
    // the off-sheet mark of a second end that MatchEnds has clamped.
    address.flags = first.flags;
    address.firstColumn = first.column;
    address.firstRow = first.row;
    address.lastColumn = last.column;
    address.lastRow = last.row;
}

}  // namespace

tCellPosition ClampCellPosition(int column, int row) {
    return {std::clamp(column, 0, kLastColumn), std::clamp(row, 0, kLastRow)};
}

tCellAddress tCellAddress::Load(tInStream& in) {
    // Braces evaluate the reads from left to right, so the order here must stay that of Store. The
    // signed words let negative offsets through.
    return {in.ReadU16(), in.ReadI16(), in.ReadI16(), in.ReadI16(), in.ReadI16(), in.ReadI16(), in.ReadI16()};
}

void tCellAddress::Store(tOutStream& out) const {
    out.WriteU16(flags);
    for (const int word : {firstColumn, firstRow, lastColumn, lastRow, baseColumn, baseRow})
        out.WriteI16(word);
}

void MakeAddressRelative(tCellAddress& address) {
    // Starting from the absolute form keeps the base from being subtracted twice. With base row 4,
    // row 2 becomes -2; an absolute row stays 2 and gets no relative flag.
    MakeAddressAbsolute(address);
    if (!address.Has(ADDR_ROW_ABSOLUTE)) {
        address.firstRow -= address.baseRow;
        address.lastRow -= address.baseRow;
        address.flags |= ADDR_ROWS_RELATIVE;
    }
    if (!address.Has(ADDR_COLUMN_ABSOLUTE)) {
        address.firstColumn -= address.baseColumn;
        address.lastColumn -= address.baseColumn;
        address.flags |= ADDR_COLUMNS_RELATIVE;
    }
}

void NormalizeRange(tCellAddress& address) {
    // The limits filled in below are positions on the sheet, not offsets, so the address must be
    // absolute first.
    MakeAddressAbsolute(address);
    if (address.Has(ADDR_WHOLE_COLUMNS)) {
        address.firstRow = 0;
        address.lastRow = kLastRow;
    }
    if (address.Has(ADDR_WHOLE_ROWS)) {
        address.firstColumn = 0;
        address.lastColumn = kLastColumn;
    }
    PutInOrder(address.firstRow, address.lastRow);
    PutInOrder(address.firstColumn, address.lastColumn);
}

std::string FormatColumn(int column, tAddressFlags flags) {
    if (flags & ADDR_NONE) return std::string(kNone);
    if (!(flags & ADDR_COLUMN_GIVEN)) return {};

    std::string text = flags & ADDR_COLUMN_ABSOLUTE ? "$" : "";
    if (kOffSheetColumn.IsFor(column)) return text + kOffSheetColumn.Format(column);
    // Column 27 gives 'A' + 1 - 1 and 'A' + 1, "AB". Two letters end at ZZ, index 701, so
    // kColumnCount must not exceed 702.
    if (column >= kLetterCount) text += static_cast<char>('A' + column / kLetterCount - 1);
    return text + static_cast<char>('A' + column % kLetterCount);
}

std::string FormatRow(int row, tAddressFlags flags) {
    if (flags & ADDR_NONE) return std::string(kNone);
    if (!(flags & ADDR_ROW_GIVEN)) return {};
    return (flags & ADDR_ROW_ABSOLUTE ? "$" : "") +
           (kOffSheetRow.IsFor(row) ? kOffSheetRow.Format(row) : IntToText(row + 1));
}

std::string FormatCellAddress(int column, int row, tAddressFlags flags) {
    if (flags == 0) flags = ADDR_CELL;
    return flags & ADDR_NONE ? std::string(kNone) : FormatColumn(column, flags) + FormatRow(row, flags);
}

std::string FormatAddress(tCellAddress address) {
    // Changes only this copy. Corners that read the same are written once, so a single cell is
    // "A1" and the whole sheet "ALL".
    MakeAddressAbsolute(address);
    const auto corner = [&](int column, int row) -> std::string {
        if (address.IsNone()) return std::string(kNone);
        switch (address.flags & ADDR_ALL) {
        case ADDR_ALL: return std::string(kAll);
        case ADDR_WHOLE_ROWS: return FormatRow(row, address.flags);
        case ADDR_WHOLE_COLUMNS: return FormatColumn(column, address.flags);
        default: return FormatCellAddress(column, row, address.flags);
        }
    };
    const std::string first = corner(address.firstColumn, address.firstRow);
    const std::string last = corner(address.lastColumn, address.lastRow);
    return (address.Has(ADDR_ZERO_DEFAULT) ? "#" : "") + (first == last ? first : first + ".." + last);
}

tAddressFlags ParseCellAddress(std::string_view text, std::size_t& position, tCellAddress& address,
                               tAddressReach reach) {
    std::size_t at = position;
    const tAddressPart part = ParseAddressPart(text, at, reach);
    // A column or a row alone is not a cell. "NONE" passes, and so does a cell whose row is off
    // the sheet, with ADDR_NONE in the flags returned.
    if (part.flags != ADDR_NONE && (part.flags & ADDR_CELL) != ADDR_CELL) return address.flags = 0;
    SetCorners(address, part, part);
    position = at;
    return address.flags;
}

tAddressFlags ParseRange(std::string_view text, std::size_t& position, tCellAddress& address,
                         tAddressReach reach) {
    std::size_t at = position;
    SkipBlanks(text, at);
    if (MatchKeyword(text, kAll, at)) {
        position = at;
        // The corners are left as they were; NormalizeRange fills them from the flags.
        return address.flags = ADDR_ALL;
    }

    const tAddressPart first = ParseAddressPart(text, at, reach);
    if (first.flags == 0) return address.flags = 0;
    tAddressPart last = first;
    if (!(first.flags & ADDR_NONE) && (MatchKeyword(text, "..", at) || MatchKeyword(text, ":", at))) {
        last = ParseAddressPart(text, at, reach);
        // A bad second end fails the whole range instead of falling back to the first cell.
        if (!MatchEnds(first, last)) return address.flags = 0;
    }

    SetCorners(address, first, last);
    position = at;
    if (address.IsNone()) return address.flags;

    if (address.Has(ADDR_ROW_GIVEN)) {
        PutInOrder(address.firstRow, address.lastRow);
    } else {
        // "B" alone is the whole column. Its rows are still 0 here, and NormalizeRange stretches
        // them to the last row.
        address.flags |= ADDR_WHOLE_COLUMNS;
    }
    if (address.Has(ADDR_COLUMN_GIVEN)) {
        PutInOrder(address.firstColumn, address.lastColumn);
    } else {
        address.flags |= ADDR_WHOLE_ROWS;
    }
    return address.flags;
}

bool MatchKeyword(std::string_view text, std::string_view keyword, std::size_t& position) {
    // Past the end of the text substr would throw, so that case leaves first. Only the keyword's
    // own length is compared; what follows it is for the caller to check.
    if (keyword.empty() || position >= text.size()) return false;
    if (!SameTextNoCase(text.substr(position, keyword.size()), keyword)) return false;
    position += keyword.size();
    return true;
}

}  // namespace zp
