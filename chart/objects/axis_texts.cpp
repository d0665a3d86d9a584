#include "chart/objects/axis_texts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "engine/base/maths.h"

namespace zp {
namespace {

constexpr double kLeastLabelGap = 0.2;  // in text heights

// Whether two level labels of an axis would run into each other.
bool Collide(const tPlacedText& a, const tPlacedText& b, tGraphicsPort& port) {
    const double gap = kLeastLabelGap * port.TextHeight();
    return std::abs(a.place.y - b.place.y) < port.TextHeight() &&
           std::abs(a.place.x - b.place.x) < (port.TextExtent(a.text) + port.TextExtent(b.text)) / 2 + gap;
}

// The ticks of a latitude scale crowd only towards the poles, where the outermost label stays.
void ClearEnds(std::vector<tPlacedText>& labels, tGraphicsPort& port) {
    if (labels.size() > 2 && Collide(labels[0], labels[1], port)) labels.erase(labels.begin() + 1);
    if (labels.size() > 2 && Collide(labels.end()[-2], labels.back(), port)) labels.erase(labels.end() - 2);
}

// Every n-th label, for the least n that keeps them apart. Long numbers side by side, such as Julian dates,
// would run together into other numbers.
std::vector<tPlacedText> Legible(const std::vector<tPlacedText>& labels, tGraphicsPort& port) {
    const auto collide = [&port](const tPlacedText& a, const tPlacedText& b) { return Collide(a, b, port); };
    for (std::size_t stride = 1;; ++stride) {
        std::vector<tPlacedText> kept;
        for (std::size_t i = 0; i < labels.size(); i += stride) kept.push_back(labels[i]);
        if (std::ranges::adjacent_find(kept, collide) == kept.end()) return kept;
    }
}

}  // namespace

tAxisLabels::tAxisLabels() : tTextItem(tChartFontStyle::AxisLabels, {}) {
    SetState(OBJ_FLIP, true);
}

namespace {

// An axis lays out its texts only on a chart. Elsewhere it draws nothing, and they draw nothing either, even
// when they are drawn alone, so that they keep no layout from another device.
bool IsLaidOut(const tChartObject& text) {
    const tAxis* axis = text.Owner() ? text.Owner()->As<tAxis>() : nullptr;
    return !axis || axis->OwnerChart();
}

}  // namespace

void tAxisCaption::Draw(tGraphicsPort& port) {
    if (!IsLaidOut(*this)) return UpdateBox();
    tTextItem::Draw(port);
}

void tAxisLabels::Draw(tGraphicsPort& port) {
    const tAxis* axis = Owner() ? Owner()->As<tAxis>() : nullptr;
    if (!axis || !IsLaidOut(*this)) return UpdateBox();

    std::vector<tPlacedText> labels;
    for (const tMajorTick& tick : axis->Settings().LabelledTicks()) {
        const tPoint place = {ClampToSingle(GetLeft() + tick.position * axis->Size().width),
                              ClampToSingle(GetBottom() + tick.position * axis->Size().height)};
        labels.push_back({place, axis->FormatTickLabel(tick.value)});
    }

    SelectTextStyle(port);
    if (GetAngle() % 180 == 0) {
        if (axis->Settings().Kind() == tScaleKind::Latitude) ClearEnds(labels, port);
        labels = Legible(labels, port);
    }
    DrawTexts(port, labels);
}

void tAxisLabels::Flip(int mask) {
    if (Owner()) Owner()->Flip(mask);
}

}  // namespace zp
