#include "chart/objects/axis_texts.h"

#include <string>
#include <vector>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "engine/base/maths.h"

namespace zp {
namespace {

struct tLabel {
    tPoint place;
    std::string text;
};

// The least n for which labels in a row do not print over each other when only every n-th is drawn.
std::size_t LegibleStride(const std::vector<tLabel>& labels, tGraphicsPort& port) {
    std::size_t stride = 1;
    for (std::size_t i = 1; i < labels.size(); ++i) {
        const double room = (port.TextExtent(labels[i - 1].text) + port.TextExtent(labels[i].text)) / 2;
        const double distance = labels[i].place.x - labels[i - 1].place.x;
        while (stride < labels.size() && stride * distance < room) ++stride;
    }
    return stride;
}

}  // namespace

tAxisLabels::tAxisLabels() : tTextItem(tChartFontStyle::AxisLabels, {}) {
    SetState(OBJ_FLIP, true);
}

void tAxisLabels::Draw(tGraphicsPort& port) {
    const tAxis* axis = Owner() ? Owner()->As<tAxis>() : nullptr;
    if (!axis) return;

    std::vector<tLabel> labels;
    for (const tMajorTick& tick : axis->Settings().MajorTicks()) {
        if (!tick.labelled) continue;
        const tPoint place = {ClampToSingle(GetLeft() + tick.position * axis->Size().width),
                              ClampToSingle(GetBottom() + tick.position * axis->Size().height)};
        labels.push_back({place, axis->FormatTickLabel(tick.value)});
    }

    // Long numbers side by side, such as Julian dates, would run together into other numbers.
    SelectTextStyle(port);
    const bool mayCollide =
        !axis->IsVertical() && axis->Settings().Kind() == tScaleKind::Linear && GetAngle() % 180 == 0;
    const std::size_t stride = mayCollide ? LegibleStride(labels, port) : 1;

    tBox box = kEmptyBox;
    for (std::size_t i = 0; i < labels.size(); i += stride) {
        box = UnionBox(box, port.DrawTextAt(labels[i].place.x, labels[i].place.y, labels[i].text));
    }
    FitToBox(box);
}

void tAxisLabels::Flip(int mask) {
    if (Owner()) Owner()->Flip(mask);
}

}  // namespace zp
