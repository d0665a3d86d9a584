#include "shell/chart/page_scroll_bar.h"

#include <utility>

#include "engine/base/maths.h"

namespace zp {
namespace {

constexpr float kMillimetre = 100;
constexpr int kPageSteps = 10;

}  // namespace

tPageScrollBar::tPageScrollBar(Qt::Orientation orientation, std::function<void(float offset)> scrolled)
    : QScrollBar(orientation) {
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QScrollBar::valueChanged, [scrolled = std::move(scrolled)](int position) {
        scrolled(static_cast<float>(position) * kMillimetre);
    });
}

void tPageScrollBar::SetRangeFromPaper(const tPageSettings& settings) {
    const auto millimetres = [this](tPoint point) {
        return RoundLong((orientation() == Qt::Horizontal ? point.x : point.y) / kMillimetre);
    };
    const QSignalBlocker quiet(this);
    setPageStep(millimetres(GetPaperSize(settings.flags)) / kPageSteps);
    setRange(0, pageStep() * kPageSteps);
    setValue(millimetres(settings.offset));
}

}  // namespace zp
