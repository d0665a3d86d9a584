#include "chart/objects/axis_scale.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "chart/objects/axis_settings.h"

namespace zp {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::Pointwise;
using enum tScaleKind;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint32_t kBothEnds = AX_TICK_AT_MIN | AX_TICK_AT_MAX;

TEST(AutomaticScale, FindsRoundEndsAndIntervals) {
    const struct {
        tScaleKind kind;
        double start, end;
        tAxisScale expected;
    } kCases[] = {
        {Linear, 0, 87, {Linear, 0, 100, 25, 3, 4, 0}},
        {Linear, 0, 100, {Linear, 0, 125, 25, 4, 4, 0}},
        {Linear, 10, 50, {Linear, 0, 60, 10, 5, 4, 0}},
        {Linear, 11, 50, {Linear, 10, 60, 10, 4, 4, 0}},
        {Linear, -50, 40, {Linear, -50, 50, 25, 3, 4, 0}},
        {Linear, 0, 34, {Linear, 0, 40, 5, 7, 4, 0}},
        {Linear, 0, 60, {Linear, 0, 75, 25, 2, 4, 0}},
        {Linear, 0, 75, {Linear, 0, 80, 20, 3, 3, 0}},
        {Linear, 0, 130, {Linear, 0, 140, 20, 6, 3, 0}},
        {Linear, 0, 150, {Linear, 0, 160, 40, 3, 3, 0}},
        {Linear, 87, 0, {Linear, 100, 0, -25, 3, 4, 0}},
        {Linear, -100, -49, {Linear, -100, -40, 10, 5, 4, 0}},
        // The room above the data is a part of their span, wherever they lie.
        {Linear, 1850, 2010, {Linear, 1800, 2050, 50, 4, 4, 0}},
        {Linear, -2010, -1850, {Linear, -2050, -1800, 50, 4, 4, 0}},
        {Linear, 1990, 2000, {Linear, 1987.5, 2002.5, 2.5, 5, 4, 0}},
        {Linear, 2451545, 2451575, {Linear, 2451540, 2451580, 5, 7, 4, 0}},
        {Linear, -0.07, -0.02, {Linear, -0.07, -0.01, 0.01, 5, 4, 0}},
        {Linear, 0, 1e5, {Linear, 0, 125000, 25000, 4, 4, 0}},
        {Linear, 0, 1e6, {Linear, 0, 1250000, 250000, 4, 4, 5}},
        {Linear, 0, 0.009, {Linear, 0, 0.01, 0.0025, 3, 4, -3}},
        {Logarithmic, -0.3, 2.2, {Logarithmic, -1, 3, 1, 3, 8, 0}},
        {Logarithmic, 2.2, 2.4, {Logarithmic, 2, 3, 1, 0, 8, 0}},
        {Logarithmic, 2, 2, {Logarithmic, 2, 3, 1, 0, 8, 0}},
        {Logarithmic, 0.9999999999, 3.0000000001, {Logarithmic, 1, 3, 1, 1, 8, 0}},
        {Logarithmic, 2.5, 0.5, {Logarithmic, 3, 0, -1, 2, 8, 0}},
        {Logarithmic, 0.2, 17, {Logarithmic, 0, 18, 1, 8, 8, 0}},
        {Latitude, 0.3, 0.3, {Latitude, -1, 1, 1.0 / 3, 5, 0, 0}},
    };
    const auto fields = [](const tAxisScale& s) {
        return std::tuple(s.kind, s.minimum, s.maximum, s.majorInterval, s.majorTicks, s.minorTicks,
                          s.shownPower);
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(fields(AutomaticScale(c.kind, c.start, c.end, false)), fields(c.expected))
            << c.start << " to " << c.end;
    }
}

TEST(AutomaticScale, EnclosesDataOfAnySizeWithAFewTicks) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        const double low = unit(random) * std::pow(10, 300 * unit(random));
        const double high = low + std::abs(low) * std::pow(10, 11 * unit(random) - 7);
        const tAxisScale scale = AutomaticScale(Linear, low, high, false);
        const double rounding = std::abs(low) * 1e-15;
        ASSERT_TRUE(IsUsableScale(scale.minimum, scale.maximum) && scale.majorTicks >= 1 &&
                    scale.majorTicks <= 11 && scale.minimum <= low + rounding && scale.maximum > high)
            << low << " to " << high;
    }
    // Data out to the largest that a scale holds, and the smallest span it resolves.
    for (const auto& [low, high] :
         {std::pair(-1e307, 1e307), std::pair(-5e307, 5e307), std::pair(-5e307, -1e307),
          std::pair(1e-300, 3e-300), std::pair(-1e-301, 1e-301), std::pair(0.0, 1e-301)}) {
        const tAxisScale scale = AutomaticScale(Linear, low, high, false);
        const double rounding = std::abs(low) * 1e-15;
        EXPECT_TRUE(IsUsableScale(scale.minimum, scale.maximum) && scale.minimum <= low + rounding &&
                    scale.maximum > high && scale.maximum - scale.minimum < 3 * (high - low))
            << low << " to " << high;
    }
}

