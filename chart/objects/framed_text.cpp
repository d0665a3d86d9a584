/*
 * Gives a framed text an optional pen of its own, and asks the base class for one of its pen style
 * while there is none.
 */
#include "chart/objects/framed_text.h"

#include "chart/objects/chart_dialogs.h"
#include "chart/objects/stored_fields.h"

namespace zp {

tFramedText::tFramedText(tChartFontStyle fontStyle, tChartPenStyle penStyle, std::string_view text)
    : tTextItem(fontStyle, text), penStyle_(penStyle) {
    SetState(OBJ_BORDER, true);
}

void tFramedText::LoadPen(tInStream& in) {
    pen_ = GetOwnRecord<tPenRecord>(in);
}

void tFramedText::StorePen(tOutStream& out) const {
    PutOwnRecord(out, pen_);
}

void tFramedText::AdaptColours(tRgb background) {
    tTextItem::AdaptColours(background);
    if (pen_) pen_->Contrast(background);
}

bool tFramedText::EditPen() {
    return EditPenRecord(this, penStyle_);
}

tPenRecord tFramedText::GetPen(tChartPenStyle /*style*/) const {
    return pen_ ? *pen_ : tTextItem::GetPen(penStyle_);
}

void tFramedText::SetPen(tChartPenStyle style, const std::optional<tPenRecord>& pen, bool /*broadcast*/) {
    // Other styles are ignored. An empty `pen` takes the item's own pen away, as RevertPens does.
    if (style == penStyle_) Replace(pen_, pen);
}

}  // namespace zp
