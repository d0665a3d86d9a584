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

using tObjective = std::function<std::optional<double>(std::span<const double> point)>;

// The objective should not be negative, as a sum of squares is not: below 1e-7 the simplex comes to rest, and
// only small steps along the axes lead further. Gives nothing once the objective has had no value or `goOn`,
// which is asked at every iteration, has said no.
std::optional<tSimplexVertex> SimplexMinimize(tSimplexVertex start, const tObjective& objective,
                                              const std::function<bool()>& goOn);

}  // namespace zp