TEST(AutomaticScale, GivesAUsableScaleForDegenerateData) {
    for (const tScaleKind kind : {Linear, Logarithmic}) {
        for (const double value : {0.0, 5.5, -5.5, 1e-320, 1e300}) {
            const tAxisScale scale = AutomaticScale(kind, value, value, false);
            EXPECT_TRUE(scale.minimum <= value && value < scale.maximum) << value;
        }
        for (const double value : {kNan, kInfinity, -kInfinity, -1.7e308}) {
            const tAxisScale scale = AutomaticScale(kind, value, 1.7e308, false);
            EXPECT_TRUE(IsUsableScale(scale.minimum, scale.maximum)) << value;
        }
    }
}

tAxisSettings Fitted(std::uint32_t flags, double low, double high) {
    tAxisSettings axis{.flags = flags, .dataMinimum = low, .dataMaximum = high, .usedByVectors = true};
    axis.Rescale();
    return axis;
}

tAxisSettings Fixed(std::uint32_t flags, double start, double end, int majorTicks, int shownPower = 0) {
    tAxisSettings axis{.flags = flags | AX_FIXED_SCALE,
                       .shownPower = shownPower,
                       .majorTicks = majorTicks,
                       .dataMaximum = 87,
                       .scaleMinimum = start,
                       .scaleMaximum = end,
                       .usedByVectors = true};
    axis.Rescale();
    return axis;
}

std::string Labels(const tAxisSettings& axis) {
    std::string labels;
    for (const tMajorTick& tick : axis.LabelledTicks()) {
        labels += (labels.empty() ? "" : " ") + axis.FormatTickLabel(tick.value);
    }
    return labels;
}

