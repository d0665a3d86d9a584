// The dash patterns of the line styles. Header-only, as the vector options dialog previews them too.
#pragma once

#include <vector>

#include "chart/graphics/attributes.h"

namespace zp {

// The lengths of dash, gap, dash and so on, in units of the pen's width plus one pixel. A solid line and an
// unknown style have none.
inline std::vector<int> GetDashPattern(int style) {
    switch (style) {
    case LS_CLOSEDOTS: return {1, 2};
    case LS_SPACEDDOTS: return {1, 3};
    case LS_CLOSEDASHES: return {4, 2};
    case LS_SPACEDDASHES: return {4, 5};
    case LS_DASHDOT: return {4, 2, 1, 2};
    case LS_DASHDOTDOT: return {4, 2, 1, 2, 1, 2};
    default: return {};
    }
}

}  // namespace zp
