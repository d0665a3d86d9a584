// Where the ticks of each kind of scale stand, and what their labels say.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "chart/graphics/geometry.h"
#include "chart/objects/axis_settings.h"
#include "engine/base/maths.h"
#include "engine/base/number_format.h"

namespace zp {
namespace {

constexpr int kDegreesPerLatitudeTick = 30;
constexpr int kSouthPole = -90;
constexpr std::string_view kTimesSign = "\\s\xB4\\s";  // from the Symbol face
constexpr std::size_t kMaxLabelLength = 63;

bool IsStart(const tMajorTick& tick) {
    return tick.position == 0;
}

bool IsEnd(const tMajorTick& tick) {
    return tick.position == 1;
}

std::vector<tMajorTick> LinearTicks(const tAxisSettings& axis) {
    constexpr double kRoundingResidue = 1e-9;
    std::vector<tMajorTick> ticks;
    const int intervals = axis.majorTicks + 1;
    for (int k = 0; k <= intervals; ++k) {
        const double value = k * axis.majorInterval + axis.scaleMinimum;
        const bool isZero = std::abs(value) < std::abs(axis.majorInterval) * kRoundingResidue;
        ticks.push_back({static_cast<double>(k) / intervals, isZero ? 0 : value});
    }
    return ticks;
}

std::vector<tMajorTick> LatitudeTicks() {
    std::vector<tMajorTick> ticks;
    for (int degrees = kSouthPole; degrees <= -kSouthPole; degrees += kDegreesPerLatitudeTick) {
        ticks.push_back({(1 + std::sin(Radians(degrees))) / 2, static_cast<double>(degrees)});
    }
    return ticks;
}

// A fixed logarithmic scale may end within a decade, or span too many to mark each.
class tDecades {
public:
    explicit tDecades(const tAxisSettings& axis)
        : start_(axis.scaleMinimum),
          end_(axis.scaleMaximum),
          lowest_(LowerDecade(std::min(start_, end_))),
          step_(DecadeStep(UpperDecade(std::max(start_, end_)) - lowest_)) {}

    std::vector<tMajorTick> MajorTicks() const {
        std::vector<tMajorTick> ticks;
        for (int k = 0; k <= kMaxDecades; ++k) {
            const double exponent = lowest_ + k * step_;
            if (const auto position = PositionOf(exponent)) ticks.push_back({*position, exponent});
        }
        std::ranges::sort(ticks, {}, &tMajorTick::position);
        return ticks;
    }

    std::vector<double> MinorTickPositions() const {
        std::vector<double> positions;
        if (step_ > 1) return positions;
        for (int k = 0; k < kMaxDecades; ++k) {
            for (int mark = 1; mark <= kLogMinorTicks; ++mark) {
                const auto position = PositionOf(lowest_ + k + std::log10(mark + 1));
                if (position) positions.push_back(*position);
            }
        }
        std::ranges::sort(positions);
        return positions;
    }

private:
    std::optional<double> PositionOf(double exponent) const {
        const double position = SnappedToWhole((exponent - start_) / (end_ - start_));
        return position >= 0 && position <= 1 ? std::optional(position) : std::nullopt;
    }

    double start_;
    double end_;
    double lowest_;
    double step_;
};

std::vector<tMajorTick> TicksWithBothEnds(const tAxisSettings& axis) {
    switch (axis.Kind()) {
    case tScaleKind::Logarithmic: return tDecades(axis).MajorTicks();
    case tScaleKind::Latitude: return LatitudeTicks();
    case tScaleKind::Linear: break;
    }
    return LinearTicks(axis);
}

std::string PowerOfTen(int power) {
    return "10\\p" + std::to_string(power) + "\\p";
}

// A whole exponent is labelled as its power of ten. Any other, at the end of a scale that is fixed within a
// decade, names its value to three digits, with the power of ten of its decade beyond the hundreds.
std::string LogarithmicLabel(double exponent) {
    constexpr int kSignificant = 3;
    constexpr int kLargestPlainPower = 2;
    const double whole = SnappedToWhole(exponent);
    if (whole == std::round(whole)) {
        const int power = RoundLong(whole);
        return power == 0 ? "1" : PowerOfTen(power);
    }
    int power = static_cast<int>(std::floor(whole));
    double mantissa = std::pow(10.0, whole - power);
    if (power >= 0 && power <= kLargestPlainPower) {
        mantissa *= std::pow(10.0, power);
        power = 0;
    }
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), mantissa,
                                       std::chars_format::general, kSignificant);
    std::string text(buffer.data(), written.ptr);
    if (text == "10") {  // rounded up into the next decade
        text = "1";
        ++power;
    }
    if (power != 0) text.append(kTimesSign).append(PowerOfTen(power));
    return text;
}

std::string LatitudeLabel(double latitude) {
    const int degrees = RoundLong(std::abs(latitude));
    const std::string text = std::to_string(degrees) + "\\po\\p";
    return degrees == 0 ? text : text + (latitude < 0 ? 'S' : 'N');
}

