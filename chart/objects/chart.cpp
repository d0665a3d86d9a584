/*
 * Owns the plot area as a member and the axes, vectors, titles and legends as children, and keeps
 * them consistent. Drawing first scales the axes to the data and refits stale curves, then draws
 * the plot area and the children while the chart's box grows around them. As the plot area is not
 * found among the children, its owner, anchor, size, offset, storage and hit testing are all
 * handled explicitly beside the calls to the base class.
 */
#include "chart/objects/chart.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/legend.h"
#include "chart/objects/stored_fields.h"
#include "chart/objects/titles.h"
#include "engine/base/host.h"
#include "engine/base/text.h"

namespace zp {
namespace {

constexpr float kInitialCorner = 1000;
constexpr float kInitialSide = 8000;

// A record without a plot area gets one that lies where its chart does.
tPlotArea ReadPlotArea(tInStream& in, const tChartObject& chart) {
    // The fallback relies on the base class having read the chart's position and size already,
    // which holds because bases are initialised before members.
    if (const auto stored = in.Get<tPlotArea>()) return *stored;

    tPlotArea area;
    area.SetAnchor(chart.Anchor().x, chart.Anchor().y);
    area.SetOffset(chart.Offset().x, chart.Offset().y);
    area.SetSize(chart.Size().width, chart.Size().height);
    return area;
}

}  // namespace

tChart::tChart() : tDrawing(OBJ_MOVE | OBJ_FLIP | OBJ_SCALE_FONT) {
    plotArea_.SetOwner(this);
    SetAnchor(kInitialCorner, kInitialCorner);
    SetSize(kInitialSide, kInitialSide);
}

tChart::tChart(tInStream& in)
    : tDrawing(in, kTypeId), settings_(tChartSettings::Read(in)), plotArea_(ReadPlotArea(in, *this)) {
    plotArea_.SetOwner(this);
    for (auto& font : fonts_) font = GetOwnRecord<tFontRecord>(in);
    for (auto& pen : pens_) pen = GetOwnRecord<tPenRecord>(in);
}

// The plot area is copied by value, so its owner has to be set to the new chart.
tChart::tChart(const tChart& source)
    : tDrawing(source),
      settings_(source.settings_),
      plotArea_(source.plotArea_),
      fonts_(source.fonts_),
      pens_(source.pens_) {
    plotArea_.SetOwner(this);
}

// The stream constructor reads these parts back in this order, so a change here needs the same
// change there.
void tChart::Store(tOutStream& out) const {
    tDrawing::Store(out);
    settings_.Store(out);
    out.Put(&plotArea_);
    for (const auto& font : fonts_) PutOwnRecord(out, font);
    for (const auto& pen : pens_) PutOwnRecord(out, pen);
}

void tChart::SetSettings(const tChartSettings& settings) {
    // The exchange returns the old settings, which are compared with those now in place, so
    // assigning equal settings does not mark the chart as modified.
    if (std::exchange(settings_, settings) != settings_) SetModified();
}

// The percentage is of the mean of the two sides: 5 percent of a chart 8000 by 4000 is 300. Adding
// in double keeps the sum from overflowing a float.
float tChart::PercentToPage(float percent) const {
    return ClampToSingle((double{Size().width} + Size().height) / 2 * percent / 100);
}

tChartObject* tChart::Insert(std::unique_ptr<tChartObject> child) {
    if (!child) return nullptr;
    // Placing and renaming come before the insertion, while the searches among the children still
    // find only the others. Afterwards the new child could be taken for its own duplicate.
    if (auto* axis = child->As<tAxis>()) PlaceNewAxis(*axis);
    if (auto* vector = child->As<ChartVector>(); vector && FindVector(vector->GetName())) {
        std::string name = vector->GetName();
        // Counting starts at 2, so a second "Load" becomes "Load 2" and a third "Load 3".
        MakeUniqueVectorName(name, 2);
        vector->SetName(name);
    }
    return tDrawing::Insert(std::move(child));
}

// An axis that would lie on the first one of its direction stands a quarter of the chart away from it.
void tChart::PlaceNewAxis(tAxis& axis) const {
    const auto crossing = [](const tAxis& a) {
        return a.Settings().flags & (AX_CROSS_AT_MAX | AX_CROSS_AT_CENTRE);
    };
    const auto axes = Axes();
    const auto first = std::ranges::find(axes, axis.IsVertical(), &tAxis::IsVertical);
    // Only the first axis of the same direction is compared, by its crossing flags. In a chart
    // 8000 wide, a second vertical axis with the same crossing is offset by 2000.
    if (first != axes.end() && crossing(**first) == crossing(axis)) {
        axis.SetOffset(axis.IsVertical() ? Size().width / 4 : 0, axis.IsVertical() ? 0 : Size().height / 4);
    }
    axis.SetNumber(NextAxisNumber());
}

void tChart::Free(tChartObject* child) {
    if (child != &plotArea_) return tDrawing::Free(child);
    // The plot area is a member and cannot be freed, so freeing it removes the vectors instead.
    // Vectors() returns a separate list, which stays intact while the children go.
    for (ChartVector* vector : Vectors()) tDrawing::Free(vector);
}

std::vector<tAxis*> tChart::Axes() const {
    return ChildrenOfType<tAxis>();
}

tAxis* tChart::FindAxis(int number) const {
    for (tAxis* axis : Axes()) {
        if (axis->Number() == number) return axis;
    }
    return nullptr;
}

// Gaps are not filled: axes 1, 2 and 4 are followed by 5. The first axis gets 1, since 0 in copyOf
// stands for no axis.
int tChart::NextAxisNumber() const {
    int largest = 0;
    for (const tAxis* axis : Axes()) largest = std::max(largest, axis->Number());
    return largest + 1;
}

std::vector<tAxisListEntry> tChart::ListAxes(bool horizontal) const {
    constexpr std::size_t kMaxEntries = 10;
    constexpr std::size_t kMaxEntryLength = 33;
    std::vector<tAxisListEntry> entries;
    for (const tAxis* axis : Axes()) {
        // The equality holds for axes of the unwanted direction, which are skipped.
        if (axis->IsVertical() == horizontal || entries.size() == kMaxEntries) continue;
        entries.push_back({axis->Number(), axis->Name().substr(0, kMaxEntryLength)});
    }
    return entries;
}

std::vector<ChartVector*> tChart::Vectors() const {
    return ChildrenOfType<ChartVector>();
}

ChartVector* tChart::FindVector(std::string_view name) const {
    for (ChartVector* vector : Vectors()) {
        if (SameTextNoCase(vector->GetName(), name)) return vector;
    }
    return nullptr;
}

// The number is appended even if the name itself is free. The name is changed in place, and the
// number used is returned.
int tChart::MakeUniqueVectorName(std::string& name, int n) const {
    const std::string stem = name + ' ';
    while (FindVector(stem + IntToText(n))) ++n;
    name = stem + IntToText(n);
    return n;
}

tVectorColumns tChart::GetVectorColumns() const {
    tVectorColumns columns;
    for (const ChartVector* vector : Vectors()) {
        // The x column is that of the last vector, the y column the largest of all. Vectors with
        // columns (1, 5) and (3, 4) give 3 and 5.
        columns = {vector->Data().xColumn, std::max(columns.y, vector->Data().yColumn)};
    }
    return columns;
}

bool tChart::UsesCells(const tWorksheet& sheet, int firstColumn, int firstRow, int lastColumn,
                       int lastRow) const {
    return std::ranges::any_of(Vectors(), [&](const ChartVector* vector) {
        return vector->UsesCells(sheet, firstColumn, firstRow, lastColumn, lastRow);
    });
}

std::optional<tPoint> tChart::VectorPointPosition(std::string_view name, int& pointNumber) const {
    const ChartVector* vector = FindVector(name);
    return vector ? vector->PointPosition(pointNumber) : std::nullopt;
}

std::string tChart::GetLegendText(bool marked) const {
    std::string list;
    for (const ChartVector* vector : Vectors()) list += tLegend::ListEntry(vector->GetName(), marked);
    return list;
}

// Each step finishes for all objects before the next begins. Vectors can share an axis, so no
// range may be reset once a vector has widened it, nor an axis scaled before every vector has
// contributed.
void tChart::ScaleAxesToData() {
    const auto vectors = Vectors();
    const auto axes = Axes();
    std::ranges::for_each(vectors, &ChartVector::Bind);
    std::ranges::for_each(axes, &tAxis::ResetRange);
    std::ranges::for_each(vectors, &ChartVector::WidenAxes);
    std::ranges::for_each(axes, &tAxis::AutoScale);
    std::ranges::for_each(axes, &tAxis::Scale);
}

void tChart::RefitCurves() {
    // A fit that keeps the window waiting longer than this shows the busy cursor.
    constexpr std::chrono::milliseconds kNoticeableWait(333);
    std::vector<ChartVector*> stale;
    for (ChartVector* vector : Vectors()) {
        if (vector->CurvesAreStale()) stale.push_back(vector);
    }
    // This also keeps the division below from having a zero divisor.
    if (stale.empty()) return;
    // The cores are shared out among the fits.
    const int threads =
        std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / static_cast<int>(stale.size()));
    std::vector<std::future<void>> fits;
    // The async policy starts each fit at once; a deferred one would run only in get(), and
    // waiting for it would never report a timeout. The futures are all waited for before this
    // function returns, even when a fit throws, so no fit outlives the call.
    for (ChartVector* vector : stale)
        fits.push_back(std::async(std::launch::async, [vector, threads] { vector->RefitCurves(threads); }));
    // One deadline serves all the fits together, so several short waits cannot add up to a long
    // one without the busy cursor.
    const auto deadline = std::chrono::steady_clock::now() + kNoticeableWait;
    std::optional<tBusyScope> busy;
    for (std::future<void>& fit : fits) {
        if (!busy && fit.wait_until(deadline) == std::future_status::timeout) busy.emplace();
        // Besides waiting, this passes on an exception thrown in the fit.
        fit.get();
    }
}

