// The edits of a chart object that take more than one of its own operations.
#pragma once

#include <memory>

#include "chart/objects/chart_object.h"

namespace zp {

// Scales the object's fonts, and the ticks, arrows and symbols that go with it.
void GrowObject(tChartObject& object, float factor);

// True for a picture that lies in a chart.
bool CanAttachToPage(const tChartObject& object);
void MoveToPage(tChartObject& object);

// Puts the point at this part of the object's width or height, from 0 to 1, on the guide.
void AlignToGuide(tChartObject& object, bool horizontally, float part, float guide);

// The side is TXA_LEFT, TXA_CENTRE or TXA_RIGHT.
void AlignText(tChartObject& object, int side);

// May ask first. A page loses its objects, and a plot area its chart's vectors. False when the user declines.
bool DeleteObject(tChartObject& object);

// What copying or exporting the object takes: a plot area stands for its chart.
tChartObject& WholeOf(tChartObject& object);

// A copy that refers to nothing in the workbook; null for an object that cannot be copied.
std::unique_ptr<tChartObject> CloneForClipboard(tChartObject& object);

}  // namespace zp
