/*
 * Edits the axis options in place through a reference, so a change is in the caller's record at
 * once. The ends and the tick counts are the source, and both intervals are computed from them.
 * The public setters that change a source finish with StoreIntervals, while AutoScale and
 * CountDecades leave that call to their callers.
 */
#include "dialogs/scale_editor.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "chart/objects/axis_scale.h"

namespace zp::dlg {
namespace {

std::tuple<double, double, int, int> EndsAndTicks(const tAxisOptions& options) {
    return {options.minimum, options.maximum, options.majorTicks, options.minorTicks};
}

}  // namespace

tScaleEditor::tScaleEditor(tAxisOptions& options) : options_(options) {
    if (Has(tAxisOptions::kManualScale)) return;
    const auto given = EndsAndTicks(options_);
    AutoScale();
    // The stored intervals are rewritten only if scaling to the data moved an end or a tick count.
    if (EndsAndTicks(options_) != given) StoreIntervals();
}

double tScaleEditor::MajorInterval() const {
    return (options_.maximum - options_.minimum) / MajorParts();
}

double tScaleEditor::MinorInterval() const {
    // Four minor ticks cut a major interval of 10 into five parts of 2. Without minor ticks the
    // interval is 0.
    return options_.minorTicks < 1 ? 0 : MajorInterval() / (options_.minorTicks + 1);
}

void tScaleEditor::OnTypeChanged() {
    // Sends the current state through SetAutomatic again, which rescales an automatic axis for its
    // new type and counts the decades of a fixed logarithmic one.
    SetAutomatic(IsAutomatic());
}

void tScaleEditor::OnMajorTicksChanged() {
    SetFlag(tAxisOptions::kManualScale, true);
    StoreIntervals();
}

void tScaleEditor::SetAutomatic(bool on) {
    SetFlag(tAxisOptions::kManualScale, !on && !IsLatitude());
    if (IsAutomatic()) {
        AutoScale();
    } else if (IsLogarithmic()) {
        CountDecades();
    }
    StoreIntervals();
}

void tScaleEditor::SetMinorInterval(double interval) {
    // The count is what is kept, so the interval may come back changed: 3 within a major interval
    // of 10 gives round(3.33) - 1 = 2 ticks, and thus an interval of 3.33. An interval of 0, one
    // of the opposite sign or one as long as the major interval gives no ticks.
    const double ticks = std::round(MajorInterval() / interval) - 1;
    const bool isCount = interval != 0 && ticks > 0;
    options_.minorTicks = static_cast<std::int16_t>(isCount ? std::min<double>(ticks, kMaxMinorTicks) : 0);
    StoreIntervals();
}

tScaleEditor::tEnds tScaleEditor::SetMinimum(double minimum) {
    const double length = options_.maximum - options_.minimum;
    // With ends 0 and 10, a minimum of 10 moves the maximum to 20, so the length survives.
    return SetEnds(minimum, minimum == options_.maximum ? minimum + length : double{options_.maximum});
}

tScaleEditor::tEnds tScaleEditor::SetMaximum(double maximum) {
    const double length = options_.maximum - options_.minimum;
    return SetEnds(maximum == options_.minimum ? maximum - length : double{options_.minimum}, maximum);
}

tScaleEditor::tEnds tScaleEditor::SetMajorInterval(double interval) {
    // The minimum and the tick count stay, and the maximum moves: from 0 with 4 major ticks, an
    // interval of 5 gives 0 + 5 * 5 = 25.
    return SetEnds(options_.minimum, options_.minimum + interval * MajorParts());
}

void tScaleEditor::SetFlag(std::uint32_t flag, bool on) {
    options_.flags = on ? options_.flags | flag : options_.flags & ~flag;
}

int tScaleEditor::MajorParts() const {
    // Ticks lie between the ends, so n of them make n + 1 parts. A negative count is taken as
    // none, which keeps the divisor in MajorInterval at 1 or more.
    return std::max<int>(options_.majorTicks, 0) + 1;
}

tScaleEditor::tEnds tScaleEditor::SetEnds(double minimum, double maximum) {
    if (!IsUsableScale(minimum, maximum))
        return std::isfinite(minimum) && std::isfinite(maximum) ? tEnds::TooNarrow : tEnds::TooWide;
    options_.minimum = minimum;
    options_.maximum = maximum;
    SetFlag(tAxisOptions::kManualScale, true);
    StoreIntervals();
    return tEnds::Taken;
}

void tScaleEditor::AutoScale() {
    const tScaleKind kind = IsLogarithmic() ? tScaleKind::Logarithmic
                            : IsLatitude()  ? tScaleKind::Latitude
                                            : tScaleKind::Linear;
    const tAxisScale scale =
        AutomaticScale(kind, options_.dataStart, options_.dataEnd, Has(tAxisOptions::kInvertScale));
    // The flag follows the kind that came back, which need not be the one asked for.
    SetFlag(tAxisOptions::kLogarithmic, scale.kind == tScaleKind::Logarithmic);
    options_.minimum = scale.minimum;
    options_.maximum = scale.maximum;
    options_.majorTicks = static_cast<std::int16_t>(scale.majorTicks);
    // A linear axis whose minor ticks are switched off keeps them off.
    if (scale.kind != tScaleKind::Linear || options_.minorTicks != 0) {
        options_.minorTicks = static_cast<std::int16_t>(scale.minorTicks);
    }
}

// Gives a fixed logarithmic scale a major tick for each decade. Its ends stay.
void tScaleEditor::CountDecades() {
    const tAxisScale scale =
        AutomaticScale(tScaleKind::Logarithmic, options_.minimum, options_.maximum, false);
    if (scale.kind != tScaleKind::Logarithmic) return SetFlag(tAxisOptions::kLogarithmic, false);
    options_.majorTicks = static_cast<std::int16_t>(scale.majorTicks);
    options_.minorTicks = static_cast<std::int16_t>(scale.minorTicks);
}

void tScaleEditor::StoreIntervals() {
    options_.majorInterval = MajorInterval();
    options_.minorInterval = MinorInterval();
}

}  // namespace zp::dlg
