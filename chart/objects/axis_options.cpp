// The exchange between an axis and its options dialog. The record is coarser than the axis's pens and fonts,
// so only what comes back changed is applied to them.
#include <algorithm>

#include "chart/objects/axis.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/font_spec.h"
#include "engine/base/host.h"

namespace zp {
namespace {

// Each row ties a pen style to its width member in the record. Options reads through this table
// and ApplyPens writes through it, so a new row takes effect in both directions.
constexpr struct {
    tChartPenStyle style;
    dlg::tInteger dlg::tAxisOptions::*width;
} kPenFields[] = {
    {tChartPenStyle::AxisLine, &dlg::tAxisOptions::axisWidth},
    {tChartPenStyle::MajorTicks, &dlg::tAxisOptions::majorTickWidth},
    {tChartPenStyle::MinorTicks, &dlg::tAxisOptions::minorTickWidth},
};

constexpr struct {
    tChartFontStyle style;
    dlg::tFontSpec dlg::tAxisOptions::*spec;
} kFontFields[] = {
    {tChartFontStyle::AxisCaption, &dlg::tAxisOptions::captionFont},
    {tChartFontStyle::AxisLabels, &dlg::tAxisOptions::labelFont},
};

// The dialog fits every automatic scale to the data range, which means nothing while no vector uses the axis.
bool KeepsItsRange(const tAxisSettings& settings, std::uint32_t chosenFlags) {
    constexpr std::uint32_t kScaleFlags = AX_FIXED_SCALE | AX_INVERT_SCALE | AX_LOG | AX_LATITUDE;
    // With no vectors and no fixed scale, switching on just a grid flag keeps the old range.
    // Choosing AX_FIXED_SCALE or AX_LOG changes the masked bits, so the dialog's range is taken.
    return !settings.usedByVectors && !settings.Has(AX_FIXED_SCALE) &&
           (chosenFlags & kScaleFlags) == (settings.flags & kScaleFlags);
}

void ApplyScale(tAxisSettings& settings, const dlg::tAxisOptions& chosen) {
    if (!KeepsItsRange(settings, chosen.flags)) {
        // The lower bound of 0 matters to PlaceLine and ReconcileLinearScale, which divide by
        // majorTicks + 1.
        settings.majorTicks = std::clamp<int>(chosen.majorTicks, 0, tAxisSettings::kMaxMajorTicks);
        settings.scaleMinimum = chosen.minimum;
        settings.scaleMaximum = chosen.maximum;
        settings.minorInterval = chosen.minorInterval;
        settings.majorInterval = chosen.majorInterval;
    }
    // This has to follow the KeepsItsRange test, which compares the chosen flags with those still
    // in the settings.
    settings.flags = chosen.flags;
    settings.minorTicks = std::clamp<int>(chosen.minorTicks, 0, tAxisSettings::kMaxMinorTicks);
    settings.dataMinimum = chosen.dataStart;
    settings.dataMaximum = chosen.dataEnd;
    settings.labelGap = std::clamp<int>(chosen.labelEvery, 0, tAxisSettings::kMaxLabelGap);
    settings.copyOf = 0;
}

// One colour in the record stands for three pens, and Options fills it from the axis line alone. A
// new colour therefore goes to all three, while a new width touches its own pen and leaves that
// pen's colour as it was.
void ApplyPens(tAxis& axis, const dlg::tAxisOptions& shown, const dlg::tAxisOptions& chosen) {
    // The comparison is with the shown colour, not the pen's, because PaletteColour may already
    // have altered it on the way into the record.
    const bool recoloured = chosen.axisColor != shown.axisColor;
    for (const auto& field : kPenFields) {
        if (!recoloured && chosen.*field.width == shown.*field.width) continue;
        tPenRecord pen(axis.GetPen(field.style).colour, chosen.*field.width);
        if (recoloured) pen.SetColour(chosen.axisColor);
        // A recoloured pen may already have the chosen colour and width, and is then left alone.
        if (pen != axis.GetPen(field.style)) axis.SetPen(field.style, pen, false);
    }
}

void ApplyFonts(tAxis& axis, const dlg::tAxisOptions& shown, const dlg::tAxisOptions& chosen) {
    for (const auto& field : kFontFields) {
        const tFontRecord font = EditedFont(axis.GetFont(field.style), shown.*field.spec, chosen.*field.spec);
        if (font != axis.GetFont(field.style)) axis.SetFont(field.style, font, false);
    }
}

}  // namespace

// Returns false, with the axis untouched, if the user declines to separate a copy or the dialog
// returns false. Otherwise the axis is marked modified, even if no option differs.
bool tAxis::Edit() {
    if (!ConfirmIndependence()) return false;
    const dlg::tAxisOptions shown = Options();
    // The dialog edits this second record in place, so the first remains as the reference for
    // finding changes.
    dlg::tAxisOptions chosen = shown;
    if (!ChartDialogs().EditAxisOptions(chosen)) return false;
    ApplyOptions(shown, chosen);
    SetModified();
    return true;
}

bool tAxis::ConfirmIndependence() const {
    const tAxis* source = CopiedAxisOrLog();
    // An axis without a source passes without a question.
    return !source ||
           ConfirmBox("This axis is currently a copy of \"" + source->Name() + "\". Make it different?");
}

dlg::tAxisOptions tAxis::Options() const {
    dlg::tAxisOptions options;
    options.flags = settings_.flags;
    options.minorTicks = settings_.minorTicks;
    options.majorTicks = settings_.majorTicks;
    options.minimum = settings_.scaleMinimum;
    options.maximum = settings_.scaleMaximum;
    options.minorInterval = settings_.minorInterval;
    options.majorInterval = settings_.majorInterval;
    options.dataStart = settings_.dataMinimum;
    options.dataEnd = settings_.dataMaximum;
    options.labelAxis = labels_ != nullptr;
    options.labelEvery = settings_.labelGap;
    if (caption_) options.caption = caption_->GetText();
    options.axisColor = PaletteColour(GetPen(tChartPenStyle::AxisLine).colour);
    for (const auto& field : kPenFields) options.*field.width = GetPen(field.style).width;
    for (const auto& field : kFontFields) options.*field.spec = ToFontSpec(GetFont(field.style));
    return options;
}

void tAxis::ApplyOptions(const dlg::tAxisOptions& shown, const dlg::tAxisOptions& chosen) {
    ApplyScale(settings_, chosen);
    // Labels exist only while the option is on. Switching it off destroys the object, and leaving
    // it on keeps the present one.
    if (!chosen.labelAxis) {
        labels_.reset();
    } else if (!labels_) {
        InsertNew<tAxisLabels>();
    }
    // Only a difference from the text the dialog was given counts as an edit.
    if (chosen.caption.View() != shown.caption.View()) ApplyCaption(chosen.caption.View());
    ApplyPens(*this, shown, chosen);
    ApplyFonts(*this, shown, chosen);
}

// Empty text removes the caption, and other text updates the present one in place or creates one
// if there is none.
void tAxis::ApplyCaption(std::string_view text) {
    if (text.empty()) {
        caption_.reset();
    } else if (caption_) {
        caption_->SetText(text);
    } else {
        InsertNew<tAxisCaption>(text);
    }
}

}  // namespace zp
