#include "chart/objects/titles.h"

namespace zp {

void tTitle::PlaceAbove(const tChartObject& chart) {
    constexpr float kMeanSideToGap = 64;
    const auto [width, height] = chart.Size();
    MakeHeading();
    SetAngle(0);
    SetAnchor(chart.GetLeft() + width / 2, chart.Box().y2 + (width + height) / 2 / kMeanSideToGap);
}

}  // namespace zp
