// One chart page of a workbook: the root that owns everything on it and collects every change.
#pragma once

#include <string>
#include <string_view>

#include "chart/graphics/page_settings.h"
#include "chart/objects/drawing.h"

namespace zp {

class tSheetOwner;

class tChartPage final : public tDrawing {
public:
    static constexpr tTypeId kTypeId = tTypeId::ChartPage;

    tChartPage(tSheetOwner* workbook, std::string_view name);
    // A page that was read has no workbook until it is given one.
    explicit tChartPage(tInStream& in);
    tChartPage(const tChartPage& source);

    void Store(tOutStream& out) const override;
    std::unique_ptr<tChartObject> Clone() const override { return std::make_unique<tChartPage>(*this); }
    tTypeId GetTypeId() const override { return kTypeId; }
    std::string GetTypeName() const override { return "Chart Page"; }

    // Where the vectors find their worksheets.
    tSheetOwner* Workbook() const { return workbook_; }
    void SetWorkbook(tSheetOwner* workbook) { workbook_ = workbook; }

    const std::string& GetName() const { return name_; }
    // A change of letter case alone is ignored.
    void SetName(std::string_view name);

    const tPageSettings& Settings() const { return settings_; }
    // New flags or a new background mark the page modified; zooming and scrolling do not.
    void SetSettings(const tPageSettings& settings);
    // Switches between a white and a blue background, and adapts the colours of the objects.
    void ToggleBackground();
    void AdaptColours(tRgb /*background*/) override { ToggleBackground(); }

    bool IsModified() const { return modified_; }
    // A change lets every object store its box as now drawn.
    void SetModified(bool on = true) override;

    // Draws the objects, but not the paper.
    void Draw(tGraphicsPort& port) override;
    // The page itself is never a hit.
    void CollectHits(tHitList& hits, tPoint point, bool all) override;

private:
    tSheetOwner* workbook_ = nullptr;
    tPageSettings settings_;
    std::string name_;
    bool modified_ = false;
};

}  // namespace zp
