// The data and the chart that the drawing benchmarks share.
#pragma once

#include <cmath>
#include <random>

#include "chart/objects/axis.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/chart_vector.h"
#include "engine/sheet/worksheet.h"

namespace zp {

// Waves one above the other, with normal noise of that standard deviation on an amplitude of 1.
inline void FillSheet(tWorksheet& sheet, int vectors, int points, double noise) {
    std::mt19937 random(1);
    std::normal_distribution<double> normal;
    for (int row = 0; row < points; ++row) {
        const double x = 20.0 * row / points;
        sheet.SetNumber(0, row, x);
        for (int n = 1; n <= vectors; ++n)
            sheet.SetNumber(n, row, n + std::sin(x + n) + noise * normal(random));
    }
}

// Points in no order: x and y uniform across the range that the waves take.
inline void FillScattered(tWorksheet& sheet, int vectors, int points) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> uniform(0, 1);
    for (int row = 0; row < points; ++row) {
        sheet.SetNumber(0, row, 20 * uniform(random));
        for (int n = 1; n <= vectors; ++n) sheet.SetNumber(n, row, n - 1 + 2 * uniform(random));
    }
}

// The chart fills the page, and its vectors have the symbols and dashes that a new chart gives them.
inline tChart& AddChart(tChartPage& page, int vectors, int points) {
    tChart& chart = *page.InsertNew<tChart>();
    chart.SetAnchor(3500, 3500);
    chart.SetSize(22000, 14000);
    const int x = chart.InsertNew<tAxis>(tAxisSettings{}, true, "Time")->Number();
    tAxisSettings vertical;
    vertical.Set(AX_VERTICAL, true);
    const int y = chart.InsertNew<tAxis>(vertical, true, "Signal")->Number();

    for (int n = 1; n <= vectors; ++n) {
        auto& vector = *chart.InsertNew<ChartVector>("Wave", "Sheet1", VEC_SYMBOLS | VEC_JOIN, x, y);
        vector.AssignDefaultStyle(n, chart.Settings().incrementFlags);
        tVectorData& data = vector.Data();
        data.xColumn = 0;
        data.yColumn = n;
        data.firstRow = 0;
        data.lastRow = points - 1;
    }
    return chart;
}

}  // namespace zp
