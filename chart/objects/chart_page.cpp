/*
 * Implements the root of the ownership tree, which names itself as its own owner, so that Parent()
 * gives null for it. SetModified sets the mark and, on a change, also drops the layouts kept from
 * loading. The record holds the drawing's part, the settings, padding and the name, and reading
 * must follow that order.
 */
#include "chart/objects/chart_page.h"

#include "chart/graphics/graphics_port.h"
#include "engine/base/text.h"

namespace zp {
namespace {

constexpr int kSettingsPadding = 2;

}  // namespace

tChartPage::tChartPage(tSheetOwner* workbook, std::string_view name)
    : tDrawing(0), workbook_(workbook), settings_(DefaultPageSettings), name_(name) {
    SetOwner(this);
}

tChartPage::tChartPage(tInStream& in) : tDrawing(in, kTypeId), settings_(tPageSettings::Read(in)) {
    // Skipped to reach the name; Store writes zeros here, whatever was read.
    in.Skip(kSettingsPadding);
    name_ = in.ReadStreamString();
    SetOwner(this);
}

tChartPage::tChartPage(const tChartPage& source)
    : tDrawing(source), workbook_(source.workbook_), settings_(source.settings_), name_(source.name_) {
    SetOwner(this);
}

void tChartPage::Store(tOutStream& out) const {
    tDrawing::Store(out);
    settings_.Store(out);
    out.WriteZeros(kSettingsPadding);
    out.WriteStreamString(name_);
}

void tChartPage::SetName(std::string_view name) {
    if (SameTextNoCase(name, name_)) return;
    name_ = name;
    SetModified();
}

void tChartPage::SetModified(bool on) {
    modified_ = on;
    if (on) ForgetStoredLayout();
}

void tChartPage::SetSettings(const tPageSettings& settings) {
    // Compared before the assignment, which would make both sides equal.
    if (settings.flags != settings_.flags || settings.background != settings_.background) SetModified();
    settings_ = settings;
}

void tChartPage::ToggleBackground() {
    // Any colour, not just this blue, switches back to kNoColour.
    settings_.background = settings_.background == kNoColour ? MatchPaletteColour(kBlue) : kNoColour;
    BroadcastBackground(settings_.BackgroundColour());
    SetModified();
}

void tChartPage::Draw(tGraphicsPort& port) {
    port.SetClipRect(std::nullopt);
    // Without children the page keeps this inverted box. Each child is drawn before its box is
    // taken, since drawing brings that box up to date.
    SetBox(kEmptyBox);
    for (const auto& child : Children()) {
        child->Draw(port);
        GrowBox(child->Box());
    }
}

void tChartPage::CollectHits(tHitList& hits, tPoint point, bool all) {
    CollectChildHits(hits, point, all);
}

}  // namespace zp
