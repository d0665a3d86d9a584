// A text item whose frame has a pen style of its own: the base of legends and callouts.
#pragma once

#include <optional>

#include "chart/objects/text_item.h"

namespace zp {

class tFramedText : public tTextItem {
public:
    void AdaptColours(tRgb background) override;

    bool HasPens() const override { return true; }
    bool EditPen() override;
    bool RevertPens() override { return Replace(pen_, {}); }
    // The one pen of the item, whatever the style.
    tPenRecord GetPen(tChartPenStyle style) const override;
    void SetPen(tChartPenStyle style, const std::optional<tPenRecord>& pen, bool broadcast) override;

protected:
    tFramedText(tChartFontStyle fontStyle, tChartPenStyle penStyle, std::string_view text);
    tFramedText(tInStream& in, tChartPenStyle penStyle) : tTextItem(in), penStyle_(penStyle) {}

    // The pen is the last field of the record, behind those of the derived type.
    void LoadPen(tInStream& in);
    void StorePen(tOutStream& out) const;

    tPenRecord BorderPen() const override { return GetPen(penStyle_); }

private:
    tChartPenStyle penStyle_;
    std::optional<tPenRecord> pen_;
};

}  // namespace zp
