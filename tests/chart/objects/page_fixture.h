// A page with one chart for the tests of the object model, and dialogs that answer from a script.
#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/chart_vector.h"
#include "tests/support/recording_device.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_sheets.h"

namespace zp {

// GoogleTest finds these printers through the namespace of the argument's type, so they have to
// stay in zp beside tPoint and tBox.
inline void PrintTo(const tPoint& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const tBox& box, std::ostream* out) {
    *out << '(' << box.x1 << ", " << box.y1 << ")..(" << box.x2 << ", " << box.y2 << ')';
}

}  // namespace zp

namespace zp::test {

// A dialog with a script is confirmed after the script has edited its record; any other is cancelled.
class tScriptedDialogs : public tChartDialogs {
public:
    // The record comes by reference, so what a script writes into it goes back to the caller.
    template <class Record>
    using tScript = std::function<void(Record&)>;

    std::function<void(const std::string& items, int& index)> onSelect;
    tScript<dlg::tObjectSize> onSize;
    tScript<std::string> onLegend;
    tScript<tPenRecord> onPen;
    tScript<tBrushRecord> onBrush;
    tScript<tFontRecord> onFont;
    tScript<tRgb> onColour;
    tScript<std::string> onInput;
    tScript<tTextOptions> onText;
    tScript<tCalloutOptions> onCallout;

    bool SelectItem(const std::string&, const std::string& items, int& index) override {
        return Run(onSelect, items, index);
    }
    bool EditObjectSize(dlg::tObjectSize& size) override { return Run(onSize, size); }
    bool EditLegend(std::string& items) override { return Run(onLegend, items); }
    bool EditPen(tPenRecord& pen) override { return Run(onPen, pen); }
    bool EditBrush(tBrushRecord& brush) override { return Run(onBrush, brush); }
    bool EditFont(tFontRecord& font) override { return Run(onFont, font); }
    bool ChooseColour(tRgb& colour) override { return Run(onColour, colour); }
    bool InputText(const std::string&, const std::string&, std::string& text) override {
        return Run(onInput, text);
    }
    bool EditText(tTextOptions& options) override { return Run(onText, options); }
    bool EditCallout(tCalloutOptions& options) override { return Run(onCallout, options); }

private:
    static bool Run(const auto& script, auto&... arguments) {
        // An empty std::function throws when called, hence the test. Whether a script is set
        // decides the answer alone, whatever it does to the record.
        if (script) script(arguments...);
        return script != nullptr;
    }

    // Declared last, so it is destroyed first, while the scripts above still exist.
    tChartDialogsScope scope_{*this};
};

// The chart's plot area is (5000, 3000)..(15000, 13000), and both its scales are fixed at 0..100.
class tPageFixture : public testing::Test {
protected:
    tPageFixture() {
        book.Sheet().EnterColumn("A1", {10, 50, 90});
        book.Sheet().EnterColumn("B1", {20, 40, 80});
        chart->SetAnchor(5000, 3000);
        chart->SetSize(10000, 10000);
    }

    void AddAxes(bool withTexts = false) {
        // The horizontal axis goes in first and gets number 1, the vertical one number 2;
        // AddVector() counts on these numbers.
        for (const std::uint32_t direction : {0u, AX_VERTICAL}) {
            chart->InsertNew<tAxis>(tAxisSettings{.flags = direction | AX_FIXED_SCALE}, withTexts,
                                    withTexts ? "Caption" : "");
        }
    }

    // Takes x from column A and y from column B, rows 0 to 2, which gives the points (10, 20),
    // (50, 40) and (90, 80). The axes 1 and 2 that it names come from AddAxes().
    ChartVector* AddVector(std::string_view name, std::uint32_t flags = 0) {
        auto* vector = chart->InsertNew<ChartVector>(name, "Sheet1", flags, 1, 2);
        tVectorData& data = vector->Data();
        data.xColumn = data.firstRow = 0;
        data.yColumn = 1;
        data.lastRow = 2;
        return vector;
    }

    // On the paper of the object's own page.
    tRecordingDevice Draw(tChartObject& object) const {
        tRecordingDevice device;
        {
            // An object that belongs to no page is drawn with the settings of the fixture's page.
            const tChartPage* root = object.FindRoot();
            // The inner block ends the port before the device it refers to is returned.
            tGraphicsPort port((root ? *root : page).Settings(), device);
            object.Draw(port);
        }
        return device;
    }
    tRecordingDevice Draw() { return Draw(page); }

    tRecordingHost host;
    tScriptedDialogs dialogs;
    // Members are made in this order and destroyed in reverse: the page is given a pointer to the
    // book, and the chart is made inside the page.
    tTestBook book;
    tChartPage page{&book, "Chart1"};
    tChart* chart = page.InsertNew<tChart>();
};

// The bytes start with the object's type id, followed by its record.
inline tBytes Stored(const tChartObject& object) {
    tOutStream out;
    out.Put(&object);
    return out.Bytes();
}

// Takes anything with x and y, and allows less than half a page unit of rounding on each.
MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - x) < 0.5 && std::abs(arg.y - y) < 0.5;
}

}  // namespace zp::test
