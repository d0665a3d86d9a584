#include "shell/chart/chart_options.h"

namespace zp {

bool EditChartOptions(tFrame& /*frame*/, tChart* /*chart*/, tChartPage* /*page*/) {
    return false;
}

}  // namespace zp
