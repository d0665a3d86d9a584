// The options and the scale of an axis, and what follows from them alone: ticks, labels and page mapping.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/objects/axis_scale.h"
#include "engine/base/cell_format.h"
#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"

namespace zp {

inline constexpr std::uint32_t AX_VERTICAL = 0x1;
inline constexpr std::uint32_t AX_TICKS_INSIDE = 0x4;
inline constexpr std::uint32_t AX_TICKS_OUTSIDE = 0x8;
inline constexpr std::uint32_t AX_TICK_AT_MIN = 0x10;
inline constexpr std::uint32_t AX_TICK_AT_MAX = 0x20;
inline constexpr std::uint32_t AX_INVERT_LABELS = 0x80;  // ticks, labels and caption on the other side
inline constexpr std::uint32_t AX_CROSS_AT_MAX = 0x100;
inline constexpr std::uint32_t AX_CROSS_AT_CENTRE = 0x200;
inline constexpr std::uint32_t AX_MAJOR_GRID = 0x400;
inline constexpr std::uint32_t AX_MINOR_GRID = 0x800;
inline constexpr std::uint32_t AX_ARROW_AT_MIN = 0x1000;
inline constexpr std::uint32_t AX_ARROW_AT_MAX = 0x2000;
inline constexpr std::uint32_t AX_CAPTION_AT_MIN = 0x4000;
inline constexpr std::uint32_t AX_CAPTION_AT_MAX = 0x8000;
inline constexpr std::uint32_t AX_FIXED_SCALE = 0x10000;
inline constexpr std::uint32_t AX_INVERT_SCALE = 0x20000;
inline constexpr std::uint32_t AX_LOG = 0x40000;
inline constexpr std::uint32_t AX_LATITUDE = 0x80000;
inline constexpr std::uint32_t AX_LONGITUDE = 0x100000;  // scaled and drawn as linear

struct tMajorTick {
    double position = 0;  // 0 at the start of the axis, 1 at its end
    double value = 0;     // what its label shows: degrees on a latitude axis
    bool labelled = true;
};

// The value divided by ten to the power, in fixed notation with the decimals, as it stands in the decimal
// expansion of the value itself.
std::string ShiftedDecimal(double value, int power, int decimals);

// A value made with {} holds the settings from which new axes start.
struct tAxisSettings {
    static constexpr int kMaxMajorTicks = 100;
    static constexpr int kMaxMinorTicks = 50;
    static constexpr int kMaxLabelGap = 254;

    std::uint32_t flags = AX_TICKS_INSIDE | AX_TICKS_OUTSIDE;
    tCellFormat labelFormat{5};
    int shownPower = 0;  // the power of ten that labels are divided by
    int minorTicks = 0;  // in each major interval
    int majorTicks = 4;  // strictly between the two ends
    double dataMinimum = 0;
    double dataMaximum = 100;
    double scaleMinimum = 0;  // the value at the start of the axis, which may be the larger one
    double scaleMaximum = 100;
    double minorInterval = 0;  // only the options dialog uses it
    double majorInterval = 20;
    int copyOf = 0;  // the number of the axis whose scale this one takes; 0 for none
    bool usedByVectors = false;
    double pageFactor = 0;
    double pageOffset = 0;
    int labelGap = 0;  // the major ticks left out between two labels
    std::array<std::uint8_t, 30> reserved{};
    // Not stored: the power of two by which MapToPage takes values, 1 but for spans at the ends of the
    // doubles.
    double valueUnit = 1;

    // Counts are brought within their limits. A scale that cannot be drawn is left for Rescale to mend.
    static tAxisSettings Read(tInStream& stream);
    void Store(tOutStream& stream) const;

    bool Has(std::uint32_t mask) const { return (flags & mask) != 0; }
    void Set(std::uint32_t mask, bool on) { flags = on ? flags | mask : flags & ~mask; }
    void Toggle(std::uint32_t mask) { flags ^= mask; }
    bool IsVertical() const { return Has(AX_VERTICAL); }
    tScaleKind Kind() const;

    // Fits the scale to the data range, unless it is fixed or no vector uses it, and finds the label format.
    // Afterwards the scale is always one that can be drawn.
    void Rescale();
    // Takes everything that ticks and labels depend on.
    void CopyScale(const tAxisSettings& source);
    void MapToPage(double origin, double length);
    double ToPage(double value) const { return pageFactor * (value * valueUnit) + pageOffset; }
    // The page length of a length of values, such as an error.
    double LengthToPage(double length) const { return pageFactor * (length * valueUnit); }
    bool Encloses(double value) const;

    // From the start of the axis to its end.
    std::vector<tMajorTick> MajorTicks() const;
    // The ticks whose values are shown, at least two.
    std::vector<tMajorTick> LabelledTicks() const;
    std::vector<double> MinorTickPositions() const;
    // With the port's text escapes.
    std::string FormatTickLabel(double value) const;

    bool operator==(const tAxisSettings&) const = default;
};

}  // namespace zp
