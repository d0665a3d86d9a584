// A chart with two axes on the page of a small workbook, for the tests of axes and vectors.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/chart_vector.h"
#include "tests/support/recording_device.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_sheets.h"

namespace zp::test {

// Confirms the options dialogs after a function has played the user; cancels where there is none.
struct tOptionsUser : tChartDialogs {
    std::function<void(dlg::tAxisOptions&)> onAxis;
    std::function<void(dlg::tVectorOptions&)> onVector;
    tRgb colour = kBlack;

    bool EditAxisOptions(dlg::tAxisOptions& options) override { return onAxis && (onAxis(options), true); }
    bool EditVectorOptions(dlg::tVectorOptions& options) override {
        return onVector && (onVector(options), true);
    }
    bool ChooseColour(tRgb& chosen) override {
        chosen = colour;
        return true;
    }

    tChartDialogsScope scope{*this};
};

// The plot area runs from (2000, 3000) to (12000, 13000), so one percent of its side is 100.
class tPlotTest : public ::testing::Test {
protected:
    tPlotTest() {
        chart.SetAnchor(2000, 3000);
        chart.SetSize(10000, 10000);
    }

    tAxis& AddAxis(std::uint32_t flags, bool withLabels = false, std::string_view caption = {}) {
        return *chart.InsertNew<tAxis>(tAxisSettings{.flags = flags}, withLabels, caption);
    }

    // In the next two columns of the first worksheet, where a NaN leaves its cell empty.
    ChartVector& AddVector(std::uint32_t flags, const std::vector<double>& xs, const std::vector<double>& ys,
                           int xAxisNumber = 1) {
        auto& vector = *chart.InsertNew<ChartVector>("Data", "Sheet1", flags, xAxisNumber, 2);
        tVectorData& data = vector.Data();
        data.xColumn = FillColumn(xs);
        data.yColumn = FillColumn(ys);
        data.firstRow = 0;
        data.lastRow = static_cast<int>(xs.size()) - 1;
        return vector;
    }

    int FillColumn(const std::vector<double>& values) {
        for (int row = 0; row < std::ssize(values); ++row) {
            if (!std::isnan(values[row])) book.Sheet().SetNumber(nextColumn_, row, values[row]);
        }
        return nextColumn_++;
    }

    // Both axes then run from 0 to 100, and a value v lies at 2000 + 100 v or 3000 + 100 v.
    void FixScales() {
        xAxis.Settings().Set(AX_FIXED_SCALE, true);
        yAxis.Settings().Set(AX_FIXED_SCALE, true);
    }

    // Draws the whole chart, which binds and scales it, and records what the one object draws.
    tRecordingDevice Drawn(tChartObject& object) {
        tRecordingDevice whole, part;
        DrawOn(whole, chart);
        DrawOn(part, object);
        return part;
    }

    static tBytes Stored(const tChartObject& object) {
        tOutStream out;
        out.Put(&object);
        return out.Bytes();
    }

    tRecordingHost host;
    tOptionsUser user;
    tTestBook book;
    tChartPage page{&book, "Page"};
    tChart& chart = *page.InsertNew<tChart>();
    tAxis& xAxis = AddAxis(0);
    tAxis& yAxis = AddAxis(AX_VERTICAL);

private:
    void DrawOn(tDevice& device, tChartObject& object) {
        tGraphicsPort port(page.Settings(), device);
        object.Draw(port);
    }

    int nextColumn_ = 0;
};

// Each line as x1, y1, x2, y2 and so on, in whole page units.
using tLineList = std::vector<std::vector<long>>;

inline tLineList LinesOf(const tRecordingDevice& device) {
    tLineList lines;
    for (const auto& line : device.lines) {
        auto& numbers = lines.emplace_back();
        for (const tDevicePoint point : line.points) {
            numbers.insert(numbers.end(), {std::lround(point.x), std::lround(point.y)});
        }
    }
    return lines;
}

}  // namespace zp::test
