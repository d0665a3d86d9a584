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

// One step laid into the mask, in the frame where it runs more along x than along y: columns are x and rows
// are y, whatever the mask's own. The coverage of a pixel falls off over one pixel across the edge of the
// stroke, by its centre's distance from that edge. Near the ends each pixel is measured on its own; between
// them a walk in whole numbers covers a fixed number of rows a column.
class tLineCoverage::tStepWalk {
public:
    tStepWalk(tLineCoverage& mask, const tStep& step, bool transposed);

    void Run() {
        if (length_ == 0 && step_.cap == tLineCap::Flat) return;
        for (int column = from_; column < std::min(innerFirst_, to_); ++column) CoverColumn(column);
        if (dashes_) {
            WalkInnerWith<true>();
        } else {
            WalkInnerWith<false>();
        }
        for (int column = std::max(innerLast_ + 1, from_); column < to_; ++column) CoverColumn(column);
    }

private:
    // Clamped before it is made whole, so that nothing overflows.
    static int Whole(double value, int first, int count) {
        return Floor(std::clamp(value, first - 1.0, first + count + 1.0));
    }

    void FindInnerColumns();
    void StartFixedPoint();
    void Saturate(int column, int row);
    bool TilesCovered(int first, double lowestMiddle, double highestMiddle) const;
    void CoverColumn(int column);
    template <bool kDashed>
    void WalkInnerWith();
    template <int kSpan, bool kDashed>
    void WalkInner();

    tLineCoverage& mask_;
    const tStep& step_;
    const bool transposed_;
    const tDevicePoint a_;
    const tDevicePoint b_;
    const double length_;
    const tDevicePoint along_;
    const double extension_;
    const double reach_;
    const double slope_;
    const double spread_;  // within a column, how far from the middle of the stroke a pixel can be touched
    const int columns_;
    const int rows_;
    const int firstColumn_;
    const int firstRow_;
    const int from_;
    const int to_;
    const double lowest_;
    const double highest_;
    const std::ptrdiff_t columnStride_;
    const std::ptrdiff_t rowStride_;
    std::uint8_t* const origin_;
    const tDashTable* const dashes_;
    const int span_;  // the most rows that a column can have within the spread

    // The columns far enough from both ends for the walk.
    int innerFirst_ = 0;
    int innerLast_ = -1;

    // The walk runs in whole numbers: positions in 65536ths of a pixel, distances and coverage in 255ths.
    int reachSteps_ = 0;
    std::int64_t acrossSteps_ = 0;
    std::int64_t slopeFraction_ = 0;
    std::int64_t spreadFraction_ = 0;
    std::int64_t middle_ = 0;
    // Along a dashed line: where the middle of the column lies within the pattern, plus the margin of the
    // table, and how that changes from column to column and from row to row.
    std::int64_t period_ = 1;
    std::int64_t columnForward_ = 0;
    std::int64_t rowForward_ = 0;
    std::int64_t phase_ = 0;
    std::int64_t low_ = 0;
};

tLineCoverage::tStepWalk::tStepWalk(tLineCoverage& mask, const tStep& step, bool transposed)
    : mask_(mask),
      step_(step),
      transposed_(transposed),
      a_(step.a),
      b_(step.b),
      length_(std::hypot(b_.x - a_.x, b_.y - a_.y)),
      // Each part is divided, since the inverse of a length among the smallest doubles is beyond them.
      along_(length_ > 0 ? tDevicePoint{(b_.x - a_.x) / length_, (b_.y - a_.y) / length_}
                         : tDevicePoint{1, 0}),
      extension_(step.cap == tLineCap::Square ? step.half : 0),
      reach_(step.half + 0.5),
      slope_(length_ > 0 ? (b_.y - a_.y) / (b_.x - a_.x) : 0),
      spread_(length_ > 0 ? reach_ * length_ / std::abs(b_.x - a_.x) : reach_),
      columns_(transposed ? mask.height_ : mask.width_),
      rows_(transposed ? mask.width_ : mask.height_),
      firstColumn_(transposed ? mask.top_ : mask.left_),
      firstRow_(transposed ? mask.left_ : mask.top_),
      from_(std::max(Whole(std::min(a_.x, b_.x) - (reach_ + extension_), firstColumn_, columns_),
                     firstColumn_)),
      to_(std::min(Whole(std::max(a_.x, b_.x) + (reach_ + extension_), firstColumn_, columns_) + 1,
                   firstColumn_ + columns_)),
      lowest_(std::min(a_.y, b_.y) - (reach_ + extension_)),
      highest_(std::max(a_.y, b_.y) + (reach_ + extension_)),
      columnStride_(transposed ? mask.width_ : 1),
      rowStride_(transposed ? 1 : mask.width_),
      origin_(mask.coverage_.data() - firstColumn_ * columnStride_ - firstRow_ * rowStride_),
      dashes_(step.dashes),
      span_(Floor(2 * spread_) + 1) {
    FindInnerColumns();
    StartFixedPoint();
}

