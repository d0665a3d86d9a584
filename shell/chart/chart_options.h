// The command Options, Chart: between the options dialog and the settings that it edits.
#pragma once

namespace zp {

class tChart;
class tChartPage;
class tFrame;

// The defaults stand in for a missing chart or page. True when the user confirmed.
bool EditChartOptions(tFrame& frame, tChart* chart, tChartPage* page);

}  // namespace zp
