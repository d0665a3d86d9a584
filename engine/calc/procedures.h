// The worksheet procedures: formulas that write their results into other cells.
//
// Results are evaluated constants, and their area is added to the pending changed range for the caller to
// send. A procedure whose results would cover its own formula reports an error and writes nothing.
#pragma once

#include "engine/calc/statistics.h"

namespace zp {

// These write a table below the formula.
void RunRegression(tEvalContext& context, tEvalArg y, tEvalArg x, int order);
void RunHistogram(tEvalContext& context, tEvalArg range, double binWidth);
void RunCorrelMatrix(tEvalContext& context, tPairStatistic statistic, tEvalArg block);
void RunInvert(tEvalContext& context, tEvalArg block);
void RunEigen(tEvalContext& context, tEvalArg block);
void RunRungeKutta(tEvalContext& context, tEvalArg range, double stepSize, int steps);

// These write into the formula's column, on the rows of their input.
void RunSmooth(tEvalContext& context, tEvalArg range, int passes);

// The argument is the direction of a transform, 0 for the inverse, or the number of points to smooth over.
enum class tFFTKind { Transform, Smooth };
void RunFFT(tEvalContext& context, tFFTKind kind, tEvalArg range, double argument);

// These write into cells that their arguments name.
void RunPut(tEvalContext& context, tEvalArg target, double value);
void RunSolve(tEvalContext& context, tEvalArg coefficients, tEvalArg solution, tEvalArg rightSide);
void RunMinimize(tEvalContext& context, tEvalArg equation, tEvalArg variables);
void RunRoot(tEvalContext& context, tEvalArg equation, tEvalArg variable, double tolerance);

// Recalculates the range until the test cell is within the tolerance of 0.
void RunLoop(tEvalContext& context, tEvalArg range, tEvalArg test, double tolerance);

}  // namespace zp
