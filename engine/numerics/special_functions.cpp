#include "engine/numerics/special_functions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/maths.h"

namespace zp {
namespace {

constexpr int kMaxIterations = 300;

// An expansion is refined to the last digit where the iterations allow, and has failed when its last relative
// change is still above the tolerance, which leaves the result short of ten digits.
constexpr double kFullPrecision = std::numeric_limits<double>::epsilon();
constexpr double kExpansionTolerance = 1e-13;

// An inverse is refined until its quantile is known to within the second part of itself, and has failed when
// it is not known to within the first.
constexpr double kInverseTolerance = 1e-10;
constexpr double kInversePrecision = 4 * kFullPrecision;

constexpr double kHuge = 1e300;
constexpr double kTiny = 1e-300;

constexpr double kLnTwo = 0.6931471805599453;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kLnRootOfTwoPi = 0.9189385332046728;  // ln sqrt(2 pi)

// A continued fraction of the beta function needs about 9 (a + b)^(1/3) terms next to the mean, and far fewer
// away from it. Its rounding errors grow with the terms, to about 3e-11 at this limit, which shapes of about
// 1e10 reach at the mean.
constexpr int kMaxBetaTerms = 25000;

// Both tails are kept, because a small one loses its digits when it is found by subtraction from 1.
struct tTails {
    double lower = 0;
    double upper = 1;

