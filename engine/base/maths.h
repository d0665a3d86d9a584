// The maths kernel. Its routines never fail: they return a substitute value and leave a code in MathError.
#pragma once

#include <utility>

namespace zp {

// The user sees a code plus 100, as the detail of evaluation error 30.
enum tMathError : int {
    MATH_OK = 0,
    MATH_ERR_RANGE = 1,
    MATH_ERR_LN_DOMAIN = 3,
    MATH_ERR_GAMMALN_DOMAIN = 4,
    MATH_ERR_BETA_DOMAIN = 5,
    MATH_ERR_BETA_NO_CONVERGENCE = 6,
    MATH_ERR_BETAINV_DOMAIN = 7,
    MATH_ERR_INVERSE_NO_CONVERGENCE = 8,
    MATH_ERR_TINV = 9,
    MATH_ERR_FINV = 10,
    MATH_ERR_GAMMA_NO_CONVERGENCE = 11,
    MATH_ERR_GAMMA_DOMAIN = 12,
    MATH_ERR_GAMMAINV_DOMAIN = 14,
};

// Each thread has its own, so that curves may be fitted beside the thread that reads it.
inline thread_local tMathError MathError = MATH_OK;

// The first error stays until it is taken; MATH_OK clears it.
inline void SetMathError(tMathError code) {
    if (code == MATH_OK || MathError == MATH_OK) MathError = code;
}

inline tMathError TakeMathError() {
    return std::exchange(MathError, MATH_OK);
}

// Beyond 32767 in magnitude these give 32766 with the value's sign, and a NaN gives 0, with MATH_ERR_RANGE.
int TruncInt(double x);
int RoundInt(double x);  // halves go to the even neighbour

// Rounds as RoundInt does, for coordinates and counts that may pass 16 bits. Saturates at a billion without
// an error, which leaves room to add two results; a NaN gives 0.
int RoundLong(double x);

// Limited to 3e36 in magnitude.
float ClampToSingle(double x);

// Results are kept within 1e-300..1e300. The logarithm of a value that is not positive is the value itself.
double MathLn(double x);
double MathExp(double x);
double MathSqr(double x);

// Both use ln 10 to ten digits, and are only that precise.
double MathLog10(double x);
double MathAlog(double x);

}  // namespace zp
