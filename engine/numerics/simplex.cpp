#include "engine/numerics/simplex.h"

#include <cmath>
#include <limits>
#include <utility>

namespace zp {
namespace {

using tPoint = std::vector<double>;

constexpr double kTolerance = 1e-7;

// A value this close above zero is taken for the least that a sum of squares can reach. A value below zero
// says nothing of the kind: the objective is then not a sum of squares, and only the spread of the simplex
// stops the search.
bool ReachesZero(double value) {
    return value >= 0 && value < kTolerance;
}

// Trial points, as multiples of the way from the centroid to the worst vertex.
constexpr double kReflection = -1;
constexpr double kExpansion = -2;
constexpr double kContraction = 0.3;

constexpr double kShrinkage = 0.5;
constexpr double kFirstStep = 0.1;  // relative to the coordinate
constexpr double kStepGrowth = 10;
constexpr double kStepAfterRestart = 0.618304;
constexpr double kProbeStep = 0.001;

tPoint Towards(tPoint from, const tPoint& to, double part) {
    for (std::size_t i = 0; i < from.size(); ++i) from[i] += part * (to[i] - from[i]);
    return from;
}

// A coordinate of 0 tells nothing of its variable's size.
double OrOne(double coordinate) {
    return coordinate == 0 ? 1 : coordinate;
}

class tSimplexSearch {
public:
    tSimplexSearch(const tObjective& objective, const std::function<bool()>& goOn)
        : objective_(objective), goOn_(goOn) {}

    // A simplex can collapse short of the minimum, or stall on a long valley while its spread is small, so
    // where it rests is probed, and then searched again from a fresh simplex until that gains nothing.
    std::optional<tSimplexVertex> Run(tSimplexVertex start) {
        std::optional<tSimplexVertex> best = Descend(std::move(start));
        while (best && !ReachesZero(best->value)) {
            std::optional<tSimplexVertex> again = Descend(*best);
            if (!again) return std::nullopt;
            const bool gained = best->value - again->value > kTolerance;
            if (again->value < best->value) best = std::move(again);
            if (!gained) break;
        }
        return best;
    }

private:
    // Once the search is stopped, every point is worse than any other and the objective is left alone.
    tSimplexVertex Try(tPoint point) {
        const std::optional<double> value = stopped_ ? std::nullopt : objective_(point);
        stopped_ = !value;
        return {std::move(point), value.value_or(std::numeric_limits<double>::infinity())};
    }

    // One search from a simplex of the first steps' size round `origin`, and on from each better point that
    // probing its rest finds.
    std::optional<tSimplexVertex> Descend(tSimplexVertex origin) {
        steps_.clear();
        for (const double coordinate : origin.point) steps_.push_back(kFirstStep * OrOne(coordinate));
        for (std::optional next = std::move(origin); next && !stopped_; next = Probe(vertices_[best_])) {
            Surround(*next);
            while (Improve()) continue;
            for (double& step : steps_) step *= kStepAfterRestart;
        }
        if (stopped_) return std::nullopt;
        return vertices_[best_];
    }

    void Surround(const tSimplexVertex& origin) {
        vertices_ = {origin};
        scales_.clear();
        size_ = 0;
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            scales_.push_back(std::abs(OrOne(origin.point[i])));
            tPoint point = origin.point;
            double step = steps_[i] != 0 ? steps_[i] : std::numeric_limits<double>::min();
            for (; point[i] == origin.point[i]; step *= kStepGrowth) {
                point[i] += step;
                size_ += std::abs(step) / scales_[i];
            }
            vertices_.push_back(Try(std::move(point)));
        }
    }

    void Rank() {
        const tSimplexRanks ranks = RankSimplex(vertices_);
        best_ = ranks.best;
        worst_ = ranks.worst;
        nextWorst_ = ranks.nextWorst;
    }

    tPoint CentroidWithoutWorst() const {
        tPoint centroid(steps_.size());
        for (std::size_t i = 0; i < centroid.size(); ++i) {
            for (std::size_t vertex = 0; vertex < vertices_.size(); ++vertex) {
                if (vertex != worst_) centroid[i] += vertices_[vertex].point[i];
            }
            centroid[i] /= static_cast<double>(centroid.size());
        }
        return centroid;
    }

    // One iteration; false when the simplex has come to rest.
    bool Improve() {
        Rank();
        stopped_ = stopped_ || !goOn_();
        tSimplexVertex& worst = vertices_[worst_];
        const double lowest = vertices_[best_].value;
        if (stopped_ || worst.value - lowest < kTolerance || ReachesZero(lowest)) return false;

        const tPoint centroid = CentroidWithoutWorst();
        const auto tryAt = [&](double part) { return Try(Towards(centroid, worst.point, part)); };
        const tSimplexVertex reflected = tryAt(kReflection);
        if (reflected.value < lowest) {
            const tSimplexVertex expanded = tryAt(kExpansion);
            worst = expanded.value < reflected.value ? expanded : reflected;
            return true;
        }
        const bool goodEnough = reflected.value < vertices_[nextWorst_].value;
        if (reflected.value < worst.value) worst = reflected;
        if (goodEnough) return true;

        const tSimplexVertex contracted = tryAt(kContraction);
        if (contracted.value >= worst.value) return Shrink();
        worst = contracted;
        return true;
    }

    // Towards the best vertex; false when that leaves the simplex no smaller than it has been before.
    bool Shrink() {
        const tPoint best = vertices_[best_].point;
        double size = 0;
        for (tSimplexVertex& vertex : vertices_) {
            vertex.point = Towards(best, vertex.point, kShrinkage);
            for (std::size_t i = 0; i < best.size(); ++i)
                size += std::abs(vertex.point[i] - best[i]) / scales_[i];
        }
        if (!(size < size_)) return false;
        size_ = size;
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            if (i != best_) vertices_[i] = Try(vertices_[i].point);
        }
        return true;
    }

    // The first better point a small step away along an axis.
    std::optional<tSimplexVertex> Probe(const tSimplexVertex& centre) {
        for (std::size_t i = 0; i < centre.point.size(); ++i) {
            const double step = (std::abs(centre.point[i]) + kProbeStep) * kProbeStep;
            for (const double offset : {step, -step}) {
                tPoint point = centre.point;
                point[i] += offset;
                tSimplexVertex trial = Try(std::move(point));
                if (trial.value < centre.value) return trial;
            }
        }
        return std::nullopt;
    }

    const tObjective& objective_;
    const std::function<bool()>& goOn_;
    bool stopped_ = false;

    std::vector<tSimplexVertex> vertices_;
    tPoint steps_;   // from the origin to the other vertices of a new simplex
    tPoint scales_;  // make the coordinates comparable
    double size_ = 0;
    std::size_t best_ = 0;
    std::size_t worst_ = 0;
    std::size_t nextWorst_ = 0;
};

}  // namespace

tSimplexRanks RankSimplex(std::span<const tSimplexVertex> vertices) {
    tSimplexRanks ranks;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        if (vertices[i].value < vertices[ranks.best].value) ranks.best = i;
        if (vertices[i].value >= vertices[ranks.worst].value) ranks.worst = i;
    }
    ranks.nextWorst = ranks.worst == 0 ? 1 : 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (i != ranks.worst && vertices[i].value > vertices[ranks.nextWorst].value) ranks.nextWorst = i;
    }
    return ranks;
}

std::optional<tSimplexVertex> SimplexMinimize(tSimplexVertex start, const tObjective& objective,
                                              const std::function<bool()>& goOn) {
    return tSimplexSearch(objective, goOn).Run(std::move(start));
}

}  // namespace zp
