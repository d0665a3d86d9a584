// The one selected object of the chart side, and how clicks and keys change it.
#pragma once

#include <memory>

#include "chart/objects/chart.h"
#include "chart/objects/chart_page.h"
#include "shell/document/pages.h"

namespace zp {

// It is always about the active page. An object that is destroyed drops out of it.
class tChartSelection {
public:
    explicit tChartSelection(const tPages<tChartPage>& pages) : pages_(pages) {}

    tChartPage& Page() const { return pages_.Active(); }
    tChartObject* Selected() const { return selected_.Get(); }

    // The chart that is selected or holds the selection, else the page's only chart; otherwise null.
    tChart* CurrentChart() const;
    // Where a new text or picture goes: the current chart while an object is selected, else the page.
    tDrawing& InsertTarget() const;

    void SelectObject(tChartObject* object);
    // Steps through every object of the page, and wraps round.
    void NextObject(bool forward);
    // Selects the nearest object under the point. Another click on the same stack of objects keeps the
    // selection, unless it is quick: then it takes the next object of the stack.
    void Click(tPoint point, bool quick);

    // Inserts the object where its type belongs, a little off its old place, and selects it. A page gives up
    // its objects.
    void Paste(std::unique_ptr<tChartObject> object);

private:
    tChartObject* PasteTarget(const tChartObject& object) const;

    const tPages<tChartPage>& pages_;
    tObjectRef selected_;
    tObjectRef firstHit_;  // of the last click that selected
};

}  // namespace zp
