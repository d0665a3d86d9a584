/*
 * Checks that a sample array keeps to its given size and that its median and quartiles have the
 * right values and order. Each statistic is asked of a new array, so no result can depend on what
 * an earlier call did to the values.
 */
#include "engine/numerics/sample_array.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(SampleArray, HoldsWhatWasAskedForAndNoMore) {
    tSampleArray samples(70000);
    // 16777217 is 2^24 + 1, the first whole number that a float cannot hold. The append that
    // follows goes after this highest written place and fills the array.
    EXPECT_TRUE(samples.Put(69998, 16777217));
    EXPECT_TRUE(samples.Append(2));
    EXPECT_FALSE(samples.Append(3));
    EXPECT_FALSE(samples.Put(-1, 3));
    EXPECT_EQ(samples.Count(), 70000);
    EXPECT_EQ(samples.Get(69998), 16777217);
    // Place 5 is inside the array but was never written; the other two are outside it.
    for (const int unwritten : {-1, 5, 70000}) EXPECT_EQ(samples.Get(unwritten), 0);
    EXPECT_FALSE(tSampleArray(-1).Append(1));
}

TEST(SampleArray, OrderStatistics) {
    // The range is not simply the upper quartile less the lower: for 5, 1, 3 these are 1 apart and
    // the range is 3. The sum of the two values of 1.5e308 would overflow, so a mean must not be
    // formed by adding them first.
    const struct {
        std::vector<double> values;
        double median, lower, upper, range;
    } cases[] = {
        {{}, 0, 0, 0, 0},
        {{7}, 7, 7, 7, 7},
        {{4, 2}, 3, 2.5, 3.5, 1},
        {{5, 1, 3}, 3, 2.5, 3.5, 3},
        {{4, 1, 3, 2}, 2.5, 1.75, 3.25, 2},
        {{90, 80, 70, 60, 50, 40, 30, 20, 10}, 50, 27.5, 62.5, 40},
        {{1.5e308, 1.5e308}, 1.5e308, 1.5e308, 1.5e308, 0},
    };
    for (const auto& [values, median, lower, upper, range] : cases) {
        SCOPED_TRACE(values.size());
        EXPECT_EQ(tSampleArray(values).Median(), median);
        EXPECT_EQ(tSampleArray(values).LowerQuartile(), lower);
        EXPECT_EQ(tSampleArray(values).UpperQuartile(), upper);
        EXPECT_EQ(tSampleArray(values).QuartileRange(), range);
    }
}

// Whatever the count, a quartile lies between the extreme values, and on its own side of the median.
TEST(SampleArray, QuartilesLieOnTheirSidesOfTheMedian) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(-5, 5);
    for (int count = 2; count <= 40; ++count) {
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<double> values(count);
            // Every other trial rounds to whole numbers from -5 to 5, which brings in ties.
            for (double& value : values) value = trial % 2 ? std::round(uniform(random)) : uniform(random);
            SCOPED_TRACE(testing::PrintToString(values));
            const auto [lowest, highest] = std::ranges::minmax(values);
            const double median = tSampleArray(values).Median();
            const double lower = tSampleArray(values).LowerQuartile();
            const double upper = tSampleArray(values).UpperQuartile();
            EXPECT_LE(lowest, lower);
            EXPECT_LE(lower, median);
            EXPECT_LE(median, upper);
            EXPECT_LE(upper, highest);
        }
    }
}

}  // namespace
}  // namespace zp
