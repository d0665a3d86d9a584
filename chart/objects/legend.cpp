#include "chart/objects/legend.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_styles.h"
#include "chart/objects/chart_vector.h"
#include "engine/base/text.h"

namespace zp {
namespace {

// In radii of the vector's symbol.
constexpr float kSampleIndent = 0.75f;
constexpr float kSampleHalfLength = 4;
constexpr float kLeastRowDistance = 2.4f;
// In text heights.
constexpr double kNameIndent = 1;
constexpr double kRowDistance = 1.5;

struct tEntry {
    ChartVector* vector;
    bool shown;
};

// The entries of a list that name a vector of the chart. An empty item ends the list.
std::vector<tEntry> ParseList(std::string_view list, const tChart& chart) {
    const auto vectors = chart.Vectors();
    std::vector<tEntry> entries;
    while (!list.empty() && list.front() != dlg::kItemSeparator) {
        const std::string_view item = list.substr(0, list.find(dlg::kItemSeparator));
        list.remove_prefix(std::min(item.size() + 1, list.size()));

        const std::string name = ListItem(item.substr(std::min(dlg::kLegendIncluded.size(), item.size())));
        const auto found = std::ranges::find(
            vectors, name, [](const ChartVector* vector) { return ListItem(vector->GetName()); });
        if (found != vectors.end()) entries.push_back({*found, item.front() != ' '});
    }
    return entries;
}

std::vector<const ChartVector*> ShownVectors(std::string_view list, const tChart& chart) {
    std::vector<const ChartVector*> shown;
    if (list.empty()) {
        for (const ChartVector* vector : chart.Vectors()) shown.push_back(vector);
    }
    for (const tEntry& entry : ParseList(list, chart)) {
        if (entry.shown) shown.push_back(entry.vector);
    }
    return shown;
}

// Vectors that were added or renamed since the list was made join it, as not shown.
std::string CompletedList(std::string_view list, const tChart& chart) {
    std::string completed;
    auto unlisted = chart.Vectors();
    for (const tEntry& entry : ParseList(list, chart)) {
        completed += tLegend::ListEntry(entry.vector->GetName(), entry.shown);
        std::erase(unlisted, entry.vector);
    }
    for (const ChartVector* vector : unlisted) completed += tLegend::ListEntry(vector->GetName(), false);
    return completed;
}

// The line makes way for the symbol.
void DrawSample(tGraphicsPort& port, const ChartVector& vector, tPoint centre) {
    const float radius = vector.SymbolRadius();
    const bool hasSymbol = vector.Has(VEC_SYMBOLS);
    if (hasSymbol) port.Marker(centre.x, centre.y, radius, vector.Data().symbolType, vector.GetBrush());
    if (!vector.Has(VEC_JOIN | VEC_ANY_CURVE)) return;

    port.SetPenRecord(vector.GetPen(tChartPenStyle::Vector));
    port.BeginPath();
    port.MoveTo(centre.x - kSampleHalfLength * radius, centre.y);
    if (hasSymbol) {
        port.LineTo(centre.x - radius, centre.y);
        port.MoveTo(centre.x + radius, centre.y);
    }
    port.LineTo(centre.x + kSampleHalfLength * radius, centre.y);
    port.EndPath();
}

// Gives the box of the row, and moves its start on to that of the next. Without `draw` it only measures.
tBox DrawRow(tGraphicsPort& port, const ChartVector& vector, tPoint& start, bool draw) {
    const float radius = vector.SymbolRadius();
    const tPoint centre{start.x + (kSampleIndent + kSampleHalfLength) * radius, start.y};
    const tBox sample{start.x, start.y - radius, centre.x + kSampleHalfLength * radius, start.y + radius};
    if (draw) DrawSample(port, vector, centre);

    port.MoveTo(sample.x2, start.y);
    port.MoveRelText(kNameIndent, 0);
    const std::string_view text = std::string_view(vector.GetName()).substr(0, kMaxTextLength);
    tBox name;
    if (draw) {
        name = port.DrawText(text);
    } else {
        name = port.TextBox(text);
        if (port.TextHeight() > 0) port.MoveRelText(port.TextExtent(text) / port.TextHeight(), 0);
    }

    port.MoveRelText(0, -kRowDistance);
    start.y = std::min(port.GetCurrentPoint().y, start.y - kLeastRowDistance * radius);
    return UnionBox(sample, name);
}

struct tRowLayout {
    std::vector<tPoint> starts;
    tBox rows;
};

// Lays the rows out from the first downwards, and in a new column to the right of the others wherever a row
// would reach further down than the depth. Only measures.
tRowLayout LayOutRows(tGraphicsPort& port, std::span<const ChartVector* const> vectors, tPoint first,
                      float depth) {
    constexpr float kColumnGap = 300;
    tRowLayout layout{{}, {first.x, first.y, first.x, first.y}};
    tPoint start = first;
    float right = first.x;
    for (const ChartVector* vector : vectors) {
        tPoint next = start;
        tBox row = DrawRow(port, *vector, next, false);
        if (start.y != first.y && first.y - row.y1 > depth) {
            start = {right + kColumnGap, first.y};
            next = start;
            row = DrawRow(port, *vector, next, false);
        }
        layout.starts.push_back(start);
        layout.rows = UnionBox(layout.rows, row);
        right = std::max(right, row.x2);
        start = next;
    }
    return layout;
}

}  // namespace

tLegend::tLegend(tInStream& in) : tFramedText(in, tChartPenStyle::LegendBox) {
    LoadPen(in);
}

void tLegend::Store(tOutStream& out) const {
    tFramedText::Store(out);
    StorePen(out);
}

std::string tLegend::ListEntry(std::string_view vectorName, bool shown) {
    return std::string(shown ? dlg::kLegendIncluded : dlg::kLegendExcluded) + ListItem(vectorName);
}

void tLegend::Draw(tGraphicsPort& port) {
    // With nothing to show the box is where the legend stands, and not where it was last drawn.
    UpdateBox();
    // The placement is tried once, even when there is nothing to show yet.
    const std::optional<tPoint> corner = std::exchange(corner_, std::nullopt);
    const tChart* chart = OwnerChart();
    if (!chart) return;
    const auto vectors = ShownVectors(GetText(), *chart);
    if (vectors.empty()) return;

    port.SelectFontRecord(GetFont(tChartFontStyle::Legend));
    port.SetTextAlign(TXA_LEFT | TXA_MIDDLE);
    port.SetOpaque(IsOpaque());

    // Rows that would reach below the paper go into further columns, unless the legend stands so low that
    // only a few rows would fit under its top: then its columns are as tall as the paper. The frame adds two
    // margins of a fifteenth of the height above and below.
    constexpr float kFramedToRows = 19.0f / 15;
    constexpr float kLeastPartBelow = 0.25f;
    const tBox& paper = port.PaperBox();
    const float bottom = paper.y1 + kPaperClearance;
    const float room = HasBorder() ? kFramedToRows : 1;
    const float fullDepth = (paper.y2 - kPaperClearance - bottom) / room;
    tPoint first = ReferencePoint();
    const float below = ((corner ? corner->y : first.y) - bottom) / room;
    const float depth = below >= kLeastPartBelow * fullDepth ? std::min(below, fullDepth) : fullDepth;
    tRowLayout layout = LayOutRows(port, vectors, first, depth);

    // A new one whose columns would not fit across the paper takes a somewhat smaller font of its own, which
    // the user may change. Where even that is too wide, it takes columns as tall as the paper, and so comes
    // up as far as it must, first with its font and then with smaller ones.
    const float across = paper.Width() - 2 * kPaperClearance;
    if (corner && BorderedBox(layout.rows).Width() > across) {
        constexpr float kShrink = 0.85f;
        const std::optional<tFontRecord> own = OwnFont(tChartFontStyle::Legend);
        const struct {
            float depth;
            int shrinks;
        } kTries[] = {{depth, 3}, {fullDepth, 0}, {fullDepth, 8}};
        for (const auto& attempt : kTries) {
            SetFont(tChartFontStyle::Legend, own, false);
            port.SelectFontRecord(GetFont(tChartFontStyle::Legend));
            layout = LayOutRows(port, vectors, first, attempt.depth);
            for (int shrink = 0; shrink < attempt.shrinks && BorderedBox(layout.rows).Width() > across;
                 ++shrink) {
                SetFont(tChartFontStyle::Legend, ScaledFont(GetFont(tChartFontStyle::Legend), kShrink),
                        false);
                port.SelectFontRecord(GetFont(tChartFontStyle::Legend));
                layout = LayOutRows(port, vectors, first, attempt.depth);
            }
            if (BorderedBox(layout.rows).Width() <= across) break;
        }
    }
    const tPoint laidOutFirst = first;
    tBox rows = layout.rows;
    if (corner) {
        tBox framed = BorderedBox(rows);
        const tPoint wanted = {corner->x - framed.x1, corner->y - framed.y2};
        framed = {framed.x1 + wanted.x, framed.y1 + wanted.y, framed.x2 + wanted.x, framed.y2 + wanted.y};
        const tPoint onPaper = ShiftOntoPaper(framed, port.PaperBox());
        const tPoint shift = {wanted.x + onPaper.x, wanted.y + onPaper.y};
        SetAnchor(Anchor().x + shift.x, Anchor().y + shift.y);
        rows = {rows.x1 + shift.x, rows.y1 + shift.y, rows.x2 + shift.x, rows.y2 + shift.y};
        first = ReferencePoint();
    }
    // Where the user put it, unless it is larger than the paper: then it is drawn from the margin.
    const tPoint oversize = ShiftOversizeOntoPaper(BorderedBox(rows), port.PaperBox());
    rows = {rows.x1 + oversize.x, rows.y1 + oversize.y, rows.x2 + oversize.x, rows.y2 + oversize.y};
    first = {first.x + oversize.x, first.y + oversize.y};
    ClearFrame(port, rows);

    const tBox point = {first.x, first.y, first.x, first.y};
    SetBox(point);
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        tPoint start = {layout.starts[i].x + first.x - laidOutFirst.x,
                        layout.starts[i].y + first.y - laidOutFirst.y};
        GrowBox(DrawRow(port, *vectors[i], start, true));
    }
    DrawBorder(port, BorderPen());
}

void tLegend::PlaceAt(tPoint corner) {
    SetAnchor(corner.x, corner.y);
    corner_ = corner;
}

bool tLegend::Edit() {
    const tChart* chart = OwnerChart();
    if (!chart) return false;

    std::string list = GetText().empty() ? chart->GetLegendText(true) : CompletedList(GetText(), *chart);
    const std::string offered = list;
    if (!ChartDialogs().EditLegend(list)) return false;
    // An empty text, which also stands for the vectors still to come, lasts until the user changes the list.
    if (list != offered) SetText(list);
    SetModified();
    return true;
}

}  // namespace zp
