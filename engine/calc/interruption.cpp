/*
 * Counts work down from one shared budget and, when it is used up, polls for Ctrl+Break and
 * refills it. Nested tCalculation objects share this state, and the end of the outermost resets it
 * and reports cells left out of date. After a confirmed break iterations stop at once, while other
 * formulas get one last, larger budget, after which evaluation is refused.
 */
#include "engine/calc/interruption.h"

#include <cstdint>
#include <utility>

#include "engine/base/host.h"

namespace zp {
namespace {

// Work is counted in formulas evaluated and cells read.
constexpr int kWorkPerStep = 128;  // of an iteration, beside that of its formulas
constexpr int kWorkPerPoll = 7 * kWorkPerStep;
constexpr int kWorkAfterBreak = 250'000;

struct tCalculationState {
    int depth = 0;
    int iterationNesting = 0;
    bool interrupted = false;
    bool incomplete = false;
};

tCalculationState State;

}  // namespace

// Until the next poll, or after a break until the end.
std::int64_t interruption::WorkLeft = kWorkPerPoll;

bool interruption::ContinueAfterPoll() {
    if (State.interrupted) {
        State.incomplete = true;
        return false;
    }
    // The poll comes first, so the question appears only after Ctrl+Break.
    State.interrupted =
        Host().PollBreak() &&
        QueryBox(State.iterationNesting > 0 ? "Terminate the current iterative calculation?"
                                            : "Stop the recalculation? The cells that it has not "
                                              "reached keep their old values.");
    WorkLeft = State.interrupted ? kWorkAfterBreak : kWorkPerPoll;
    return true;
}

namespace {

bool Spend(int work) {
    interruption::WorkLeft -= work;
    return interruption::WorkLeft > 0 || interruption::ContinueAfterPoll();
}

}  // namespace

tCalculation::tCalculation() : outermost_(State.depth++ == 0) {}

tCalculation::~tCalculation() {
    if (--State.depth > 0) return;
    interruption::WorkLeft = kWorkPerPoll;
    if (!std::exchange(State, {}).incomplete) return;
    LogMessage("The calculation was interrupted: some cells are not up to date.");
    ShowMessages();
}

void CountCellsRead(int count) {
    // May take the budget below 0 without polling; the next ContinueCalculation or
    // ContinueIteration then does so.
    interruption::WorkLeft -= count;
}

bool BeginIteration() {
    if (State.interrupted) {
        State.incomplete = true;
        return false;
    }
    ++State.iterationNesting;
    HoldBusyCursor();
    return true;
}

void EndIteration() {
    --State.iterationNesting;
    ReleaseBusyCursor();
}

bool ContinueIteration() {
    if (!State.interrupted) Spend(kWorkPerStep);
    // Read afresh instead of using Spend's result, which is still true at the poll where the user
    // confirms the break.
    return !State.interrupted;
}

bool CalculationInterrupted() {
    return State.interrupted;
}

}  // namespace zp
