// A scroll bar that moves a chart page by millimetres.
#pragma once

#include <functional>

#include <QScrollBar>

#include "chart/graphics/page_settings.h"

namespace zp {

class tPageScrollBar final : public QScrollBar {
public:
    // The offset is in page units. Only the user's scrolling is reported.
    tPageScrollBar(Qt::Orientation orientation, std::function<void(float offset)> scrolled);

    // Also takes its position from the page's offset.
    void SetRangeFromPaper(const tPageSettings& settings);
};

}  // namespace zp
