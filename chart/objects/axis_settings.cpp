#include "chart/objects/axis_settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/maths.h"
#include "engine/base/number_format.h"

namespace zp {
namespace {

constexpr tCellFormat kFixedStyle = tCellFormat{}.With(tNumberStyle::Fixed);
// The digits of a tick value that survive the arithmetic behind it.
constexpr int kSoundDigits = 14;
// Between these an interval can be read from its labels.
constexpr double kSmallestShownInterval = 1e-5;
constexpr double kLargestShownInterval = 1e15;

void TakeScale(tAxisSettings& axis, const tAxisScale& scale) {
    axis.scaleMinimum = scale.minimum;
    axis.scaleMaximum = scale.maximum;
    axis.majorInterval = scale.majorInterval;
    axis.majorTicks = scale.majorTicks;
    if (scale.kind == tScaleKind::Linear) axis.shownPower = scale.shownPower;
    if (scale.kind != tScaleKind::Linear || axis.minorTicks != 0) axis.minorTicks = scale.minorTicks;
    if (scale.kind != tScaleKind::Logarithmic) axis.Set(AX_LOG, false);
}

// A scale that was kept may have an interval that does not divide it, or a power of ten that was meant for
// other values and would make all labels alike. The rounding of the ends excuses a kept interval only so far
// that its last tick stays within a hundredth of an interval of its place.
void ReconcileLinearScale(tAxisSettings& axis) {
    constexpr double kTolerance = 1e-6;
    constexpr double kPartsOfInterval = 100;
    const auto [span, unit] = scale_detail::SpanOf(axis.scaleMinimum, axis.scaleMaximum);
    const double interval = span / (axis.majorTicks + 1) * unit;
    const double rounding = std::min(std::abs(axis.scaleMinimum) * std::pow(10.0, -kSoundDigits),
                                     std::abs(interval) / kPartsOfInterval / (axis.majorTicks + 1));
    const bool divides =
        std::abs(axis.majorInterval - interval) <= std::abs(interval) * kTolerance + rounding;
    if (!divides) axis.majorInterval = interval;

    const double shown = std::abs(interval) / std::pow(10.0, axis.shownPower);
    if (shown < kSmallestShownInterval || shown > kLargestShownInterval) {
        const double largest = std::max(std::abs(axis.scaleMinimum), std::abs(axis.scaleMaximum));
        axis.shownPower = LabelPower(largest, RoundLong(std::floor(std::log10(std::abs(interval)))));
    }
}

// The decimals that a label needs beside this power of ten: those of the digits that survive the arithmetic
// behind the value, and at least enough to tell a hundredth of the interval, up to all that a double holds.
int DecimalsOf(double value, int power, double interval) {
    constexpr int kAllDigits = 17;
    constexpr int kPartsOfInterval = 2;  // a hundredth
    constexpr int kMostDecimals = 340;
    const auto magnitudeOf = [power](double x) {
        return x == 0 ? 0 : RoundLong(std::floor(std::log10(std::abs(x)))) - power;
    };
    // A subnormal value holds fewer digits, as many as its count of the least one has.
    const double least = std::numeric_limits<double>::denorm_min();
    const int held = std::abs(value) < std::numeric_limits<double>::min() && value != 0
                         ? static_cast<int>(std::floor(std::log10(std::abs(value) / least))) + 1
                         : kAllDigits;
    const int allDigits = std::min(kAllDigits, held);
    const int magnitude = magnitudeOf(value);
    const int wholeDigits = value == 0 || magnitude < 0 ? 0 : magnitude + 1;
    const int needed = interval == 0 ? 0 : kPartsOfInterval - magnitudeOf(interval);
    const int decimals = std::clamp(
        std::min(std::max(kSoundDigits - wholeDigits, needed), allDigits - magnitude - 1), 0, kMostDecimals);
    if (decimals == 0) return 0;
    const std::string text = ShiftedDecimal(value, power, decimals);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return 0;
    return static_cast<int>(text.find_last_not_of('0') - point);
}

// The fixed style with the decimals that the labels need. Labels with more decimals than the style holds
// show a lower power of ten, and so a whole digit more for each decimal fewer.
tCellFormat LinearLabelFormat(tAxisSettings& axis) {
    int decimals = 0;
    for (const auto& ticks : {axis.MajorTicks(), axis.LabelledTicks()}) {
        for (const tMajorTick& tick : ticks) {
            decimals = std::max(decimals, DecimalsOf(tick.value, axis.shownPower, axis.majorInterval));
        }
    }
    if (decimals > tCellFormat::kMaxDigits) {
        axis.shownPower -= decimals - tCellFormat::kMaxDigits;
        decimals = tCellFormat::kMaxDigits;
    }
    return kFixedStyle.WithDigits(decimals);
}

}  // namespace

tAxisSettings tAxisSettings::Read(tInStream& stream) {
    tAxisSettings axis;
    axis.flags = stream.ReadU32();
    axis.labelFormat = {stream.ReadU16()};
    axis.shownPower = stream.ReadI16();
    axis.minorTicks = std::clamp<int>(stream.ReadI16(), 0, kMaxMinorTicks);
    axis.majorTicks = std::clamp<int>(stream.ReadI16(), 0, kMaxMajorTicks);
    axis.dataMinimum = stream.ReadReal();
    axis.dataMaximum = stream.ReadReal();
    axis.scaleMinimum = stream.ReadReal();
    axis.scaleMaximum = stream.ReadReal();
    axis.minorInterval = stream.ReadReal();
    axis.majorInterval = stream.ReadReal();
    axis.copyOf = stream.ReadI16();
    axis.usedByVectors = stream.ReadBool();
    axis.pageFactor = stream.ReadReal();
    axis.pageOffset = stream.ReadReal();
    axis.labelGap = std::clamp<int>(stream.ReadI16(), 0, kMaxLabelGap);
    stream.Read(axis.reserved);
    return axis;
}

void tAxisSettings::Store(tOutStream& stream) const {
    stream.WriteU32(flags);
    stream.WriteU16(labelFormat.word);
    stream.WriteI16(shownPower);
    stream.WriteI16(minorTicks);
    stream.WriteI16(majorTicks);
    stream.WriteReal(dataMinimum);
    stream.WriteReal(dataMaximum);
    stream.WriteReal(scaleMinimum);
    stream.WriteReal(scaleMaximum);
    stream.WriteReal(minorInterval);
    stream.WriteReal(majorInterval);
    stream.WriteI16(copyOf);
    stream.WriteBool(usedByVectors);
    stream.WriteReal(pageFactor);
    stream.WriteReal(pageOffset);
    stream.WriteI16(labelGap);
    stream.Write(reserved);
}

tScaleKind tAxisSettings::Kind() const {
    if (Has(AX_LOG)) return tScaleKind::Logarithmic;
    return Has(AX_LATITUDE) ? tScaleKind::Latitude : tScaleKind::Linear;
}

void tAxisSettings::Rescale() {
    const bool automatic = usedByVectors && !Has(AX_FIXED_SCALE);
    if (automatic || !IsUsableScale(scaleMinimum, scaleMaximum)) {
        TakeScale(*this, AutomaticScale(Kind(), dataMinimum, dataMaximum, Has(AX_INVERT_SCALE)));
    }

    switch (Kind()) {
    case tScaleKind::Logarithmic:
        majorInterval = scaleMinimum > scaleMaximum ? -1 : 1;
        minorTicks = kLogMinorTicks;
        break;
    case tScaleKind::Latitude: TakeScale(*this, kLatitudeScale); break;
    case tScaleKind::Linear:
        ReconcileLinearScale(*this);
        labelFormat = LinearLabelFormat(*this);
        break;
    }
    if (Has(AX_MINOR_GRID)) Set(AX_MAJOR_GRID, true);
}

void tAxisSettings::CopyScale(const tAxisSettings& source) {
    Set(AX_LOG, source.Has(AX_LOG));
    Set(AX_LATITUDE, source.Has(AX_LATITUDE));
    labelFormat = source.labelFormat;
    shownPower = source.shownPower;
    minorTicks = source.minorTicks;
    majorTicks = source.majorTicks;
    dataMinimum = source.dataMinimum;
    dataMaximum = source.dataMaximum;
    scaleMinimum = source.scaleMinimum;
    scaleMaximum = source.scaleMaximum;
    minorInterval = source.minorInterval;
    majorInterval = source.majorInterval;
    usedByVectors = source.usedByVectors;
}

// Values are taken in a unit, a power of two, that keeps the factor finite and the span within the doubles:
// a small one for data far from zero, a large one for spans of a few subnormal values.
void tAxisSettings::MapToPage(double origin, double length) {
    constexpr int kLeastSpanExponent = -900;  // a span of 2^-900 still gives a finite factor
    constexpr int kLargestUnitExponent = 1000;
    const auto [span, unit] = scale_detail::SpanOf(scaleMinimum, scaleMaximum);
    const int exponent = span != 0 && std::isfinite(span) ? std::ilogb(span) : 0;
    valueUnit =
        exponent < kLeastSpanExponent ? std::ldexp(1.0, std::min(-exponent, kLargestUnitExponent)) : 1 / unit;
    pageFactor = length / (scaleMaximum * valueUnit - scaleMinimum * valueUnit);
    pageOffset = origin - scaleMinimum * valueUnit * pageFactor;
}

bool tAxisSettings::Encloses(double value) const {
    return value >= std::min(scaleMinimum, scaleMaximum) && value <= std::max(scaleMinimum, scaleMaximum);
}

}  // namespace zp
