#include "platform/line_coverage.h"

#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

namespace zp::test {
namespace {

// Dense lines soon cover whole tiles of the mask, which later steps pass over. That must come to what each
// step would add on its own, one after the other, as paint of one colour does.
TEST(LineCoverage, PassingOverCoveredGroundChangesNothing) {
    constexpr int kWidth = 96;
    constexpr int kHeight = 64;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> uniform(0, 1);
    // Each step a whole number of periods of the dashes long, so that each begins the pattern afresh.
    const std::vector<double> dashes{5, 3, 1, 3};
    constexpr double kPeriod = 12;
    tPolyline line{{kWidth / 2.0, kHeight / 2.0}};
    while (line.size() < 2500) {
        const double angle = 2 * std::numbers::pi * uniform(random);
        const double length = kPeriod * (1 + static_cast<int>(8 * uniform(random)));
        const tDevicePoint next = line.back() + tDevicePoint{std::cos(angle), std::sin(angle)} * length;
        if (next.x > -5 && next.x < kWidth + 5 && next.y > -5 && next.y < kHeight + 5) line.push_back(next);
    }

    const struct {
        double width;
        tLineCap cap;
        bool dashed;
    } kPens[] = {{1, tLineCap::Square, false},
                 {1, tLineCap::Square, true},
                 {2.5, tLineCap::Square, true},
                 {4, tLineCap::Round, false}};
    for (const auto& pen : kPens) {
        const std::span<const double> pattern = pen.dashed ? std::span(dashes) : std::span<const double>();
        tLineCoverage whole(0, 0, kWidth, kHeight);
        whole.AddLine(line, pen.width, pen.cap, pattern);

        std::vector<int> expected(kWidth * kHeight);
        for (std::size_t i = 1; i < line.size(); ++i) {
            tLineCoverage alone(0, 0, kWidth, kHeight);
            alone.AddLine(std::span(line).subspan(i - 1, 2), pen.width, pen.cap, pattern);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    int& pixel = expected[y * kWidth + x];
                    const int product = alone.Row(y)[x] * (255 - pixel) + 128;
                    pixel += (product + (product >> 8)) >> 8;
                }
            }
        }
        int differing = 0;
        int full = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                differing += whole.Row(y)[x] != expected[y * kWidth + x];
                full += whole.Row(y)[x] == 255;
            }
        }
        EXPECT_EQ(differing, 0) << pen.width << ' ' << pen.dashed;
        EXPECT_GT(full, kWidth * kHeight / 3) << pen.width << ' ' << pen.dashed;
    }
}

// The largest difference between two masks of one size, in 255ths.
int LargestDifference(const tLineCoverage& a, const tLineCoverage& b) {
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) largest = std::max(largest, std::abs(a.Row(y)[x] - b.Row(y)[x]));
    }
    return largest;
}

int Total(const tLineCoverage& mask) {
    int total = 0;
    for (int y = 0; y < mask.Height(); ++y) {
        for (const std::uint8_t pixel : mask.Row(y)) total += pixel;
    }
    return total;
}

// A library function takes any numbers: dashes shorter than a pixel are drawn a pixel long, and steps whose
// ends lie far beyond the mask cover it as their part near it does.
TEST(LineCoverage, TakesDashesAndStepsOfAnySize) {
    const tPolyline zigzag{{-3, 5}, {40, 30}, {10, 60}, {70, 2}};
    const std::vector<double> pixelDashes{1, 1, 1, 1};
    const struct {
        std::vector<double> dashes;
        const std::vector<double>* alike;
    } kDashes[] = {
        {{0.3, 0.2}, &pixelDashes},
        {{1e-300, 0, 0.5, -2}, &pixelDashes},
        {{std::nan(""), 1}, &pixelDashes},
        {{1e300, 1}, nullptr},
        {{0.5}, nullptr},  // a period shorter than a column's step along a slope
    };
    for (const double width : {0.5, 1.0, 3.0}) {
        for (const auto& c : kDashes) {
            tLineCoverage mask(0, 0, 64, 64);
            mask.AddLine(zigzag, width, tLineCap::Square, c.dashes);
            if (!c.alike) continue;
            tLineCoverage expected(0, 0, 64, 64);
            expected.AddLine(zigzag, width, tLineCap::Square, *c.alike);
            EXPECT_EQ(LargestDifference(mask, expected), 0) << width << " " << c.dashes[0];
        }
    }

    // Ends that the doubles hold exactly, so that the line is the same near the mask.
    const auto along = [](double reach, double slope) {
        return tPolyline{{32 - reach, 20 - reach * slope}, {32 + reach, 20 + reach * slope}};
    };
    for (const double slope : {0.0, 0.375, -0.5, 3.0}) {
        for (const double reach : {0x1p30, 0x1p50, slope == 0 ? 1e300 : 0x1p50}) {
            for (const tLineCap cap : {tLineCap::Flat, tLineCap::Round}) {
                tLineCoverage far(0, 0, 64, 48), near(0, 0, 64, 48);
                far.AddLine(along(reach, slope), 2, cap);
                near.AddLine(along(256, slope), 2, cap);
                EXPECT_GT(Total(near), 0);
                EXPECT_LE(LargestDifference(far, near), 1) << slope << " " << reach;
            }
        }
        tLineCoverage aside(0, 0, 64, 48);
        aside.AddLine(tPolyline{{1e15, 1e15}, {1e15 + 1, 1e15 + slope}}, 1e300, tLineCap::Round,
                      kDashes[0].dashes);
        aside.AddLine(tPolyline{{-1e15, 10}, {-1e15, 10}}, std::nan(""), tLineCap::Square);
        aside.AddLine(tPolyline{{0, 1e15}, {64, 1e15 + 64 * slope / 4}}, 2, tLineCap::Flat,
                      kDashes[3].dashes);
        EXPECT_EQ(Total(aside), 0);
    }
}

}  // namespace
}  // namespace zp::test