// Far enough from both ends only the distance across the stroke counts, and the place along a dash. Within a
// column the rows lie at most `shift` further along the step or back than its middle.
void tLineCoverage::tStepWalk::FindInnerColumns() {
    const double shift = spread_ * std::abs(along_.y);
    const double innerFrom = shift + (step_.cap == tLineCap::Round ? 0 : 0.5 - extension_);
    const double innerTo = length_ - innerFrom;
    innerFirst_ = to_;
    innerLast_ = to_ - 1;
    if (length_ > 0 && innerFrom <= innerTo) {
        const double start = a_.x + innerFrom * along_.x;
        const double end = a_.x + innerTo * along_.x;
        innerFirst_ = std::max(-Whole(0.5 - std::min(start, end), -firstColumn_ - columns_, columns_), from_);
        innerLast_ = std::min(Whole(std::max(start, end) - 0.5, firstColumn_, columns_), to_ - 1);
    }
}

void tLineCoverage::tStepWalk::StartFixedPoint() {
    reachSteps_ = static_cast<int>(reach_ * 255 + 0.5);
    acrossSteps_ = static_cast<std::int64_t>(std::abs(along_.x) * 255 + 0.5);
    slopeFraction_ = std::llround(slope_ * kFractionScale);
    spreadFraction_ = std::llround(spread_ * kFractionScale);
    middle_ = std::llround((a_.y + (innerFirst_ + 0.5 - a_.x) * slope_) * kFractionScale);
    if (!dashes_) return;
    period_ = std::llround(dashes_->period * kFractionScale);
    // Within one period, so that one correction a column keeps the phase within it.
    columnForward_ = std::llround(kFractionScale / along_.x) % period_;
    rowForward_ = std::llround(along_.y * kFractionScale);
    const double position = step_.start + (innerFirst_ + 0.5 - a_.x) / along_.x;
    phase_ =
        std::llround((position - dashes_->period * std::floor(position / dashes_->period) + dashes_->margin) *
                     kFractionScale);
    low_ = std::llround(dashes_->margin * kFractionScale);
}

// Counts a pixel that has just become wholly covered in its tile.
void tLineCoverage::tStepWalk::Saturate(int column, int row) {
    const int x = (transposed_ ? row : column) - mask_.left_;
    const int y = (transposed_ ? column : row) - mask_.top_;
    ++mask_.saturated_[(y / kTileSide) * mask_.tilesAcross_ + x / kTileSide];
}

// Whether every tile that the rows of these columns can reach is wholly covered.
bool tLineCoverage::tStepWalk::TilesCovered(int first, double lowestMiddle, double highestMiddle) const {
    // As the walk finds its rows, with a row to spare on either side.
    const int top = Floor(lowestMiddle - spread_ + 0.5) - 1 - firstRow_;
    const int bottom = Floor(highestMiddle - spread_ + 0.5) + span_ + 1 - firstRow_;
    if (top < 0 || bottom > rows_) return false;
    const int tileColumn = (first - firstColumn_) / kTileSide;
    for (int tileRow = top / kTileSide; tileRow <= (bottom - 1) / kTileSide; ++tileRow) {
        if (!mask_.IsTileFull(transposed_ ? tileRow : tileColumn, transposed_ ? tileColumn : tileRow))
            return false;
    }
    return true;
}

