// What the program's rectangles of cells share, whatever else each of them holds.
#pragma once

#include <algorithm>

namespace zp {

// The smallest rectangle that holds both; all else that the first holds stays as it is.
template <class Rectangle>
constexpr Rectangle Union(Rectangle first, const Rectangle& second) {
    first.firstColumn = std::min(first.firstColumn, second.firstColumn);
    first.firstRow = std::min(first.firstRow, second.firstRow);
    first.lastColumn = std::max(first.lastColumn, second.lastColumn);
    first.lastRow = std::max(first.lastRow, second.lastRow);
    return first;
}

}  // namespace zp
