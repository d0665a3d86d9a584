// A chart as the previous version stored it. It keeps no texts of its own, only the cells that hold them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/in_stream.h"
#include "engine/formula/address.h"

namespace zp {

class tWorkbook;

// Positions and lengths are in units of 0.08 mm.
struct tOldPoint {
    int x = 0;
    int y = 0;
};

struct tOldFont {
    int colour = 0;
    int size = 0;
};

struct tOldAxis {
    static constexpr int kHasFirst = 0x0002;  // the axis at the near edge
    static constexpr int kHasSecond = 0x0004;
    static constexpr int kFirstLabelled = 0x0008;
    static constexpr int kSecondLabelled = 0x0010;
    static constexpr int kCaptionCentred = 0x0040;
    static constexpr int kArrow = 0x0080;
    static constexpr int kLog = 0x0100;
    static constexpr int kEndTicks = 0x0200;
    static constexpr int kLatitude = 0x0400;

    double start = 0;
    double end = 0;
    int widthCode = 0;
    tCellPosition caption;
    tOldFont labelFont;
    tOldFont captionFont;
    int flags = 0;

    bool Has(int mask) const { return (flags & mask) != 0; }
};

struct tOldVector {
    static constexpr int kInUse = 0x01;
    static constexpr int kSymbols = 0x02;
    static constexpr int kJoin = 0x04;
    static constexpr int kRegression = 0x08;
    static constexpr int kSpline = 0x10;
    static constexpr int kLinkGaps = 0x20;

    int xColumn = 0;
    int yColumn = 0;
    int xErrorColumn = 0;  // negative for none
    int yErrorColumn = 0;
    int widthCode = 0;
    int symbolCode = 0;
    int lineStyle = 0;
    int regressionOrder = 0;
    int flags = 0;
};

struct tOldTextBlock {
    tCellPosition first;  // negative for none
    int lastRow = 0;
    tOldPoint position;
    tOldFont font;
};

struct tOldChart {
    // In the legend word, which is negative when there is no legend.
    static constexpr int kNameRowMask = 0x0FFF;
    static constexpr int kNamesInXColumns = 0x4000;

    std::string name;
    int tickLength = 0;  // positive inside the plot area, negative outside
    int arrowLength = 0;
    int symbolSize = 0;
    int firstRow = 0;
    int lastRow = 0;
    tOldPoint corner;
    tOldPoint oppositeCorner;
    bool ignored = false;
    bool portrait = false;
    tCellPosition title;  // negative for none
    int legend = 0;
    tOldAxis xAxis;  // its width and its fonts hold for both directions
    tOldAxis yAxis;
    std::array<tOldVector, 6> vectors;
    tOldFont titleFont;
    tOldFont legendFont;
    std::array<tOldTextBlock, 4> textBlocks;
    tOldPoint legendPosition;

    // The record of 332 bytes.
    static tOldChart Load(tInStream& in);
};

// Turns the old markup, a caret and a letter, into the escapes of chart texts.
std::string ConvertOldText(std::string_view text);

// Adds a page for the chart. Its texts and its data are those of the active worksheet.
void ImportOldChart(tWorkbook& workbook, const tOldChart& old);

}  // namespace zp