    static tTails FromLower(double p) { return {p, 1 - p}; }
    static tTails FromUpper(double q) { return {1 - q, q}; }
};

// The tail that an expansion gives directly, multiplied by 2^scale so that a tail below the normal doubles
// keeps its digits, with the other tail found from the unscaled value. The inverses scale the tail they seek;
// everything else asks for scale 0.
tTails Scaled(bool lower, double direct, int scale) {
    const double other = 1 - std::ldexp(direct, -scale);
    return lower ? tTails{direct, other} : tTails{other, direct};
}

struct tFraction {
    double numerator;
    double denominator;
};

double Refuse(tMathError code, double substitute) {
    SetMathError(code);
    return substitute;
}

bool IsProbability(double p) {
    return p >= 0 && p <= 1;
}

// 1 / (first + a1 / (b1 + a2 / (b2 + ...))), where term(i) gives ai and bi. It is built up from the ratios of
// successive convergents, which cannot overflow.
template <class Term>
double ContinuedFraction(double first, Term term, int maxTerms, tMathError failure) {
    const auto nonZero = [](double x) { return std::abs(x) < kTiny ? kTiny : x; };
    double value = nonZero(first);
    double numeratorRatio = value;
    double denominatorRatio = kHuge;
    double change = 1;
    for (int i = 1; i <= maxTerms && change > kFullPrecision; ++i) {
        const tFraction next = term(i);
        numeratorRatio = nonZero(next.denominator + next.numerator / numeratorRatio);
        denominatorRatio = nonZero(next.denominator + next.numerator / denominatorRatio);
        const double factor = numeratorRatio / denominatorRatio;
        value *= factor;
        change = std::abs(factor - 1);
    }
    if (!(change < kExpansionTolerance)) SetMathError(failure);
    return 1 / value;
}

// t - ln(1 + t), which is about t^2 / 2 near 0, where the difference would keep no digits. logOfOnePlusT is
// ln(1 + t) found without rounding 1 + t, which is used only far from 0. With u = t / (2 + t),
// ln(1 + t) = 2 (u + u^3/3 + u^5/5 + ...) and t - 2u = t u; the series is taken while u^2 <= 1/4.
double LogDeficit(double t, double logOfOnePlusT) {
    if (!(t >= -0.6 && t <= 2)) return t - logOfOnePlusT;
    const double u = t / (2 + t);
    const double square = u * u;
    double power = u * square;
    double sum = 0;
    for (int n = 3; n < 100; n += 2) {
        const double term = power / n;
        sum += term;
        if (std::abs(term) <= kFullPrecision * std::abs(sum)) break;
        power *= square;
    }
    return t * u - 2 * sum;
}

// ln(x / y) for x, y > 0, from their ratio where that is a normal double.
double LogOfRatio(double x, double y) {
    const double ratio = x / y;
    if (ratio >= std::numeric_limits<double>::min() && ratio <= std::numeric_limits<double>::max()) {
        return std::log(ratio);
    }
    return std::log(x) - std::log(y);
}

// ln Γ(z) - ((z - 1/2) ln z - z + ln sqrt(2 pi)), the remainder of Stirling's formula, from z = 10 on.
constexpr double kStirlingFrom = 10;

double StirlingRest(double z) {
    // B(2k) / (2k (2k - 1)) for k = 1..8.
    constexpr double kCoefficients[] = {1.0 / 12,   -1.0 / 360,        1.0 / 1260, -1.0 / 1680,
                                        1.0 / 1188, -691.0 / 360360.0, 1.0 / 156,  -3617.0 / 122400.0};
    const double inverseSquare = 1 / (z * z);
    double sum = 0;
    for (int k = static_cast<int>(std::size(kCoefficients)) - 1; k >= 0; --k)
        sum = sum * inverseSquare + kCoefficients[k];
    return sum / z;
}

// ln Γ(1 + z) for |z| <= 0.2: -γ z + the sum of (-1)^k ζ(k) z^k / k for k >= 2, which keeps the digits of the
// small values near 1 and 2.
double LogGammaNearOne(double z) {
    constexpr double kEulerGamma = 0.5772156649015329;
    constexpr double kCoefficients[] = {
        0.8224670334241132,   -0.40068563438653143, 0.27058080842778454, -0.20738555102867398,
        0.1695571769974082,   -0.1440498967688461,  0.12550966952474304, -0.11133426586956469,
        0.1000994575127818,   -0.09095401714582904, 0.083353840546109,   -0.0769325164113522,
        0.07143294629536133,  -0.06666870588242046, 0.06250095514121304, -0.058823978658684585,
        0.055555767627403614, -0.05263167937961666, 0.05000004769810169, -0.047619070330142226,
        0.04545455629320467,  -0.04347826605304026, 0.04166666915034121, -0.04000000119214014,
        0.03846153903467518};
    double sum = 0;
    for (int k = static_cast<int>(std::size(kCoefficients)) - 1; k >= 0; --k)
        sum = sum * z + kCoefficients[k];
    return z * (sum * z - kEulerGamma);
}

// ln Γ(x) to the last digits, for x > 0: Stirling's series, reached by the recurrence Γ(x + 1) = x Γ(x).
double LogGamma(double x) {
    constexpr double kNearOne = 0.2;
    if (std::abs(x - 1) <= kNearOne) return LogGammaNearOne(x - 1);
    if (std::abs(x - 2) <= kNearOne) return std::log1p(x - 2) + LogGammaNearOne(x - 2);
    double product = 1;
    for (; x < kStirlingFrom; x += 1) product *= x;
    return (x - 0.5) * std::log(x) - x + kLnRootOfTwoPi + StirlingRest(x) - std::log(product);
}

// ln Γ(b + c) - ln Γ(b) for b >= 10, without the cancellation of the two large logarithms.
double LogGammaRatio(double b, double c) {
    const double sum = b + c;
    return (b - 0.5) * std::log1p(c / b) + c * std::log(sum) - c + StirlingRest(sum) - StirlingRest(b);
}

double LogBeta(double a, double b) {
    if (a > b) std::swap(a, b);
    if (b < kStirlingFrom) return LogGamma(a) + LogGamma(b) - LogGamma(a + b);
    if (a < kStirlingFrom) return LogGamma(a) - LogGammaRatio(b, a);
    const double sum = a + b;
    return -a * std::log1p(b / a) - b * std::log1p(a / b) +
           0.5 * (std::log(sum) - std::log(a) - std::log(b)) + kLnRootOfTwoPi + StirlingRest(a) +
           StirlingRest(b) - StirlingRest(sum);
}

// ln(x^a (1 - x)^b / B(a, b)), where rest is 1 - x. For large shapes it is taken relative to the mean
// a / (a + b), where the large terms cancel exactly.
double LogBetaFront(double x, double rest, double a, double b) {
    if (a > b) {
        std::swap(a, b);
        std::swap(x, rest);
    }
    const double sum = a + b;
    if (b < kStirlingFrom) return a * std::log(x) + b * std::log(rest) - LogBeta(a, b);
    // (a + b) (x - a / (a + b)), from the smaller of x and 1 - x.
    const double distance = x <= rest ? x * sum - a : b - rest * sum;
    const double restDeficit = LogDeficit(-distance / b, LogOfRatio(rest, b / sum));
    if (a < kStirlingFrom) {
        const double scaled = x * sum;
        return a * std::log(scaled) - scaled - b * restDeficit - 0.5 * std::log1p(a / b) - LogGamma(a) +
               StirlingRest(sum) - StirlingRest(b);
    }
    const double deficit = LogDeficit(distance / a, LogOfRatio(x, a / sum));
    return -a * deficit - b * restDeficit + 0.5 * (std::log(a) + std::log(b) - std::log(sum)) -
           kLnRootOfTwoPi - StirlingRest(a) - StirlingRest(b) + StirlingRest(sum);
}

double BetaContFrac(double x, double a, double b) {
    const auto term = [=](int i) {
        const int m = i / 2;
        const double top = i % 2 == 0 ? m * (b - m) : -(a + m) * (a + b + m);
        return tFraction{top * x / ((a + (i - 1)) * (a + i)), 1};
    };
    return ContinuedFraction(1, term, kMaxBetaTerms, MATH_ERR_BETA_NO_CONVERGENCE);
}

// The tails of the beta distribution at x, where rest is 1 - x, known apart so that a point close to 1 keeps
// its digits.
tTails BetaTails(double x, double rest, double a, double b, int scale = 0) {
    if (x == 0 || rest == 0) return tTails::FromLower(x == 0 ? 0 : 1);
    const double front = std::exp(LogBetaFront(x, rest, a, b) + scale * kLnTwo);
    if (x < (a + 1) / (a + b + 2)) return Scaled(true, front * BetaContFrac(x, a, b) / a, scale);
    return Scaled(false, front * BetaContFrac(rest, b, a) / b, scale);
}

// The lower tail of the beta distribution at a point below 1e-290, given by its logarithm: there the tail is
// x^a / (a B(a, b)) to the last digit.
double FarLowerBetaTail(double logX, double a, double b) {
    return std::exp(a * logX - std::log(a) - LogBeta(a, b));
}

// x / a - 1 - ln(x / a), how far x lies from a on the scale of the gamma distribution of shape a.
double GammaDeviation(double x, double a) {
    return LogDeficit((x - a) / a, LogOfRatio(x, a));
}

// ln(x^a e^-x / Γ(a)).
double LogGammaFront(double a, double x) {
    if (a < kStirlingFrom) return a * std::log(x) - x - LogGamma(a);
    return -a * GammaDeviation(x, a) + 0.5 * std::log(a) - kLnRootOfTwoPi - StirlingRest(a);
}

double GammaFront(double a, double x, int scale) {
    return std::exp(LogGammaFront(a, x) + scale * kLnTwo);
}

double GammaSeries(double a, double x, int scale) {
    if (x <= 0) return 0;
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n <= kMaxIterations && term > sum * kFullPrecision; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    if (!(term < sum * kExpansionTolerance)) SetMathError(MATH_ERR_GAMMA_NO_CONVERGENCE);
    return sum * GammaFront(a, x, scale);
}

// The continued fraction of the upper tail without its front factor.
double GammaFraction(double a, double x) {
    const auto term = [=](int i) { return tFraction{i * (a - i), x - a + 2 * i + 1}; };
    return ContinuedFraction(x - a + 1, term, kMaxIterations, MATH_ERR_GAMMA_NO_CONVERGENCE);
}

double GammaContFrac(double a, double x, int scale) {
    const double front = GammaFront(a, x, scale);
    if (front == 0) return 0;
    return front * GammaFraction(a, x);
}

// erfc(sqrt(z)) e^z / 2 for z >= 0, which does not underflow.
double HalfScaledErfc(double z) {
    constexpr double kRootOfPi = 1.7724538509055159;
    constexpr double kFractionFrom = 1.5;
    if (z < kFractionFrom) return 0.5 * std::exp(z) * (1 - GammaSeries(0.5, z, 0));
    return 0.5 * std::sqrt(z) / kRootOfPi * GammaFraction(0.5, z);
}

// From this shape on, points near the mean take the uniform asymptotic expansion of the gamma function: with
// x / a - 1 - ln(x / a) = eta^2 / 2, Q(a, x) = erfc(eta sqrt(a / 2)) / 2 + R, and
// R = e^(-a eta^2 / 2) / sqrt(2 pi a) * sum of c_k(eta) / a^k. Row k holds the Taylor coefficients of
// c_k(eta), which follow from c_0 = 1 / (x / a - 1) - 1 / eta and c_k = c_(k-1)' / eta + (-1)^k g_k / (x / a
// - 1), where the g_k are the coefficients of Stirling's series for Γ(a) (1, 1/12, 1/288, ...). With 11 rows
// the sum is good to 1e-17 for a >= 20 and |eta| <= 1; elsewhere the series and the continued fraction need
// few terms.
constexpr double kUniformShape = 20;
constexpr double kUniformDeviation = 0.5;  // |eta| <= 1

constexpr double kUniformCoefficients[][36] = {
    {-0.3333333333333333,     0.08333333333333333,    -0.014814814814814815,   0.0011574074074074073,
     0.0003527336860670194,   -0.0001787551440329218, 3.919263178522438e-05,   -2.185448510679992e-06,
     -1.85406221071516e-06,   8.296711340953087e-07,  -1.7665952736826078e-07, 6.707853543401498e-09,
     1.0261809784240309e-08,  -4.382036018453353e-09, 9.14769958223679e-10,    -2.5514193994946248e-11,
     -5.830772132550426e-11,  2.4361948020667415e-11, -5.0276692801141755e-12, 1.1004392031956135e-13,
     3.371763262400985e-13,   -1.392388722418162e-13, 2.8534893807047445e-14,  -5.139111834242572e-16,
     -1.9752288294349442e-15, 8.099521156704561e-16,  -1.6522531216398162e-16, 2.5305430097478883e-18,
     1.1686939738559576e-17,  -4.770037049820485e-18, 9.699126059056237e-19},
    {-0.001851851851851852,   -0.003472222222222222,   0.0026455026455026454,   -0.0009902263374485596,
     0.00020576131687242798,  -4.018775720164609e-07,  -1.8098550334489977e-05, 7.64916091608111e-06,
     -1.6120900894563446e-06, 4.647127802807434e-09,   1.378633446915721e-07,   -5.752545603517705e-08,
     1.1951628599778148e-08,  -1.7543241719747647e-11, -1.0091543710600413e-09, 4.162792991842583e-10,
     -8.56390702649298e-11,   6.067215101604758e-14,   7.1624989648114856e-12,  -2.933186643771437e-12,
     5.996696365683689e-13,   -2.1671786527323313e-16, -4.978339972369262e-14,  2.0291628823713425e-14,
     -4.13125571381061e-15,   8.286516239883097e-19,   3.4100308869333327e-16,  -1.3854195302893971e-16,
     2.812346653228875e-17,   -3.406444194143029e-21,  -2.3109797315115572e-18, 9.366757064132256e-19,
     -1.8972570152858488e-19},
    {0.004133597883597883,    -0.0026813271604938273,  0.0007716049382716049,   2.0093878600823047e-06,
     -0.0001073665322636516,  5.2923448829120125e-05,  -1.2760635188618728e-05, 3.423578734096138e-08,
     1.3721957309062934e-06,  -6.298992138380055e-07,  1.4280614206064242e-07,  -2.0477098421990866e-10,
     -1.409252991086752e-08,  6.228974084922022e-09,   -1.3670488396617114e-09, 9.428356159014678e-13,
     1.2872252400089318e-10,  -5.5645956134363323e-11, 1.197593554636698e-11,   -4.1689782251838634e-15,
     -1.0940640427884595e-12, 4.662239946390136e-13,   -9.905105763906907e-14,  1.8931876768373515e-17,
     8.859221872591127e-15,   -3.737820398046405e-15,  7.868833639035156e-16,   -9.000027395741211e-20,
     -6.928881229347671e-17,  2.9020384270164786e-17,  -6.067854696810877e-18,  4.472120729796853e-22,
     5.279446144449786e-19,   -2.198811233485732e-19},
    {0.0006494341563786008,   0.00022947209362139917,  -0.0004691894943952557,  0.00026772063206283885,
     -7.561801671883977e-05,  -2.396505113867297e-07,  1.1082654115347302e-05,  -5.6749528269915965e-06,
     1.4230900732435883e-06,  -2.7861080291528143e-11, -1.6958404091930278e-07, 8.099464905388083e-08,
     -1.9111168485973655e-08, 2.3928620439808118e-12,  2.0620131815488797e-09,  -9.460496661855133e-10,
     2.1541049775774907e-10,  -1.388823336813903e-14,  -2.1894761681963938e-11, 9.790998951171684e-12,
     -2.178219188018096e-12,  6.208819573407901e-17,   2.126978363279737e-13,   -9.344688791517433e-14,
     2.045367122678285e-14,   -2.58260790403495e-19,   -1.9405297673344544e-15, 8.415979290484816e-16,
     -1.8200430439538226e-16, 1.0735443641247309e-21,  1.6896828315252834e-17,  -7.256111746942148e-18,
     1.5547292746622028e-18,  -4.605994752275239e-24,  -1.4191358137761748e-19},
    {-0.0008618882909167117,  0.0007840392217200666,   -0.0002990724803031902, -1.4638452578843418e-06,
     6.641498215465122e-05,   -3.968365047179435e-05,  1.1375726970678419e-05, 2.507497226237533e-10,
     -1.6954149536558305e-06, 8.907507532205309e-07,   -2.292934834000805e-07, 2.956794137544049e-11,
     2.8865829742708783e-08,  -1.4189739437803219e-08, 3.4463580499464896e-09, -2.3024517174528067e-13,
     -3.9409233028046403e-10, 1.86023389685045e-10,    -4.356323005056618e-11, 1.278600101629623e-15,
     4.67927502665792e-12,    -2.149246470613483e-12,  4.908815614809652e-13,  -6.33859148489156e-18,
     -5.045332069080094e-14,  2.2722958222901286e-14,  -5.096082608472402e-15, 3.0552097557171355e-20,
     5.069021676310552e-16,   -2.249383695648181e-16,  4.9751114221314184e-17, -1.4903016393517331e-22,
     -4.8250457744004236e-18, 2.1164667685646584e-18,  -4.630211328749248e-19},
    {-0.00033679855336635813, -6.972813758365857e-05,  0.0002772753244959392,   -0.00019932570516188847,
     6.797780477937208e-05,   1.419062920643967e-07,   -1.3594048189768693e-05, 8.018470256334202e-06,
     -2.291481176508095e-06,  -3.252473551298454e-10,  3.4652846491085265e-07,  -1.8447187191171344e-07,
     4.8240967037894184e-08,  -1.7989466721743514e-14, -6.306194500013523e-09,  3.162417628774568e-09,
     -7.840924253697429e-10,  5.192679165254041e-15,   9.358944242306784e-11,   -4.513426216163278e-11,
     1.0799129993116828e-11,  -3.661886712685252e-17,  -1.210902069055155e-12,  5.680743584990564e-13,
     -1.3249659916340829e-13, 1.8987240764284076e-19,  1.4193390236794701e-14,  -6.523214701424697e-15,
     1.4925242636202885e-15,  -8.800389458732369e-22,  -1.544022252303382e-16,  6.984341350227234e-17,
     -1.5742663876248805e-17, 3.932986381427749e-24,   1.5843727014454443e-18,  -7.076615532716853e-19},
    {0.0005313079364639922,   -0.0005921664373536939,  0.0002708782096718045,   7.902353232660328e-07,
     -8.153969367561969e-05,  5.61168275310625e-05,    -1.8329116582843375e-05, -3.0796134506033047e-09,
     3.465155368803609e-06,   -2.0291327396058603e-06, 5.788792863149004e-07,   2.338630673826657e-13,
     -8.828600746330484e-08,  4.7435958880408125e-08,  -1.2545415020710383e-08, 8.649648858010293e-14,
     1.6846058979264062e-09,  -8.575492823577594e-10,  2.1598224929232125e-10,  -7.613230520476153e-16,
     -2.6639822008536144e-11, 1.3065700536611057e-11,  -3.1799163902367977e-12, 4.710976121367431e-18,
     3.6902800842763465e-13,  -1.7612674046201426e-13, 4.179066786051478e-14,   -2.5344679379178804e-20,
     -4.632065942001605e-15,  2.165145485964643e-15,   -5.037651764097622e-16,  1.288867868779697e-22,
     5.386866698963065e-17,   -2.476815238761488e-17},
    {0.00034436760689237765,  5.171790908260592e-05,   -0.00033493161081142234, 0.0002812695154763237,
     -0.00010976582244684731, -1.2741009095484485e-07, 2.7744451511563645e-05,  -1.8263488805711332e-05,
     5.7876949497350525e-06,  4.93875893393627e-10,    -1.0595367014026043e-06, 6.166714376110408e-07,
     -1.7562973359060463e-07, -1.297447328701544e-12,  2.695423606288966e-08,   -1.4578352908731272e-08,
     3.887645959386175e-09,   -3.881002251019412e-17,  -5.327994173877286e-10,  2.7437977643314844e-10,
     -6.995796092070568e-11,  2.589986387486848e-17,   8.856689099669639e-12,   -4.403168815871311e-12,
     1.0865561947091654e-12,  -2.0467988447416678e-19, -1.2969794421692939e-13, 6.278922059147728e-14,
     -1.5112948371679396e-14, 1.1708345473797399e-21,  1.723797918017873e-15,   -8.173490364495222e-16},
    {-0.0006526239185953094,  0.0008394987206720873,   -0.000438297098541721,   -6.969091458420552e-07,
     0.00016644846642067547,  -0.00012783517679769218, 4.629953263691304e-05,   4.557909867922708e-09,
     -1.0595271125805195e-05, 6.783342904865167e-06,   -2.1075476666258803e-06, -1.7213731432817144e-11,
     3.773587741611098e-07,   -2.1867506700122867e-07, 6.220228804018927e-08,   6.597703826733e-16,
     -9.590386497425686e-09,  5.213214492280807e-09,   -1.3991589583935709e-09, 5.382058999060575e-16,
     1.9484714275467745e-10,  -1.0127287556389682e-10, 2.6077347197254926e-11,  -5.090418699993299e-18,
     -3.3721464474854593e-12, 1.6953089140808568e-12,  -4.2316254586191543e-13, 3.3823327480704694e-20,
     5.171393693611211e-14,   -2.5337819883238846e-14},
    {-0.0005967612901927463,  -7.204895416020011e-05,  0.0006782308837667328,  -0.0006401475260262758,
     0.00027750107634328704,  1.819700838046515e-07,   -8.479507117068503e-05, 6.105192082501531e-05,
     -2.1073920183404862e-05, -8.858589014125599e-10,  4.5284535953805374e-06, -2.8427815022504407e-06,
     8.708234177864641e-07,   3.6886101871706966e-12,  -1.534469519070206e-07, 8.862466778790695e-08,
     -2.5184812301826817e-08, -1.0225912098215092e-14, 3.896947075815478e-09,  -2.1267304792235634e-09,
     5.737013552805138e-10,   -1.8877498501697116e-19, -8.093153869465787e-11, 4.23827232834492e-11,
     -1.1002224534207725e-11, 2.3327607706802836e-19,  1.4479903729175772e-12, -7.347967787383142e-13},
    {0.0013324454494800656,   -0.0019144384985654776, 0.0011089369134596636,   9.9324041226423e-07,
     -0.0005087450129309319,  0.00042735056665392886, -0.00016858853767910798, -8.1301893922785e-09,
     4.5284402370562144e-05,  -3.127053674781734e-05, 1.044986828530338e-05,   4.8435226265680926e-11,
     -2.148256587345626e-06,  1.329369701097492e-06,  -4.029569309210103e-07,  -1.756787766632329e-13,
     7.014504316366825e-08,   -4.040787734999483e-08, 1.1474026743371964e-08,  3.964274685356394e-18,
     -1.7804938269892715e-09, 9.748026254873165e-10,  -2.6405338676507616e-10, 5.79487516340376e-18,
     3.764774955354384e-11,   -1.983951296757828e-11},
};

// The number of coefficients in each row, and the rows that a shape needs: a^-k below 1e-18.
constexpr int kUniformLengths[] = {31, 33, 34, 35, 35, 36, 34, 32, 30, 28, 26};

int UniformRows(double a) {
    constexpr int kAllRows = static_cast<int>(std::size(kUniformLengths));
    return std::min(kAllRows, 1 + static_cast<int>(18 / std::log10(a)));
}

tTails GammaUniform(double x, double a, double deviation, int scale) {
    const double eta = std::copysign(std::sqrt(2 * deviation), x - a);
    double sum = 0;
    for (int k = UniformRows(a) - 1; k >= 0; --k) {
        double row = 0;
        for (int j = kUniformLengths[k] - 1; j >= 0; --j) row = row * eta + kUniformCoefficients[k][j];
        sum = sum / a + row;
    }
    const double exponent = a * deviation;
    const double remainder = sum / std::sqrt(kTwoPi * a);
    const double half = HalfScaledErfc(exponent);
    const double direct = (x < a ? half - remainder : half + remainder) * std::exp(scale * kLnTwo - exponent);
    return Scaled(x < a, direct, scale);
}

tTails GammaTails(double x, double a, int scale = 0) {
    if (!(x >= 0 && a > 0)) return tTails::FromLower(Refuse(MATH_ERR_GAMMA_DOMAIN, x < 0 ? x : a));
    if (x == 0) return tTails::FromLower(0);
    if (a >= kUniformShape) {
        const double deviation = GammaDeviation(x, a);
        if (deviation <= kUniformDeviation) return GammaUniform(x, a, deviation, scale);
    }
    return x < a + 1 ? Scaled(true, GammaSeries(a, x, scale), scale)
                     : Scaled(false, GammaContFrac(a, x, scale), scale);
}

// How far a cumulative probability lies above the wanted one, judged on the smaller tail.
double Excess(tTails found, tTails wanted) {
    return wanted.lower <= wanted.upper ? found.lower - wanted.lower : wanted.upper - found.upper;
}

// The tails at a trial point, which leaves no code: an expansion may converge too slowly far from the
// quantile, and only the point finally chosen counts.
template <class Distribution>
tTails Probe(Distribution tailsAt, double x, int scale) {
    const tMathError pending = std::exchange(MathError, MATH_OK);
    const tTails tails = tailsAt(x, scale);
    MathError = pending;
    return tails;
}

// The point in (0, high] at which a distribution has the wanted tails, found to the last digit or refused.
// The interval is halved on a logarithmic scale while its ends lie far apart, so that a quantile near the
// smallest or the largest double takes no more halvings than one near 1. Convergence is judged on the point
// found, relative to its size: a small probability is no sign of a small error in the quantile. A wanted tail
// below the normal doubles is compared at 2^64 times its size, as is the tail computed to meet it.
template <class Distribution>
double Solve(Distribution tailsAt, tTails wanted, double high) {
    constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
    constexpr int kSubnormalScale = 64;
    const bool lowerIsSmall = wanted.lower <= wanted.upper;
    const double small = lowerIsSmall ? wanted.lower : wanted.upper;
    const int scale = small < std::numeric_limits<double>::min() ? kSubnormalScale : 0;
    (lowerIsSmall ? wanted.lower : wanted.upper) = std::ldexp(small, scale);

    double low = 0;
    for (int i = 0; i < kMaxIterations && high - low > kInversePrecision * high; ++i) {
        const double floor = std::max(low, kSmallest);
        const double middle = high > 2 * floor ? std::sqrt(floor) * std::sqrt(high) : low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (Excess(Probe(tailsAt, middle, scale), wanted) > 0 ? high : low) = middle;
    }
    const double found = low == 0 ? high : low + (high - low) / 2;
    tailsAt(found, scale);
    if (!(low > 0 && high - low <= kInverseTolerance * high)) SetMathError(MATH_ERR_INVERSE_NO_CONVERGENCE);
    return found;
}

// A point of the unit interval together with its distance from 1, each to full relative precision.
struct tSplit {
    double x;
    double rest;
};

// The point with the wanted tails of the beta distribution. It is sought on the side of 1/2 where it lies, as
// x or as 1 - x, since a point near 1 keeps few digits of its distance from 1. A point whose distance from 1
// lies below the smallest double is 1, and so is one within half a step of the doubles below 1 when only x
// is wanted, whatever digits its distance has.
tSplit InverseBeta(tTails wanted, double a, double b, bool withRest) {
    const auto tailsAt = [=](double x, int scale) { return BetaTails(x, 1 - x, a, b, scale); };
    if (Excess(Probe(tailsAt, 0.5, 0), wanted) >= 0) {
        const double x = Solve(tailsAt, wanted, 0.5);
        return {x, 1 - x};
    }
    const tTails mirrored{wanted.upper, wanted.lower};
    const auto mirroredAt = [=](double s, int scale) { return BetaTails(s, 1 - s, b, a, scale); };
    const double roundsToOne = withRest ? std::numeric_limits<double>::denorm_min() : std::ldexp(1.0, -54);
    if (Excess(Probe(mirroredAt, roundsToOne, 0), mirrored) > 0) return {1, 0};
    const double rest = Solve(mirroredAt, mirrored, 0.5);
    return {1 - rest, rest};
}

double InverseGamma(tTails wanted, double a) {
    if (!(a > 0 && wanted.lower >= 0 && wanted.upper >= 0)) {
        return Refuse(MATH_ERR_GAMMAINV_DOMAIN, a <= 0 ? a : wanted.lower);
    }
    if (wanted.lower == 0) return 0;
    if (wanted.upper == 0) return kHuge;
    return Solve([a](double x, int scale) { return GammaTails(x, a, scale); }, wanted,
                 std::numeric_limits<double>::max());
}

// The beta point behind the inverses of beta, t and F. Refused, its x is the substitute value.
tSplit BetaPoint(double p, double a, double b, bool withRest = true) {
    if (!(IsProbability(p) && a >= 0 && b >= 0)) {
        return {Refuse(MATH_ERR_BETAINV_DOMAIN, a < 0 ? a : b < 0 ? b : p), 0};
    }
    if (p == 0 || p == 1) return {p, 1 - p};
    if (a == 0 || b == 0) return {Refuse(MATH_ERR_BETA_DOMAIN, p), 0};
    return InverseBeta(tTails::FromLower(p), a, b, withRest);
}

// A quantile that lies beyond the doubles is refused as out of range.
double BeyondRange(double quantile) {
    if (!std::isfinite(quantile)) SetMathError(MATH_ERR_RANGE);
    return quantile;
}

// Below this logarithm of a beta point, the lower tail has the closed form of FarLowerBetaTail.
constexpr double kFarLog = -690.0;  // about ln 1e-300

// The logarithm of the beta point with lower tail p, where that point lies below 1e-300. The inverses of t
// and F need only 1/x, which may be a double where x is not.
std::optional<double> LogOfFarBetaPoint(double p, double a, double b) {
    if (!(p > 0 && p < 0.5 && a > 0 && b > 0)) return std::nullopt;
    const double logX = (std::log(p) + std::log(a) + LogBeta(a, b)) / a;
    if (!(logX < kFarLog)) return std::nullopt;
    return logX;
}

// The lower beta tail at the point x = c / (c + d), which is 1 / (1 + ratio) with ratio = d / c >= 0, so that
// neither x nor 1 - x is rounded from the other, and a ratio beyond the doubles' squares still has a tail.
double BetaTailOfRatio(double ratio, double logRatio, double a, double b) {
    if (ratio > 1) {
        const double logX = -logRatio - std::log1p(1 / ratio);
        if (logX < kFarLog) return FarLowerBetaTail(logX, a, b);
    }
    return BetaTails(1 / (1 + ratio), ratio / (1 + ratio), a, b).lower;
}

}  // namespace

double GammaLn(double x) {
    if (!(x > 0)) return Refuse(MATH_ERR_GAMMALN_DOMAIN, x);
    return LogGamma(x);
}

double GammaDist(double x, double a) {
    return GammaTails(x, a).lower;
}

double GammaInv(double p, double a) {
    return InverseGamma(tTails::FromLower(p), a);
}

double BetaDist(double x, double a, double b) {
    if (!(IsProbability(x) && a > 0 && b > 0)) return Refuse(MATH_ERR_BETA_DOMAIN, a < 0 ? a : b < 0 ? b : x);
    return BetaTails(x, 1 - x, a, b).lower;
}

double BetaInv(double p, double a, double b) {
    return BetaPoint(p, a, b, false).x;
}

double Erf(double x) {
    // Near 0 the first two terms of the series are exact to the last digit; the square of a smaller argument
    // would lose its digits or vanish.
    constexpr double kSeriesLimit = 1e-8;
    constexpr double kTwoOverRootPi = 1.1283791670955126;
    if (std::abs(x) < kSeriesLimit) return kTwoOverRootPi * x * (1 - x * x / 3);
    const double magnitude = GammaDist(std::min(x * x, kHuge), 0.5);
    return x < 0 ? -magnitude : magnitude;
}

double Erfc(double x) {
    return x > 0 ? GammaTails(std::min(x * x, kHuge), 0.5).upper : 1 - Erf(x);
}

double BinomDist(double p, int k, int n) {
    return BetaDist(p, k, n - k + 1.0);
}

// With x = df / (df + t^2), 1 - x is t^2 / (df + t^2): found from 1 - x it would round to 0 for a small t.
double TDist(double t, int df) {
    if (!(df > 0 && std::isfinite(t))) return BetaDist(df / (df + MathSqr(t)), df / 2.0, 0.5);
    if (t == 0) return 1;
    const double magnitude = std::abs(t);
    constexpr double kSquareLimit = 1e150;
    const double scaled = magnitude / std::sqrt(df);
    const double ratio = magnitude < kSquareLimit ? MathSqr(t) / df : scaled * scaled;
    return BetaTailOfRatio(ratio, 2 * std::log(magnitude) - std::log(df), df / 2.0, 0.5);
}

// t = sqrt(df (1 - x) / x), with 1 - x found as such, so that a small t keeps its digits.
double TInv(double p, int df) {
    if (const auto logX = LogOfFarBetaPoint(p, df / 2.0, 0.5))
        return BeyondRange(std::sqrt(df) * std::exp(-*logX / 2));
    const tSplit point = BetaPoint(p, df / 2.0, 0.5);
    if (MathError != MATH_OK) return point.x;
    if (point.x <= 0) return Refuse(MATH_ERR_TINV, point.x);
    return std::sqrt(df * (point.rest / point.x));
}

double FDist(double f, int df1, int df2) {
    if (!(df1 > 0 && df2 > 0 && f >= 0 && std::isfinite(f))) {
        return BetaDist(df2 / (df2 + df1 * f), df2 / 2.0, df1 / 2.0);
    }
    if (f == 0) return 1;
    const double ratio = static_cast<double>(df1) / df2 * f;
    return BetaTailOfRatio(ratio, std::log(f) + std::log(static_cast<double>(df1) / df2), df2 / 2.0,
                           df1 / 2.0);
}

double FInv(double p, int df1, int df2) {
    if (const auto logX = LogOfFarBetaPoint(p, df2 / 2.0, df1 / 2.0)) {
        return BeyondRange(std::exp(std::log(static_cast<double>(df2) / df1) - *logX));
    }
    const tSplit point = BetaPoint(p, df2 / 2.0, df1 / 2.0);
    if (MathError != MATH_OK) return point.x;
    if (point.x == 0) return Refuse(MATH_ERR_FINV, 0);
    return point.rest / point.x * df2 / df1;
}

double ChiDist(double x, int df) {
    return GammaTails(x / 2, df / 2.0).upper;
}

double ChiInv(double p, int df) {
    return 2 * InverseGamma(tTails::FromUpper(p), df / 2.0);
}

}  // namespace zp
