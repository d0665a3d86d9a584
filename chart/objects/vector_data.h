// The stored settings of a chart vector: its cells, symbol, fits and error bars.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"

namespace zp {

inline constexpr std::uint32_t VEC_SYMBOLS = 0x0001;
inline constexpr std::uint32_t VEC_JOIN = 0x0002;
inline constexpr std::uint32_t VEC_LINK_GAPS = 0x0004;  // join across rows without data
inline constexpr std::uint32_t VEC_POLYGON = 0x0008;
inline constexpr std::uint32_t VEC_SPLINE = 0x0010;
inline constexpr std::uint32_t VEC_LOWESS = 0x0020;
inline constexpr std::uint32_t VEC_REGRESSION = 0x0040;
inline constexpr std::uint32_t VEC_MOVING_AVERAGE = 0x0080;
inline constexpr std::uint32_t VEC_FFT_SMOOTH = 0x0100;
inline constexpr std::uint32_t VEC_HAS_DATA = 0x1000;  // the last Bind found at least one point

inline constexpr std::uint32_t VEC_ANY_CURVE =
    VEC_SPLINE | VEC_LOWESS | VEC_REGRESSION | VEC_MOVING_AVERAGE | VEC_FFT_SMOOTH;

struct tErrorBarSpec {
    // When it is on, and neither absolute nor a percentage, the errors stand in the column.
    static constexpr std::uint8_t kOn = 0x01;
    static constexpr std::uint8_t kEndBars = 0x02;
    static constexpr std::uint8_t kAbsolute = 0x04;
    static constexpr std::uint8_t kPercent = 0x08;

    std::uint8_t flags = 0;
    int column = 0;
    double absolute = 0;
    double percent = 0;
    std::array<std::uint8_t, 8> reserved{};

    bool Has(std::uint8_t mask) const { return (flags & mask) != 0; }
    bool IsOn() const { return Has(kOn); }
    bool ReadsColumn() const { return IsOn() && !Has(kAbsolute | kPercent); }

    bool operator==(const tErrorBarSpec&) const = default;
};

struct tVectorData {
    static constexpr int kUnset = -1;
    static constexpr int kDefaultFftWindow = 10;

    int symbolType = 0;
    int regressionOrder = 1;
    int lowessPasses = 2;
    int movingAverageLoops = 1;
    int fftWindow = kDefaultFftWindow;  // percent of the points
    float symbolSize = 0;               // percent of the chart's mean side; the chart's own unless above 0
    float lowessFraction = 0.5;
    int xColumn = kUnset;
    int yColumn = kUnset;
    int firstRow = kUnset;
    int lastRow = kUnset;
    double xMinimum = 0;  // the extents that the last Bind found
    double xMaximum = 0;
    double yMinimum = 0;
    double yMaximum = 0;
    std::array<std::uint8_t, 32> reserved{};
    tErrorBarSpec xErrors;
    tErrorBarSpec yErrors;

    // Numbers that are not finite fail the stream; counts of passes are brought within their limits.
    static tVectorData Read(tInStream& stream);
    void Store(tOutStream& stream) const;

    bool operator==(const tVectorData&) const = default;
};

}  // namespace zp
