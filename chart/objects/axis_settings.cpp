#include "chart/objects/axis_settings.h"

#include <algorithm>
#include <cmath>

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
// other values and would make all labels alike.
void ReconcileLinearScale(tAxisSettings& axis) {
    constexpr double kTolerance = 1e-6;
    const double interval = (axis.scaleMaximum - axis.scaleMinimum) / (axis.majorTicks + 1);
    const double rounding = std::abs(axis.scaleMinimum) * std::pow(10.0, -kSoundDigits);
    const bool divides =
        std::abs(axis.majorInterval - interval) <= std::abs(interval) * kTolerance + rounding;
    if (!divides) axis.majorInterval = interval;

    const double shown = std::abs(interval) / std::pow(10.0, axis.shownPower);
    if (shown < kSmallestShownInterval || shown > kLargestShownInterval) {
        const double largest = std::max(std::abs(axis.scaleMinimum), std::abs(axis.scaleMaximum));
        axis.shownPower = LabelPower(largest, RoundLong(std::floor(std::log10(std::abs(interval)))));
    }
}

int DecimalsOf(double value) {
    const int wholeDigits = std::abs(value) < 1 ? 0 : RoundLong(std::floor(std::log10(std::abs(value)))) + 1;
    const int decimals = std::clamp(kSoundDigits - wholeDigits, 0, tCellFormat::kMaxDigits);
    if (decimals == 0) return 0;
    const std::string text = FormatNumber(value, 0, kFixedStyle.WithDigits(decimals));
    return static_cast<int>(text.find_last_not_of('0') - text.find('.'));
}

tCellFormat LinearLabelFormat(const tAxisSettings& axis) {
    int decimals = 0;
    for (const auto& ticks : {axis.MajorTicks(), axis.LabelledTicks()}) {
        for (const tMajorTick& tick : ticks) {
            decimals = std::max(decimals, DecimalsOf(tick.value / std::pow(10.0, axis.shownPower)));
        }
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

void tAxisSettings::MapToPage(double origin, double length) {
    pageFactor = length / (scaleMaximum - scaleMinimum);
    pageOffset = origin - scaleMinimum * pageFactor;
}

bool tAxisSettings::Encloses(double value) const {
    return value >= std::min(scaleMinimum, scaleMaximum) && value <= std::max(scaleMinimum, scaleMaximum);
}

}  // namespace zp
