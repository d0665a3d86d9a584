// Automatic axis scales: round ends and tick intervals for a range of data. The axes and the axis options
// dialog share this definition, so it is header-only and needs nothing but the standard library.
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace zp {

enum class tScaleKind {
    Linear,
    Logarithmic,  // values are decimal exponents
    Latitude,     // values are the sine of the latitude
};

struct tAxisScale {
    tScaleKind kind = tScaleKind::Linear;
    double minimum = 0;        // the value at the start of the axis; above `maximum` when inverted
    double maximum = 0;        // the value at its end
    double majorInterval = 0;  // negative when inverted
    int majorTicks = 0;        // strictly between the two ends
    int minorTicks = 0;        // in each major interval; a linear axis that has none keeps none
    int shownPower = 0;        // the power of ten that linear labels are divided by
};

// Over more decades a logarithmic scale marks only every k-th.
inline constexpr int kMaxDecades = 15;
// The marks 2 to 9 of a decade.
inline constexpr int kLogMinorTicks = 8;
// From pole to pole with a tick every 30 degrees.
inline constexpr tAxisScale kLatitudeScale = {tScaleKind::Latitude, -1, 1, 1.0 / 3, 5, 0, 0};

// Takes a value that misses a whole number only in its last digits for that number.
inline double SnappedToWhole(double value) {
    constexpr double kTolerance = 1e-9;
    const double whole = std::round(value);
    return std::abs(value - whole) <= kTolerance ? whole : value;
}

namespace scale_detail {

// The ticks for spans from `from` up to the next row's, all in units of a power of ten.
struct tTickRule {
    double from;
    int interval;
    int minorTicks;
};
inline constexpr tTickRule kTickRules[] = {
    {0, 5, 4}, {35, 10, 4}, {60, 25, 4}, {75, 20, 3}, {80, 25, 4}, {125, 20, 3}, {140, 25, 4}, {150, 40, 3},
};
inline constexpr double kSmallestSpan = 15;  // exclusive
inline constexpr double kLargestSpan = 150;

inline constexpr int kLargestPlainPower = 3;  // beyond it the labels show a power of ten
inline constexpr double kHeadroom = 0.03;     // kept free above the data, as a part of their span

// Labels with more whole digits than these are hard to read. Plain numbers such as Julian dates may have
// seven, numbers beside a power of ten three.
inline constexpr int kMostPlainDigits = 7;
inline constexpr int kMostScaledDigits = 3;

// The largest finite double. Scales reach out to it, and no further.
inline constexpr double kLargestValue = 1.7976931348623157e308;
// Data that differ by less than this part of their size differ only by rounding. An interval of a scale
// is then at least 7e-15 of its values, so that labels of 17 digits name their ticks to a hundredth of it.
inline constexpr double kResolution = 5e-14;
// Equal data are shown with this part of their size on each side.
inline constexpr double kMarginOfEqualData = 0.1;

// Divides for negative powers, which are not exact in binary: 3 and -1 give 0.3 to the last digit. Powers
// beyond the range of doubles are taken in two steps, so that subnormal values keep their size.
inline double TimesPowerOfTen(double value, int power) {
    constexpr int kStep = 300;
    if (power < -kStep) return value / std::pow(10.0, kStep) / std::pow(10.0, -power - kStep);
    if (power > kStep) return value * std::pow(10.0, kStep) * std::pow(10.0, power - kStep);
    return power < 0 ? value / std::pow(10.0, -power) : value * std::pow(10.0, power);
}

inline double Bounded(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, -kLargestValue, kLargestValue);
}

inline bool AreDistinct(double a, double b) {
    return std::abs(b - a) > std::max(std::abs(a), std::abs(b)) * kResolution;
}

// b - a, which for ends of opposite sign near the largest double is beyond it: then half of it, and the
// power of two that it was divided by.
struct tHalvedSpan {
    double span;
    double unit;
};
inline tHalvedSpan SpanOf(double a, double b) {
    const double span = b - a;
    return std::isfinite(span) ? tHalvedSpan{span, 1} : tHalvedSpan{b / 2 - a / 2, 2};
}

}  // namespace scale_detail

// The power of ten for labels of up to `largest` in size, where `preferred` is the one that suits their
// interval. Data far from zero, beside a small interval, would otherwise be shown with long runs of leading
// digits; their labels then carry the power of their own size, or none when that is small.
inline int LabelPower(double largest, int preferred) {
    using namespace scale_detail;
    if (!(largest > 0) || !std::isfinite(largest)) return preferred;
    const int magnitude = static_cast<int>(std::floor(std::log10(largest)));
    const int wholeDigits = magnitude - preferred + 1;
    if (wholeDigits <= (preferred == 0 ? kMostPlainDigits : kMostScaledDigits)) return preferred;
    return magnitude >= kMostPlainDigits || magnitude < -kLargestPlainPower ? magnitude : 0;
}