void tChart::Draw(tGraphicsPort& port) {
    ScaleAxesToData();
    RefitCurves();
    port.SetClipRect(std::nullopt);
    plotArea_.Draw(port);
    // The box starts afresh from the plot area at each drawing, so it can shrink as well as grow.
    SetBox(plotArea_.Box());

    // Titles stand above the box as it is when their turn comes. They join it last, so that moving one does
    // not move the other, and so does a legend off to one side, which would push them off the page.
    const float centre = GetLeft() + Size().width / 2;
    tBox aside = kEmptyBox;
    for (const auto& child : Children()) {
        auto* title = child->As<tTitle>();
        // The flag is cleared by the first title reached, and stays set while the chart has none.
        // All titles are placed first, because the correction measures them together.
        if (title && std::exchange(titlesToPaper_, false)) {
            for (tTitle* each : ChildrenOfType<tTitle>()) each->PlaceAbove(*this);
            BringTitlesOntoPaper(port);
        }
        if (title) title->PlaceAbove(*this);
        child->Draw(port);

        const tBox& box = child->Box();
        // With the left edge at 1000 and a width of 8000, the centre is 5000. A legend from 9500
        // to 10500 is set aside, while one from 4000 to 6000 crosses the centre and grows the box
        // at once.
        if (title || (child->As<tLegend>() && (box.x1 > centre || box.x2 < centre))) {
            aside = UnionBox(aside, box);
        } else {
            GrowBox(box);
        }
    }
    GrowBox(aside);
}

