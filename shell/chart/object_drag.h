// Moving and resizing a chart object with the mouse.
#pragma once

#include "chart/graphics/mapping.h"
#include "chart/objects/chart_object.h"

namespace zp {

// What a press would take hold of: one of the eight handles, by rows, or the whole object.
enum class tDragMode { None, TopLeft, Top, TopRight, Left, Move, Right, BottomLeft, Bottom, BottomRight };

tDragMode DragModeAt(const tChartObject& object, const tMapping& mapping, tDevicePoint point);

// Every step is measured from the press, so that snapping to millimetres never leaves the object behind.
class tObjectDrag {
public:
    tObjectDrag(tChartObject& object, tDragMode mode, tPoint press)
        : object_(&object), mode_(mode), press_(press), start_(object.Box()) {}

    // With `diagonal` a corner moves as far across as up or down. False when there is nothing to move.
    bool MoveTo(tPoint point, bool diagonal);

private:
    tObjectRef object_;
    tDragMode mode_;
    tPoint press_;
    tBox start_;
};

}  // namespace zp
