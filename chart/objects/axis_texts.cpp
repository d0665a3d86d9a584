#include "chart/objects/axis_texts.h"

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"

namespace zp {

tAxisLabels::tAxisLabels() : tTextItem(tChartFontStyle::AxisLabels, {}) {
    SetState(OBJ_FLIP, true);
}

void tAxisLabels::Draw(tGraphicsPort& port) {
    const tAxis* axis = Owner() ? Owner()->As<tAxis>() : nullptr;
    if (!axis) return;

    SelectTextStyle(port);
    tBox box = kEmptyBox;
    for (const tMajorTick& tick : axis->Settings().MajorTicks()) {
        if (!tick.labelled) continue;
        const double x = GetLeft() + tick.position * axis->Size().width;
        const double y = GetBottom() + tick.position * axis->Size().height;
        box = UnionBox(box, port.DrawTextAt(x, y, axis->FormatTickLabel(tick.value)));
    }
    FitToBox(box);
}

void tAxisLabels::Flip(int mask) {
    if (Owner()) Owner()->Flip(mask);
}

}  // namespace zp
