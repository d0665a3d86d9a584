// The tables of the binary operators and of the operations on one number.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "engine/base/number_format.h"
#include "engine/calc/eval_context.h"
#include "engine/formula/operations.h"
#include "engine/numerics/special_functions.h"

namespace zp {
namespace {

using enum tEvalError;

// Somewhat inside the range of a double, whose largest value has a natural logarithm of about
// 709.8 and a decimal one of about 308.3. The two limits nearly agree, as exp(690) is about
// 1e299.7.
constexpr double kMaxLn = 690;
constexpr double kMaxLog10 = 300;

// Extended, so that degrees(pi) is exactly 180 and radians(180) exactly pi.
constexpr long double kPi = std::numbers::pi_v<long double>;

std::string Detail(std::string_view label, double value) {
    constexpr tCellFormat kSixDigits = tCellFormat{}.WithDigits(6);
    return std::string(label) + FormatNumber(value, 0, kSixDigits);
}

// After the error the left operand stands in as the result, so that the evaluation can go on.
// Power and Checked likewise return their first operand.
double Divide(tEvalContext& context, double a, double b) {
    if (b != 0) return a / b;
    ReportEvalError(context, DivideByZero);
    return a;
}

double Power(tEvalContext& context, double a, double b) {
    // Zero is settled first because its logarithm below would be infinite. A negative power is a
    // division by zero and is reported by Divide; any other gives 0, so 0^0 is 0 here, where
    // std::pow gives 1.
    if (a == 0) return b < 0 ? Divide(context, a, 0) : 0;
    // A negative base has a real result only for a whole power: (-2)^3 goes on and gives -8, while
    // (-8)^0.5 is reported.
    if (a < 0 && b != std::trunc(b)) {
        ReportEvalError(context, PowerRange, Detail("power=", b));
        return a;
    }
    // The size of the result is judged before it is computed, on the absolute value, since the
    // sign does not affect it. 10^400 has the logarithm 921.034, which exceeds 690 and appears in
    // the message; 10^-400 is refused in the same way. If the logarithm is not finite, the message
    // shows the power instead.
    const double logOfResult = std::log(std::abs(a)) * b;
    if (std::abs(logOfResult) <= kMaxLn) return std::pow(a, b);
    ReportEvalError(context, PowerRange, Detail("power=", std::isfinite(logOfResult) ? logOfResult : b));
    return a;
}

// For operations that report nothing themselves.
template <auto compute, class... Number>
double Always(tEvalContext&, Number... operands) {
    return compute(operands...);
}

// The domain is tested first, so compute never sees an argument outside it. The error and the
// refused argument are reported, and the argument itself is returned.
template <auto inDomain, tEvalError error, auto compute>
double Checked(tEvalContext& context, double x) {
    if (inDomain(x)) return compute(x);
    ReportEvalError(context, error, Detail("arg=", x));
    return x;
}

// The first five tests are phrased as what must hold, so NaN, for which such comparisons are
// false, is reported as outside the domain.
constexpr auto IsPositive = [](double x) { return x > 0; };
constexpr auto IsNotNegative = [](double x) { return x >= 0; };
constexpr auto IsWithinOne = [](double x) { return std::abs(x) <= 1; };
// The limit applies on both sides of 0, so exp(-800) is reported instead of quietly becoming 0.
// The hyperbolic functions use it too.
constexpr auto IsLnOfReal = [](double x) { return std::abs(x) <= kMaxLn; };
constexpr auto IsLog10OfReal = [](double x) { return std::abs(x) <= kMaxLog10; };
constexpr auto HasTangent = [](double x) { return std::cos(x) != 0; };

// clang-format off
constexpr tBinaryOperator kBinaryTable[] = {
    {1,  "&&", tLevel::Logical,  1, Always<[](double a, double b) { return RealToInt(a) && RealToInt(b); }>},
    {2,  "||", tLevel::Logical,  1, Always<[](double a, double b) { return RealToInt(a) || RealToInt(b); }>},
    {3,  "==", tLevel::Equality, 2, Always<std::equal_to{}>},
    {4,  "!=", tLevel::Equality, 2, Always<std::not_equal_to{}>},
    {5,  "<=", tLevel::Relation, 3, Always<std::less_equal{}>},
    {6,  ">=", tLevel::Relation, 3, Always<std::greater_equal{}>},
    {7,  "<",  tLevel::Relation, 3, Always<std::less{}>},
    {8,  ">",  tLevel::Relation, 3, Always<std::greater{}>},
    {9,  "+",  tLevel::Sum,      4, Always<std::plus{}>},
    {10, "-",  tLevel::Sum,      5, Always<std::minus{}>},
    {11, "|",  tLevel::Sum,      4, Always<[](double a, double b) { return RealToInt(a) | RealToInt(b); }>},
    {12, "*",  tLevel::Term,     6, Always<std::multiplies{}>},
    {13, "/",  tLevel::Term,     7, Divide},
    {14, "&",  tLevel::Term,     6, Always<[](double a, double b) { return RealToInt(a) & RealToInt(b); }>},
    {15, "^",  tLevel::Power,    8, Power},
};
// These codes are used by name, so the rows must stay where the names point. A code is one more
// than the index of its row.
static_assert(kBinaryTable[kPlusCode - 1].symbol == "+" && kBinaryTable[kMinusCode - 1].symbol == "-" &&
              kBinaryTable[kTimesCode - 1].symbol == "*");

// The lambdas around functions such as std::sqrt are needed because an overloaded name cannot be
// deduced as an auto template argument. The operation "!" works on the bits of the integer, as "&"
// and "|" do: !0 gives -1 and !5 gives -6.
constexpr tUnaryOperation kUnaryTable[] = {
    {1,  "-",       Always<std::negate{}>},
    {2,  "!",       Always<[](double x) { return ~RealToInt(x); }>},
    {3,  "abs",     Always<[](double x) { return std::abs(x); }>},
    {4,  "sqrt",    Checked<IsNotNegative, NegativeRoot, [](double x) { return std::sqrt(x); }>},
    {5,  "sqr",     Always<MathSqr>},
    {6,  "ln",      Checked<IsPositive, LogDomain, MathLn>},
    {7,  "log",     Checked<IsPositive, LogDomain, MathLog10>},
    {8,  "exp",     Checked<IsLnOfReal, ExpRange, MathExp>},
    {9,  "alog",    Checked<IsLog10OfReal, ExpRange, MathAlog>},
    {10, "sinh",    Checked<IsLnOfReal, HyperbolicRange, [](double x) { return std::sinh(x); }>},
    {11, "cosh",    Checked<IsLnOfReal, HyperbolicRange, [](double x) { return std::cosh(x); }>},
    {12, "tanh",    Checked<IsLnOfReal, HyperbolicRange, [](double x) { return std::tanh(x); }>},
    {13, "sin",     Always<[](double x) { return std::sin(x); }>},
    {14, "cos",     Always<[](double x) { return std::cos(x); }>},
    {15, "tan",     Checked<HasTangent, TanInfinite, [](double x) { return std::tan(x); }>},
    {16, "asin",    Checked<IsWithinOne, AsinDomain, [](double x) { return std::asin(x); }>},
    {17, "acos",    Checked<IsWithinOne, AcosDomain, [](double x) { return std::acos(x); }>},
    {18, "atan",    Always<[](double x) { return std::atan(x); }>},
    {19, "trunc",   Always<TruncInt>},
    {20, "radians", Always<[](double x) { return static_cast<double>(kPi * x / 180); }>},
    {21, "degrees", Always<[](double x) { return static_cast<double>(x * 180.0L / kPi); }>},
    {22, "gammaln", Always<GammaLn>},
    {23, "erfc",    Always<Erfc>},
    {24, "erf",     Always<Erf>},
    {25, "round",   Always<RoundInt>},
};
// clang-format on

static_assert(IsInCodeOrder(kBinaryTable) && IsInCodeOrder(kUnaryTable));

}  // namespace

// The row for a code is found at index code - 1, which holds as long as the tables pass the order
// check above.
constinit const std::span<const tBinaryOperator> kBinaryOperators = kBinaryTable;
constinit const std::span<const tUnaryOperation> kUnaryOperations = kUnaryTable;

}  // namespace zp
