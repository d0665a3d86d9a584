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

}  // namespace
}  // namespace zp::test