namespace scale_detail {

// Round intervals, in units of a power of ten, from the widest down, with their minor ticks.
inline constexpr tTickRule kFinerIntervals[] = {{0, 40, 3}, {0, 25, 4}, {0, 20, 3}, {0, 10, 4}, {0, 5, 4}};

struct tRoundEnds {
    double first;  // in intervals from zero
    double last;
    double minimum;
    double maximum;
};

// The ends on whole intervals round the data, with room above them; none when one end would lie beyond the
// largest double.
inline std::optional<tRoundEnds> RoundEnds(double low, double high, double headroom, int interval,
                                           int power) {
    // An interval far below the normal doubles would be subnormal, and then too coarse to count by.
    constexpr int kFarPower = 290;
    const double step = TimesPowerOfTen(interval, power);
    const auto steps = [&](double value) {
        return power < -kFarPower ? TimesPowerOfTen(value, -power) / interval : value / step;
    };
    const double lowSteps = SnappedToWhole(steps(low));
    const double first = lowSteps > 0 ? std::ceil(lowSteps) - 1 : std::floor(lowSteps);
    const double top = std::min(high + headroom, kLargestValue);
    const double last = std::max(std::floor(SnappedToWhole(steps(top))) + 1, first + 2);
    const double minimum = TimesPowerOfTen(first * interval, power) + 0.0;  // never a negative zero
    const double maximum = TimesPowerOfTen(last * interval, power);
    if (!std::isfinite(minimum) || !std::isfinite(maximum)) return std::nullopt;
    return tRoundEnds{first, last, minimum, maximum};
}

inline tAxisScale LinearScale(double low, double high) {
    if (!AreDistinct(low, high)) {
        const double part = std::max(std::abs(low), std::abs(high)) * kMarginOfEqualData;
        const double margin = part > 0 ? part : 1;
        low = std::max(low - margin, -kLargestValue);
        high = std::min(high + margin, kLargestValue);
    }

    // A span beyond the largest double is counted in halves.
    const auto [halvedSpan, unit] = SpanOf(low, high);
    int power = 0;
    double span = halvedSpan;
    if (unit != 1) {
        span = halvedSpan / 5;
        power = 1;
    }
    for (; span <= kSmallestSpan; span *= 10) --power;
    for (; span > kLargestSpan; span /= 10) ++power;
    const tTickRule& rule = *std::find_if(std::rbegin(kTickRules), std::rend(kTickRules),
                                          [span](const tTickRule& row) { return row.from <= span; });

    // Near the largest double a round end beyond the data may not exist. Finer intervals then find one
    // closer to them, and in the end the axis stops at the largest double.
    const double headroom = kHeadroom * halvedSpan * unit;
    tTickRule chosen = rule;
    int chosenPower = power;
    std::optional<tRoundEnds> ends = RoundEnds(low, high, headroom, rule.interval, power);
    for (const int finer : {power, power - 1}) {
        for (const tTickRule& candidate : kFinerIntervals) {
            if (ends) break;
            if (finer == power && candidate.interval >= rule.interval) continue;
            ends = RoundEnds(low, high, headroom, candidate.interval, finer);
            chosen = candidate;
            chosenPower = finer;
        }
    }
    double interval = TimesPowerOfTen(chosen.interval, chosenPower);
    if (!ends) {
        const double first = std::floor(low / interval);
        const double last = std::max(std::ceil(high / interval), first + 2);
        ends = tRoundEnds{first, last, std::max(TimesPowerOfTen(first * chosen.interval, chosenPower), low),
                          std::min(TimesPowerOfTen(last * chosen.interval, chosenPower), kLargestValue)};
        const auto [endsSpan, endsUnit] = SpanOf(ends->minimum, ends->maximum);
        interval = endsSpan / (last - first) * endsUnit;
    }

    return {.minimum = ends->minimum,
            .maximum = ends->maximum,
            .majorInterval = interval,
            .majorTicks = static_cast<int>(ends->last - ends->first) - 1,
            .minorTicks = chosen.minorTicks,
            .shownPower = LabelPower(std::max(std::abs(ends->minimum), std::abs(ends->maximum)),
                                     std::abs(chosenPower) > kLargestPlainPower ? chosenPower + 1 : 0)};
}

}  // namespace scale_detail

// False when the ends are not finite, or differ only by rounding.
inline bool IsUsableScale(double start, double end) {
    return std::isfinite(start) && std::isfinite(end) && scale_detail::AreDistinct(start, end);
}

// The whole exponents at or below, and at or above, a logarithm.
inline double LowerDecade(double exponent) {
    return std::floor(SnappedToWhole(exponent)) + 0.0;
}
inline double UpperDecade(double exponent) {
    return std::ceil(SnappedToWhole(exponent)) + 0.0;
}

// A logarithmic scale takes exponents, and labels whole ones as powers of ten, which it prints as integers:
// beyond this it can only be scaled linearly.
inline constexpr double kLargestExponent = 1e9;

// The decades between two marks of a logarithmic scale: one, or as many as keep the marks to kMaxDecades.
inline double DecadeStep(double decades) {
    return std::max(1.0, std::ceil(decades / kMaxDecades));
}

// A scale of the wanted kind that encloses the data, whatever they are. A logarithmic one marks every
// decade, or every k-th over more than kMaxDecades, and ends on a mark. It comes out inverted on request or
// when the data run backwards.
inline tAxisScale AutomaticScale(tScaleKind kind, double dataStart, double dataEnd, bool invert) {
    if (kind == tScaleKind::Latitude) return kLatitudeScale;

    const double low = std::min(scale_detail::Bounded(dataStart), scale_detail::Bounded(dataEnd));
    const double high = std::max(scale_detail::Bounded(dataStart), scale_detail::Bounded(dataEnd));
    tAxisScale scale;
    if (kind == tScaleKind::Logarithmic && low >= -kLargestExponent && high <= kLargestExponent) {
        const double lower = LowerDecade(low);
        const double highest = std::max(UpperDecade(high), lower + 1);
        const double step = DecadeStep(highest - lower);
        const double marks = std::ceil((highest - lower) / step);
        scale = {kind, lower, lower + marks * step, 1, static_cast<int>(marks) - 1, kLogMinorTicks, 0};
    } else {
        scale = scale_detail::LinearScale(low, high);
    }
    if (invert || dataEnd < dataStart) {
        std::swap(scale.minimum, scale.maximum);
        scale.majorInterval = -scale.majorInterval;
    }
    return scale;
}

}  // namespace zp
