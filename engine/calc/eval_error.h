// The numbered errors of an evaluation, and their messages.
#pragma once

#include <string_view>

namespace zp {

// The order around None matters: ReportEvalError takes values above it as errors that set CS_ERROR
// and are logged, and returns early for None and below, so a new error needs a positive number.
enum class tEvalError {
    NotAvailable = -1,  // has no message
    None = 0,
    DivideByZero = 1,
    TanInfinite = 2,
    AsinDomain = 3,
    AcosDomain = 4,
    LogDomain = 5,
    NegativeRoot = 6,
    ExpRange = 7,
    HyperbolicRange = 8,
    PowerRange = 9,
    NotEnoughData = 10,
    SingularMatrix = 11,
    CoefficientMissing = 12,
    PutOwnCell = 13,
    OverwritesInput = 14,
    NotEnoughPoints = 15,
    UnknownChemical = 16,
    ExternalFailed = 17,
    FftAllocation = 18,
    RootNoFormula = 19,
    RootSingularity = 20,
    UnknownFunction = 21,
    UnknownOpcode = 22,
    // Serves both a wrong stack depth, with a detail such as argtop=2, and procedures nested
    // beyond the limit.
    ArgumentStack = 23,
    NoFormulaCell = 24,
    GeomeanDomain = 25,
    MatrixNotSquare = 26,
    MatrixOrder = 27,
    CannotInvert = 28,
    SolveOverlap = 29,
    // The maths error's own number travels in the detail.
    MathLibrary = 30,
    MinimizeNoFormula = 31,
    MinimizeNoVariables = 32,
    RungeKuttaDerivative = 33,
    RungeKuttaVariableCount = 34,
    RungeKuttaVariable = 35,
    RungeKuttaSteps = 36,
    RungeKuttaStepSize = 37,
    LowessSameColumn = 38,
};

std::string_view EvalErrorText(tEvalError code);

}  // namespace zp
