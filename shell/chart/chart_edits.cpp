/*
 * Edits a chart object by finding out its type with As, which gives null for a type that does not
 * fit, and then combining the object's own operations. The functions keep no state between calls.
 * Growing marks and cloning both go through WholeOf, so that a plot area is treated as its chart
 * there.
 */
#include "shell/chart/chart_edits.h"

#include <cmath>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "chart/objects/callout.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_page.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/pictures.h"
#include "engine/base/maths.h"

namespace zp {
namespace {

// The bits that AlignText keeps; the side replaces the rest. An alignment of 0x21 given side 2
// becomes 0x22.
constexpr int kVerticalAlignment = 0xF0;

float Scaled(float length, float factor) {
    // The product of two floats cannot overflow a double, so it is formed there and brought back
    // into the range of a float afterwards.
    return ClampToSingle(double{length} * factor);
}

void GrowMarks(tChart& chart, float factor, bool withSymbols) {
    tChartSettings settings = chart.Settings();
    for (float* length : {&settings.arrowLength, &settings.majorTickLength, &settings.minorTickLength}) {
        *length = Scaled(*length, factor);
    }
    if (withSymbols) settings.symbolSize = Scaled(settings.symbolSize, factor);
    chart.SetSettings(settings);
}

}  // namespace

void GrowObject(tChartObject& object, float factor) {
    if (object.HasFlag(OBJ_SCALE_FONT)) object.ScaleFonts(factor, true);

    if (auto* vector = object.As<ChartVector>()) {
        vector->Data().symbolSize = Scaled(vector->SymbolSize(), factor);
        // Writing through Data() bypasses any setter, so the change has to be marked here.
        vector->SetModified();
    } else if (auto* chart = WholeOf(object).As<tChart>()) {
        GrowMarks(*chart, factor, true);
    } else if (object.As<tAxis>() && object.OwnerChart()) {
        // Ticks and arrows are settings of the chart, so growing one axis grows them for its other
        // axes too. The symbols belong to the vectors and stay as they are.
        GrowMarks(*object.OwnerChart(), factor, false);
    }
}

bool CanAttachToPage(const tChartObject& object) {
    return object.As<tPicture>() && object.OwnerChart();
}

void MoveToPage(tChartObject& object) {
    if (!CanAttachToPage(object)) return;
    // Looked up before the release, while the object still has an owner through which to reach the
    // page.
    tChartPage& page = *object.FindRoot();
    page.Insert(object.OwnerChart()->Release(&object));
    object.SetAnchor(0, 0);
    object.SetOffset(0, 0);
}

void AlignToGuide(tChartObject& object, bool horizontally, float part, float guide) {
    // With a box from 2 to 6, a part of 0.5 and a guide at 10, the point lies at 4 and the object
    // moves by 6.
    const tBox box = object.Box();
    if (horizontally) {
        object.MoveBy(guide - std::lerp(box.x1, box.x2, part), 0, false);
    } else {
        object.MoveBy(0, guide - std::lerp(box.y1, box.y2, part), false);
    }
}

void AlignText(tChartObject& object, int side) {
    if (auto* text = object.As<tTextItem>())
        text->SetAlignment((text->Alignment() & kVerticalAlignment) | side);
}

bool DeleteObject(tChartObject& object) {
    if (!object.CanDelete()) return false;
    // The reference must not be used again once this has run, so a caller has to drop it when the
    // result is true.
    object.Owner()->Free(&object);
    return true;
}

tChartObject& WholeOf(tChartObject& object) {
    return object.As<tPlotArea>() ? *object.Owner() : object;
}

std::unique_ptr<tChartObject> CloneForClipboard(tChartObject& object) {
    if (object.As<tCallout>()) return nullptr;
    std::unique_ptr<tChartObject> copy = WholeOf(object).Clone();
    if (auto* page = copy->As<tChartPage>()) page->SetWorkbook(nullptr);
    return copy;
}

}  // namespace zp
