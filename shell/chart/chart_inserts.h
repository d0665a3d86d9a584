// What the Insert menu adds to a chart page. Each function gives the new object, or null when the user has
// cancelled its dialog, which leaves the page as it was.
#pragma once

#include <functional>

#include "chart/objects/chart.h"
#include "chart/objects/chart_page.h"

namespace zp {

class tWorkbook;

// In the order of the new-chart dialog.
enum class tAxisArrangement { Box, LeftBottom, LeftTop, RightBottom, RightTop };

struct tAxisRequest {
    enum class tKind { Single, Pair, Copy };

    bool vertical = false;
    tKind kind = tKind::Single;
};

// On the active page, with a vector that plots the first two columns of the active worksheet.
tChart* InsertChart(tWorkbook& workbook, tAxisArrangement arrangement);

// It starts from the first column of the active worksheet beyond those that the chart plots.
tChartObject* InsertVector(tChart& chart, const tWorkbook& workbook);

// Of a pair or a copy, the result is the axis that has the labels.
tChartObject* InsertAxis(tChart& chart, tAxisRequest request);

tChartObject* InsertLegend(tChart& chart);
tChartObject* InsertMajorTitle(tChart& chart);
tChartObject* InsertMinorTitle(tChart& chart);
tChartObject* InsertCallout(ChartVector& vector);

// In the middle of a chart or a page.
tChartObject* InsertText(tDrawing& target);

// Runs an edit of an object, and tells whether it changed anything. A legend of the object's chart that the
// edit makes reach past the paper, where it lay wholly on it before, is placed again from its corner as a new
// legend is, so that a vector added or renamed keeps the key on the paper; one that the user left off it
// stays there.
bool EditKeepingLegendsOnPaper(tChartObject& object, const std::function<bool()>& edit);

}  // namespace zp