std::string LinearLabel(const tAxisSettings& axis, double value) {
    const bool shifted = axis.shownPower != 0 && axis.labelFormat.Style() == tNumberStyle::Fixed;
    std::string text = shifted ? ShiftedDecimal(value, axis.shownPower, axis.labelFormat.Digits())
                               : FormatNumber(value / std::pow(10.0, axis.shownPower), 0, axis.labelFormat);
    if (text.find_first_not_of("-0.") == std::string::npos) return "0";
    if (axis.shownPower != 0) text.append(kTimesSign).append(PowerOfTen(axis.shownPower));
    return text.substr(0, kMaxLabelLength);
}

}  // namespace

std::string ShiftedDecimal(double value, int power, int decimals) {
    constexpr int kLongest = 400;
    const std::string zeros = decimals > 0 ? "0." + std::string(decimals, '0') : "0";
    if (value == 0 || !std::isfinite(value)) return zeros;

    // The digits that remain, rounded from the exact binary value, and the power of ten of the first.
    std::array<char, kLongest + 16> buffer{};
    const auto expand = [&buffer, value](int significant, std::string& digits) {
        const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                                std::chars_format::scientific, significant - 1);
        const std::string_view written(buffer.data(), error == std::errc{} ? end : buffer.data());
        const std::size_t e = written.find('e');
        if (e == std::string_view::npos) return 0;
        digits.clear();
        for (const char c : written.substr(0, e)) {
            if (c != '.') digits += c;
        }
        int exponent = 0;
        std::from_chars(written.data() + e + 1 + (written[e + 1] == '+'), written.data() + written.size(),
                        exponent);
        return exponent;
    };
    constexpr int kAllDigits = 17;
    std::string digits;
    const int magnitude = expand(kAllDigits, digits);
    const int significant = magnitude - power + 1 + decimals;
    if (significant < 0 || significant > kLongest || (significant == 0 && digits[0] < '5')) return zeros;
    // A value of half the last decimal or more, but less than all of it, rounds to one of it.
    const int exponent = significant == 0 ? (digits = "1", -decimals) : expand(significant, digits) - power;
    // Rounding up may have added a digit in front, and then one too many at the back.
    digits.resize(static_cast<std::size_t>(std::max(exponent + 1 + decimals, 0)), '0');
    if (digits.empty()) return zeros;

    std::string text;
    if (exponent >= 0) {
        text = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
        if (decimals > 0) text += "." + digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return value < 0 ? "-" + text : text;
}

std::vector<tMajorTick> tAxisSettings::MajorTicks() const {
    std::vector<tMajorTick> ticks = TicksWithBothEnds(*this);
    std::erase_if(ticks, [this](const tMajorTick& tick) {
        return (IsStart(tick) && !Has(AX_TICK_AT_MIN)) || (IsEnd(tick) && !Has(AX_TICK_AT_MAX));
    });
    int interior = 0;
    for (tMajorTick& tick : ticks) {
        if (!IsStart(tick) && !IsEnd(tick)) tick.labelled = interior++ % (labelGap + 1) == 0;
    }
    return ticks;
}

// A reader needs two values to read a scale by, so an axis that would label fewer, such as a logarithmic one
// over a single decade, labels its ends as well.
std::vector<tMajorTick> tAxisSettings::LabelledTicks() const {
    constexpr std::size_t kLeastLabels = 2;
    std::vector<tMajorTick> ticks = MajorTicks();
    std::erase_if(ticks, [](const tMajorTick& tick) { return !tick.labelled; });
    if (ticks.size() >= kLeastLabels) return ticks;
    std::vector<tMajorTick> ends = TicksWithBothEnds(*this);
    std::erase_if(ends, [](const tMajorTick& tick) { return !IsStart(tick) && !IsEnd(tick); });
    // The ends of a logarithmic scale need not lie on a decade, and then carry no tick of their own.
    if (Kind() == tScaleKind::Logarithmic) {
        for (const tMajorTick& end : {tMajorTick{0, scaleMinimum}, tMajorTick{1, scaleMaximum}}) {
            if (std::ranges::find(ends, end.position, &tMajorTick::position) == ends.end())
                ends.push_back(end);
        }
    }
    for (const tMajorTick& tick : ends) {
        if (std::ranges::find(ticks, tick.position, &tMajorTick::position) == ticks.end())
            ticks.push_back(tick);
    }
    std::ranges::sort(ticks, {}, &tMajorTick::position);
    return ticks;
}

std::vector<double> tAxisSettings::MinorTickPositions() const {
    if (minorTicks <= 0) return {};
    if (Kind() == tScaleKind::Logarithmic) return tDecades(*this).MinorTickPositions();

    std::vector<double> positions;
    const int steps = (majorTicks + 1) * (minorTicks + 1);
    for (int step = 1; step < steps; ++step) {
        if (step % (minorTicks + 1) != 0) positions.push_back(static_cast<double>(step) / steps);
    }
    return positions;
}

std::string tAxisSettings::FormatTickLabel(double value) const {
    switch (Kind()) {
    case tScaleKind::Logarithmic: return LogarithmicLabel(value);
    case tScaleKind::Latitude: return LatitudeLabel(value);
    case tScaleKind::Linear: break;
    }
    return LinearLabel(*this, value);
}

}  // namespace zp
