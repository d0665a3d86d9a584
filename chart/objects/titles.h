// The two titles of a chart, which stand above its centre.
#pragma once

#include "chart/objects/text_item.h"

namespace zp {

class tTitle : public tTextItem {
public:
    // The chart calls this before it draws the title, while its box holds what the title must clear.
    void PlaceAbove(const tChartObject& chart);
    // Both titles have the same anchor. While neither has been moved, this lifts the major one clear.
    bool Edit() override;
    bool CanAlignText() const override { return false; }
    // Laid out again above its chart, it comes onto the paper with the other title, as new ones do.
    void ResetPosition() override;

protected:
    // Only a chart places its titles. One that stands on a page stays where the user puts it.
    bool IsPlacedByOwner() const override { return OwnerChart() != nullptr; }
    tTitle(tChartFontStyle fontStyle, std::string_view text) : tTextItem(fontStyle, text) { MakeHeading(); }
    explicit tTitle(tInStream& in) : tTextItem(in) {}
};

class tMajorTitle final : public tTitle {
public:
    static constexpr tTypeId kTypeId = tTypeId::MajorTitle;

    explicit tMajorTitle(std::string_view text = {}) : tTitle(tChartFontStyle::MajorTitle, text) {}
    explicit tMajorTitle(tInStream& in) : tTitle(in) {}

    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tMajorTitle>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Major Title"; }
};

class tMinorTitle final : public tTitle {
public:
    static constexpr tTypeId kTypeId = tTypeId::MinorTitle;

    explicit tMinorTitle(std::string_view text = {}) : tTitle(tChartFontStyle::MinorTitle, text) {}
    explicit tMinorTitle(tInStream& in) : tTitle(in) {}

    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tMinorTitle>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Minor Title"; }
};

}  // namespace zp
