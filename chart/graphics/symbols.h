// The shapes of the plot symbols, of which tDevice::DrawSymbol is made.
#pragma once

#include <vector>

#include "chart/graphics/device.h"

namespace zp {

enum tSymbolType : int {
    kCircleSymbol,
    kSquareSymbol,
    kDiamondSymbol,
    kTriangleUpSymbol,
    kTriangleDownSymbol,
    kCrossSymbol,
    kPlusSymbol,
    kCircledCrossSymbol,
    kCircledPlusSymbol,
};

// No symbol reaches further from its centre than so many times its size.
inline constexpr double kSymbolReach = 1.2;

// The two strokes of a symbol's X or +; none for the types that have neither.
std::vector<tPolyline> SymbolStrokes(tDevicePoint centre, int type, double size);

}  // namespace zp
