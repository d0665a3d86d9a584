// The interface of the option dialogs library: its sixteen functions and the packed records they edit.
//
// Each function runs one modal dialog, in the caller's Qt application if it has one. A record is rewritten
// only when the dialog is confirmed, which the result tells; custom colours are handed back either way. Texts
// are Windows-1252. Lists are zero-terminated, with "|" after each item, and end at the first empty item.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zp::dlg {

// A field that reads and assigns like a T but may lie at any address. Records made of these have no padding,
// and a reference to one of their fields is never misaligned.
template <class T>
class tPacked {
public:
    constexpr tPacked() = default;
    constexpr tPacked(T value) : bytes_(std::bit_cast<tBytes>(value)) {}
    constexpr operator T() const { return std::bit_cast<T>(bytes_); }

private:
    using tBytes = std::array<std::byte, sizeof(T)>;
    tBytes bytes_{};
};

using tBoolean = std::uint8_t;  // any value but 0 is true
using tInteger = tPacked<std::int16_t>;
using tWord = tPacked<std::uint16_t>;
using tLongint = tPacked<std::int32_t>;
using tFlags = tPacked<std::uint32_t>;
using tDouble = tPacked<double>;
using tColorRef = tPacked<std::uint32_t>;  // 0x00BBGGRR
using tItemList = const char*;
using tLegendItemList = char*;
using tCustomColors = std::array<std::uint32_t, 16>;

// A length byte and room for N characters. A longer text is cut.
template <std::size_t N>
class tShortString {
public:
    static constexpr std::size_t kCapacity = N;

    constexpr tShortString() = default;
    constexpr explicit tShortString(std::string_view text) { *this = text; }
    constexpr tShortString& operator=(std::string_view text) {
        length_ = static_cast<std::uint8_t>(text.copy(characters_.data(), N));
        return *this;
    }
    constexpr std::string_view View() const {
        return {characters_.data(), std::min<std::size_t>(length_, N)};
    }

private:
    std::uint8_t length_ = 0;
    std::array<char, N> characters_{};
};

using tString = tShortString<255>;

inline constexpr char kItemSeparator = '|';

// The "apply to" fields. kApplyUnavailable says that there is nothing but the default to apply to.
inline constexpr std::int16_t kApplyUnavailable = -1;
inline constexpr std::int16_t kApplyToThis = 0;
inline constexpr std::int16_t kApplyToAll = 1;

// The plot area mode of a chart and the fill style of a symbol.
inline constexpr std::int16_t kFillTransparent = 0;
inline constexpr std::int16_t kFillBackground = 1;
inline constexpr std::int16_t kFillSolid = 2;

struct tFontSpec {
    static constexpr std::uint16_t kBold = 1;
    static constexpr std::uint16_t kItalic = 2;
    static constexpr std::uint16_t kUnderline = 4;

    tShortString<31> name;
    tInteger size;  // points
    tColorRef color;
    tWord style;
};
static_assert(sizeof(tFontSpec) == 40 && offsetof(tFontSpec, size) == 32 && offsetof(tFontSpec, style) == 38);

struct tWorksheetOptions {
    // printFlags
    static constexpr std::uint16_t kClipRows = 0x01;
    static constexpr std::uint16_t kClipColumns = 0x02;
    static constexpr std::uint16_t kPrintGrid = 0x04;
    static constexpr std::uint16_t kCentreHorizontally = 0x08;
    static constexpr std::uint16_t kCentreVertically = 0x10;
    // headerFlags and footerFlags
    static constexpr std::uint16_t kPageNumber = 0x0001;
    static constexpr std::uint16_t kSheetName = 0x0002;
    static constexpr std::uint16_t kFileName = 0x0004;
    static constexpr std::uint16_t kDate = 0x0008;
    static constexpr std::uint16_t kAlignCentre = 0x1000;
    static constexpr std::uint16_t kAlignRight = 0x2000;

    struct tColorPair {  // indices into the sixteen standard colours
        tInteger foreground;
        tInteger background;
    };

    tBoolean restoreDesktop = 0;
    tBoolean deleteWarning = 0;
    tBoolean backupFiles = 0;
    tBoolean nanForNotAvailable = 0;
    tInteger autosaveMinutes;
    tWord defaultFormat;
    tBoolean displayFormulae = 0;
    tBoolean autoMove = 0;
    tBoolean autoRecalculate = 0;
    tBoolean recalculateConstants = 0;
    tWord printFlags;
    tInteger leftMargin;  // millimetres
    tInteger topMargin;
    tInteger rightMargin;
    tInteger bottomMargin;
    tWord headerFlags;
    tWord footerFlags;
    tFontSpec printerFont;
    tBoolean showGridLines = 0;
    tBoolean syntaxColors = 0;
    std::array<tColorPair, 17> colorPairs;
    tInteger defaultColumnWidth;
    tInteger applyTo;
};
static_assert(sizeof(tWorksheetOptions) == 140 && offsetof(tWorksheetOptions, printFlags) == 12 &&
              offsetof(tWorksheetOptions, printerFont) == 26 &&
              offsetof(tWorksheetOptions, colorPairs) == 68);

