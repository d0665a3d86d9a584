#include "platform/line_coverage.h"

#include <algorithm>
#include <cmath>

namespace zp {

namespace {

constexpr int kTableSteps = 16;  // entries of the dash table a pixel
constexpr std::int64_t kFraction = 65536;
constexpr double kFractionScale = 65536;

// Without the call that std::floor costs where the processor has no instruction for it.
int Floor(double value) {
    const int whole = static_cast<int>(value);
    return whole - (whole > value);
}

double Clamped(double amount) {
    return std::clamp(amount, 0.0, 1.0);
}

}  // namespace

double tLineCoverage::tDashTable::At(double position) const {
    const double within = position - period * std::floor(position / period);
    return coverage[static_cast<std::size_t>((within + margin) * kTableSteps)] / 255.0;
}

tLineCoverage::tLineCoverage(int left, int top, int width, int height)
    : left_(left),
      top_(top),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      coverage_(static_cast<std::size_t>(width_) * height_) {}

void tLineCoverage::AddLine(std::span<const tDevicePoint> line, double width, tLineCap cap,
                            std::span<const double> dashes) {
    tStep step{.half = width / 2, .cap = cap};
    if (line.empty()) return;
    if (line.size() == 1) {
        step.a = step.b = line[0];
        return AddStep(step);
    }

    tDashTable table;
    if (!dashes.empty()) {
        step.cap = cap == tLineCap::Round ? tLineCap::Square : cap;
        step.dashes = &table;
        const double extension = step.cap == tLineCap::Square ? step.half : 0;
        for (const double length : dashes) table.period += length;
        if (!(table.period > 0)) return;
        // A pixel takes in half a pixel on either side, and a row of a column lies up to a pixel and a half
        // from its middle.
        table.margin = extension + 2 + step.half;
        const int size = static_cast<int>((table.period + 2 * table.margin) * kTableSteps) + 2;
        table.coverage.resize(size);
        for (int i = 0; i < size; ++i) {
            const double centre = (i + 0.5) / kTableSteps - table.margin;
            double covered = 0;
            for (const double shift : {-table.period, 0.0, table.period, 2 * table.period}) {
                double dashStart = shift - table.period;
                for (std::size_t n = 0; n < dashes.size(); ++n) {
                    const double dashEnd = dashStart + dashes[n];
                    if (n % 2 == 0) {
                        covered += std::max(0.0, std::min(centre + 0.5, dashEnd + extension) -
                                                     std::max(centre - 0.5, dashStart - extension));
                    }
                    dashStart = dashEnd;
                }
            }
            table.coverage[i] = static_cast<std::uint8_t>(Clamped(covered) * 255 + 0.5);
        }
        table.covered.resize(size + 1);
        for (int i = 0; i < size; ++i) table.covered[i + 1] = table.covered[i] + (table.coverage[i] > 0);
    }

    for (std::size_t i = 1; i < line.size(); ++i) {
        step.a = line[i - 1];
        step.b = line[i];
        AddStep(step);
        step.start += std::hypot(step.b.x - step.a.x, step.b.y - step.a.y);
    }
}

void tLineCoverage::AddStep(const tStep& step) {
    const tDevicePoint a = step.a;
    const tDevicePoint b = step.b;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    if (std::abs(b.x - a.x) >= std::abs(b.y - a.y)) return AddLevelStep(step, false);
    tStep turned = step;
    turned.a = {a.y, a.x};
    turned.b = {b.y, b.x};
    AddLevelStep(turned, true);
}

// The coverage of a pixel falls off over one pixel across the edge of the stroke, by its centre's distance
// from that edge.
void tLineCoverage::AddLevelStep(const tStep& step, bool transposed) {
    const tDevicePoint a = step.a;
    const tDevicePoint b = step.b;
    const tDevicePoint delta = b - a;
    const double length = std::hypot(delta.x, delta.y);
    if (length == 0 && step.cap == tLineCap::Flat) return;
    const tDevicePoint along = length > 0 ? delta * (1 / length) : tDevicePoint{1, 0};
    const double extension = step.cap == tLineCap::Square ? step.half : 0;
    const double reach = step.half + 0.5;
    const double slope = length > 0 ? delta.y / delta.x : 0;
    // Within a column, how far from the middle of the stroke a pixel can still be touched.
    const double spread = length > 0 ? reach * length / std::abs(delta.x) : reach;

    const int columns = transposed ? height_ : width_;
    const int rows = transposed ? width_ : height_;
    const int firstColumn = transposed ? top_ : left_;
    const int firstRow = transposed ? left_ : top_;
    // Clamped before they are made whole, so that nothing overflows.
    const auto whole = [](double value, int first, int count) {
        return Floor(std::clamp(value, first - 1.0, first + count + 1.0));
    };
    const double reachAlong = reach + extension;
    const int from = std::max(whole(std::min(a.x, b.x) - reachAlong, firstColumn, columns), firstColumn);
    const int to =
        std::min(whole(std::max(a.x, b.x) + reachAlong, firstColumn, columns) + 1, firstColumn + columns);
    const double lowest = std::min(a.y, b.y) - reachAlong;
    const double highest = std::max(a.y, b.y) + reachAlong;
    const std::ptrdiff_t columnStride = transposed ? width_ : 1;
    const std::ptrdiff_t rowStride = transposed ? 1 : width_;
    std::uint8_t* const origin = coverage_.data() - firstColumn * columnStride - firstRow * rowStride;
    const tDashTable* const dashes = step.dashes;

    // Near the ends each pixel is measured on its own.
    const auto coverColumn = [&](int column) {
        const double x = column + 0.5;
        const double middle = a.y + (x - a.x) * slope;
        // The rows whose centres lie within the spread.
        const int top = std::max(whole(std::max(middle - spread, lowest) + 0.5, firstRow, rows), firstRow);
        const int bottom =
            std::min(whole(std::min(middle + spread, highest) + 0.5, firstRow, rows), firstRow + rows);
        std::uint8_t* pixel = origin + column * columnStride + top * rowStride;
        // How far the centre of the pixel lies along the step from its start, and to the side of it.
        double forward = (x - a.x) * along.x + (top + 0.5 - a.y) * along.y;
        double side = (top + 0.5 - a.y) * along.x - (x - a.x) * along.y;
        for (int row = top; row < bottom; ++row, pixel += rowStride, forward += along.y, side += along.x) {
            double amount = Clamped(reach - std::abs(side));
            if (step.cap != tLineCap::Round) {
                amount *= Clamped(std::min(forward, length - forward) + extension + 0.5);
            } else if (forward < 0 || forward > length) {
                const double beyond = forward < 0 ? forward : forward - length;
                amount = Clamped(reach - std::hypot(beyond, side));
            }
            if (dashes) amount *= dashes->At(step.start + forward);
            if (amount > 0) Cover(*pixel, amount);
        }
    };

    // Far enough from both ends only the distance across the stroke counts, and the place along a dash.
    // Within a column the rows lie at most `shift` further along the step or back than its middle.
    const double across = std::abs(along.x);
    const double shift = spread * std::abs(along.y);
    const double innerFrom = shift + (step.cap == tLineCap::Round ? 0 : 0.5 - extension);
    const double innerTo = length - innerFrom;
    int innerFirst = to;
    int innerLast = to - 1;
    if (length > 0 && innerFrom <= innerTo) {
        const double start = a.x + innerFrom * along.x;
        const double end = a.x + innerTo * along.x;
        innerFirst = std::max(-whole(0.5 - std::min(start, end), -firstColumn - columns, columns), from);
        innerLast = std::min(whole(std::max(start, end) - 0.5, firstColumn, columns), to - 1);
    }
    for (int column = from; column < std::min(innerFirst, to); ++column) coverColumn(column);

    // A fixed number of rows a column, which none of them leaves, keeps the walk free of branches. It runs in
    // whole numbers: positions in 65536ths of a pixel, distances and coverage in 255ths.
    const int span = Floor(2 * spread) + 1;
    const int reachSteps = static_cast<int>(reach * 255 + 0.5);
    const std::int64_t acrossSteps = static_cast<std::int64_t>(across * 255 + 0.5);
    const std::int64_t slopeFraction = std::llround(slope * kFractionScale);
    const std::int64_t spreadFraction = std::llround(spread * kFractionScale);
    std::int64_t middle = std::llround((a.y + (innerFirst + 0.5 - a.x) * slope) * kFractionScale);
    // Along a dashed line: where the middle of the column lies within the pattern, plus the margin of the
    // table, and how that changes from column to column and from row to row.
    const std::int64_t period = dashes ? std::llround(dashes->period * kFractionScale) : 1;
    const std::int64_t columnForward = std::llround(kFractionScale / along.x);
    const std::int64_t rowForward = std::llround(along.y * kFractionScale);
    std::int64_t phase = 0;
    if (dashes) {
        const double position = step.start + (innerFirst + 0.5 - a.x) / along.x;
        phase = std::llround(
            (position - dashes->period * std::floor(position / dashes->period) + dashes->margin) *
            kFractionScale);
    }
    const std::int64_t low = dashes ? std::llround(dashes->margin * kFractionScale) : 0;
    for (int column = innerFirst; column <= innerLast; ++column, middle += slopeFraction) {
        const int top = static_cast<int>((middle - spreadFraction + kFraction / 2) >> 16);
        const std::int64_t offset = (static_cast<std::int64_t>(top) << 16) + kFraction / 2 - middle;
        if (top < firstRow || top + span > firstRow + rows) {
            coverColumn(column);
        } else if (dashes) {
            std::int64_t place = phase + (offset * rowForward >> 16);
            const std::int64_t last = place + (span - 1) * rowForward;
            // A column within a gap is passed over.
            if (!dashes->AnyWithin(std::min(place, last) * kTableSteps >> 16,
                                   std::max(place, last) * kTableSteps >> 16)) {
                // nothing
            } else {
                std::uint8_t* pixel = origin + column * columnStride + top * rowStride;
                int distance = static_cast<int>(offset * acrossSteps >> 16);
                for (int k = 0; k < span;
                     ++k, distance += acrossSteps, pixel += rowStride, place += rowForward) {
                    const int across255 = std::clamp(reachSteps - std::abs(distance), 0, 255);
                    const int added = (across255 * dashes->coverage[place * kTableSteps >> 16] + 127) / 255;
                    const int product = added * (255 - *pixel) + 128;
                    *pixel = static_cast<std::uint8_t>(*pixel + ((product + (product >> 8)) >> 8));
                }
            }
        } else {
            std::uint8_t* pixel = origin + column * columnStride + top * rowStride;
            int distance = static_cast<int>(offset * acrossSteps >> 16);
            for (int k = 0; k < span; ++k, distance += acrossSteps, pixel += rowStride) {
                const int added = std::clamp(reachSteps - std::abs(distance), 0, 255);
                const int product = added * (255 - *pixel) + 128;
                *pixel = static_cast<std::uint8_t>(*pixel + ((product + (product >> 8)) >> 8));
            }
        }
        if (dashes) {
            phase += columnForward;
            if (phase >= low + period) phase -= period;
            if (phase < low) phase += period;
        }
    }
    for (int column = std::max(innerLast + 1, from); column < to; ++column) coverColumn(column);
}

// Coverage adds up as paint of one colour does: what is left uncovered shrinks by the new part of it.
void tLineCoverage::Cover(std::uint8_t& pixel, double amount) {
    const int added = static_cast<int>(std::min(amount, 1.0) * 255 + 0.5);
    pixel = static_cast<std::uint8_t>(pixel + (added * (255 - pixel) + 127) / 255);
}

}  // namespace zp
