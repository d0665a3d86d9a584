// Antialiased lines gathered into a mask of coverage. A line of many thousand steps then costs a few
// operations a pixel, where the painter would take a call and a stroke for every step, or for every dash.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "chart/graphics/device.h"

namespace zp {

enum class tLineCap { Flat, Square, Round };

class tLineCoverage {
public:
    // Pixel (x, y) of the mask covers the square from (left + x, top + y) to one unit further; a negative
    // size is taken as 0.
    tLineCoverage(int left, int top, int width, int height);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Covers each step of the line as a stroke of that width with those ends, as though it were drawn in one
    // colour over the steps before it. The dashes are the lengths of dash, gap, dash and so on, which run on
    // from step to step, and each dash has the ends too (square ones in place of round); without them the
    // line is solid. What lies outside the mask is dropped.
    void AddLine(std::span<const tDevicePoint> line, double width, tLineCap cap,
                 std::span<const double> dashes = {});

    // 0 for none, 255 for all of the pixel; the row is relative to the mask.
    std::span<const std::uint8_t> Row(int y) const {
        return std::span(coverage_).subspan(static_cast<std::size_t>(y) * width_, width_);
    }

private:
    // How much of each stretch of a pixel's length along a dashed line lies within the dashes.
    struct tDashTable {
        // The lengths are brought within a pixel and the longest that a screen needs; the ends reach the
        // extension beyond each dash, on a stroke of that half width.
        tDashTable(std::span<const double> dashes, double extension, double half);

        std::vector<double> lengths;
        double period = 0;
        double margin = 0;  // the table starts this far before the pattern and ends as far after it
        std::vector<std::uint8_t> coverage;
        std::vector<int> covered;  // how many entries before each have any coverage

        double At(double position) const;
        bool AnyWithin(std::int64_t first, std::int64_t last) const {
            return covered[last + 1] > covered[first];
        }
    };

    struct tStep {
        tDevicePoint a;
        tDevicePoint b;
        double half = 0;
        tLineCap cap = tLineCap::Flat;
        double start = 0;  // the length of the line before it, for the dashes
        const tDashTable* dashes = nullptr;
    };

    void AddStep(const tStep& step);
    // Cuts the step where it lies far beyond the mask, so that the walk's whole numbers cannot overflow;
    // false when nothing of it comes near.
    bool CutToReach(tStep& step, bool transposed) const;
    // Walks a step along x; `transposed` swaps the mask's x and y, so that steps of every slope take it.
    class tStepWalk;
    // True when the pixel has just become wholly covered.
    static bool Cover(std::uint8_t& pixel, double amount);
    bool IsTileFull(int tileX, int tileY) const;

    static constexpr int kTileSide = 16;

    int left_;
    int top_;
    int width_;
    int height_;
    std::vector<std::uint8_t> coverage_;
    int tilesAcross_;
    std::vector<int> saturated_;  // how many pixels of each tile are wholly covered, row by row of tiles
};

}  // namespace zp