struct tChartOptions {
    tColorRef backgroundColor;
    tColorRef lineColor;
    tColorRef plotAreaColor;
    tInteger plotAreaMode;
    tFontSpec defaultFont;  // its size is never changed
    tInteger pageSize;      // A4, A3, A2, A1, A, B, C, D
    tBoolean portrait = 0;
    tInteger applyToPage;
    tBoolean clipSymbols = 0;
    tBoolean strokeFonts = 0;
    tBoolean greyPrint = 0;
    tBoolean snapToRulers = 0;
    tBoolean rulerMillimetres = 0;
    tInteger symbolSize;  // this and the three lengths: tenths of a percent of the plot area
    tInteger majorTickLength;
    tInteger minorTickLength;
    tInteger arrowLength;
    tBoolean incrementSymbol = 0;
    tBoolean incrementLineStyle = 0;
    tBoolean incrementColor = 0;
    tInteger applyToChart;
};
static_assert(sizeof(tChartOptions) == 77 && offsetof(tChartOptions, pageSize) == 54 &&
              offsetof(tChartOptions, applyToPage) == 57 && offsetof(tChartOptions, symbolSize) == 64);

struct tAxisOptions {
    // flags; other bits pass through unchanged
    static constexpr std::uint32_t kTicksInside = 0x4;
    static constexpr std::uint32_t kTicksOutside = 0x8;
    static constexpr std::uint32_t kTickAtMinimum = 0x10;
    static constexpr std::uint32_t kTickAtMaximum = 0x20;
    static constexpr std::uint32_t kInvertLabels = 0x80;
    static constexpr std::uint32_t kCrossAtMaximum = 0x100;
    static constexpr std::uint32_t kCrossAtCentre = 0x200;
    static constexpr std::uint32_t kMajorGrid = 0x400;
    static constexpr std::uint32_t kMinorGrid = 0x800;
    static constexpr std::uint32_t kArrowAtMinimum = 0x1000;
    static constexpr std::uint32_t kArrowAtMaximum = 0x2000;
    static constexpr std::uint32_t kCaptionAtMinimum = 0x4000;
    static constexpr std::uint32_t kCaptionAtMaximum = 0x8000;
    static constexpr std::uint32_t kManualScale = 0x10000;
    static constexpr std::uint32_t kInvertScale = 0x20000;
    static constexpr std::uint32_t kLogarithmic = 0x40000;
    static constexpr std::uint32_t kLatitude = 0x80000;
    static constexpr std::uint32_t kLongitude = 0x100000;

    tFlags flags;
    tInteger minorTicks;  // between two major ticks
    tInteger majorTicks;  // between the two ends
    tDouble minimum;
    tDouble maximum;
    tDouble minorInterval;
    tDouble majorInterval;  // negative for an inverted scale
    tDouble dataStart;      // input only
    tDouble dataEnd;        // input only
    tBoolean labelAxis = 0;
    tColorRef axisColor;
    tInteger axisWidth;  // this and the tick widths: 0.01 mm
    tInteger majorTickWidth;
    tInteger minorTickWidth;
    tString caption;
    tFontSpec captionFont;
    tFontSpec labelFont;
    tInteger labelEvery;  // the ticks left out between two labels
};
static_assert(sizeof(tAxisOptions) == 405 && offsetof(tAxisOptions, labelAxis) == 56 &&
              offsetof(tAxisOptions, caption) == 67 && offsetof(tAxisOptions, labelFont) == 363);

struct tErrorBarOptions {
    // kind
    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kAbsolute = 1;
    static constexpr std::int16_t kPercent = 2;
    static constexpr std::int16_t kInColumn = 3;

    tInteger kind;
    tBoolean bars = 0;
    tInteger column;
    tDouble absolute;
    tDouble percent;
};
static_assert(sizeof(tErrorBarOptions) == 21 && offsetof(tErrorBarOptions, absolute) == 5);

// Columns and rows count from 0. The three lists stay the caller's, and may be null when empty.
struct tVectorOptions {
    tInteger xColumn;
    tInteger yColumn;
    tInteger firstRow;
    tInteger lastRow;
    tInteger sheetIndex;
    tPacked<tItemList> sheetList;
    tInteger xAxisIndex;
    tPacked<tItemList> xAxisList;
    tInteger yAxisIndex;
    tPacked<tItemList> yAxisList;
    tString legendLabel;
    tBoolean useSymbols = 0;
    tInteger symbolType;
    tInteger symbolSize;
    tInteger borderWidth;  // 0.01 mm
    tColorRef borderColor;
    tColorRef fillColor;
    tInteger fillStyle;
    tColorRef lineColor;
    tInteger lineWidth;  // 0.01 mm
    tInteger lineStyle;
    tBoolean joinPoints = 0;
    tBoolean linkGaps = 0;
    tBoolean splines = 0;
    tBoolean lowess = 0;
    tBoolean regression = 0;
    tBoolean movingAverage = 0;
    tBoolean fftSmoothing = 0;
    tBoolean polygon = 0;
    tInteger regressionOrder;
    tInteger movingAverageLoops;
    tInteger fftWindow;  // percent
    tInteger lowessSteps;
    tErrorBarOptions xErrors;
    tErrorBarOptions yErrors;
};
static_assert(sizeof(tVectorOptions) == 353 + 3 * sizeof(tItemList) &&
              offsetof(tVectorOptions, sheetList) == 10 &&
              offsetof(tVectorOptions, useSymbols) == 270 + 3 * sizeof(tItemList) &&
              offsetof(tVectorOptions, xErrors) == 311 + 3 * sizeof(tItemList));

