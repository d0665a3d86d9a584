// Numbers as text. Widths count characters; a width of 0 or less means that there is no column to fit.
#pragma once

#include <string>

#include "engine/base/cell_format.h"

namespace zp {

// For labels, fields and messages: aligned within a width, but never cut.
std::string FormatNumber(double value, int width, tCellFormat format);

enum class tNumberUse {
    Display,  // padded to the width
    Reentry,  // to be typed in again or exported: unpadded, and keeps every digit that the format asks for
};

// For cells: also renders the error and not-available states, and "#.###" where the width is too small.
// Without a width, a number that is not negative keeps a blank in the place of its sign.
std::string FormatCellNumber(double value, int width, tCellFormat format, tCellState state, tNumberUse use);

}  // namespace zp
