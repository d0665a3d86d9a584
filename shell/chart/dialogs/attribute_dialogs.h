// The dialogs for a colour, a pen, a brush and a font. Each changes its argument, and answers true, only when
// it is confirmed. Changes to the custom colours go into ChartPalette either way.
#pragma once

#include "chart/graphics/attributes.h"

namespace zp {

bool RunColourDialog(tRgb& colour);
bool RunPenDialog(tPenRecord& pen);
// Only the pattern and the fill colour.
bool RunBrushDialog(tBrushRecord& brush);
bool RunFontDialog(tFontRecord& font);

}  // namespace zp
