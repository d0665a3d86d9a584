/*
 * Fills the data rectangle of a chart and lets the user handle the chart through it. Moves and
 * font scaling go straight to the owner, while a resize is worked out here first and the resulting
 * size is then given to the owner.
 */
#include "chart/objects/plot_area.h"

#include "chart/graphics/graphics_port.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/stored_fields.h"
#include "engine/base/host.h"

namespace zp {

tPlotArea::tPlotArea(tInStream& in) : tChartObject(in), brush_(GetOwnRecord<tBrushRecord>(in)) {}

void tPlotArea::Store(tOutStream& out) const {
    tChartObject::Store(out);
    PutOwnRecord(out, brush_);
}

void tPlotArea::Draw(tGraphicsPort& port) {
    // Comes before the test for a brush, because the box is needed even when nothing is filled.
    UpdateBox();
    if (!brush_) return;
    // The fill is drawn without an outline, whatever the brush holds.
    brush_->outline.colour = kNoColour;
    port.SetOpaque(IsOpaque());
    port.Rectangle(Box().x1, Box().y1, Box().x2, Box().y2, *brush_);
}

void tPlotArea::MoveBy(float dx, float dy, bool snap) {
    if (Owner()) Owner()->MoveBy(dx, dy, snap);
}

void tPlotArea::ResizeBy(float dw, float dh, bool snap) {
    tChartObject::ResizeBy(dw, dh, snap);
    if (Owner()) Owner()->SetSize(Size().width, Size().height);
}

bool tPlotArea::CanDelete() const {
    // The question is put only when there are vectors to lose.
    const bool hasVectors = Owner() && Owner()->CountType(tTypeId::ChartVector) > 0;
    return !hasVectors || ConfirmBox("Delete all vectors in the chart?");
}

void tPlotArea::ScaleFonts(float factor, bool materialise) {
    if (Owner()) Owner()->ScaleFonts(factor, materialise);
}

bool tPlotArea::EditBrush() {
    return EditBrushRecord(this);
}

tBrushRecord tPlotArea::GetBrush() const {
    return brush_.value_or(DefaultBrush());
}

}  // namespace zp
