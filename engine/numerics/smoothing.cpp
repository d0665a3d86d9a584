#include "engine/numerics/smoothing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/maths.h"
#include "engine/numerics/moments.h"

namespace zp {
namespace {

constexpr int kMinLowessPoints = 4;
constexpr int kMinLowessPasses = 2;
constexpr int kMinWindowPoints = 2;

// As parts of a window's radius: within the first a point has the full weight, and beyond the second none.
constexpr double kFullWeightDistance = 0.001;
constexpr double kNoWeightDistance = 0.999;

// A window whose x spread less than this part of the whole range is fitted with a constant and not a line.
constexpr double kMinSpreadForSlope = 0.001;

// A residual of this many times the median one takes all the weight from its point.
constexpr double kOutlierResiduals = 6;

// Residuals below this part of the largest value are taken for rounding, and the fit for exact.
constexpr double kRoundingResidual = 1e-11;

// The least limit that the residuals' scale is given, as a part of the mean residual.
constexpr double kNegligibleScale = 1e-7;

// Each window keeps at least half of its points' weight in a robust pass, so that a line still has two.
constexpr double kLeastWindowWeight = 0.5;

// The residual limit is widened to no more than this part of the largest residual, so that the worst outlier
// never regains weight, nor a cluster of outliers that fills a part of a window.
constexpr double kWidestLimit = 0.7;

// A fit of fewer weighted points than this over all its windows is not shared out among threads, whose start
// would cost more than they save.
constexpr double kLeastSharedWork = 1 << 20;
constexpr int kLeastPointsAThread = 1024;

// Two numbers that the processor works on at once, which halves the time that a long series takes.
using tTwo [[gnu::vector_size(2 * sizeof(double))]] = double;

template <class Number>
Number CubeOf(Number x) {
    return x * x * x;
}

// What a weighted straight line is fitted from, each sum kept in as many parts as the lanes hold.
template <class Lanes>
struct tLaneSums {
    Lanes total{}, x{}, y{}, xx{}, xy{};

    void Add(Lanes weight, Lanes pointX, Lanes pointY) {
        const Lanes weightedX = weight * pointX;
        total += weight;
        x += weightedX;
        y += weight * pointY;
        xx += weightedX * pointX;
        xy += weightedX * pointY;
    }
};

struct tWeightedSums : tLaneSums<tTwo> {
    void Merge(const tWeightedSums& other) {
        total += other.total;
        x += other.x;
        y += other.y;
        xx += other.xx;
        xy += other.xy;
    }

    double Mean(tTwo sum) const { return (sum[0] + sum[1]) / (total[0] + total[1]); }
};

// Four numbers at once, where the processor has the instructions for them, which halves the time again. The
// lanes are the two halves of the two sets of sums that tLowess::Gather keeps, each added to as there, so the
// fit keeps every bit.
using tFour [[gnu::vector_size(4 * sizeof(double))]] = double;

bool HasFours() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

// Adds the points from `first` in whole groups of four, to `sums` those at the first two places of each group
// and to `other` those at the last two, and returns where it stopped.
[[gnu::target("avx2")]] int GatherFours(tWeightedSums& sums, tWeightedSums& other, const double* xs,
                                        const double* ys, const double* robustness, int first, int end,
                                        double origin, double scale) {
    tLaneSums<tFour> lanes{tFour{sums.total[0], sums.total[1], other.total[0], other.total[1]},
                           tFour{sums.x[0], sums.x[1], other.x[0], other.x[1]},
                           tFour{sums.y[0], sums.y[1], other.y[0], other.y[1]},
                           tFour{sums.xx[0], sums.xx[1], other.xx[0], other.xx[1]},
                           tFour{sums.xy[0], sums.xy[1], other.xy[0], other.xy[1]}};
    int j = first;
    for (; j + 3 < end; j += 4) {
        tFour pointX, pointY, weight;
        std::memcpy(&pointX, xs + j, sizeof pointX);
        std::memcpy(&pointY, ys + j, sizeof pointY);
        std::memcpy(&weight, robustness + j, sizeof weight);
        pointX -= origin;
        const tFour distance = pointX * scale;
        const tFour near = 1 - distance * distance * distance;
        lanes.Add(weight * (near * near * near), pointX, pointY);
    }
    const auto split = [](tTwo& low, tTwo& high, const double* four) {
        low = tTwo{four[0], four[1]};
        high = tTwo{four[2], four[3]};
    };
    split(sums.total, other.total, reinterpret_cast<const double*>(&lanes.total));
    split(sums.x, other.x, reinterpret_cast<const double*>(&lanes.x));
    split(sums.y, other.y, reinterpret_cast<const double*>(&lanes.y));
    split(sums.xx, other.xx, reinterpret_cast<const double*>(&lanes.xx));
    split(sums.xy, other.xy, reinterpret_cast<const double*>(&lanes.xy));
    return j;
}

class tLowess {
public:
    tLowess(const tXYArray& sortedPoints, int windowPoints, int threads)
        : scaledX_(ScaledX(sortedPoints)),
          x_(scaledX_),
          y_(sortedPoints.Ys()),
          count_(sortedPoints.Count()),
          windowPoints_(windowPoints),
          threads_(threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency())),
          robustness_(count_, 1.0) {}

