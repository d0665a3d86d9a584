/*
 * Turns one chart record of the old format into a chart on a new page of the workbook.
 * ImportOldChart adds the page, inserts an empty chart and hands it to a builder, which works
 * through geometry, axis styles, axes, vectors, title, legend and text blocks in that order. Apart
 * from the page name the record holds places in the worksheet and not texts, so the cells with
 * captions, titles and names must be filled before the import runs. Old lengths and codes pass
 * through the small converters at the top.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/objects/axis.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/legend.h"
#include "chart/objects/normal_text.h"
#include "chart/objects/titles.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "shell/document/workbook.h"
#include "shell/formats/old_chart.h"

namespace zp {
namespace {

// ImportOldVector goes through these pairs, so an old bit without a line here does not reach the
// flags of the vector.
constexpr struct {
    int old;
    std::uint32_t flag;
} kVectorFlags[] = {
    {tOldVector::kSymbols, VEC_SYMBOLS},       {tOldVector::kJoin, VEC_JOIN},
    {tOldVector::kLinkGaps, VEC_LINK_GAPS},    {tOldVector::kSpline, VEC_SPLINE},
    {tOldVector::kRegression, VEC_REGRESSION},
};

// An old code joins shape and filling in one number. Here they are apart, because the type goes to
// the vector's data and the pattern to its brush.
struct tSymbol {
    int type;
    int pattern = FILL_BACKGROUND;
};

// By old code; the last stands for every other code.
constexpr tSymbol kSymbols[] = {{0}, {0, FILL_SOLID}, {1}, {1, FILL_SOLID}, {5}, {6}, {2}, {3}, {4}, {7}, {8},
                                {9}};

// The cast makes a negative code a huge number, so one comparison catches codes on both sides of
// the table: 3 gives type 1 with a solid filling, while 12 and -1 both give type 9.
tSymbol SymbolOf(int code) {
    return kSymbols[std::min(static_cast<std::size_t>(code), std::size(kSymbols) - 1)];
}

float ToPageUnits(int oldLength) {
    return 8.0f * static_cast<float>(oldLength);
}

// The codes from 9 on begin again with the thinnest lines.
int OldLineWidth(int code) {
    // Code 0 gives 3 quarters and a width of 105 / 4 = 26, code 8 gives 96, and code 9 starts over
    // with 35 / 4 = 8. The clamp keeps a code below -3 from giving a negative width.
    const int quarters = code < 9 ? code + 3 : code - 8;
    return std::clamp<int>(quarters * 35 / 4, 0, std::numeric_limits<std::int16_t>::max());
}

tPenRecord BlackPen(int width, int style = LS_SOLID) {
    return {tColour{}, width, style};
}

// A size that would show nothing leaves the font as it is.
void SetOldFontSize(tChartObject& object, tChartFontStyle style, tOldFont old) {
    constexpr double kPointsPerUnit = 0.45;
    const int points = RoundLong(kPointsPerUnit * old.size);
    tFontRecord font = object.GetFont(style);
    // An old size of 20 becomes 9 points. A font that already rounds to the same points is not set
    // again and so keeps its exact size.
    if (points <= 0 || RoundLong(font.size) == points) return;
    font.size = static_cast<float>(points);
    object.SetFont(style, font, false);
}

void SetOldPenColour(tChartObject& object, tChartPenStyle style, int colourIndex) {
    tPenRecord pen = object.GetPen(style);
    if (pen.colour.index == colourIndex) return;
    pen.colour.index = colourIndex;
    object.SetPen(style, pen, false);
}

void SetErrorColumn(tErrorBarSpec& errors, int column) {
    // Column 0 is a real column. Only a negative one stands for no error bars, and then the flags
    // stay as they were.
    if (column < 0) return;
    errors.flags = tErrorBarSpec::kOn | tErrorBarSpec::kEndBars;
    errors.column = column;
}

tChartPage& AddPage(tWorkbook& workbook, const tOldChart& old) {
    auto& pages = workbook.ChartPages();
    pages.Insert(pages.Count() - 1);
    // The count has grown by the insertion, so it is taken again here to reach the new last page.
    tChartPage& page = *pages.At(pages.Count() - 1);

    std::string name = old.name;
    // With pages named Fig and Fig #2 present, another Fig becomes Fig #3. A name that is still
    // blank after the search is not set, and the page keeps the one it has.
    for (int n = 2; workbook.FindChartPage(name); ++n) name = old.name + " #" + IntToText(n);
    if (!IsBlankStr(name)) page.SetName(name);

    tPageSettings settings = page.Settings();
    settings.flags = old.portrait ? settings.flags | PGS_PORTRAIT : settings.flags & ~PGS_PORTRAIT;
    page.SetSettings(settings);
    return page;
}

// Holds only references, so the record, the worksheet and the chart must outlive it. Build should
// run once for a chart, since a second run would insert the objects again.
class tChartBuilder {
public:
    tChartBuilder(const tOldChart& old, const tWorksheet& sheet, tChart& chart)
        : old_(old), sheet_(sheet), chart_(chart) {}

    void Build() {
        SetGeometry();
        SetAxisStyles();
        const tAxis* x = MakeOldAxisPair(old_.xAxis, false);
        const tAxis* y = MakeOldAxisPair(old_.yAxis, true);
        // Vectors refer to their axes by number, so both pairs are made first. If either direction
        // has no axis, no vector is made, but title, legend and text blocks still are.
        for (int slot = 0; x && y && slot < std::ssize(old_.vectors); ++slot) ImportOldVector(slot, *x, *y);
        ImportOldTitle();
        ImportOldLegend();
        for (const tOldTextBlock& block : old_.textBlocks) ImportOldTextBlock(block);
    }

private:
    // Empty for a place without a cell.
    std::string ReadOldText(tCellPosition at) const {
        return ConvertOldText(sheet_.CellText(at.column, at.row, false));
    }

    void SetGeometry() {
        const int width = old_.oppositeCorner.x - old_.corner.x;
        const int height = old_.oppositeCorner.y - old_.corner.y;
        // Lengths become percentages of a third of width plus height: 900 by 600 gives 500, and an
        // arrow of 10 becomes 2 percent. The test prevents a division by zero; a chart without a
        // usable size keeps its settings.
        if (const int reference = (width + height) / 3; reference > 0) {
            const auto percent = [&](int length) { return static_cast<float>(100.0 * length / reference); };
            tChartSettings settings = DefaultChartSettings;
            settings.arrowLength = percent(old_.arrowLength);
            settings.majorTickLength = percent(std::abs(old_.tickLength));
            settings.minorTickLength = settings.majorTickLength / 2;
            settings.symbolSize = percent(old_.symbolSize);
            chart_.SetSettings(settings);
        }
        chart_.SetAnchor(ToPageUnits(old_.corner.x), ToPageUnits(old_.corner.y));
        chart_.SetSize(ToPageUnits(width), ToPageUnits(height));
    }

    // The ticks keep their usual proportions to the axis line.
    void SetAxisStyles() {
        // These pens and fonts are set for the chart as a whole, so the x axis decides them for
        // both directions. Width and fonts of the y axis are not used.
        const int lineWidth = OldLineWidth(old_.xAxis.widthCode);
        const auto usualWidth = [](tChartPenStyle style) {
            return kPenStyles[StyleIndex(style)].referenceSize;
        };
        for (const auto style :
             {tChartPenStyle::AxisLine, tChartPenStyle::MajorTicks, tChartPenStyle::MinorTicks})
            chart_.SetPen(
                style, BlackPen(lineWidth * usualWidth(style) / usualWidth(tChartPenStyle::AxisLine)), false);
        SetOldFontSize(chart_, tChartFontStyle::AxisLabels, old_.xAxis.labelFont);
        SetOldFontSize(chart_, tChartFontStyle::AxisCaption, old_.xAxis.captionFont);
    }

    tAxis* MakeOldAxis(const tOldAxis& axis, bool vertical, bool first) {
        if (!axis.Has(first ? tOldAxis::kHasFirst : tOldAxis::kHasSecond)) return nullptr;

        tAxisSettings settings;
        settings.Set(AX_VERTICAL, vertical);
        // The sign of the tick length chooses the side, and zero sets neither flag. SetGeometry
        // takes the length itself without its sign.
        settings.Set(AX_TICKS_INSIDE, old_.tickLength > 0);
        settings.Set(AX_TICKS_OUTSIDE, old_.tickLength < 0);
        settings.Set(AX_TICK_AT_MIN | AX_TICK_AT_MAX, axis.Has(tOldAxis::kEndTicks));
        settings.Set(AX_ARROW_AT_MAX, axis.Has(tOldAxis::kArrow));
        settings.Set(AX_LOG, axis.Has(tOldAxis::kLog));
        settings.Set(AX_LATITUDE, axis.Has(tOldAxis::kLatitude));
        settings.Set(AX_CAPTION_AT_MAX, !axis.Has(tOldAxis::kCaptionCentred));
        settings.Set(AX_INVERT_LABELS | AX_CROSS_AT_MAX, !first);
        // Only the order of the two ends matters here: a range from 10 to 0 gives an inverted
        // scale.
        settings.Set(AX_INVERT_SCALE, axis.start > axis.end);

        const bool labelled = axis.Has(first ? tOldAxis::kFirstLabelled : tOldAxis::kSecondLabelled);
        return chart_.InsertNew<tAxis>(settings, labelled, labelled ? ReadOldText(axis.caption) : "");
    }

    // Gives the axis that the vectors use; the other one copies its scale.
    tAxis* MakeOldAxisPair(const tOldAxis& axis, bool vertical) {
        tAxis* used = MakeOldAxis(axis, vertical, true);
        tAxis* other = MakeOldAxis(axis, vertical, false);
        // The second axis takes over when the first is missing or when only the second has labels.
        // A single axis thus ends up in used, so other is set only if used is too, and the next
        // line relies on that. With neither, the result is null.
        if (!used || (other && other->Labels() && !used->Labels())) std::swap(used, other);
        if (other) other->Settings().copyOf = used->Number();
        return used;
    }

    std::string VectorName(int slot) const {
        const tOldVector& old = old_.vectors[slot];
        // The legend word holds both a bit that chooses between the x and y columns and the row in
        // which the names stand.
        const int column = old_.legend & tOldChart::kNamesInXColumns ? old.xColumn : old.yColumn;
        const std::string name = ReadOldText({column, old_.legend & tOldChart::kNameRowMask});
        // Slots that are not in use count too, so an unnamed vector in slot 2 is Vector 3 even if
        // it is the only one.
        return name.empty() ? "Vector " + IntToText(slot + 1) : name;
    }

    void ImportOldVector(int slot, const tAxis& x, const tAxis& y) {
        const tOldVector& old = old_.vectors[slot];
        if (!(old.flags & tOldVector::kInUse)) return;

        auto* vector =
            chart_.InsertNew<ChartVector>(VectorName(slot), sheet_.GetName(), 0, x.Number(), y.Number());
        for (const auto& entry : kVectorFlags) vector->SetFlag(entry.flag, old.flags & entry.old);

        tVectorData& data = vector->Data();
        data.regressionOrder = old.regressionOrder;
        data.xColumn = old.xColumn;
        data.yColumn = old.yColumn;
        // The range of rows is stored once in the record and shared by its vectors.
        data.firstRow = old_.firstRow;
        data.lastRow = old_.lastRow;
        data.symbolType = SymbolOf(old.symbolCode).type;
        SetErrorColumn(data.xErrors, old.xErrorColumn);
        SetErrorColumn(data.yErrors, old.yErrorColumn);
        SetVectorStyle(*vector, old);
    }

    static void SetVectorStyle(ChartVector& vector, const tOldVector& old) {
        constexpr int kOldLineStyles = 6;
        constexpr int kHatchSize = 10;

        const int width = OldLineWidth(old.widthCode);
        // The stored style number is kept, except that it wraps round after 5, so 7 is drawn as 1.
        vector.SetPen(tChartPenStyle::Vector, BlackPen(width, old.lineStyle % kOldLineStyles), false);

        tBrushRecord brush;
        brush.pattern = SymbolOf(old.symbolCode).pattern;
        brush.spacing = kHatchSize;
        brush.outline = BlackPen(width);
        brush.fill = BlackPen(kHatchSize);
        vector.SetBrush(brush);
    }

    void ImportOldTitle() {
        // A negative column or row means that there is no title. An empty cell still gives a title
        // object, with an empty text.
        if (old_.title.column < 0 || old_.title.row < 0) return;
        chart_.InsertNew<tMajorTitle>(ReadOldText(old_.title));
        SetOldFontSize(chart_, tChartFontStyle::MajorTitle, old_.titleFont);
    }

    void ImportOldLegend() {
        // VectorName uses the bits of this word; here its sign counts, and a negative one means no
        // legend.
        if (old_.legend < 0) return;
        chart_.InsertNew<tLegend>()->SetAnchor(ToPageUnits(old_.legendPosition.x),
                                               ToPageUnits(old_.legendPosition.y));
        SetOldPenColour(chart_, tChartPenStyle::LegendBox, old_.legendFont.colour);
        SetOldFontSize(chart_, tChartFontStyle::Legend, old_.legendFont);
    }

    void ImportOldTextBlock(const tOldTextBlock& block) {
        constexpr std::string_view kLineEnd = "\r\n";
        if (block.first.column < 0 || block.first.row < 0) return;

        std::string text;
        // The last used row bounds the loop, so a huge stored lastRow costs no time.
        for (int row = block.first.row; row <= std::min(block.lastRow, sheet_.LastUsedRow()); ++row)
            text.append(ReadOldText({block.first.column, row})).append(kLineEnd);
        while (text.ends_with(kLineEnd)) text.resize(text.size() - kLineEnd.size());
        // Rows with a, nothing, b and nothing have become a, a blank line and b, since only the
        // line ends behind the last text are cut. A block without any text adds no object.
        if (text.empty()) return;

        auto* item = chart_.InsertNew<tNormalText>(text);
        // The chart's corner is taken off before the scaling: a block at x 300 in a chart whose
        // corner is at 100 lands at 8 * 200 = 1600.
        item->SetAnchor(ToPageUnits(block.position.x - old_.corner.x),
                        ToPageUnits(block.position.y - old_.corner.y));
        // The size goes to the item and not to the chart, so each block can have its own.
        SetOldFontSize(*item, tChartFontStyle::NormalText, block.font);
    }

    const tOldChart& old_;
    const tWorksheet& sheet_;
    tChart& chart_;
};

}  // namespace

void ImportOldChart(tWorkbook& workbook, const tOldChart& old) {
    // This must come before AddPage, or an ignored record would leave an empty page behind.
    if (old.ignored) return;
    tChartBuilder(old, workbook.ActiveSheet(), *AddPage(workbook, old).InsertNew<tChart>()).Build();
}

}  // namespace zp
