/*
 * Gives each numbered error its message text through a table that is searched from the top for the
 * code. The texts are only the fixed part of a message: ReportEvalError appends the detail and the
 * full stop before logging it. A code without a row gets a general text instead of a failure.
 */
#include "engine/calc/eval_error.h"

#include <algorithm>

namespace zp {
namespace {

using enum tEvalError;

// Rows are found by code and not by position, so their order is free; if a code had two rows, the
// first would win. A new error needs a row here, or it is shown with the fallback text.
constexpr struct {
    tEvalError code;
    // Views of string literals, which last for the whole run, so a caller may keep the view it is
    // given.
    std::string_view text;
} kMessages[] = {
    {DivideByZero, "Divide by zero"},
    {TanInfinite, R"(Infinite value in "TAN")"},
    {AsinDomain, R"(Abs(arg) > 1 in "ASIN")"},
    {AcosDomain, R"(Abs(arg) > 1 in "ACOS")"},
    {LogDomain, R"(Arg <= 0 in "LOG")"},
    {NegativeRoot, R"(Arg < 0 in "SQRT")"},
    {ExpRange, R"("EXP" or "ALOG" result out of range)"},
    {HyperbolicRange, R"("SINH"/"COSH"/"TANH" result out of range)"},
    {PowerRange, R"("POW" result out of range)"},
    {NotEnoughData, "Not enough data in range for statistics"},
    {SingularMatrix, "Singular matrix"},
    {CoefficientMissing, "Polynomial coefficient missing"},
    {PutOwnCell, R"("PUT" would overwrite it's own cell)"},
    {OverwritesInput, "Procedure would overwrite input data"},
    {NotEnoughPoints, "Not enough points for smoothing"},
    {UnknownChemical, R"(Unknown chemical formula in "RMM")"},
    {ExternalFailed, R"(Unable to execute "EXTERNAL" program)"},
    {FftAllocation, "FFT allocation"},
    {RootNoFormula, "ROOT: equation cell has no formula"},
    {RootSingularity, "ROOT: singularity, no root exists"},
    {UnknownFunction, "Unknown arithmetic function"},
    {UnknownOpcode, "Unknown opcode"},
    {ArgumentStack, "Argument stack error"},
    {NoFormulaCell, "Formula Cell not allocated."},
    {GeomeanDomain, "Negative/zero value in range for geometric mean"},
    {MatrixNotSquare, "Argument must be a square matrix"},
    {MatrixOrder, "Matrix order out of range"},
    {CannotInvert, "Matrix is singular, can't invert"},
    {SolveOverlap, "SOLVE: coefficient columns overlap"},
    {MathLibrary, "Math library error "},
    {MinimizeNoFormula, "MINIMIZE: equation cell has no formula"},
    {MinimizeNoVariables, "MINIMIZE: no variables specified"},
    {RungeKuttaDerivative, "RUNGEKUTTA: Invalid derivative value"},
    {RungeKuttaVariableCount, "RUNGEKUTTA: Invalid number of variables"},
    {RungeKuttaVariable, "RUNGEKUTTA: Invalid variable value"},
    {RungeKuttaSteps, "RUNGEKUTTA: Must have 1 or more integration steps"},
    {RungeKuttaStepSize, "RUNGEKUTTA: Integration step too small"},
    {LowessSameColumn, "LOWESS: X & Y columns must be different"},
};

}  // namespace

std::string_view EvalErrorText(tEvalError code) {
    const auto message =
        std::ranges::find_if(kMessages, [code](const auto& row) { return row.code == code; });
    // NotAvailable and None have no row and would end here, but ReportEvalError returns before it
    // asks for their text.
    return message == std::end(kMessages) ? "Unknown error. Contact QEL Software" : message->text;
}

}  // namespace zp
