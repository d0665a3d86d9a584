// Automatic axis scales: round ends and tick intervals for a range of data. The axes and the axis options
// dialog share this definition, so it is header-only and needs nothing but the standard library.
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>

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

// A wider range is scaled linearly.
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

// Data beyond these limits would overflow the scale or the page mapping. The round ends of data within
// kLargestValue of zero lie at most 1.7 spans apart, which stays below the largest double; a scale of
// kSmallestRange gives a page factor that is still finite on the largest paper.
inline constexpr double kLargestValue = 5e307;
inline constexpr double kSmallestRange = 1e-302;
// Data that differ by less than this part of their size differ only by rounding.
inline constexpr double kResolution = 1e-14;
// Equal data are shown with this part of their size on each side.
inline constexpr double kMarginOfEqualData = 0.1;

// Divides for negative powers, which are not exact in binary: 3 and -1 give 0.3 to the last digit.
inline double TimesPowerOfTen(double value, int power) {
    return power < 0 ? value / std::pow(10.0, -power) : value * std::pow(10.0, power);
}

inline double Bounded(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, -kLargestValue, kLargestValue);
}

inline bool AreDistinct(double a, double b) {
    return std::abs(b - a) > std::max({std::abs(a) * kResolution, std::abs(b) * kResolution, kSmallestRange});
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

inline tAxisScale LinearScale(double low, double high) {
    if (!AreDistinct(low, high)) {
        const double part = std::abs(high) * kMarginOfEqualData;
        const double margin = part > kSmallestRange ? part : 1;
        low -= margin;
        high += margin;
    }

    int power = 0;
    double span = high - low;
    for (; span <= kSmallestSpan; span *= 10) --power;
    for (; span > kLargestSpan; span /= 10) ++power;
    const tTickRule& rule = *std::find_if(std::rbegin(kTickRules), std::rend(kTickRules),
                                          [span](const tTickRule& row) { return row.from <= span; });
    const double interval = TimesPowerOfTen(rule.interval, power);

    // The ends, counted in intervals from zero. Positive data stay clear of the start of the axis.
    const double lowSteps = SnappedToWhole(low / interval);
    const double first = lowSteps > 0 ? std::ceil(lowSteps) - 1 : std::floor(lowSteps);
    const double top = high + kHeadroom * (high - low);
    const double last = std::max(std::floor(SnappedToWhole(top / interval)) + 1, first + 2);

    const double minimum = TimesPowerOfTen(first * rule.interval, power) + 0.0;  // never a negative zero
    const double maximum = TimesPowerOfTen(last * rule.interval, power);
    return {.minimum = minimum,
            .maximum = maximum,
            .majorInterval = interval,
            .majorTicks = static_cast<int>(last - first) - 1,
            .minorTicks = rule.minorTicks,
            .shownPower = LabelPower(std::max(std::abs(minimum), std::abs(maximum)),
                                     std::abs(power) > kLargestPlainPower ? power + 1 : 0)};
}

}  // namespace scale_detail

// False when the ends are not finite, or too close together to map values between them to the page.
inline bool IsUsableScale(double start, double end) {
    return std::isfinite(end - start) && scale_detail::AreDistinct(start, end);
}

// The whole exponents at or below, and at or above, a logarithm.
inline double LowerDecade(double exponent) {
    return std::floor(SnappedToWhole(exponent)) + 0.0;
}
inline double UpperDecade(double exponent) {
    return std::ceil(SnappedToWhole(exponent)) + 0.0;
}

// A scale of the wanted kind that encloses the data, whatever they are. It comes out linear when a
// logarithmic one would span more than kMaxDecades, and inverted on request or when the data run backwards.
inline tAxisScale AutomaticScale(tScaleKind kind, double dataStart, double dataEnd, bool invert) {
    if (kind == tScaleKind::Latitude) return kLatitudeScale;

    const double low = std::min(scale_detail::Bounded(dataStart), scale_detail::Bounded(dataEnd));
    const double high = std::max(scale_detail::Bounded(dataStart), scale_detail::Bounded(dataEnd));
    const double lower = LowerDecade(low);
    const double upper = std::max(UpperDecade(high), lower + 1);
    const double decades = upper - lower;

    tAxisScale scale =
        kind == tScaleKind::Logarithmic && decades >= 1 && decades <= kMaxDecades
            ? tAxisScale{kind, lower, upper, 1, static_cast<int>(decades) - 1, kLogMinorTicks, 0}
            : scale_detail::LinearScale(low, high);
    if (invert || dataEnd < dataStart) {
        std::swap(scale.minimum, scale.maximum);
        scale.majorInterval = -scale.majorInterval;
    }
    return scale;
}

}  // namespace zp
