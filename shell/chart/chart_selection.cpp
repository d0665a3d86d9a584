/*
 * Keeps track of the selected object and decides from it where new and pasted objects go. Clicks
 * and key steps both gather a hit list from the page and end in SelectObject(), which tells the
 * old and the new object of the change. Nothing here repaints, so the caller must update the view
 * afterwards.
 */
#include "shell/chart/chart_selection.h"

#include "chart/objects/axis.h"
#include "chart/objects/hit_list.h"
#include "chart/objects/pictures.h"
#include "engine/base/host.h"
#include "engine/numerics/random.h"

namespace zp {
namespace {

// Shifts by up to half of kScatter either way: a draw of 0.75 adds 500, a draw of 0.25 takes 500
// off.
float Scattered(float offset) {
    constexpr double kScatter = 2000;
    return offset + static_cast<float>((NextRandom() - 0.5) * kScatter);
}

}  // namespace

tChart* tChartSelection::CurrentChart() const {
    if (tChart* chart = selected_ ? selected_->FindChart() : nullptr) return chart;
    const std::vector<tChart*> charts = Page().ChildrenOfType<tChart>();
    return charts.size() == 1 ? charts.front() : nullptr;
}

// With nothing selected, or the page itself, this is the page, even if CurrentChart() would find
// the page's only chart.
tDrawing& tChartSelection::InsertTarget() const {
    tChart* chart = selected_ && selected_ != &Page() ? CurrentChart() : nullptr;
    if (chart) return *chart;
    return Page();
}

void tChartSelection::SelectObject(tChartObject* object) {
    if (selected_ == object) return;
    if (selected_) selected_->Deselect();
    selected_ = object;
    if (object) object->Select();
    RequestCommandRefresh();
}

void tChartSelection::NextObject(bool forward) {
    tHitList objects;
    Page().CollectHits(objects, {}, true);
    if (objects.Count() < 2) return;
    objects.Seek(Selected());
    SelectObject(forward ? objects.Next() : objects.Prev());
}

void tChartSelection::Click(tPoint point, bool quick) {
    tHitList hits;
    Page().CollectHits(hits, point, false);
    tChartObject* nearest = hits.Current();
    // Compares with the nearest hit of the last selecting click, not with the selection, which may
    // be further down the stack. With A above B, the first click takes A, a quick second one B. A
    // third still finds A nearest and B among the hits, so it steps on from B.
    if (!selected_ || firstHit_ != nearest || !hits.Contains(Selected())) {
        firstHit_ = nearest;
        SelectObject(nearest);
    } else if (quick) {
        hits.Seek(Selected());
        SelectObject(hits.Next());
    }
}

void tChartSelection::Paste(std::unique_ptr<tChartObject> object) {
    if (auto* page = object->As<tChartPage>()) {
        // A new object goes under the others of its type, so the topmost must go in first.
        tDrawing::tChildren children = page->ReleaseAll();
        for (; !children.empty(); children.pop_back()) Page().Insert(std::move(children.back()));
        return SelectObject(nullptr);
    }

    tChartObject* target = PasteTarget(*object);
    // The object is dropped here: a caption or labels can be pasted only while an axis is
    // selected.
    if (!target) return;
    object->SetOffset(Scattered(object->Offset().x), Scattered(object->Offset().y));
    SelectObject(target->Insert(std::move(object)));
}

tChartObject* tChartSelection::PasteTarget(const tChartObject& object) const {
    if (object.As<tAxisCaption>() || object.As<tAxisLabels>()) {
        return selected_ ? selected_->As<tAxis>() : nullptr;
    }
    if (object.As<tPicture>()) return &InsertTarget();
    // A chart never goes into another chart. Other types do go into the page's only chart when
    // nothing is selected, unlike pictures.
    if (tChart* chart = CurrentChart(); chart && !object.As<tChart>()) return chart;
    return &Page();
}

}  // namespace zp