    // The points are fitted each on its own, so long series are shared out among the processor's cores. Each
    // share gives the same numbers as one pass over all would.
    void Fit(std::span<double> fitted) const {
        const int threads = std::min(threads_, count_ / kLeastPointsAThread);
        if (threads < 2 || static_cast<double>(count_) * windowPoints_ < kLeastSharedWork)
            return FitShare(fitted, 0, count_);

        // A share starts at a new x, since points of one x take the fit of the first of them.
        std::vector<int> starts{0};
        for (int n = 1; n < threads; ++n) {
            int start =
                std::max(static_cast<int>(static_cast<std::int64_t>(count_) * n / threads), starts.back());
            while (start < count_ && start > 0 && x_[start] == x_[start - 1]) ++start;
            starts.push_back(start);
        }
        starts.push_back(count_);
        std::vector<std::jthread> workers;
        for (std::size_t n = 1; n + 1 < starts.size(); ++n)
            workers.emplace_back([=, this] { FitShare(fitted, starts[n], starts[n + 1]); });
        FitShare(fitted, starts[0], starts[1]);
    }

    // Fits the points from `first` to before `end`.
    void FitShare(std::span<double> fitted, int first, int end) const {
        // The window moves only to the right, as far as it lies nearer to the point.
        int left = 0;
        for (int i = first; i < end; ++i) {
            if (i > first && x_[i] == x_[i - 1]) {
                fitted[i] = fitted[i - 1];
                continue;
            }
            while (left + windowPoints_ < count_ && x_[i] - x_[left] > x_[left + windowPoints_] - x_[i])
                ++left;
            fitted[i] = LowessLocalFit(i, left);
        }
    }

    // Gives each point a weight for the next pass by the size of its residual, or returns false when the fit
    // is exact but for rounding, and leaves nothing to weigh. The published limit is six times the median
    // residual. When most residuals are tiny beside the rest, as in precise data, that median tells nothing
    // of the points that an outlier has pulled away from the curve, and weights from it would drop all of
    // them, together with the outlier's whole neighbourhood. The limit is then doubled until every window
    // keeps half its weight, but not past a part of the largest residual, which would give the outliers their
    // weight back, unless a window would keep none.
    bool PlayDownOutliers(std::span<const double> fitted) {
        std::vector<double> residuals(count_);
        for (int i = 0; i < count_; ++i) residuals[i] = std::abs(y_[i] - fitted[i]);
        double largestValue = 0;
        for (const double y : y_) largestValue = std::max(largestValue, std::abs(y));
        if (!(std::ranges::max(residuals) > kRoundingResidual * largestValue)) return false;
        const double meanResidual = static_cast<double>(Mean(residuals));
        const double published =
            std::max(kOutlierResiduals * tSampleArray(residuals).Median(), kNegligibleScale * meanResidual);
        const double widest = std::max(published, kWidestLimit * std::ranges::max(residuals));
        for (double limit = published; std::isfinite(limit);
             limit = limit < widest ? std::min(2 * limit, widest) : 2 * limit) {
            for (int i = 0; i < count_; ++i) {
                robustness_[i] = residuals[i] < limit ? MathSqr(1 - MathSqr(residuals[i] / limit)) : 0;
            }
            const double least = LeastWindowWeight();
            if (least >= kLeastWindowWeight * windowPoints_ || (limit >= widest && least > 0)) return true;
        }
        return false;
    }

private:
    // The weighted line through the window that starts at `left`, at point i. With x measured from that
    // point, one pass over the window gathers the sums without cancellation.
    double LowessLocalFit(int i, int left) const {
        const double radius =
            std::max(std::abs(x_[i] - x_[left]), std::abs(x_[left + windowPoints_ - 1] - x_[i]));
        const auto firstFrom = [&](double part) {
            return FirstNot(left, [&](double x) { return x - x_[i] < part * radius; });
        };
        const auto firstBeyond = [&](double part) {
            return FirstNot(left, [&](double x) { return x - x_[i] <= part * radius; });
        };
        const int firstNear = firstFrom(-kFullWeightDistance);
        const int pastNear = firstBeyond(kFullWeightDistance);

        tWeightedSums sums;
        Gather(sums, firstFrom(-kNoWeightDistance), firstNear, x_[i], -1 / radius);
        Gather(sums, firstNear, pastNear, x_[i], 0);
        Gather(sums, pastNear, firstBeyond(kNoWeightDistance), x_[i], 1 / radius);

        const double meanX = sums.Mean(sums.x);
        const double meanY = sums.Mean(sums.y);
        const double variance = sums.Mean(sums.xx) - meanX * meanX;
        const bool sloped = std::sqrt(variance) > kMinSpreadForSlope * (x_.back() - x_.front());
        const double fit = sloped ? meanY - meanX * (sums.Mean(sums.xy) - meanX * meanY) / variance : meanY;
        return std::isfinite(fit) ? fit : y_[i];  // as when no point has any weight
    }

