// Small square matrices: linear systems, inverses and the eigenvalues of symmetric ones.
#pragma once

#include <span>
#include <vector>

namespace zp {

class tMatrix {
public:
    explicit tMatrix(int order) : order_(order), elements_(order * order) {}
    static tMatrix Identity(int order);

    int Order() const { return order_; }
    double& operator()(int row, int column) { return elements_[row * order_ + column]; }
    double operator()(int row, int column) const { return elements_[row * order_ + column]; }

private:
    int order_;
    std::vector<double> elements_;
};

inline constexpr int kMaxLinearOrder = 10;

enum class tSolveCode { OrderTooHigh = -1, Singular = 0, Solved = 1 };

// Replaces the matrix by its inverse and the right-hand side by the solution. A failure changes neither.
tSolveCode SolveLinear(tMatrix& matrix, std::span<double> rightSide);

struct tEigenPair {
    double value = 0;
    std::vector<double> vector;  // of unit length
};

// In descending order of value. Only the upper triangle is read; it stands for a symmetric matrix.
std::vector<tEigenPair> JacobiEigen(tMatrix matrix);

}  // namespace zp
