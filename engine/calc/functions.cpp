// The tables of the statistics, the functions and the procedures.
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/calc/eval_context.h"
#include "engine/calc/interruption.h"
#include "engine/calc/procedures.h"
#include "engine/calc/statistics.h"
#include "engine/formula/operations.h"
#include "engine/numerics/molecular_mass.h"
#include "engine/numerics/random.h"
#include "engine/numerics/seawater.h"
#include "engine/numerics/special_functions.h"

namespace zp {
namespace {

using enum tArgKind;

// The part of an argument that a parameter of type T takes.
template <class T>
decltype(auto) Unpack(const tEvalArg& argument) {
    // The type in the routine's signature picks the member. A double parameter reads the number
    // and an int parameter the integer, with no conversion here from one to the other, so the
    // argument kind in the table row must be the one that fills that member.
    if constexpr (std::is_same_v<T, double>) {
        return argument.number;
    } else if constexpr (std::is_same_v<T, int>) {
        return argument.integer;
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return argument.text;
    } else {
        // A parameter of another type takes the whole argument. On the bare name decltype(auto)
        // yields const tEvalArg&, so nothing is copied at this point; a routine that declares
        // tEvalArg by value, as RunInvert does, gets a copy of its own and may trim its address
        // without touching the argument list.
        return argument;
    }
}

// Calls the routine with the fixed values and then the arguments, each unpacked as its parameter's type
// asks. A procedure's value is 0.
template <class Result, class... Parameter, class... Fixed>
double Invoke(Result (*routine)(Parameter...), const tEvalArgs& arguments, Fixed&&... fixed) {
    using tParameters = std::tuple<Parameter...>;
    // The fixed values fill the leading parameters, so argument i belongs to parameter kFixedCount
    // + i. CellValue has one fixed value, the context, and takes arguments 0 and 1 as its
    // parameters 1 and 2; RunFFT has two, the context and the kind, so its range is argument 0 but
    // parameter 2.
    constexpr std::size_t kFixedCount = sizeof...(Fixed);
    const auto call = [&]<std::size_t... i>(std::index_sequence<i...>) {
        return routine(fixed..., Unpack<std::tuple_element_t<kFixedCount + i, tParameters>>(arguments[i])...);
    };
    // How many arguments are read follows from the routine's signature alone. The kinds listed in
    // a table row must therefore match it in number and order, and an optional argument that was
    // left out must already hold its default, because it is read like the others.
    constexpr auto kArgumentIndexes = std::make_index_sequence<sizeof...(Parameter) - kFixedCount>();
    if constexpr (std::is_void_v<Result>) {
        call(kArgumentIndexes);
        return 0;
    } else {
        return call(kArgumentIndexes);
    }
}

// For a routine that needs nothing but the arguments.
template <auto routine>
double Plain(tEvalContext&, const tEvalArgs& arguments) {
    return Invoke(routine, arguments);
}

// For a routine that takes the context first, and then perhaps the variant that is wanted.
template <auto routine, auto... variant>
double InContext(tEvalContext& context, const tEvalArgs& arguments) {
    return Invoke(routine, arguments, context, variant...);
}

// For a procedure that asks ContinueIteration as it goes.
template <auto routine, auto... variant>
double Iterative(tEvalContext& context, const tEvalArgs& arguments) {
    // Written on both paths, so that no earlier value of the flag remains. When BeginIteration
    // refuses, it has not raised the nesting, and the return must come before EndIteration to keep
    // the count and the busy cursor balanced.
    context.skipped = !BeginIteration();
    if (context.skipped) return 0;
    InContext<routine, variant...>(context, arguments);
    // Reached however the routine returns, also when it gives up halfway because ContinueIteration
    // said no. The routines themselves therefore never end the iteration.
    EndIteration();
    return 0;
}

// The code of a row is the value of its enumerator, so the order of kStatisticTable is tied to
// that of tStatistic, and the static_assert on the tables covers both. The statistic is also the
// variant that EvalRangeStatistic receives after the context.
template <tStatistic statistic>
constexpr tOperation Statistic(std::string_view keyword) {
    return {static_cast<int>(statistic), keyword, {Range}, InContext<EvalRangeStatistic, statistic>};
}

double Pi() {
    return std::numbers::pi;
}

// Positions count from 0 inside the program and from 1 in formulas. CellValue takes the 1 off
// again: in the cell at column 2, row 4, col() gives 3 and row() gives 5, and cell(3, 5) reads
// position (2, 4).
double RowNumber(tEvalContext& context) {
    return context.row + 1;
}

double ColumnNumber(tEvalContext& context) {
    return context.column + 1;
}

// Both alternatives arrive as finished numbers, so this selects a value but spares no evaluation.
// The condition is not rounded: 0.2 selects ifTrue, and only a zero selects ifFalse.
double Choose(double condition, double ifTrue, double ifFalse) {
    return condition != 0 ? ifTrue : ifFalse;
}

// A formula without a mass is reported with its own text as the detail. The 0 that is returned
// then only gives the evaluation a number to go on with; the error is what marks the result.
double MassOf(tEvalContext& context, std::string_view formula) {
    const auto mass = MolecularMass(formula);
    if (!mass) ReportEvalError(context, tEvalError::UnknownChemical, formula);
    return mass.value_or(0);
}

// A position beyond 16 bits is merely another one without a cell.
double CellValue(tEvalContext& context, double column, double row) {
    // The column comes first, as in cell(column, row), and both are rounded to whole numbers
    // before the step from counting by 1 to counting by 0.
    const auto value = context.sheet.GetValue(RoundLong(column) - 1, RoundLong(row) - 1);
    if (!value) ReportEvalError(context, tEvalError::NotAvailable);
    return value.value_or(0);
}

void Reseed(tEvalContext& context, double seed) {
    // The fraction is dropped before the comparison, as the cast will drop it: 2147483647.9 is
    // accepted and seeds with 2147483647, while 2147483648 is a range error. The limit is the same
    // on both sides of 0, so -2147483648 is refused as well.
    if (std::abs(std::trunc(seed)) > std::numeric_limits<std::int32_t>::max())
        return ReportMathError(context, MATH_ERR_RANGE);
    SeedRandom(static_cast<std::int32_t>(seed));
}

// Only with the cursor on the formula, so that no general recalculation starts programs.
void RunProgram(tEvalContext& context, tEvalArg range, std::string_view programText) {
    // This test precedes the check of the range, so that a recalculation with the cursor elsewhere
    // passes over the formula without a message. The skipped flag tells that case from a run that
    // failed.
    context.skipped = context.sheet.View().current != tCellPosition{context.column, context.row};
    if (context.skipped || !CheckRangeArg(context, range, false)) return;
    // The owner is what starts the program, so a sheet without one can only report the failure,
    // with the program text as its detail.
    if (!context.sheet.Owner()) return ReportEvalError(context, tEvalError::ExternalFailed, programText);
    tWorksheet& target = *range.sheet;
    // The range brings its own sheet, which need not be that of the formula. The callback
    // therefore passes the sheet along with the position when it asks whether a cell is the
    // formula's own.
    const tExternalOutcome outcome = context.sheet.Owner()->RunExternal(
        target, range.address, programText,
        [&](tCellPosition at) { return context.IsOwnCell(target, at.column, at.row); });
    // There is no default case, so that a compiler can warn when a new kind of outcome is not
    // handled here.
    switch (outcome.kind) {
    case tExternalOutcome::tKind::Done: break;
    case tExternalOutcome::tKind::Refused:
        ReportEvalError(context, tEvalError::ExternalFailed, outcome.detail);
        break;
    case tExternalOutcome::tKind::OverwritesInput:
        ReportEvalError(context, tEvalError::OverwritesInput, outcome.detail);
        break;
    }
}

constexpr double kDefaultTolerance = 1e-5;

// clang-format off
constexpr tOperation kStatisticTable[] = {
    Statistic<tStatistic::Mean>("mean"),
    Statistic<tStatistic::Min>("min"),
    Statistic<tStatistic::Max>("max"),
    Statistic<tStatistic::StdDev>("stddev"),
    Statistic<tStatistic::StdErr>("stderr"),
    Statistic<tStatistic::Var>("var"),
    Statistic<tStatistic::Sum>("sum"),
    Statistic<tStatistic::Rsd>("rsd"),
    Statistic<tStatistic::Median>("median"),
    Statistic<tStatistic::Count>("count"),
    Statistic<tStatistic::AveDev>("avedev"),
    Statistic<tStatistic::GeoMean>("geomean"),
    Statistic<tStatistic::LowerQuartile>("lquartile"),
    Statistic<tStatistic::UpperQuartile>("uquartile"),
    Statistic<tStatistic::QuartileRange>("qrange"),
};

// Codes start at 1 and follow the rows. Among the routines above, Number goes with a double
// parameter and Chemical with a string_view; a row whose kinds disagree with its routine would
// hand over the wrong member of the argument. Plain suits a routine without a context, which
// therefore cannot report an error through one.
constexpr tOperation kFunctionTable[] = {
    {1,  "pi",           {},                               Plain<Pi>},
    {2,  "row",          {},                               InContext<RowNumber>, {.readsPlace = true}},
    {3,  "col",          {},                               InContext<ColumnNumber>, {.readsPlace = true}},
    {4,  "rand",         {},                               Plain<NextRandom>},
    {5,  "rmm",          {Chemical},                       InContext<MassOf>},
    {6,  "cell",         {Number, Number},                 InContext<CellValue>, {.flags = FF_REFERENCES}},
    {7,  "depth",        {Number, Number},                 Plain<DepthFromPressure>},
    {8,  "pressure",     {Number, Number},                 Plain<PressureFromDepth>},
    {9,  "temperature",  {Number, Number, Number, Number}, Plain<TempFromSigma>, {.optionalCount = 2}},
    {10, "correl",       {Range, Columns},                 InContext<EvalCorrelCovar, tPairStatistic::Correlation>},
    {11, "covar",        {Range, Columns},                 InContext<EvalCorrelCovar, tPairStatistic::Covariance>},
    {12, "oxygen",       {Number, Number},                 Plain<OxygenSolubility>},
    {13, "polynomial",   {Range, Number},                  InContext<EvalPolynomial>},
    {14, "tdist",        {Number, Integer},                Plain<TDist>},
    {15, "tinv",         {Number, Integer},                Plain<TInv>},
    {16, "chidist",      {Number, Integer},                Plain<ChiDist>},
    {17, "chiinv",       {Number, Integer},                Plain<ChiInv>},
    {18, "gammadist",    {Number, Number},                 Plain<GammaDist>},
    {19, "gammainv",     {Number, Number},                 Plain<GammaInv>},
    {20, "sigma_t",      {Number, Number},                 Plain<SigmaT>},
    {21, "if",           {Number, Number, Number},         Plain<Choose>},
    {22, "salinity",     {Number, Number, Number},         Plain<SalinityFromRatio>},
    {23, "conductivity", {Number, Number, Number},         Plain<RatioFromSalinity>},
    {24, "betadist",     {Number, Number, Number},         Plain<BetaDist>},
    {25, "betainv",      {Number, Number, Number},         Plain<BetaInv>},
    {26, "fdist",        {Number, Integer, Integer},       Plain<FDist>},
    {27, "finv",         {Number, Integer, Integer},       Plain<FInv>},
    {28, "binomdist",    {Number, Integer, Integer},       Plain<BinomDist>},
    {29, "sigma",        {Number, Number, Number, Number}, Plain<SigmaAtPressure>},
    {30, "potential_t",  {Number, Number, Number, Number}, Plain<PotentialTemp>},
};

// Iterative is for the routines that call ContinueIteration, which needs the BeginIteration that
// this wrapper supplies; the others run under InContext. A default is a number and so stands for
// the last argument: FFT(range) runs with direction 1, the forward transform, since 0 asks for the
// inverse.
constexpr tOperation kProcedureTable[] = {
    {1,  "initrand",     {Number},                 InContext<Reseed>},
    {2,  "correlmatrix", {Range},                  Iterative<RunCorrelMatrix, tPairStatistic::Correlation>},
    {3,  "covarmatrix",  {Range},                  Iterative<RunCorrelMatrix, tPairStatistic::Covariance>},
    {4,  "invert",       {Range},                  InContext<RunInvert>},
    {5,  "eigen",        {Range},                  InContext<RunEigen>},
    {6,  "external",     {Range, Program},         InContext<RunProgram>},
    {7,  "FFT",          {Range, Number},          InContext<RunFFT, tFFTKind::Transform>, {.optionalCount = 1, .defaultValue = 1}},
    {8,  "smoothFFT",    {Range, Number},          InContext<RunFFT, tFFTKind::Smooth>, {.optionalCount = 1, .defaultValue = 1}},
    {9,  "smooth",       {Range, Integer},         InContext<RunSmooth>, {.optionalCount = 1, .defaultValue = 1}},
    {10, "minimize",     {Range, Range},           Iterative<RunMinimize>},
    {11, "histogram",    {Range, Number},          InContext<RunHistogram>},
    {12, "put",          {Target, Number},         InContext<RunPut>},
    {13, "root",         {Range, Target, Number},  Iterative<RunRoot>, {.optionalCount = 1, .defaultValue = kDefaultTolerance}},
    {14, "loop",         {Range, Target, Number},  Iterative<RunLoop>, {.optionalCount = 1, .defaultValue = kDefaultTolerance}},
    {15, "regression",   {Range, Range, Integer},  InContext<RunRegression>, {.optionalCount = 1, .defaultValue = 1}},
    {16, "solve",        {Range, Range, Range},    InContext<RunSolve>},
    {17, "RungeKutta",   {Range, Number, Integer}, Iterative<RunRungeKutta>},
};
// clang-format on

static_assert(IsInCodeOrder(kStatisticTable) && IsInCodeOrder(kFunctionTable) &&
              IsInCodeOrder(kProcedureTable));

}  // namespace

// The tables have internal linkage, and these spans are the way to reach them from elsewhere.
// constinit has them filled in before any dynamic initialization, so a static object in another
// source may use them whatever the order of construction.
constinit const std::span<const tOperation> kStatistics = kStatisticTable;
constinit const std::span<const tOperation> kFunctions = kFunctionTable;
constinit const std::span<const tOperation> kProcedures = kProcedureTable;

}  // namespace zp