    // The least sum of robustness weights over any run of a window's length.
    double LeastWindowWeight() const {
        double sum = 0;
        for (int i = 0; i < windowPoints_; ++i) sum += robustness_[i];
        double least = sum;
        for (int i = windowPoints_; i < count_; ++i) {
            sum += robustness_[i] - robustness_[i - windowPoints_];
            least = std::min(least, sum);
        }
        return least;
    }

    template <class Predicate>
    int FirstNot(int first, Predicate isBefore) const {
        return static_cast<int>(std::partition_point(x_.begin() + first, x_.end(), isBefore) - x_.begin());
    }

    // Adds the points from `first` to before `end`, whose distance is `scale` times their x from the origin.
    // Two sets of sums take turns, so that each addition need not wait for the one before it.
    void Gather(tWeightedSums& sums, int first, int end, double origin, double scale) const {
        const auto add = [&](tWeightedSums& to, int j, int k, tTwo robustness) {
            const tTwo x = tTwo{x_[j], x_[k]} - origin;
            to.Add(robustness * CubeOf(1 - CubeOf(x * scale)), x, tTwo{y_[j], y_[k]});
        };
        tWeightedSums other;
        int j = first;
        if (HasFours())
            j = GatherFours(sums, other, x_.data(), y_.data(), robustness_.data(), first, end, origin, scale);
        for (; j + 3 < end; j += 4) {
            add(sums, j, j + 1, tTwo{robustness_[j], robustness_[j + 1]});
            add(other, j + 2, j + 3, tTwo{robustness_[j + 2], robustness_[j + 3]});
        }
        for (; j + 1 < end; j += 2) add(sums, j, j + 1, tTwo{robustness_[j], robustness_[j + 1]});
        if (j < end) add(sums, j, j, tTwo{robustness_[j], 0});
        sums.Merge(other);
    }

    // Dividing by a power of two changes no digit of the fit, so the curve is that of the given x.
    static std::vector<double> ScaledX(const tXYArray& points) {
        const int exponent = points.SpanExponent();
        std::vector<double> x(points.Xs().begin(), points.Xs().end());
        for (double& value : x) value = std::ldexp(value, -exponent);
        return x;
    }

    std::vector<double> scaledX_;
    std::span<const double> x_;
    std::span<const double> y_;
    int count_;
    int windowPoints_;
    int threads_;
    std::vector<double> robustness_;
};

}  // namespace

bool LowessSmooth(tXYArray& points, tSampleArray& result, int iterations, double fraction, int threads) {
    const int n = points.Count();
    if (n < kMinLowessPoints || result.Capacity() < n) return false;
    points.SortByX();

    tLowess lowess(points, std::clamp(RoundLong(n * fraction), kMinWindowPoints, n), threads);
    const auto fitted = result.Extend(n);
    lowess.Fit(fitted);
    for (int pass = 1; pass < std::max(iterations, kMinLowessPasses); ++pass) {
        const bool weighed = lowess.PlayDownOutliers(fitted);
        if (!weighed) break;  // the curve stays that of the last pass
        lowess.Fit(fitted);
    }
    return true;
}

void MovingAverageSmooth(std::span<double> values, int passes) {
    if (values.size() < 2) return;
    for (int pass = 0; pass < passes; ++pass) {
        double before = values.front();
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            before = std::exchange(values[i], (before + 2 * values[i] + values[i + 1]) / 4);
        }
        values.back() = (before + 3 * values.back()) / 4;
    }
}

}  // namespace zp