TEST(AxisSettings, LabelsTheTicks) {
    tAxisSettings everySecond = Fixed(AX_TICK_AT_MAX, 0, 70, 6);
    everySecond.labelGap = 1;
    const struct {
        tAxisSettings axis;
        const char* labels;
    } kCases[] = {
        {Fitted(0, 0, 87), "25 50 75"},
        {Fitted(kBothEnds | AX_INVERT_SCALE, 0, 87), "100 75 50 25 0"},
        {Fitted(kBothEnds, 0, 8.7), "0 2.5 5.0 7.5 10.0"},
        {Fitted(0, 2451545.0625, 2451545.9375), "2451545.25 2451545.50 2451545.75"},
        {Fitted(AX_TICK_AT_MIN, 0, 6e5), "0 2.5\\s\xB4\\s10\\p5\\p 5.0\\s\xB4\\s10\\p5\\p"},
        {Fitted(kBothEnds | AX_LOG, -0.3, 1.2), "10\\p-1\\p 1 10\\p1\\p 10\\p2\\p"},
        {Fitted(AX_LATITUDE, 0, 1), "60\\po\\pS 30\\po\\pS 0\\po\\p 30\\po\\pN 60\\po\\pN"},
        {everySecond, "10 30 50 70"},
        {Fixed(kBothEnds, 0.3, -0.1, 3), "0.3 0.2 0.1 0 -0.1"},
        // One labelled tick is not enough to read a scale by, so the ends are labelled too.
        {Fixed(0, 0, 400, 1, 2), "0 2\\s\xB4\\s10\\p2\\p 4\\s\xB4\\s10\\p2\\p"},
        {Fitted(AX_LOG, 2.2, 2.4), "10\\p2\\p 10\\p3\\p"},
        {Fitted(AX_LOG, 2, 2), "10\\p2\\p 10\\p3\\p"},
        {Fitted(AX_LOG | AX_TICK_AT_MAX, -0.5, -0.2), "10\\p-1\\p 1"},
        // A fixed logarithmic scale within a decade has no power of ten to label, so its ends name their
        // values, as do those of a scale with a single power of ten inside.
        {Fixed(AX_LOG, std::log10(2), std::log10(8), 1), "2 8"},
        {Fixed(AX_LOG, 0.3, 0.9, 1), "2 7.94"},
        {Fixed(AX_LOG, 0.9, 0.3, 1), "7.94 2"},
        {Fixed(AX_LOG, -2.7, -2.1, 1), "2\\s\xB4\\s10\\p-3\\p 7.94\\s\xB4\\s10\\p-3\\p"},
        {Fixed(AX_LOG, 5 + std::log10(2), 5 + std::log10(5), 1), "2\\s\xB4\\s10\\p5\\p 5\\s\xB4\\s10\\p5\\p"},
        {Fixed(AX_LOG, 1 + std::log10(1.5), 2 + std::log10(2.5), 1), "15 10\\p2\\p 250"},
        // A power of ten that would make every label 0.
        {Fixed(0, 0, 4e-9, 1, 5), "0 2\\s\xB4\\s10\\p-9\\p 4\\s\xB4\\s10\\p-9\\p"},
        // Labels far from zero show the power of their size, or none, and only the digits that differ.
        {Fitted(0, 1, 1 + 1e-9), "1.00000000000 1.00000000025 1.00000000050 1.00000000075 1.00000000100"},
        {Fixed(0, 1, 1 + 4e-9, 1, 5), "1.000000000 1.000000002 1.000000004"},
        {Fitted(0, 1e12, 1e12 + 1e6),
         "1.00000000\\s\xB4\\s10\\p12\\p 1.00000025\\s\xB4\\s10\\p12\\p 1.00000050\\s\xB4\\s10\\p12\\p "
         "1.00000075\\s\xB4\\s10\\p12\\p 1.00000100\\s\xB4\\s10\\p12\\p"},
        {Fitted(0, 1e-300, 3e-300),
         "1.0\\s\xB4\\s10\\p-300\\p 1.5\\s\xB4\\s10\\p-300\\p 2.0\\s\xB4\\s10\\p-300\\p "
         "2.5\\s\xB4\\s10\\p-300\\p 3.0\\s\xB4\\s10\\p-300\\p"},
        {Fitted(0, -1e307, 1e307),
         "-0.5\\s\xB4\\s10\\p307\\p 0 0.5\\s\xB4\\s10\\p307\\p 1.0\\s\xB4\\s10\\p307\\p"},
        // Fixed logarithmic scales mark whole decades, whatever their count of ticks.
        {Fixed(kBothEnds | AX_LOG, 0.5, 3, 7), "10\\p1\\p 10\\p2\\p 10\\p3\\p"},
        // Scales that cannot be drawn give way to one for the data.
        {Fixed(0, 5, 5, 1), "25 50 75"},
        {Fixed(0, kNan, 5, 1), "25 50 75"},
        {Fixed(0, 0, kInfinity, 1), "25 50 75"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Labels(c.axis), c.labels);
}

// Whatever the data, down to a part in 10^12, neighbouring labels differ, no label needs more digits than a
// double holds, and none has a long run of whole digits.
TEST(AxisSettings, LabelsOfAnyDataDifferAndStayShort) {
    constexpr std::size_t kMostCharacters = 17;  // a sign, a point and 15 digits
    std::mt19937 random(2);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 3000; ++i) {
        const double low = unit(random) * std::pow(10, 300 * unit(random));
        const double high = low + std::abs(low) * std::pow(10, 7.5 * unit(random) - 4.5);
        const tAxisSettings axis = Fitted(0, low, high);
        std::vector<std::string> labels;
        for (const tMajorTick& tick : axis.LabelledTicks()) {
            const std::string label = axis.FormatTickLabel(tick.value);
            labels.push_back(label);
            const std::string number = label.substr(0, label.find('\\'));
            const std::string whole = number.substr(number[0] == '-', number.find('.') - (number[0] == '-'));
            const bool scaled = number.size() < label.size();
            ASSERT_LE(number.size(), kMostCharacters) << low << " to " << high;
            ASSERT_LE(whole.size(), scaled ? 3u : 7u) << low << " to " << high << ": " << label;
        }
        ASSERT_GE(labels.size(), 2u);
        ASSERT_EQ(std::ranges::adjacent_find(labels), labels.end())
            << low << " to " << high << ": " << ::testing::PrintToString(labels);
    }
}

