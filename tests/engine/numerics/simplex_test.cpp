// The simplex search for a minimum, on problems whose minimum is known from outside.
#include "engine/numerics/simplex.h"

#include <cmath>
#include <vector>

#include <gmock/gmock.h>

namespace zp {
namespace {

// NIST StRD Misra1a: y = b1 (1 - exp(-b2 x)), with its certified values.
constexpr double kMisraX[] = {77.6,  114.9, 141.1, 190.8, 239.9, 289.0, 332.8,
                              378.4, 434.8, 477.3, 536.8, 593.1, 689.1, 760.0};
constexpr double kMisraY[] = {10.07, 14.73, 17.94, 23.93, 29.61, 35.18, 40.02,
                              44.82, 50.76, 55.05, 61.01, 66.40, 75.47, 81.78};

double MisraSquares(std::span<const double> b) {
    double sum = 0;
    for (std::size_t i = 0; i < std::size(kMisraX); ++i) {
        const double residual = kMisraY[i] - b[0] * (1 - std::exp(-b[1] * kMisraX[i]));
        sum += residual * residual;
    }
    return sum;
}

struct tCountedSearch {
    int evaluations = 0;
    std::optional<tSimplexVertex> Run(std::vector<double> start,
                                      double (*function)(std::span<const double>)) {
        const tObjective objective = [&](std::span<const double> point) -> std::optional<double> {
            ++evaluations;
            return function(point);
        };
        return SimplexMinimize({start, function(start)}, objective, [] { return true; });
    }
};

TEST(Simplex, ReachesTheCertifiedMinimumOfMisra1aFromBothStarts) {
    const struct {
        std::vector<double> start;
    } cases[] = {{{500, 1e-4}}, {{250, 5e-4}}, {{238.94212918, 5.5015643181e-4}}};
    for (const auto& [start] : cases) {
        SCOPED_TRACE(start[0]);
        const std::optional best = tCountedSearch().Run(start, MisraSquares);
        ASSERT_TRUE(best);
        EXPECT_NEAR(best->value, 0.12455138894, 1e-7);
        EXPECT_NEAR(best->point[0], 238.94212918, 238.94212918 * 2e-4);
        EXPECT_NEAR(best->point[1], 5.5015643181e-4, 5.5015643181e-4 * 2e-4);
    }
}

double Rosenbrock(std::span<const double> p) {
    return 100 * std::pow(p[1] - p[0] * p[0], 2) + std::pow(1 - p[0], 2);
}

// Sums of squares whose minimum lies away from zero, so that only the spread of the simplex stops the search.
double ShiftedQuartic(std::span<const double> p) {
    double sum = 2.5;
    for (std::size_t i = 0; i < p.size(); ++i) sum += std::pow(p[i] - static_cast<double>(i + 1), 4);
    return sum;
}

// An ill-scaled bowl, on which a simplex comes to rest while still short of the bottom.
double WeightedBowl(std::span<const double> p) {
    double sum = 1;
    for (std::size_t i = 0; i < p.size(); ++i) sum += std::pow(static_cast<double>(i + 1) * (p[i] - 1), 2);
    return sum;
}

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
        tCountedSearch search;
        const std::optional best = search.Run(start, function);
        ASSERT_TRUE(best);
        EXPECT_NEAR(best->value, value, 5e-7);
        EXPECT_THAT(best->point, testing::Pointwise(testing::DoubleNear(0.05), minimum));
        EXPECT_LT(search.evaluations, 200'000);
    }
}

// The same objectives less a constant, as a log-likelihood or a shifted sum of squares is: where the
// minimum lies must not depend on the sign of the values met on the way.
double RosenbrockBelowZero(std::span<const double> p) {
    return Rosenbrock(p) - 1;
}

double TiltedValleyBelowZero(std::span<const double> p) {
    return std::pow(p[0] + p[1] - 3, 2) + 1e4 * std::pow(p[0] - p[1] - 1, 2) - 1;
}

double BowlFarBelowZero(std::span<const double> p) {
    return WeightedBowl(p) - 1001;
}

TEST(Simplex, FindsTheMinimumOfAnObjectiveBelowZero) {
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
        for (const double value : values) vertices.push_back({{}, value});
        const tSimplexRanks found = RankSimplex(vertices);
        EXPECT_EQ(found.best, ranks.best) << testing::PrintToString(values);
        EXPECT_EQ(found.worst, ranks.worst) << testing::PrintToString(values);
        EXPECT_EQ(found.nextWorst, ranks.nextWorst) << testing::PrintToString(values);
    }
}

}  // namespace
}  // namespace zp
