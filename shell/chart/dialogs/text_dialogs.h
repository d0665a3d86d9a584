// The dialogs for the texts of a chart. Each changes its argument, and answers true, only when it is
// confirmed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "chart/objects/chart_dialogs.h"

namespace zp {

// Asks for one line of text.
bool RunInputDialog(std::string_view caption, std::string_view prompt, std::string& text,
                    std::size_t maxLength);
bool RunTextDialog(tTextOptions& options);
bool RunCalloutDialog(tCalloutOptions& options);

}  // namespace zp
