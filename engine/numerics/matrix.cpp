/*
 * Solves linear equations and finds the eigenvectors of symmetric matrices, by two independent
 * methods. SolveLinear copies the system into wide equations, clears each column from all rows but
 * one, and writes back the inverse and the solution only after every pivot has passed. JacobiEigen
 * hands its matrix to a tJacobi, whose constructor does all the rotating, then collects and sorts
 * the pairs.
 */
#include "engine/numerics/matrix.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/numerics/moments.h"

namespace zp {
namespace {

// One equation during Gauss-Jordan elimination.
struct tEquation {
    // For order 2 the coefficients are at 0 and 1, the inverse at 2 and 3, and the right-hand side
    // at 4.
    std::vector<tWide> terms;        // its coefficients, its row of the inverse, and its right-hand side
    std::vector<tWide> uncertainty;  // how much of each coefficient may be only the rounding of the data

    tEquation(const tMatrix& matrix, int row, double rightSide)
        : terms(2 * matrix.Order() + 1), uncertainty(matrix.Order()) {
        for (int column = 0; column < matrix.Order(); ++column) {
            terms[column] = matrix(row, column);
            uncertainty[column] = std::abs(terms[column]) * std::numeric_limits<double>::epsilon();
        }
        terms[matrix.Order() + row] = 1;
        terms.back() = rightSide;
    }

    // Rounding seldom lets a singular matrix cancel to exactly 0, and what it leaves is no pivot.
    tWide PivotSize(int column) const {
        const tWide size = std::abs(terms[column]);
        // A NaN fails this comparison and so counts as 0 too.
        return size > uncertainty[column] ? size : 0;
    }

    void Subtract(tWide factor, const tEquation& other) {
        for (std::size_t i = 0; i < terms.size(); ++i) terms[i] -= factor * other.terms[i];
        for (std::size_t i = 0; i < uncertainty.size(); ++i) {
            // Uncertainties add up even where the terms cancel. With rows (2, 4) and (1, 2) the
            // factor is 0.5, and the second coefficient becomes 0 with an uncertainty of 2 + 0.5 *
            // 4 = 4 epsilons.
            uncertainty[i] += std::abs(factor) * other.uncertainty[i];
        }
    }
};

// Diagonalises a symmetric matrix by cyclic plane rotations, of which the product holds the eigenvectors.
class tJacobi {
public:
    // Only the diagonal and the elements above it are read. If the sweeps run out before the rest
    // is 0, the last state stands as the result.
    explicit tJacobi(tMatrix upperTriangle)
        : a_(std::move(upperTriangle)), n_(a_.Order()), vectors_(tMatrix::Identity(n_)) {
        for (int sweep = 1; sweep <= kMaxSweeps; ++sweep) {
            const double remaining = OffDiagonalSum();
            if (remaining == 0) break;
            // For order 3 and a remaining sum of 9 the coarse threshold is 0.2 * 9 / 9 = 0.2.
            // Later it is 0, which still passes over zero elements and so keeps RotateAway from
            // dividing by 0.
            Sweep(sweep <= kCoarseSweeps ? kCoarseThreshold * remaining / (n_ * n_) : 0,
                  sweep > kSweepsBeforeDropping);
        }
    }

    tEigenPair Pair(int index) const {
        tEigenPair pair{a_(index, index), std::vector<double>(n_)};
        for (int row = 0; row < n_; ++row) pair.vector[row] = vectors_(row, index);
        return pair;
    }

private:
    static constexpr int kMaxSweeps = 50;
    static constexpr int kCoarseSweeps = 3;  // these rotate only the larger elements away
    static constexpr double kCoarseThreshold = 0.2;
    static constexpr int kSweepsBeforeDropping = 4;
    static constexpr double kNegligibleMargin = 100;

    double& Upper(int i, int j) { return a_(std::min(i, j), std::max(i, j)); }

    double OffDiagonalSum() const {
        double sum = 0;
        for (int p = 0; p < n_; ++p) {
            for (int q = p + 1; q < n_; ++q) sum += std::abs(a_(p, q));
        }
        return sum;
    }

    static bool IsNegligible(double element, double diagonal) {
        // True when even 100 times the element is lost in rounding: beside a diagonal of 1, 1e-19
        // is negligible and 1e-17 is not.
        return std::abs(diagonal) + kNegligibleMargin * std::abs(element) == std::abs(diagonal);
    }

