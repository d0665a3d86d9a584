// Points and boxes on a chart page: hundredths of a millimetre from its lower left corner, y growing upwards.
#pragma once

#include <numbers>

namespace zp {

inline constexpr double kPageUnitsPerInch = 2540;
inline constexpr double kPageUnitsPerPoint = 35.278;

struct tPoint {
    float x = 0;
    float y = 0;

    bool operator==(const tPoint&) const = default;
};

struct tBox {
    float x1 = 0;  // left
    float y1 = 0;  // bottom
    float x2 = 0;  // right
    float y2 = 0;  // top

    float Width() const { return x2 - x1; }
    float Height() const { return y2 - y1; }

    bool operator==(const tBox&) const = default;
};

// The edges count as inside.
constexpr bool PointInBox(tPoint point, const tBox& box) {
    return box.x1 <= point.x && point.x <= box.x2 && box.y1 <= point.y && point.y <= box.y2;
}

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace zp