// After the dialog the keys in use stand first.
struct tSortSpec {
    static constexpr std::int16_t kNoKey = -1;

    tInteger firstColumn;
    tInteger lastColumn;
    tInteger firstRow;
    tInteger lastRow;
    std::array<tInteger, 3> keys{kNoKey, kNoKey, kNoKey};
    std::array<tBoolean, 3> ascending{};
};
static_assert(sizeof(tSortSpec) == 17 && offsetof(tSortSpec, keys) == 8 &&
              offsetof(tSortSpec, ascending) == 14);

struct tObjectSize {
    // flags: what may be edited
    static constexpr std::uint16_t kLeft = 0x04;
    static constexpr std::uint16_t kBottom = 0x08;
    static constexpr std::uint16_t kWidth = 0x10;
    static constexpr std::uint16_t kHeight = 0x20;

    tWord flags;
    tLongint left;
    tLongint bottom;
    tLongint width;
    tLongint height;
    tLongint maxX;  // left + width may reach it
    tLongint maxY;
};
static_assert(sizeof(tObjectSize) == 26 && offsetof(tObjectSize, left) == 2 &&
              offsetof(tObjectSize, maxX) == 18);

// The modes of DOINSERTCELLSDLG and DODELETECELLSDLG.
inline constexpr std::int16_t kShiftRows = 0;
inline constexpr std::int16_t kShiftColumns = 1;
inline constexpr std::int16_t kCompleteRows = 2;
inline constexpr std::int16_t kCompleteColumns = 3;

// The results of GETIMPORTFILETYPE.
inline constexpr std::int16_t kImportCancelled = -1;
inline constexpr std::int16_t kImportDif = 0;
inline constexpr std::int16_t kImportCsv = 1;
inline constexpr std::int16_t kImportWks = 2;
inline constexpr std::int16_t kImportZps = 3;
inline constexpr std::int16_t kImportText = 4;

// The bits of the result of SELECTZP2IMPORTMODE, which is 0 when cancelled.
inline constexpr std::uint16_t IMPORT_WORKSHEET_DATA = 1;
inline constexpr std::uint16_t IMPORT_CHARTS = 2;

// An item of a tLegendItemList is one of the two prefixes and a vector's name. The list's buffer has at least
// kLegendListSize bytes; a longer list is welcome, and never grows.
inline constexpr std::string_view kLegendIncluded = "X ";
inline constexpr std::string_view kLegendExcluded = "  ";
inline constexpr std::size_t kLegendListSize = 512;

}  // namespace zp::dlg

#pragma GCC visibility push(default)
extern "C" {

void DOABOUTBOX(const zp::dlg::tString& version);
bool DOSELECTTYPEDLG(const zp::dlg::tString& caption, zp::dlg::tItemList items, std::int16_t& index);

// The arrangements: box, left-bottom, left-top, right-bottom, right-top. Any other is set to 0 at once.
bool DONEWCHARTDLG(std::int16_t& arrangement);
bool DOAXISOPTIONSDLG(zp::dlg::tAxisOptions& options, zp::dlg::tCustomColors& colors);
bool DOVECTOROPTIONSDLG(zp::dlg::tVectorOptions& options, zp::dlg::tCustomColors& colors);
bool DOWORKSHEETOPTIONSDLG(zp::dlg::tWorksheetOptions& options);
bool DOCHARTOPTIONSDLG(zp::dlg::tChartOptions& options, zp::dlg::tCustomColors& colors);

// True only when at least one key was given.
bool DOSORTCELLSDLG(zp::dlg::tSortSpec& spec);
bool DODELETECELLSDLG(std::int16_t& mode);
bool DOINSERTCELLSDLG(std::int16_t& mode);

// `format` is the word of a tCellFormat.
bool DOCELLFORMATDLG(std::uint16_t& format, const zp::dlg::tString& caption);

// Opens on the element of that atomic number, which is left as it is.
void SHOWPERIODICTABLE(std::int16_t& element);
std::uint16_t SELECTZP2IMPORTMODE();
bool DOOBJECTSIZEDLG(zp::dlg::tObjectSize& size);
bool EDITLEGEND(zp::dlg::tLegendItemList items);
std::int16_t GETIMPORTFILETYPE();

}  // extern "C"
#pragma GCC visibility pop
