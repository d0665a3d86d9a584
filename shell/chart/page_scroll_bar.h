// A scroll bar that moves a chart page by millimetres.
#pragma once

#include <functional>

#include <QScrollBar>

#include "chart/graphics/geometry.h"
#include "chart/graphics/page_settings.h"

namespace zp {

class tPageScrollBar final : public QScrollBar {
public:
    // The offset is in page units. Only the user's scrolling is reported.
    tPageScrollBar(Qt::Orientation orientation, std::function<void(float offset)> scrolled);

    // Also takes its position from the page's offset. The range holds the paper, and as much of the page
    // beside it as its contents, the box of all that was drawn, take.
    void SetRangeFromPaper(const tPageSettings& settings, const tBox& contents);
};

}  // namespace zp
