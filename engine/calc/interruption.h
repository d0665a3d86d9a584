// Keeps a long calculation in touch with the user: the windows repaint, and Ctrl+Break can end it.
//
// A calculation is one entry or recalculation with all that it sets off, on whichever worksheet. A confirmed
// Ctrl+Break ends its iterative procedures at once. Its other formulas go on for a moment, which is enough to
// bring an ordinary worksheet in line with where the procedures stopped.
#pragma once

#include <cstdint>

namespace zp {

// A calculation lasts for as long as the outermost of these lives. If Ctrl+Break has left cells out of date,
// its end says so in the messages window.
class tCalculation {
public:
    tCalculation();
    tCalculation(const tCalculation&) = delete;
    tCalculation& operator=(const tCalculation&) = delete;
    ~tCalculation();

    // Not within another calculation.
    bool IsOutermost() const { return outermost_; }

private:
    bool outermost_;
};

namespace interruption {
// The work, in formulas evaluated and cells read, that may still be done before the user is heard again.
extern std::int64_t WorkLeft;
bool ContinueAfterPoll();
}  // namespace interruption

// To be asked before each evaluation; on false the rest is left as it is. It is inline, since every formula
// asks.
inline bool ContinueCalculation() {
    return --interruption::WorkLeft > 0 || interruption::ContinueAfterPoll();
}

// For an evaluation that reads many cells, so that the user is heard no later than after a short one.
void CountCellsRead(int count);

// An iterative procedure runs between the first two, under the hourglass, and asks the third at every step.
// It must not run, nor call the second, when the first gives false.
[[nodiscard]] bool BeginIteration();
void EndIteration();
bool ContinueIteration();

// Once this is true, a range that was to be recalculated may hold old values.
bool CalculationInterrupted();

}  // namespace zp