    void Sweep(double threshold, bool dropNegligible) {
        for (int p = 0; p < n_; ++p) {
            for (int q = p + 1; q < n_; ++q) {
                if (dropNegligible && IsNegligible(a_(p, q), a_(p, p)) && IsNegligible(a_(p, q), a_(q, q))) {
                    a_(p, q) = 0;
                } else if (std::abs(a_(p, q)) > threshold) {
                    RotateAway(p, q);
                }
            }
        }
    }

    // Of the two angles that bring the element to 0 this takes the smaller.
    void RotateAway(int p, int q) {
        // With 2 and 2 on the diagonal and 1 beside them, theta is 0 and the tangent 1, so the
        // diagonal becomes 1 and 3.
        const double theta = (a_(q, q) - a_(p, p)) / 2 / a_(p, q);
        const double tangent = (theta < 0 ? -1 : 1) / (std::abs(theta) + std::hypot(1.0, theta));
        const double cosine = 1 / std::hypot(1.0, tangent);
        const double sine = tangent * cosine;
        const auto rotate = [=](double& u, double& v) {
            const double rotatedU = cosine * u - sine * v;
            v = sine * u + cosine * v;
            u = rotatedU;
        };

        a_(p, p) -= tangent * a_(p, q);
        a_(q, q) += tangent * a_(p, q);
        // Cleared only now, because both diagonal updates need the old value.
        a_(p, q) = 0;
        for (int i = 0; i < n_; ++i) {
            // Upper swaps the indices where i lies beyond p or q, since the lower triangle is not
            // kept up to date.
            if (i != p && i != q) rotate(Upper(i, p), Upper(i, q));
            rotate(vectors_(i, p), vectors_(i, q));
        }
    }

    // The order of these members matters: n_ is taken from a_, and vectors_ is sized by n_.
    tMatrix a_;
    int n_;
    tMatrix vectors_;
};

}  // namespace

tMatrix tMatrix::Identity(int order) {
    tMatrix identity(order);
    for (int i = 0; i < order; ++i) identity(i, i) = 1;
    return identity;
}

tSolveCode SolveLinear(tMatrix& matrix, std::span<double> rightSide) {
    const int n = matrix.Order();
    if (n > kMaxLinearOrder) return tSolveCode::OrderTooHigh;
    std::vector<tEquation> equations;
    for (int row = 0; row < n; ++row) equations.emplace_back(matrix, row, rightSide[row]);

    for (int k = 0; k < n; ++k) {
        const auto pivotSize = [k](const tEquation& equation) { return equation.PivotSize(k); };
        const auto pivot = equations.begin() + k;
        // The inverse part and the right-hand side move along with their equation, so no exchange
        // has to be undone at the end.
        std::iter_swap(pivot, std::ranges::max_element(pivot, equations.end(), {}, pivotSize));
        // Judged against the rounding of the elements it came from, and so in any unit.
        if (pivotSize(*pivot) == 0) return tSolveCode::Singular;
        for (int row = 0; row < n; ++row) {
            // The factor is passed by value, as Subtract overwrites the term it was computed from.
            if (row != k) equations[row].Subtract(equations[row].terms[k] / pivot->terms[k], *pivot);
        }
    }

    for (int row = 0; row < n; ++row) {
        const std::vector<tWide>& terms = equations[row].terms;
        for (int column = 0; column < n; ++column) {
            // The pivots were never scaled to 1, so each row is divided by its diagonal term here.
            matrix(row, column) = static_cast<double>(terms[n + column] / terms[row]);
        }
        rightSide[row] = static_cast<double>(terms.back() / terms[row]);
    }
    return tSolveCode::Solved;
}

std::vector<tEigenPair> JacobiEigen(tMatrix matrix) {
    std::vector<tEigenPair> pairs(matrix.Order());
    const tJacobi jacobi(std::move(matrix));
    for (int i = 0; tEigenPair & pair : pairs) pair = jacobi.Pair(i++);
    // Largest value first; equal values keep their order on the diagonal.
    std::ranges::stable_sort(pairs, std::greater{}, &tEigenPair::value);
    return pairs;
}

}  // namespace zp
