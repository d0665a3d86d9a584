// A boxed text with a leader line to one data point, which it follows when the data change.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "chart/objects/framed_text.h"

namespace zp {

class tCallout final : public tFramedText {
public:
    static constexpr tTypeId kTypeId = tTypeId::Callout;

    explicit tCallout(std::string_view vectorName);
    explicit tCallout(tInStream& in);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tCallout>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Callout"; }

    void Draw(tGraphicsPort& port) override;
    bool Edit() override;
    bool CanAlignText() const override { return false; }
    // Laid out again beside its point, it comes onto the paper as a new one does.
    void ResetPosition() override;

protected:
    bool IsPlacedByOwner() const override { return true; }

private:
    void DrawLeader(tGraphicsPort& port) const;

    std::string vectorName_;
    int calloutFlags_ = 0;
    int pointNumber_ = 12;
    tPoint target_;  // where the data point was when last drawn
    std::array<std::uint8_t, 8> calloutReserved_{};
};

}  // namespace zp
