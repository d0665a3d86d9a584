/*
 * Checks that each seed, and InitRandom, starts a fixed sequence of numbers. The generator keeps
 * its state between calls, so seeding must come directly before the thousand draws that are
 * checked.
 */
#include "engine/numerics/random.h"

#include <limits>

#include <gtest/gtest.h>

namespace zp {
namespace {

void ExpectSequence(double first, double thousandth) {
    constexpr double kModulus = 2e9;
    EXPECT_EQ(NextRandom(), first / kModulus);
    // One number is already drawn and the loop takes numbers 2 to 999, so the next is the
    // thousandth.
    for (int i = 2; i < 1000; ++i) NextRandom();
    EXPECT_EQ(NextRandom(), thousandth / kModulus);
}

// Saved workbooks rely on a seed giving the same numbers for ever.
TEST(Random, EachSeedHasItsFixedSequence) {
    constexpr struct {
        std::int32_t seed;
        double first, thousandth;
    } kCases[] = {{0, 1864658578, 1851992863},
                  {161803398, 1541442130, 1304903611},
                  {-2000000001, 201207602, 1061941689},
                  {std::numeric_limits<std::int32_t>::min(), 1655018130, 603790111}};
    for (const auto& [seed, first, thousandth] : kCases) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        ExpectSequence(first, thousandth);
    }
    InitRandom();
    ExpectSequence(298061682, 700222109);
}

}  // namespace
}  // namespace zp
