// The functions of the formula language that read whole ranges.
//
// They report through the context; where that leaves a flag set, the number returned means nothing.
#pragma once

#include "engine/calc/eval_context.h"

namespace zp {

// The values are the operands of OP_AGGREGATE.
enum class tStatistic {
    Mean = 1,
    Min,
    Max,
    StdDev,
    StdErr,
    Var,
    Sum,
    Rsd,
    Median,
    Count,
    AveDev,
    GeoMean,
    LowerQuartile,
    UpperQuartile,
    QuartileRange,
};

// A variance, a covariance or a correlation of fewer values is an error.
inline constexpr int kMinValuesForSpread = 2;

double EvalRangeStatistic(tEvalContext& context, tStatistic statistic, tEvalArg range);

// The covariance is that of a population: it divides by n.
enum class tPairStatistic { Correlation, Covariance };

double EvalCorrelCovar(tEvalContext& context, tPairStatistic statistic, tEvalArg x, tEvalArg y);

// The coefficients stand in the first column of the range, the constant term on top.
double EvalPolynomial(tEvalContext& context, tEvalArg coefficients, double x);

}  // namespace zp
