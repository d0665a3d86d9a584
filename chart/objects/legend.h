// The key of a chart: a sample and the name of each vector that the user has chosen to show.
#pragma once

#include <optional>
#include <string>

#include "chart/objects/framed_text.h"

namespace zp {

// Its text lists the vectors, as in "X Shown|  Hidden|". An empty text stands for all of them.
class tLegend final : public tFramedText {
public:
    static constexpr tTypeId kTypeId = tTypeId::Legend;

    tLegend() : tFramedText(tChartFontStyle::Legend, tChartPenStyle::LegendBox, {}) {}
    explicit tLegend(tInStream& in);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tLegend>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Chart Legend"; }

    static std::string ListEntry(std::string_view vectorName, bool shown);

    // When it next draws, the legend puts the upper left corner of its frame here, or as near as keeps all of
    // it on the paper, whatever its size turns out to be. One that the user has placed stays where it is.
    void PlaceAt(tPoint corner);

    void Draw(tGraphicsPort& port) override;
    bool Edit() override;

private:
    std::optional<tPoint> corner_;
};

}  // namespace zp