// The titles stand where the last drawing put them.
float tChart::TitleDrop(tGraphicsPort& port) const {
    tBox titles = kEmptyBox;
    for (tTitle* title : ChildrenOfType<tTitle>()) titles = UnionBox(titles, title->MeasuredBox(port));
    // Without titles the box is still empty, with its edges reversed, and there is nothing to
    // shift.
    return titles.x1 <= titles.x2 ? ShiftOntoPaper(titles, port.PaperBox()).y : 0;
}

void tChart::BringTitlesOntoPaper(tGraphicsPort& port) {
    const float drop = TitleDrop(port);
    if (drop == 0) return;
    for (tTitle* title : ChildrenOfType<tTitle>()) {
        // All titles move by the same amount, which keeps the distances between them.
        title->SetOffset(title->Offset().x, title->Offset().y + drop);
        title->SetModified();
    }
}

void tChart::ForgetStoredLayout() {
    tDrawing::ForgetStoredLayout();
    plotArea_.ForgetStoredLayout();
}

void tChart::CollectHits(tHitList& hits, tPoint point, bool all) {
    tDrawing::CollectHits(hits, point, all);
    plotArea_.CollectHits(hits, point, all);
}

void tChart::SetAnchor(float x, float y) {
    tDrawing::SetAnchor(x, y);
    plotArea_.SetAnchor(x, y);
}

void tChart::SetOffset(float x, float y) {
    // The old offset must be saved before the base class changes it, since legends move by the
    // difference.
    const tPoint previous = Offset();
    tDrawing::SetOffset(x, y);
    FollowOffset(previous);
}

void tChart::SetSize(float width, float height) {
    tDrawing::SetSize(width, height);
    plotArea_.SetSize(width, height);
}

void tChart::MoveBy(float dx, float dy, bool snap) {
    const tPoint previous = Offset();
    tDrawing::MoveBy(dx, dy, snap);
    // The distance is taken from the offsets rather than from dx and dy, which need not match it
    // when snapping.
    FollowOffset(previous);
}

// Everything else is placed from the chart's corner when it is drawn, but a legend is anchored on the page.
void tChart::FollowOffset(tPoint previous) {
    // The plot area takes the new offset as it is, but a legend adds the change to its anchor: a
    // move by (500, -200) takes an anchor from (1000, 9000) to (1500, 8800).
    plotArea_.SetOffset(Offset().x, Offset().y);
    for (tLegend* legend : ChildrenOfType<tLegend>()) {
        const tPoint anchor = legend->Anchor();
        legend->SetAnchor(anchor.x + (Offset().x - previous.x), anchor.y + (Offset().y - previous.y));
    }
}

void tChart::ResetPosition() {
    tDrawing::ResetPosition();
    for (const auto& child : Children()) child->ResetPosition();
}

void tChart::Flip(int mask) {
    if (!CanFlip(mask)) return;
    for (tAxis* axis : Axes()) {
        // A horizontal flip concerns the vertical axes, and a vertical flip the horizontal ones.
        if (!(mask & (axis->IsVertical() ? OBJ_FLIP_H : OBJ_FLIP_V))) continue;
        // Both flags change together, so the labels change sides along with the axis. A second
        // flip restores both.
        axis->Settings().Toggle(AX_INVERT_LABELS | AX_CROSS_AT_MAX);
        SetModified();
    }
}

}  // namespace zp
