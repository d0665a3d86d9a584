// The search for a function's minimum by Nelder and Mead's simplex method.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zp {

struct tSimplexVertex {
    std::vector<double> point;
    double value = 0;
};

// The vertices that a step works on: the lowest (the first of equals), the highest (the last of equals), and
// the highest of the others, so that a reflection is kept only when it leaves the worst place to another
// vertex.
struct tSimplexRanks {
    std::size_t best = 0;
    std::size_t worst = 0;
    std::size_t nextWorst = 0;
};

tSimplexRanks RankSimplex(std::span<const tSimplexVertex> vertices);

using tObjective = std::function<std::optional<double>(std::span<const double> point)>;

// A sum of squares that comes below 1e-7 is taken for zero and ends the search; an objective below zero is
// searched like any other, until the spread of the simplex is below 1e-7. Where a simplex comes to rest, it
// is probed and then searched again from a fresh simplex until that gains nothing, so a stalled simplex is
// not taken for the minimum. Gives nothing once the objective has had no value or `goOn`, which is asked at
// every iteration, has said no.
std::optional<tSimplexVertex> SimplexMinimize(tSimplexVertex start, const tObjective& objective,
                                              const std::function<bool()>& goOn);

}  // namespace zp
