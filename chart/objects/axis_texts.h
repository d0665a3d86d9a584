// The two texts of an axis, which it places every time it draws.
#pragma once

#include "chart/objects/text_item.h"

namespace zp {

class tAxisCaption final : public tTextItem {
public:
    static constexpr tTypeId kTypeId = tTypeId::AxisCaption;

    explicit tAxisCaption(std::string_view text) : tTextItem(tChartFontStyle::AxisCaption, text) {}
    explicit tAxisCaption(tInStream& in) : tTextItem(in) {}

    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tAxisCaption>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Axis Caption"; }

    void Draw(tGraphicsPort& port) override;

protected:
    bool IsPlacedByOwner() const override { return true; }
};

// All tick labels of an axis as one object. Its reference point stands beside the start of the axis.
class tAxisLabels final : public tTextItem {
public:
    static constexpr tTypeId kTypeId = tTypeId::AxisLabels;

    tAxisLabels();
    explicit tAxisLabels(tInStream& in) : tTextItem(in) {}

    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tAxisLabels>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Axis Labels"; }

    void Draw(tGraphicsPort& port) override;
    void Flip(int mask) override;
    bool CanEdit() const override { return false; }
};

}  // namespace zp
