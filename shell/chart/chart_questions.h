// The small dialogs of the chart window's own commands. Each gives nothing when the user cancels.
#pragma once

#include <optional>

#include "shell/chart/chart_inserts.h"

namespace zp {

std::optional<tAxisRequest> AskAxisType();

// These also give nothing for a text that cannot be used, and say so in the status line.
std::optional<float> AskZoom(float zoom);
std::optional<int> AskAngle();

}  // namespace zp