// Measures each pixel of the column on its own.
void tLineCoverage::tStepWalk::CoverColumn(int column) {
    const double x = column + 0.5;
    const double middle = a_.y + (x - a_.x) * slope_;
    // The rows whose centres lie within the spread.
    const int top = std::max(Whole(std::max(middle - spread_, lowest_) + 0.5, firstRow_, rows_), firstRow_);
    const int bottom =
        std::min(Whole(std::min(middle + spread_, highest_) + 0.5, firstRow_, rows_), firstRow_ + rows_);
    std::uint8_t* pixel = origin_ + column * columnStride_ + top * rowStride_;
    // How far the centre of the pixel lies along the step from its start, and to the side of it.
    double forward = (x - a_.x) * along_.x + (top + 0.5 - a_.y) * along_.y;
    double side = (top + 0.5 - a_.y) * along_.x - (x - a_.x) * along_.y;
    for (int row = top; row < bottom; ++row, pixel += rowStride_, forward += along_.y, side += along_.x) {
        double amount = Clamped(reach_ - std::abs(side));
        if (step_.cap != tLineCap::Round) {
            amount *= Clamped(std::min(forward, length_ - forward) + extension_ + 0.5);
        } else if (forward < 0 || forward > length_) {
            const double beyond = forward < 0 ? forward : forward - length_;
            amount = Clamped(reach_ - std::hypot(beyond, side));
        }
        if (dashes_) amount *= dashes_->At(step_.start + forward);
        if (amount > 0 && Cover(*pixel, amount)) Saturate(column, row);
    }
}

// A fixed count of rows lets the compiler unroll them.
template <bool kDashed>
void tLineCoverage::tStepWalk::WalkInnerWith() {
    switch (span_) {
    case 2: return WalkInner<2, kDashed>();
    case 3: return WalkInner<3, kDashed>();
    case 4: return WalkInner<4, kDashed>();
    default: return WalkInner<0, kDashed>();
    }
}

// A fixed number of rows a column, which none of them leaves, keeps the walk free of branches. The columns
// are taken a tile at a time, and those of tiles that are wholly covered already are passed over, as dense
// lines soon cover their ground. The numbers that the loop uses are held in locals, which writing the pixels
// cannot change.
template <int kSpan, bool kDashed>
void tLineCoverage::tStepWalk::WalkInner() {
    const int count = kSpan > 0 ? kSpan : span_;
    const int firstColumn = firstColumn_;
    const int firstRow = firstRow_;
    const std::int64_t slopeFraction = slopeFraction_;
    const std::int64_t spreadFraction = spreadFraction_;
    const std::int64_t acrossSteps = acrossSteps_;
    const int acrossStep = static_cast<int>(acrossSteps);
    const int reachSteps = reachSteps_;
    const std::int64_t period = period_;
    const std::int64_t columnForward = columnForward_;
    const std::int64_t rowForward = rowForward_;
    const std::int64_t low = low_;
    const std::ptrdiff_t columnStride = columnStride_;
    const std::ptrdiff_t rowStride = rowStride_;
    std::uint8_t* const origin = origin_;
    const tDashTable* const dashes = dashes_;
    std::int64_t middle = middle_;
    std::int64_t phase = phase_;
    // The rows of a column lie within the mask but where it has been cut to the device.
    const int topRange = rows_ - span_;
    const auto inside = [&](int top) {
        return topRange >= 0 && static_cast<unsigned>(top - firstRow) <= static_cast<unsigned>(topRange);
    };

    for (int first = innerFirst_; first <= innerLast_;) {
        const int last =
            std::min(innerLast_, firstColumn + ((first - firstColumn) / kTileSide + 1) * kTileSide - 1);
        const int columnCount = last - first + 1;
        const std::int64_t lastMiddle = middle + slopeFraction * (columnCount - 1);
        if (TilesCovered(first, static_cast<double>(std::min(middle, lastMiddle)) / kFractionScale,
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
                CoverColumn(column);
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
                if constexpr (kDashed)
                    added = Product(added, dashes->coverage[(place + k * rowForward) * kTableSteps >> 16]);
                const int after = before + Product(added, 255 - before);
                *pixel = static_cast<std::uint8_t>(after);
                if (after == 255) Saturate(column, top + k);
            }
        }
        first = last + 1;
    }
    middle_ = middle;
    phase_ = phase;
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
    if (CutToReach(turned, transposed)) tStepWalk(*this, turned, transposed).Run();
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
