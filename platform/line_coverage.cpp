#include "platform/line_coverage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace zp {

namespace {

constexpr int kTableSteps = 16;  // entries of the dash table a pixel
// A dash or a gap is at least a pixel long, so that no column passes over more than one period of them, and
// at most this long, which no screen spans.
constexpr double kLongestDash = 4096;
// Steps are cut where they lie this far beyond the mask, with their width, which keeps the walk's whole
// numbers far from overflowing and leaves every step near the mask as it was.
constexpr double kFarBeyond = 4096;
// Along a line the place within the dashes is reduced to one period once it grows this long.
constexpr double kLongestStart = 1e12;
constexpr std::int64_t kFraction = 65536;
constexpr double kFractionScale = 65536;

// Without the call that std::floor costs where the processor has no instruction for it.
int Floor(double value) {
    const int whole = static_cast<int>(value);
    return whole - (whole > value);
}

// The product of two parts in 255ths, rounded, without a division.
int Product(int a, int b) {
    const int product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

double Clamped(double amount) {
    return std::clamp(amount, 0.0, 1.0);
}

}  // namespace

// Each entry holds how much of a pixel centred there lies within the dashes, whose ends reach out by the
// extension.
tLineCoverage::tDashTable::tDashTable(std::span<const double> dashes, double extension, double half) {
    lengths.reserve(dashes.size());
    for (const double length : dashes) {
        lengths.push_back(std::isnan(length) ? 1 : std::clamp(length, 1.0, kLongestDash));
        period += lengths.back();
    }
    // A pixel takes in half a pixel on either side, and a row of a column lies up to a pixel and a half
    // from its middle.
    margin = extension + 2 + half;
    const int size = static_cast<int>((period + 2 * margin) * kTableSteps) + 2;
    coverage.resize(size);
    for (int i = 0; i < size; ++i) {
        const double centre = (i + 0.5) / kTableSteps - margin;
        double part = 0;
        for (const double shift : {-period, 0.0, period, 2 * period}) {
            double dashStart = shift - period;
            for (std::size_t n = 0; n < lengths.size(); ++n) {
                const double dashEnd = dashStart + lengths[n];
                if (n % 2 == 0) {
                    part += std::max(0.0, std::min(centre + 0.5, dashEnd + extension) -
                                              std::max(centre - 0.5, dashStart - extension));
                }
                dashStart = dashEnd;
            }
        }
        coverage[i] = static_cast<std::uint8_t>(Clamped(part) * 255 + 0.5);
    }
    covered.resize(size + 1);
    for (int i = 0; i < size; ++i) covered[i + 1] = covered[i] + (coverage[i] > 0);
}

double tLineCoverage::tDashTable::At(double position) const {
    const double within = position - period * std::floor(position / period);
    return coverage[static_cast<std::size_t>((within + margin) * kTableSteps)] / 255.0;
}

tLineCoverage::tLineCoverage(int left, int top, int width, int height)
    : left_(left),
      top_(top),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      coverage_(static_cast<std::size_t>(width_) * height_),
      tilesAcross_((width_ + kTileSide - 1) / kTileSide),
      saturated_(static_cast<std::size_t>(tilesAcross_) * ((height_ + kTileSide - 1) / kTileSide)) {}

void tLineCoverage::AddLine(std::span<const tDevicePoint> line, double width, tLineCap cap,
                            std::span<const double> dashes) {
    // A stroke wider than the mask covers all of it anyway.
    const double widest = 2.0 * (width_ + height_) + 4;
    tStep step{.half = std::clamp(std::isnan(width) ? 0 : width, 0.0, widest) / 2, .cap = cap};
    if (line.empty() || coverage_.empty()) return;
    if (line.size() == 1) {
        step.a = step.b = line[0];
        return AddStep(step);
    }

    std::optional<tDashTable> table;
    if (!dashes.empty()) {
        step.cap = cap == tLineCap::Round ? tLineCap::Square : cap;
        table.emplace(dashes, step.cap == tLineCap::Square ? step.half : 0, step.half);
        step.dashes = &*table;
    }

    for (std::size_t i = 1; i < line.size(); ++i) {
        step.a = line[i - 1];
        step.b = line[i];
        AddStep(step);
        // A step that is not drawn moves the dashes on by nothing.
        if (const double length = std::hypot(step.b.x - step.a.x, step.b.y - step.a.y); std::isfinite(length))
            step.start += length;
        if (table && step.start > kLongestStart) step.start = std::fmod(step.start, table->period);
    }
}

// In the frame of the walk, where the step runs more along x than along y. The cut ends lie on the step's
// line as the numbers of its ends give it, worked in the wider type, since far ends cancel near the mask.
bool tLineCoverage::CutToReach(tStep& step, bool transposed) const {
    const int columns = transposed ? height_ : width_;
    const int rows = transposed ? width_ : height_;
    const int firstColumn = transposed ? top_ : left_;
    const int firstRow = transposed ? left_ : top_;
    const double pad = 2 * step.half + kFarBeyond;
    const double low = firstColumn - pad;
    const double high = firstColumn + columns + pad;
    tDevicePoint& a = step.a;
    tDevicePoint& b = step.b;
    if (std::max(a.x, b.x) < low || std::min(a.x, b.x) > high) return false;

    using tWide = long double;
    const tWide slope = b.x != a.x ? (tWide{b.y} - a.y) / (tWide{b.x} - a.x) : 0;
    const tDevicePoint from = a;
    const auto at = [&](double x) {
        return tDevicePoint{x, static_cast<double>(from.y + (tWide{x} - from.x) * slope)};
    };
    if (a.x < low || a.x > high) {
        const double x = std::clamp(a.x, low, high);
        step.start += std::abs(x - a.x) * std::hypot(1.0, static_cast<double>(slope));
        if (step.dashes) step.start = std::fmod(step.start, step.dashes->period);
        a = at(x);
    }
    if (b.x < low || b.x > high) b = at(std::clamp(b.x, low, high));
    // Where the ends lay so far out that their numbers lose the line, the walk still needs its slope.
    if (const double run = std::abs(b.x - a.x); std::abs(b.y - a.y) > run)
        b.y = a.y + std::copysign(run, b.y - a.y);
    return std::min(a.y, b.y) <= firstRow + rows + pad && std::max(a.y, b.y) >= firstRow - pad;
}

void tLineCoverage::AddStep(const tStep& step) {
    const tDevicePoint a = step.a;
    const tDevicePoint b = step.b;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    const bool transposed = std::abs(b.x - a.x) < std::abs(b.y - a.y);
    tStep turned = step;
    if (transposed) {
        turned.a = {a.y, a.x};
        turned.b = {b.y, b.x};
    }
    if (CutToReach(turned, transposed)) AddLevelStep(turned, transposed);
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

    // The most rows that a column can have within the spread.
    const int span = Floor(2 * spread) + 1;
    // Counts a pixel that has just become wholly covered in its tile.
    const auto saturate = [&](int column, int row) {
        const int x = (transposed ? row : column) - left_;
        const int y = (transposed ? column : row) - top_;
        ++saturated_[(y / kTileSide) * tilesAcross_ + x / kTileSide];
    };
    // Whether every tile that the rows of these columns can reach is wholly covered.
    const auto covered = [&](int first, double lowestMiddle, double highestMiddle) {
        // As the walk finds its rows, with a row to spare on either side.
        const int top = Floor(lowestMiddle - spread + 0.5) - 1 - firstRow;
        const int bottom = Floor(highestMiddle - spread + 0.5) + span + 1 - firstRow;
        if (top < 0 || bottom > rows) return false;
        const int tileColumn = (first - firstColumn) / kTileSide;
        for (int tileRow = top / kTileSide; tileRow <= (bottom - 1) / kTileSide; ++tileRow) {
            if (!IsTileFull(transposed ? tileRow : tileColumn, transposed ? tileColumn : tileRow))
                return false;
        }
        return true;
    };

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
            if (amount > 0 && Cover(*pixel, amount)) saturate(column, row);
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
    const int reachSteps = static_cast<int>(reach * 255 + 0.5);
    const std::int64_t acrossSteps = static_cast<std::int64_t>(across * 255 + 0.5);
    const std::int64_t slopeFraction = std::llround(slope * kFractionScale);
    const std::int64_t spreadFraction = std::llround(spread * kFractionScale);
    std::int64_t middle = std::llround((a.y + (innerFirst + 0.5 - a.x) * slope) * kFractionScale);
    // Along a dashed line: where the middle of the column lies within the pattern, plus the margin of the
    // table, and how that changes from column to column and from row to row.
    const std::int64_t period = dashes ? std::llround(dashes->period * kFractionScale) : 1;
    // Within one period, so that one correction a column keeps the phase within it.
    const std::int64_t columnForward = std::llround(kFractionScale / along.x) % period;
    const std::int64_t rowForward = std::llround(along.y * kFractionScale);
    std::int64_t phase = 0;
    if (dashes) {
        const double position = step.start + (innerFirst + 0.5 - a.x) / along.x;
        phase = std::llround(
            (position - dashes->period * std::floor(position / dashes->period) + dashes->margin) *
            kFractionScale);
    }
    const std::int64_t low = dashes ? std::llround(dashes->margin * kFractionScale) : 0;
    const int acrossStep = static_cast<int>(acrossSteps);
    // The rows of a column lie within the mask but where it has been cut to the device.
    const int topRange = rows - span;
    const auto inside = [&](int top) {
        return topRange >= 0 && static_cast<unsigned>(top - firstRow) <= static_cast<unsigned>(topRange);
    };

    // A fixed count of rows lets the compiler unroll them. The columns are taken a tile at a time, and those
    // of tiles that are wholly covered already are passed over, as dense lines soon cover their ground.
    const auto walk = [&]<int kSpan, bool kDashed>() {
        const int count = kSpan > 0 ? kSpan : span;
        for (int first = innerFirst; first <= innerLast;) {
            const int last =
                std::min(innerLast, firstColumn + ((first - firstColumn) / kTileSide + 1) * kTileSide - 1);
            const int columnCount = last - first + 1;
            const std::int64_t lastMiddle = middle + slopeFraction * (columnCount - 1);
            if (covered(first, static_cast<double>(std::min(middle, lastMiddle)) / kFractionScale,
                        static_cast<double>(std::max(middle, lastMiddle)) / kFractionScale)) {
                middle += slopeFraction * columnCount;
                if constexpr (kDashed)
                    phase = low + ((phase - low + columnForward * columnCount) % period + period) % period;
                first = last + 1;
                continue;
            }
            for (int column = first; column <= last; ++column, middle += slopeFraction) {
                const int top = static_cast<int>((middle - spreadFraction + kFraction / 2) >> 16);
                const std::int64_t offset = (static_cast<std::int64_t>(top) << 16) + kFraction / 2 - middle;
                std::int64_t place = 0;
                if constexpr (kDashed) {
                    place = phase + (offset * rowForward >> 16);
                    phase += columnForward;
                    if (phase >= low + period) phase -= period;
                    if (phase < low) phase += period;
                }
                if (!inside(top)) {
                    coverColumn(column);
                    continue;
                }
                if constexpr (kDashed) {
                    // A column within a gap is passed over.
                    const std::int64_t end = place + (count - 1) * rowForward;
                    if (!dashes->AnyWithin(std::min(place, end) * kTableSteps >> 16,
                                           std::max(place, end) * kTableSteps >> 16)) {
                        continue;
                    }
                }
                std::uint8_t* pixel = origin + column * columnStride + top * rowStride;
                int distance = static_cast<int>(offset * acrossSteps >> 16);
                for (int k = 0; k < count; ++k, distance += acrossStep, pixel += rowStride) {
                    const int before = *pixel;
                    if (before == 255) continue;
                    int added = std::clamp(reachSteps - std::abs(distance), 0, 255);
                    if constexpr (kDashed) {
                        added =
                            Product(added, dashes->coverage[(place + k * rowForward) * kTableSteps >> 16]);
                    }
                    const int after = before + Product(added, 255 - before);
                    *pixel = static_cast<std::uint8_t>(after);
                    if (after == 255) saturate(column, top + k);
                }
            }
            first = last + 1;
        }
    };
    const auto walkWith = [&]<bool kDashed>() {
        switch (span) {
        case 2: return walk.operator()<2, kDashed>();
        case 3: return walk.operator()<3, kDashed>();
        case 4: return walk.operator()<4, kDashed>();
        default: return walk.operator()<0, kDashed>();
        }
    };
    if (dashes) {
        walkWith.operator()<true>();
    } else {
        walkWith.operator()<false>();
    }
    for (int column = std::max(innerLast + 1, from); column < to; ++column) coverColumn(column);
}

// Coverage adds up as paint of one colour does: what is left uncovered shrinks by the new part of it.
bool tLineCoverage::Cover(std::uint8_t& pixel, double amount) {
    if (pixel == 255) return false;
    const int added = static_cast<int>(std::min(amount, 1.0) * 255 + 0.5);
    pixel = static_cast<std::uint8_t>(pixel + Product(added, 255 - pixel));
    return pixel == 255;
}

bool tLineCoverage::IsTileFull(int tileX, int tileY) const {
    const int width = std::min(kTileSide, width_ - tileX * kTileSide);
    const int height = std::min(kTileSide, height_ - tileY * kTileSide);
    return saturated_[tileY * tilesAcross_ + tileX] == width * height;
}

}  // namespace zp
