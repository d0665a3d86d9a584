/*
 * Lets a scroll bar count in whole millimetres while the page counts in hundredths of one.
 * SetRangeFromPaper brings range and position in line with the page without a signal; other
 * changes of the value go to the callback, turned back into page units.
 */
#include "shell/chart/page_scroll_bar.h"

#include <algorithm>
#include <cmath>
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

void tPageScrollBar::SetRangeFromPaper(const tPageSettings& settings, const tBox& contents) {
    const bool horizontal = orientation() == Qt::Horizontal;
    const auto millimetres = [horizontal](tPoint point) {
        return RoundLong((horizontal ? point.x : point.y) / kMillimetre);
    };
    // Both setRange, which may have to pull the old value into the new range, and setValue would
    // otherwise call the callback and scroll the page in turn.
    const QSignalBlocker quiet(this);
    const tPoint paper = GetPaperSize(settings.flags);
    setPageStep(millimetres(paper) / kPageSteps);
    int low = 0;
    // A paper of 210 mm gives page steps of 21 and an upper end of 210.
    int high = pageStep() * kPageSteps;
    // The vertical position counts down from the top of the paper.
    if (contents.x1 <= contents.x2 && contents.y1 <= contents.y2) {
        // Rounding goes outwards so that no part of a millimetre is cut off: contents from -150 to
        // 21030 need -2 to 211.
        const auto floor = [](double length) { return static_cast<int>(std::floor(length / kMillimetre)); };
        const auto ceiling = [](double length) { return static_cast<int>(std::ceil(length / kMillimetre)); };
        low = std::min(low, horizontal ? floor(contents.x1) : floor(paper.y - contents.y2));
        high = std::max(high, horizontal ? ceiling(contents.x2) : ceiling(paper.y - contents.y1));
    }
    setRange(low, high);
    // The value comes after the range, because QScrollBar clamps it to the range in force.
    setValue(millimetres(settings.offset));
}

}  // namespace zp
