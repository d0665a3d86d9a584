// The small dialogs of the chart window's own commands. Each gives nothing when the user cancels.
#pragma once

#include <optional>

#include "shell/chart/chart_inserts.h"

class QWidget;

namespace zp {

std::optional<tAxisRequest> AskAxisType(QWidget* parent);

// These also give nothing for a text that cannot be used, and say so in the status line.
std::optional<float> AskZoom(QWidget* parent, float zoom);
std::optional<int> AskAngle(QWidget* parent);

}  // namespace zp