TEST(AxisSettings, RescalingAdjustsFlagsAndMinorTicks) {
    EXPECT_EQ(Fitted(AX_LOG, 0.2, 17).flags, AX_LOG);
    EXPECT_EQ(Fitted(AX_MINOR_GRID, 0, 1).flags, AX_MINOR_GRID | AX_MAJOR_GRID);

    tAxisSettings axis = Fitted(0, 0, 75);
    EXPECT_EQ(axis.minorTicks, 0);
    axis.minorTicks = 9;
    axis.Rescale();
    EXPECT_EQ(axis.minorTicks, 3);
}

TEST(AxisSettings, PlacesMinorTicksAtTheirValues) {
    tAxisSettings linear = Fixed(0, 0, 1, 1);
    linear.minorTicks = 1;
    EXPECT_THAT(linear.MinorTickPositions(), ElementsAre(0.25, 0.75));
    EXPECT_THAT(Fitted(AX_LOG, 0, 1).MinorTickPositions(),
                Pointwise(DoubleNear(1e-3), {0.301, 0.477, 0.602, 0.699, 0.778, 0.845, 0.903, 0.954}));
    EXPECT_THAT(Fitted(AX_LOG | AX_INVERT_SCALE, 0, 1).MinorTickPositions(),
                Pointwise(DoubleNear(1e-3), {0.046, 0.097, 0.155, 0.222, 0.301, 0.398, 0.523, 0.699}));
}

// The value that a label names, with its power of ten.
long double LabelValue(const std::string& label) {
    const std::size_t times = label.find("\\s");
    std::string number = label.substr(0, times);
    if (times != std::string::npos) {
        const std::size_t power = label.find("\\p") + 2;
        number += "e" + label.substr(power, label.find("\\p", power) - power);
    }
    return std::strtold(number.c_str(), nullptr);
}

// Over spans from a part in 10^15 of the data to a thousand times their size, anywhere among the doubles,
// every label names the value of its tick to a hundredth of an interval.
TEST(AxisSettings, LabelsNameTheirTicksToAHundredthOfAnInterval) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        const double low = unit(random) * std::pow(10, 300 * unit(random));
        const double span = std::abs(low) * std::pow(10, 9 * unit(random) - 6);
        const tAxisSettings axis = Fitted(i % 2 ? kBothEnds : 0, low, low + span);
        const long double tolerance = std::abs(static_cast<long double>(axis.majorInterval)) / 100;
        for (const tMajorTick& tick : axis.LabelledTicks()) {
            const std::string label = axis.FormatTickLabel(tick.value);
            ASSERT_LE(std::abs(LabelValue(label) - tick.value), tolerance)
                << low << " + " << span << ": " << label << " for " << tick.value;
        }
    }
}

