#include "shell/chart/chart_inserts.h"

#include <algorithm>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "chart/objects/callout.h"
#include "chart/objects/chart_dialogs.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/legend.h"
#include "chart/objects/normal_text.h"
#include "chart/objects/titles.h"
#include "platform/measuring_device.h"
#include "shell/document/workbook.h"

namespace zp {
namespace {

constexpr tPoint kNewChartCorner{5000, 3000};
constexpr tSize kNewChartSize{10000, 13000};
constexpr float kLegendGapToMeanSide = 32;
constexpr int kAnyAxis = -1;
constexpr std::uint32_t kFarSide = AX_INVERT_LABELS | AX_CROSS_AT_MAX;

// A new object has to stand in its owner while its dialog is open. It is taken out again unless it is kept.
template <class T>
class tTrial {
public:
    template <class... Args>
    explicit tTrial(tDrawing& owner, Args&&... args)
        : owner_(owner),
          wasModified_(owner.FindRoot()->IsModified()),
          object_(owner.InsertNew<T>(std::forward<Args>(args)...)) {}

    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }

    T* KeepIf(bool confirmed) {
        if (confirmed) return object_;
        owner_.Free(object_);
        owner_.FindRoot()->SetModified(wasModified_);
        return nullptr;
    }

private:
    tDrawing& owner_;
    bool wasModified_;
    T* object_;
};

template <class Text>
Text* KeepIfWritten(tTrial<Text> text) {
    return text.KeepIf(text->Edit() && !text->GetText().empty());
}

void InsertMirror(tChart& chart, const tAxis& source) {
    tAxisSettings settings = source.Settings();
    settings.Toggle(kFarSide);
    settings.copyOf = source.Number();
    chart.InsertNew<tAxis>(settings, false, "");
}

void PlotColumns(ChartVector& vector, const tColumnPair& columns) {
    tVectorData& data = vector.Data();
    data.xColumn = columns.firstColumn;
    data.yColumn = columns.secondColumn;
    data.firstRow = columns.rows.first;
    data.lastRow = columns.rows.last;
}

tAxis* ChooseAxis(const tChart& chart, const std::vector<tAxisListEntry>& axes) {
    std::string items;
    for (const tAxisListEntry& axis : axes) items += ListItem(axis.text);
    int index = 0;
    if (axes.size() > 1 && !ChartDialogs().SelectItem("Select axis to copy", items, index)) return nullptr;
    return index >= 0 && index < std::ssize(axes) ? chart.FindAxis(axes[index].number) : nullptr;
}

// Lays the chart out as it would be drawn, and gives the paper. What the command has asked to come onto the
// paper comes there now. The action then runs on the same port.
template <class Action = void (*)(tGraphicsPort&)>
tBox Measure(
    tChart& chart, Action then = [](tGraphicsPort&) {}) {
    tMeasuringDevice device;
    tGraphicsPort port(chart.FindRoot()->Settings(), device);
    chart.Draw(port);
    then(port);
    return port.PaperBox();
}

// Moves a new chart as far as it takes to bring its labels and captions, however wide, onto the paper.
void KeepOnPaper(tChart& chart) {
    const tPoint shift = ShiftOntoPaper(chart.Box(), Measure(chart));
    chart.SetAnchor(chart.Anchor().x + shift.x, chart.Anchor().y + shift.y);
}

// Titles that find no room above their chart would come down over it. The chart makes way instead: it moves
// down as far as the paper allows, and then grows shorter.
template <class Title>
Title* MakeRoomFor(Title* title) {
    constexpr float kLeastHeight = 0.5f;  // of the chart's height
    tChart* chart = title ? title->OwnerChart() : nullptr;
    if (!chart) return title;
    float need = 0;
    const tBox paper = Measure(*chart, [&](tGraphicsPort& port) { need = -chart->TitleDrop(port); });
    if (need <= 0) return title;
    const float lower = std::clamp(chart->Box().y1 - paper.y1 - kPaperClearance, 0.0f, need);
    chart->MoveBy(0, -lower, false);
    const auto [width, height] = chart->Size();
    chart->SetSize(width, std::max(height - (need - lower), kLeastHeight * height));
    // What is still too high comes down over the chart.
    Measure(*chart, [chart](tGraphicsPort& port) { chart->BringTitlesOntoPaper(port); });
    Measure(*chart);
    return title;
}

}  // namespace

tChart* InsertChart(tWorkbook& workbook, tAxisArrangement arrangement) {
    using enum tAxisArrangement;
    tChart& chart = *workbook.ActiveChartPage().InsertNew<tChart>();
    chart.SetAnchor(kNewChartCorner.x, kNewChartCorner.y);
    chart.SetSize(kNewChartSize.width, kNewChartSize.height);

    const auto insertAxis = [&](const tAxisSettings& settings, std::string_view caption) {
        const tAxis& axis = *chart.InsertNew<tAxis>(settings, true, caption);
        if (arrangement == Box) InsertMirror(chart, axis);
        return axis.Number();
    };
    tAxisSettings horizontal;
    horizontal.Set(kFarSide, arrangement == LeftTop || arrangement == RightTop);
    const int xAxis = insertAxis(horizontal, "X-Axis");

    tAxisSettings vertical;
    vertical.Set(AX_VERTICAL, true);
    vertical.Set(kFarSide, arrangement == RightBottom || arrangement == RightTop);
    vertical.Set(AX_INVERT_SCALE, arrangement == LeftTop || arrangement == RightBottom);
    const int yAxis = insertAxis(vertical, "Y-Axis");

    ChartVector& vector = *chart.InsertNew<ChartVector>("Vector 1", workbook.ActiveSheet().GetName(),
                                                        VEC_SYMBOLS, xAxis, yAxis);
    vector.AssignDefaultStyle(1, chart.Settings().incrementFlags);
    PlotColumns(vector, workbook.FindDataColumns(0));
    KeepOnPaper(chart);
    return &chart;
}

