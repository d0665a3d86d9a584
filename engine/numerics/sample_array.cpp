#include "engine/numerics/sample_array.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace zp {
namespace {

double QuarterWay(double from, double to) {
    return from == to ? from : 0.75 * from + 0.25 * to;
}

}  // namespace

tSampleArray::tSampleArray(int capacity) : slots_(std::max(capacity, 0)) {}

tSampleArray::tSampleArray(std::vector<double> values) : slots_(std::move(values)), count_(Capacity()) {}

bool tSampleArray::Put(int index, double value) {
    if (!Holds(index)) return false;
    Extend(index + 1).back() = value;
    return true;
}

std::span<double> tSampleArray::Extend(int count) {
    count_ = std::max(count_, count);
    return std::span(slots_).first(count);
}

void tSampleArray::Sort() {
    if (!std::ranges::is_sorted(Values())) std::ranges::sort(Values());
}

double tSampleArray::Median() {
    Sort();
    return std::midpoint(Ranked((count_ - 1) / 2), Ranked(count_ / 2));
}

// From four values on, the lower quartile lies a quarter of the way down from the value at rank n / 4. Two or
// three values have no value below that rank: there it mirrors the upper quartile, so that it lies between
// the smallest value and the median.
double tSampleArray::LowerQuartile() {
    Sort();
    if (count_ == 2) return QuarterWay(Ranked(0), Ranked(1));
    if (count_ == 3) return QuarterWay(Ranked(1), Ranked(0));
    const int rank = count_ / 4;
    return QuarterWay(Ranked(rank), Ranked(rank - 1));
}

// A quarter of the way up from the value below rank 3n / 4. Of two values that would be the lower one's
// quarter, below the median, so there it is a quarter of the way down from the larger.
double tSampleArray::UpperQuartile() {
    Sort();
    if (count_ == 2) return QuarterWay(Ranked(1), Ranked(0));
    const int rank = 3 * count_ / 4;
    return QuarterWay(Ranked(rank - 1), Ranked(rank));
}

double tSampleArray::QuartileRange() {
    if (count_ == 1) return Get(0);
    Sort();
    const auto midpointBelow = [this](int rank) { return std::midpoint(Ranked(rank - 1), Ranked(rank)); };
    return midpointBelow(3 * count_ / 4) - midpointBelow(count_ / 4);
}

// Too few values put a quartile's neighbour before the first, which then stands in for it.
double tSampleArray::Ranked(int rank) const {
    return Get(std::max(rank, 0));
}

void tXYArray::SortByX() {
    if (std::ranges::is_sorted(Xs())) return;
    using tPoint = std::pair<double, double>;
    std::vector<tPoint> points(Count());
    for (int i = 0; i < Count(); ++i) points[i] = {X(i), Y(i)};
    std::ranges::stable_sort(points, {}, &tPoint::first);
    for (int i = 0; i < Count(); ++i) {
        x_.Put(i, points[i].first);
        y_.Put(i, points[i].second);
    }
}

// Halves first, so that a span beyond the largest double still has an exponent.
int tXYArray::SpanExponent() const {
    if (Count() < 2) return 0;
    const double halfSpan = Xs().back() / 2 - Xs().front() / 2;
    return halfSpan > 0 && std::isfinite(halfSpan) ? std::ilogb(halfSpan) + 1 : 0;
}

}  // namespace zp