// A scale that the user fixed, with any count of ticks, anywhere among the doubles: each label names the
// value at its tick's place to a hundredth of an interval, and no two neighbours are alike.
TEST(AxisSettings, LabelsOfAFixedScaleNameTheValuesAtTheirTicks) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        const double low = unit(random) * std::pow(10, 300 * unit(random));
        const double span = std::abs(low) * std::pow(10, 8 * unit(random) - 5);
        const int ticks = 1 + i % 20;
        const bool inverted = i % 3 == 0;
        const tAxisSettings axis = inverted ? Fixed(kBothEnds | AX_INVERT_SCALE, low + span, low, ticks)
                                            : Fixed(i % 2 ? kBothEnds : 0, low, low + span, ticks);
        const long double start = axis.scaleMinimum;
        const long double length = static_cast<long double>(axis.scaleMaximum) - start;
        // A label cannot be closer than the double it names, a few units in its last place.
        constexpr long double kUnitsInLastPlace = 4 * std::numeric_limits<double>::epsilon();
        const long double tolerance =
            std::abs(length) / (ticks + 1) / 100 + std::abs(start + length / 2) * kUnitsInLastPlace;
        std::vector<std::string> labels;
        for (const tMajorTick& tick : axis.LabelledTicks()) {
            labels.push_back(axis.FormatTickLabel(tick.value));
            ASSERT_LE(std::abs(LabelValue(labels.back()) - (start + tick.position * length)), tolerance)
                << low << " + " << span << ", " << ticks << " ticks: " << labels.back() << " at "
                << tick.position;
        }
        ASSERT_EQ(std::ranges::adjacent_find(labels), labels.end())
            << low << " + " << span << ", " << ticks << " ticks: " << ::testing::PrintToString(labels);
    }
}

// Subnormal values hold only a few digits, and their labels show no more.
TEST(AxisSettings, LabelsSubnormalValuesWithTheDigitsTheyHold) {
    EXPECT_EQ(Labels(Fitted(0, 1e-320, 4e-320)),
              "1.0\\s\xB4\\s10\\p-320\\p 1.5\\s\xB4\\s10\\p-320\\p 2.0\\s\xB4\\s10\\p-320\\p "
              "2.5\\s\xB4\\s10\\p-320\\p 3.0\\s\xB4\\s10\\p-320\\p 3.5\\s\xB4\\s10\\p-320\\p "
              "4.0\\s\xB4\\s10\\p-320\\p");
}

// Every other label of this axis was a fifth of an interval off with one digit fewer.
TEST(AxisSettings, LabelsTinySpansWithEveryDigitThatDiffers) {
    EXPECT_EQ(Labels(Fitted(0, 1, 1 + 1.5e-12)),
              "1.00000000000000 1.00000000000025 1.00000000000050 1.00000000000075 1.00000000000100 "
              "1.00000000000125 "
              "1.00000000000150");
}

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kLeastSubnormal = std::numeric_limits<double>::denorm_min();

// Data out to the ends of the doubles lie on the axis, and spread over it as far as their span asks.
TEST(AxisSettings, MapsDataAtTheEndsOfTheDoublesOntoTheAxis) {
    constexpr double kLength = 10000;
    const std::pair<double, double> kRanges[] = {
        {1e308, 1.7e308},   {-1.7e308, 1e308},    {-kLargest, kLargest},
        {0, kLargest},      {-kLargest, -1e308},  {1.7e308, kLargest},
        {1e-305, 3e-305},   {1e-308, 3e-308},     {1e-320, 4e-320},
        {-4e-320, -1e-320}, {0, kLeastSubnormal}, {kLeastSubnormal, 4 * kLeastSubnormal},
    };
    for (const auto& [low, high] : kRanges) {
        for (const std::uint32_t flags : {0u, kBothEnds, kBothEnds | AX_INVERT_SCALE}) {
            tAxisSettings axis = Fitted(flags, low, high);
            axis.MapToPage(500, kLength);
            ASSERT_TRUE(axis.Encloses(low) && axis.Encloses(high)) << low << " to " << high;
            const double from = axis.ToPage(low);
            const double to = axis.ToPage(high);
            EXPECT_TRUE(from >= 500 && from <= 500 + kLength && to >= 500 && to <= 500 + kLength)
                << low << " to " << high << ": " << from << " to " << to;
            EXPECT_GT(std::abs(to - from), kLength / 4) << low << " to " << high;
            EXPECT_GE(axis.LabelledTicks().size(), 2u) << low << " to " << high;
            if (std::isfinite(high - low)) {
                EXPECT_NEAR(axis.LengthToPage(high - low), to - from, kLength * 1e-6)
                    << low << " to " << high;
            }
        }
    }
    // Equal data at the largest double.
    tAxisSettings axis = Fitted(0, kLargest, kLargest);
    axis.MapToPage(0, kLength);
    EXPECT_TRUE(axis.Encloses(kLargest) && std::isfinite(axis.ToPage(kLargest)));
}

