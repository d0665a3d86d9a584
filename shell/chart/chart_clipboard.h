// Chart objects on the clipboard: whole for this program, as pictures for others, and pictures from others.
#pragma once

#include <memory>

#include "chart/objects/chart_object.h"
#include "shell/panes/clipboard.h"

namespace zp {

// False for an object that cannot be copied.
bool CopyObject(tChartObject& object, tClipboard& clipboard);

// A new object made from what the clipboard holds; null when that is nothing that a chart page can show.
std::unique_ptr<tChartObject> ObjectToPaste(const tClipboard& clipboard);

}  // namespace zp
