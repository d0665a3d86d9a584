// The previews of the vector options dialog.
#pragma once

#include "dialogs/preview.h"

namespace zp::dlg {

// False for the cross and the plus, which are only strokes.
bool CanBeFilled(int symbolType);

void PaintSymbolSample(QPainter& painter, QSize size, const tVectorOptions& options);
void PaintVectorLineSample(QPainter& painter, QSize size, const tVectorOptions& options);

}  // namespace zp::dlg
