// A free text of one or more lines, placed relative to the chart or page that owns it.
#pragma once

#include "chart/objects/text_item.h"

namespace zp {

class tNormalText final : public tTextItem {
public:
    static constexpr tTypeId kTypeId = tTypeId::NormalText;

    explicit tNormalText(std::string_view text = {}) : tTextItem(tChartFontStyle::NormalText, text) {}
    explicit tNormalText(tInStream& in);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tNormalText>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Normal Text"; }

    void Draw(tGraphicsPort& port) override;
    bool Edit() override;

private:
    tPoint Origin() const override { return OwnerCorner(); }

    float lineSpacing_ = 1.3f;  // in text heights
};

}  // namespace zp