// A logarithmic axis over all the exponents of the doubles: decimal exponents of 5e-324 to 1.8e308.
TEST(AxisSettings, LogarithmicAxisHoldsEveryPositiveDouble) {
    const double low = std::log10(kLeastSubnormal);
    const double high = std::log10(kLargest);
    tAxisSettings axis = Fitted(AX_LOG | kBothEnds, low, high);
    axis.MapToPage(0, 10000);
    EXPECT_EQ(axis.Kind(), Logarithmic);
    EXPECT_TRUE(axis.Encloses(low) && axis.Encloses(high));
    EXPECT_GT(axis.ToPage(high) - axis.ToPage(low), 9000);
    EXPECT_EQ(Labels(axis),
              "10\\p-324\\p 10\\p-281\\p 10\\p-238\\p 10\\p-195\\p 10\\p-152\\p 10\\p-109\\p "
              "10\\p-66\\p 10\\p-23\\p 10\\p20\\p 10\\p63\\p 10\\p106\\p 10\\p149\\p 10\\p192\\p "
              "10\\p235\\p 10\\p278\\p 10\\p321\\p");
}

// Over any number of decades the axis stays logarithmic and marks every k-th of them, at most sixteen
// marks; with data over fewer decades, every decade again.
TEST(AxisSettings, LogarithmicAxisMarksEveryKthDecade) {
    const struct {
        double low, high;
        const char* labels;
    } kCases[] = {
        {-10, 6, "10\\p-10\\p 10\\p-8\\p 10\\p-6\\p 10\\p-4\\p 10\\p-2\\p 1 10\\p2\\p 10\\p4\\p 10\\p6\\p"},
        {-150, 150,
         "10\\p-150\\p 10\\p-130\\p 10\\p-110\\p 10\\p-90\\p 10\\p-70\\p 10\\p-50\\p 10\\p-30\\p "
         "10\\p-10\\p 10\\p10\\p 10\\p30\\p 10\\p50\\p 10\\p70\\p 10\\p90\\p 10\\p110\\p 10\\p130\\p "
         "10\\p150\\p"},
        {0, 15,
         "1 10\\p1\\p 10\\p2\\p 10\\p3\\p 10\\p4\\p 10\\p5\\p 10\\p6\\p 10\\p7\\p 10\\p8\\p 10\\p9\\p "
         "10\\p10\\p 10\\p11\\p 10\\p12\\p 10\\p13\\p 10\\p14\\p 10\\p15\\p"},
    };
    for (const auto& c : kCases) EXPECT_EQ(Labels(Fitted(AX_LOG | kBothEnds, c.low, c.high)), c.labels);

    std::vector<double> spans(700);
    std::iota(spans.begin(), spans.end(), 1);
    spans.insert(spans.end(), {977, 2000, 123457, 1e6, 2e9});
    for (const double decades : spans) {
        tAxisSettings axis = Fitted(AX_LOG | kBothEnds, -decades / 2.0, decades / 2.0);
        ASSERT_EQ(axis.Kind(), Logarithmic) << decades;
        const std::vector<tMajorTick> ticks = axis.LabelledTicks();
        ASSERT_TRUE(ticks.size() >= 2 && ticks.size() <= 16 && ticks.front().position == 0 &&
                    ticks.back().position == 1)
            << decades;
    }

    tAxisSettings shrinking = Fitted(AX_LOG | kBothEnds, -150, 150);
    shrinking.dataMinimum = 0;
    shrinking.dataMaximum = 2;
    shrinking.Rescale();
    EXPECT_EQ(Labels(shrinking), "1 10\\p1\\p 10\\p2\\p");
}

}  // namespace
}  // namespace zp
