// The simplex search for a minimum, on problems whose minimum is known from outside.
#include "engine/numerics/simplex.h"

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace zp {
namespace {

// NIST StRD Misra1a: y = b1 (1 - exp(-b2 x)), with its certified values.
constexpr double kMisraX[] = {77.6,  114.9, 141.1, 190.8, 239.9, 289.0, 332.8,
                              378.4, 434.8, 477.3, 536.8, 593.1, 689.1, 760.0};
constexpr double kMisraY[] = {10.07, 14.73, 17.94, 23.93, 29.61, 35.18, 40.02,
                              44.82, 50.76, 55.05, 61.01, 66.40, 75.47, 81.78};

// The sum of squared residuals is what the search makes small. In the model, b[0] is the level
// that y approaches for large x and b[1] is how fast it gets there.
double MisraSquares(std::span<const double> b) {
    double sum = 0;
    for (std::size_t i = 0; i < std::size(kMisraX); ++i) {
        const double residual = kMisraY[i] - b[0] * (1 - std::exp(-b[1] * kMisraX[i]));
        sum += residual * residual;
    }
    return sum;
}

// Runs the search on a plain function and counts the calls. The count is never reset, so a second
// run on the same object adds to the first.
struct tCountedSearch {
    int evaluations = 0;
    std::optional<tSimplexVertex> Run(std::vector<double> start,
                                      double (*function)(std::span<const double>)) {
        // An objective may return no value for a point; the functions used here have one
        // everywhere. The references it captures are good for as long as Run is active, which
        // covers the whole search.
        const tObjective objective = [&](std::span<const double> point) -> std::optional<double> {
            ++evaluations;
            return function(point);
        };
        // The search expects the start together with its value, so the function is called once
        // here outside the count. The callback answers true every time, which leaves the search to
        // end by its own rule.
        return SimplexMinimize({start, function(start)}, objective, [] { return true; });
    }
};

TEST(Simplex, ReachesTheCertifiedMinimumOfMisra1aFromBothStarts) {
    // The third case starts from the certified values themselves, and the search must not wander
    // off from them.
    const struct {
        std::vector<double> start;
    } cases[] = {{{500, 1e-4}}, {{250, 5e-4}}, {{238.94212918, 5.5015643181e-4}}};
    for (const auto& [start] : cases) {
        SCOPED_TRACE(start[0]);
        const std::optional best = tCountedSearch().Run(start, MisraSquares);
        ASSERT_TRUE(best);
        // Near a minimum the value changes with the square of the distance, so it can be held far
        // more closely than the parameters: to about 1e-6 of its size, against 2e-4 for them.
        EXPECT_NEAR(best->value, 0.12455138894, 1e-7);
        // The tolerance is relative because the parameters differ so much in size: it comes to
        // about 0.05 here and to 1.1e-7 for the second one.
        EXPECT_NEAR(best->point[0], 238.94212918, 238.94212918 * 2e-4);
        EXPECT_NEAR(best->point[1], 5.5015643181e-4, 5.5015643181e-4 * 2e-4);
    }
}

// Other NIST StRD problems, with the data and certified values that NIST publishes: the model, its data, both
// starts (BoxBOD's second alone: from its first, the fit leaves for a plateau where b2 no longer matters).
struct tNistProblem {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    double (*model)(std::span<const double> b, double x);
    std::vector<double> x, y;
    std::vector<std::vector<double>> starts;
    // One value for each parameter, in the order in which the model reads them. Every start needs
    // the same length, because the check counts over the start and uses that index here.
    std::vector<double> certified;
    // The residual sum of squares at the certified parameters.
    double squares;
};

TEST(Simplex, ReachesTheCertifiedMinimaOfOtherNistProblems) {
    const std::vector<double> misraX(std::begin(kMisraX), std::end(kMisraX));
    const std::vector<double> misraY(std::begin(kMisraY), std::end(kMisraY));
    // The problems differ widely in scale. In MGH10 the certified parameters run from 0.0056 to
    // 6181, a factor of about a million, so one step length cannot suit all the directions.
    const tNistProblem problems[] = {
        {"Misra1b",
         [](std::span<const double> b, double x) { return b[0] * (1 - std::pow(1 + b[1] * x / 2, -2)); },
         misraX,
         misraY,
         {{500, 1e-4}, {300, 2e-4}},
         {3.3799746163e+02, 3.9039091287e-04},
         7.5464681533e-02},
        {"DanWood",
         [](std::span<const double> b, double x) { return b[0] * std::pow(x, b[1]); },
         {1.309, 1.471, 1.490, 1.565, 1.611, 1.680},
         {2.138, 3.421, 3.597, 4.340, 4.882, 5.660},
         {{1, 5}, {0.7, 4}},
         {7.6886226176e-01, 3.8604055871e+00},
         4.3173084083e-03},
        {"Rat42",
         [](std::span<const double> b, double x) { return b[0] / (1 + std::exp(b[1] - b[2] * x)); },
         {9, 14, 21, 28, 42, 57, 63, 70, 79},
         {8.93, 10.8, 18.59, 22.33, 39.35, 56.11, 61.73, 64.62, 67.08},
         {{100, 1, 0.1}, {75, 2.5, 0.07}},
         {7.2462237576e+01, 2.6180768402e+00, 6.7359200066e-02},
         8.0565229338e+00},
        {"MGH10",
         [](std::span<const double> b, double x) { return b[0] * std::exp(b[1] / (x + b[2])); },
         {50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120, 125},
         {34780, 28610, 23650, 19630, 16370, 13720, 11540, 9744, 8261, 7030, 6005, 5147, 4427, 3820, 3307,
          2872},
         {{2, 400000, 25000}, {0.02, 4000, 250}},
         {5.6096364710e-03, 6.1813463463e+03, 3.4522363462e+02},
         8.7945855171e+01},
        {"BoxBOD",
         [](std::span<const double> b, double x) { return b[0] * (1 - std::exp(-b[1] * x)); },
         {1, 2, 3, 5, 7, 10},
         {109, 149, 149, 191, 213, 224},
         {{100, 0.75}},
         {2.1380940889e+02, 5.4723748542e-01},
         1.1680088766e+03},
    };
    for (const tNistProblem& problem : problems) {
        const tObjective squares = [&](std::span<const double> b) -> std::optional<double> {
            double sum = 0;
            for (std::size_t i = 0; i < problem.x.size(); ++i)
                sum += std::pow(problem.y[i] - problem.model(b, problem.x[i]), 2);
            return sum;
        };
        for (const std::vector<double>& start : problem.starts) {
            SCOPED_TRACE(std::string(problem.name) + " from " + testing::PrintToString(start));
            // The objective always returns a value here, so it can be dereferenced without a test.
            const std::optional best =
                SimplexMinimize({start, *squares(start)}, squares, [] { return true; });
            ASSERT_TRUE(best);
            EXPECT_NEAR(best->value, problem.squares, 1e-5 * problem.squares);
            // The tolerance is a share of the certified value, which works because all of these
            // are positive. A negative one would make the tolerance negative, and no result could
            // pass.
            for (std::size_t i = 0; i < start.size(); ++i)
                EXPECT_NEAR(best->point[i], problem.certified[i], 2e-4 * problem.certified[i]);
        }
    }
}

// The minimum is 0 at (1, 1), on the floor of a curved valley along p[1] = p[0]^2. From (-1.2, 1),
// where the value is 19.36 + 4.84 = 24.2, the search has to follow the bend.
double Rosenbrock(std::span<const double> p) {
    return 100 * std::pow(p[1] - p[0] * p[0], 2) + std::pow(1 - p[0], 2);
}

// Sums of squares whose minimum lies away from zero, so that only the spread of the simplex stops the search.
double ShiftedQuartic(std::span<const double> p) {
    double sum = 2.5;
    // The fourth power makes the bottom very flat: a coordinate that is off by 0.05 adds only
    // 6.25e-6 to the sum.
    for (std::size_t i = 0; i < p.size(); ++i) sum += std::pow(p[i] - static_cast<double>(i + 1), 4);
    return sum;
}

// An ill-scaled bowl, on which a simplex comes to rest while still short of the bottom.
double WeightedBowl(std::span<const double> p) {
    double sum = 1;
    // The weight is squared along with the distance, so the sixth direction is 36 times as steep
    // as the first.
    for (std::size_t i = 0; i < p.size(); ++i) sum += std::pow(static_cast<double>(i + 1) * (p[i] - 1), 2);
    return sum;
}

// At the minimum, 1 at the origin, two of the four terms are fourth powers, so along some
// directions the function is almost flat. The start has the value 49 + 5 + 1 + 160 + 1 = 216.
double Powell(std::span<const double> p) {
    return std::pow(p[0] + 10 * p[1], 2) + 5 * std::pow(p[2] - p[3], 2) + std::pow(p[1] - 2 * p[2], 4) +
           10 * std::pow(p[0] - p[3], 4) + 1;
}

TEST(Simplex, DoesNotRestOnAStalledSimplex) {
    const struct {
        const char* name;
        double (*function)(std::span<const double>);
        std::vector<double> start;
        std::vector<double> minimum;
        double value;
    } cases[] = {
        {"Rosenbrock", Rosenbrock, {-1.2, 1}, {1, 1}, 0},
        {"quartic", ShiftedQuartic, {0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}, 2.5},
        {"Powell", Powell, {3, -1, 0, 1}, {0, 0, 0, 0}, 1},
        {"bowl", WeightedBowl, {-1.6, -1.1, 2.9, -0.3, -1.2, -1.4}, {1, 1, 1, 1, 1, 1}, 1},
    };
    for (const auto& [name, function, start, minimum, value] : cases) {
        SCOPED_TRACE(name);
        // The search has a name here, unlike in the other tests, because its count is read
        // afterwards.
        tCountedSearch search;
        const std::optional best = search.Run(start, function);
        ASSERT_TRUE(best);
        EXPECT_NEAR(best->value, value, 5e-7);
        // The point is held loosely because of the flat quartics: an error of 5e-7 in the value
        // already allows a coordinate to be off by about 0.027.
        EXPECT_THAT(best->point, testing::Pointwise(testing::DoubleNear(0.05), minimum));
        // Going on from a stalled simplex costs evaluations, so the right answer must also come at
        // a bounded price.
        EXPECT_LT(search.evaluations, 200'000);
    }
}

// The same objectives less a constant, as a log-likelihood or a shifted sum of squares is: where the
// minimum lies must not depend on the sign of the values met on the way.
double RosenbrockBelowZero(std::span<const double> p) {
    return Rosenbrock(p) - 1;
}

// The minimum of -1 is where the sum is 3 and the difference 1, at (2, 1). The weight of 1e4 makes
// a narrow valley that runs diagonally, along neither axis.
double TiltedValleyBelowZero(std::span<const double> p) {
    return std::pow(p[0] + p[1] - 3, 2) + 1e4 * std::pow(p[0] - p[1] - 1, 2) - 1;
}

double BowlFarBelowZero(std::span<const double> p) {
    return WeightedBowl(p) - 1001;
}

TEST(Simplex, FindsTheMinimumOfAnObjectiveBelowZero) {
    // The first two objectives start above zero, at 23.2 and about 6404, and cross it on the way
    // down to -1. The bowl starts near -916 and ends at -1000. A stopping rule relative to the
    // value itself would therefore meet both a scale close to zero and a negative one.
    const struct {
        const char* name;
        double (*function)(std::span<const double>);
        std::vector<double> start;
        std::vector<double> minimum;
        double value;
    } cases[] = {
        {"Rosenbrock", RosenbrockBelowZero, {-1.2, 1}, {1, 1}, -1},
        {"valley", TiltedValleyBelowZero, {0.5, 0.3}, {2, 1}, -1},
        {"bowl", BowlFarBelowZero, {-1.6, -1.1, 2.9, -0.3}, {1, 1, 1, 1}, -1000},
    };
    for (const auto& [name, function, start, minimum, value] : cases) {
        SCOPED_TRACE(name);
        const std::optional best = tCountedSearch().Run(start, function);
        ASSERT_TRUE(best);
        EXPECT_NEAR(best->value, value, 5e-7);
        EXPECT_THAT(best->point, testing::Pointwise(testing::DoubleNear(0.01), minimum));
    }
}

TEST(Simplex, RanksTheSecondHighestAsTheNextWorst) {
    // Of two equally high values, the later is the worst and the earlier the next worst, as 2, 2,
    // 1 shows. With only two vertices, the next worst is also the best.
    const struct {
        std::vector<double> values;
        tSimplexRanks ranks;
    } cases[] = {
        {{5, 3, 4}, {.best = 1, .worst = 0, .nextWorst = 2}},
        {{3, 5, 4, 6}, {.best = 0, .worst = 3, .nextWorst = 1}},
        {{2, 2, 1}, {.best = 2, .worst = 1, .nextWorst = 0}},
        {{7, 1}, {.best = 1, .worst = 0, .nextWorst = 1}},
    };
    for (const auto& [values, ranks] : cases) {
        std::vector<tSimplexVertex> vertices;
        // The points stay empty, as the ranking needs nothing but the values.
        for (const double value : values) vertices.push_back({{}, value});
        const tSimplexRanks found = RankSimplex(vertices);
        EXPECT_EQ(found.best, ranks.best) << testing::PrintToString(values);
        EXPECT_EQ(found.worst, ranks.worst) << testing::PrintToString(values);
        EXPECT_EQ(found.nextWorst, ranks.nextWorst) << testing::PrintToString(values);
    }
}

}  // namespace
}  // namespace zp
