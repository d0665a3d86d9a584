// The previews of the chart options and axis options dialogs.
#pragma once

#include "dialogs/preview.h"

namespace zp::dlg {

// The default font of charts is shown, and chosen, at one size whatever its own.
inline tFontSpec AtSampleSize(tFontSpec font) {
    font.size = 12;
    return font;
}

// A small chart in the colours and the font of the options.
void PaintAppearanceSample(QPainter& painter, QSize size, const tChartOptions& options);
// An axis with its ticks, its arrow and a symbol, in their relative sizes.
void PaintSizeSample(QPainter& painter, QSize size, const tChartOptions& options);

void PaintFontSample(QPainter& painter, QSize size, const tFontSpec& font);
void PaintAxisLineSample(QPainter& painter, QSize size, const tAxisOptions& options);

}  // namespace zp::dlg