bool EditKeepingLegendsOnPaper(tChartObject& object, const std::function<bool()>& edit) {
    tChart* chart = object.As<tChart>() ? object.As<tChart>() : object.OwnerChart();
    if (!chart) return edit();
    const auto onPaper = [](const tBox& box, const tBox& paper) {
        return box.x1 >= paper.x1 && box.y1 >= paper.y1 && box.x2 <= paper.x2 && box.y2 <= paper.y2;
    };
    const tBox paperBefore = Measure(*chart);
    std::vector<std::pair<tLegend*, bool>> legends;
    for (tLegend* legend : chart->ChildrenOfType<tLegend>()) {
        legends.emplace_back(legend, onPaper(legend->Box(), paperBefore));
    }
    if (!edit()) return false;
    const tBox paper = Measure(*chart);
    bool placed = false;
    for (const auto& [legend, wasOnPaper] : legends) {
        if (!wasOnPaper || onPaper(legend->Box(), paper)) continue;
        legend->PlaceAt({legend->Box().x1, legend->Box().y2});
        placed = true;
    }
    if (placed) Measure(*chart);
    return true;
}

tChartObject* InsertVector(tChart& chart, const tWorkbook& workbook) {
    const tVectorColumns used = chart.GetVectorColumns();
    std::string name = "Vector";
    const int number = chart.MakeUniqueVectorName(name, 1);

    tTrial<ChartVector> vector(chart, name, workbook.ActiveSheet().GetName(), VEC_SYMBOLS, kAnyAxis,
                               kAnyAxis);
    vector->AssignDefaultStyle(number, chart.Settings().incrementFlags);
    // The first vector of a chart takes the column after its X column, not that column itself.
    PlotColumns(*vector, workbook.FindDataColumns(used.x, used.y < 0 ? used.y : used.y + 1));
    vector->Bind();
    ChartVector* added = nullptr;
    EditKeepingLegendsOnPaper(chart, [&] { return (added = vector.KeepIf(vector->Edit())) != nullptr; });
    return added;
}

tChartObject* InsertAxis(tChart& chart, tAxisRequest request) {
    using enum tAxisRequest::tKind;
    if (const auto axes = chart.ListAxes(!request.vertical); request.kind == Copy && !axes.empty()) {
        tAxis* source = ChooseAxis(chart, axes);
        if (source) InsertMirror(chart, *source);
        return source;
    }

    tAxisSettings settings;
    settings.Set(AX_VERTICAL, request.vertical);
    tTrial<tAxis> trial(chart, settings, true, "Axis Caption");
    tAxis* axis = trial.KeepIf(trial->Edit());
    if (axis && request.kind == Pair && !axis->Settings().Has(AX_CROSS_AT_CENTRE)) InsertMirror(chart, *axis);
    return axis;
}

// Beside the top of the plot area, clear of the axes on its right. Titles may reach further, but lie above.
tChartObject* InsertLegend(tChart& chart) {
    const auto [width, height] = chart.Size();
    float right = chart.GetLeft() + width;
    for (const tAxis* axis : chart.Axes()) right = std::max(right, axis->Box().x2);
    tLegend* legend = chart.InsertNew<tLegend>();
    legend->PlaceAt({right + (width + height) / 2 / kLegendGapToMeanSide, chart.GetBottom() + height});
    // Placed now, as part of the insertion: were it left to the next paint, that might come after a save and
    // move the legend without marking the page.
    Measure(chart);
    return legend;
}

tChartObject* InsertMajorTitle(tChart& chart) {
    return MakeRoomFor(KeepIfWritten(tTrial<tMajorTitle>(chart)));
}

tChartObject* InsertMinorTitle(tChart& chart) {
    return MakeRoomFor(KeepIfWritten(tTrial<tMinorTitle>(chart)));
}

tChartObject* InsertCallout(ChartVector& vector) {
    tChart* chart = vector.OwnerChart();
    if (!chart) return nullptr;
    tTrial<tCallout> callout(*chart, vector.GetName());
    tCallout* kept = callout.KeepIf(callout->Edit());
    if (kept) {
        kept->LandOnPaper();
        Measure(*chart);
    }
    return kept;
}

tChartObject* InsertText(tDrawing& target) {
    const auto* page = target.As<tChartPage>();
    const tPoint extent =
        page ? GetPaperSize(page->Settings().flags) : tPoint{target.Size().width, target.Size().height};
    tTrial<tNormalText> text(target);
    text->SetAnchor(extent.x / 2, extent.y / 2);
    return KeepIfWritten(text);
}

}  // namespace zp
