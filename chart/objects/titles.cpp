/*
 * Sets a title level and centred above its chart, and raises the major title by one line of the
 * minor title's font while both still stand where they were placed. This happens after a reset and
 * after an accepted edit that leaves the title with text.
 */
#include "chart/objects/titles.h"

#include "chart/objects/chart.h"
#include "engine/base/maths.h"

namespace zp {

void tTitle::PlaceAbove(const tChartObject& chart) {
    constexpr float kMeanSideToGap = 64;
    const auto [width, height] = chart.Size();
    MakeHeading();
    SetAngle(0);
    // The gap is a 64th of the mean side: a chart 800 wide and 480 high gives 640 / 64 = 10.
    SetAnchor(chart.GetLeft() + width / 2, chart.Box().y2 + (width + height) / 2 / kMeanSideToGap);
}

namespace {

// Both titles have the same anchor. While neither has been moved, the major one is lifted clear.
void LiftMajorTitleClear(const tChart& chart) {
    tChartObject* major = chart.FirstOfType(tTypeId::MajorTitle);
    const tChartObject* minor = chart.FirstOfType(tTypeId::MinorTitle);
    if (major && minor && major->Offset() == tPoint{} && minor->Offset() == tPoint{}) {
        const float lineHeight =
            ClampToSingle(minor->GetFont(tChartFontStyle::MinorTitle).size * kPageUnitsPerPoint);
        major->MoveBy(0, lineHeight, false);
    }
}

}  // namespace

void tTitle::ResetPosition() {
    tTextItem::ResetPosition();
    tChart* chart = OwnerChart();
    if (!chart || !IsMovable()) return;
    LiftMajorTitleClear(*chart);
    chart->BringTitlesOntoPaperWhenDrawn();
}

bool tTitle::Edit() {
    if (!tTextItem::Edit()) return false;
    const tChart* chart = OwnerChart();
    if (chart && !GetText().empty()) LiftMajorTitleClear(*chart);
    return true;
}

}  // namespace zp
