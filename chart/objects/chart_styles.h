// The styles by which chart objects ask for their fonts and pens, and the settings of a chart.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "chart/graphics/attributes.h"
#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"

namespace zp {

enum class tChartFontStyle {
    AxisLabels = 1,
    AxisCaption,
    MajorTitle,
    MinorTitle,
    Legend,
    Callout,
    NormalText
};
enum class tChartPenStyle { AxisLine = 1, MajorTicks, MinorTicks, LegendBox, Callout, Vector };

template <class Style>
struct tStyleInfo {
    Style style;
    std::string_view name;
    int referenceSize;  // points or page units, in a chart whose mean side is kReferenceChartSide
};

inline constexpr double kReferenceChartSide = 11000;

inline constexpr std::array<tStyleInfo<tChartFontStyle>, 7> kFontStyles = {{
    {tChartFontStyle::AxisLabels, "Axis labels", 23},
    {tChartFontStyle::AxisCaption, "Axis caption", 30},
    {tChartFontStyle::MajorTitle, "Chart major title", 36},
    {tChartFontStyle::MinorTitle, "Chart minor title", 28},
    {tChartFontStyle::Legend, "Chart legend", 23},
    {tChartFontStyle::Callout, "Data callout", 23},
    {tChartFontStyle::NormalText, "Normal chart text", 26},
}};

inline constexpr std::array<tStyleInfo<tChartPenStyle>, 6> kPenStyles = {{
    {tChartPenStyle::AxisLine, "Axis lines", 45},
    {tChartPenStyle::MajorTicks, "Major ticks", 35},
    {tChartPenStyle::MinorTicks, "Minor ticks", 25},
    {tChartPenStyle::LegendBox, "Legend box", 35},
    {tChartPenStyle::Callout, "Data callouts", 35},
    {tChartPenStyle::Vector, "Chart vectors", 35},
}};

// A style's place in its table; beyond the table for a number that is no style.
constexpr std::size_t StyleIndex(tChartFontStyle style) {
    return static_cast<std::size_t>(style) - 1;
}
constexpr std::size_t StyleIndex(tChartPenStyle style) {
    return static_cast<std::size_t>(style) - 1;
}

tFontRecord ScaledFont(tFontRecord font, float factor);

// What a new vector takes from its position in the chart.
inline constexpr int INC_COLOUR = 1;
inline constexpr int INC_SYMBOL = 2;
inline constexpr int INC_LINESTYLE = 4;

// The lengths are percentages of the mean of the chart's width and height.
struct tChartSettings {
    float arrowLength = 5.0f;
    float majorTickLength = 4.5f;
    float minorTickLength = 3.0f;
    float symbolSize = 3.5f;
    int incrementFlags = INC_SYMBOL | INC_LINESTYLE;
    std::array<std::uint8_t, 16> reserved{};

    // The 34 stored bytes. A length that is not finite fails the stream.
    static tChartSettings Read(tInStream& in);
    void Store(tOutStream& out) const;

    bool operator==(const tChartSettings&) const = default;
};

// What a new chart starts with; the configuration file keeps it.
inline tChartSettings DefaultChartSettings;

}  // namespace zp
