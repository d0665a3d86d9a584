// What the procedures that recalculate other cells over and over have in common.
#pragma once

#include "engine/calc/eval_context.h"

namespace zp {

// An iterative calculation runs, and Ctrl+Break can end it, for as long as this object lives.
class tIteration {
public:
    explicit tIteration(tWorksheet& sheet) : sheet_(sheet) { sheet_.BeginIteration(); }
    tIteration(const tIteration&) = delete;
    tIteration& operator=(const tIteration&) = delete;
    ~tIteration() { sheet_.EndIteration(); }

    bool Continue() { return sheet_.ContinueIteration(); }

private:
    tWorksheet& sheet_;
};

// Recalculates a range that has been clipped. False when the clipping left it no cells.
inline bool RecalcClipped(const tEvalArg& range, bool forced) {
    if (range.address.ColumnCount() < 1) return false;
    range.sheet->RecalcRange(range.address, forced);
    return true;
}

}  // namespace zp
