// The procedures that treat a block of cells as a matrix.
#include <optional>
#include <vector>

#include "engine/calc/interruption.h"
#include "engine/calc/procedures.h"
#include "engine/calc/range_values.h"
#include "engine/calc/results.h"
#include "engine/numerics/matrix.h"

namespace zp {
namespace {

constexpr int kMinOrder = 2;
constexpr int kMaxEigenOrder = 12;

double ValueOrZero(const tEvalArg& reference, int column, int row) {
    return reference.sheet->GetValue(column, row).value_or(0);
}

std::optional<tMatrix> ReadSquareMatrix(tEvalContext& context, tEvalArg& block, int maxOrder) {
    if (!CheckRangeArg(context, block, true)) return std::nullopt;
    // The rows end at the last that holds a cell of the block's own columns: the sheet's used rows grow with
    // the results below the formula, which would make the block of the next run longer than it is wide.
    tCellAddress& address = block.address;
    // A row counts as soon as a cell exists in it, with or without a value; one without a value is
    // later read as 0.
    const auto rowIsEmpty = [&](int row) {
        for (int column = address.firstColumn; column <= address.lastColumn; ++column) {
            if (block.sheet->GetCell(column, row)) return false;
        }
        return true;
    };
    while (address.lastRow >= address.firstRow && rowIsEmpty(address.lastRow)) --address.lastRow;
    // Columns 0 to 1 with rows 0 to 9, of which only rows 0 and 1 hold cells, shrink to rows 0 to
    // 1 and pass with order 2. A block without cells loses all its rows and fails as not square.
    // The caller's block is trimmed too, as it is passed by reference.
    const int order = address.ColumnCount();
    const bool square = address.RowCount() == order;
    if (!square || order < kMinOrder || order > maxOrder) {
        ReportRangeError(context, square ? tEvalError::MatrixOrder : tEvalError::MatrixNotSquare, block);
        return std::nullopt;
    }

    tMatrix matrix(order);
    for (int i = 0; i < order; ++i) {
        for (int j = 0; j < order; ++j) {
            matrix(i, j) = ValueOrZero(block, address.firstColumn + j, address.firstRow + i);
        }
    }
    return matrix;
}

// Works on a copy, so the caller's block keeps its width. With columns 2 to 4 and offset 1 both
// bounds become 3; the last column must be set after the first has moved. Of the old flags only
// ADDR_ZERO_DEFAULT is carried over, so that the column treats its gaps as the block does.
tEvalArg ColumnOf(tEvalArg block, int offset) {
    block.address.flags = ADDR_CELL | (block.address.flags & ADDR_ZERO_DEFAULT);
    block.address.firstColumn += offset;
    block.address.lastColumn = block.address.firstColumn;
    return block;
}

// An element that has no value must not take the others with it, so each has a context of its own. The
// first error is the formula's; after it, pairs that are known to fail are spared another message.
std::optional<double> PairElement(tEvalContext& context, tPairStatistic statistic, const tEvalArg& x,
                                  const tEvalArg& y) {
    if (context.Failed() && std::ssize(ReadPairs(x, y).first) < kMinValuesForSpread) return std::nullopt;
    tEvalContext own = context;
    // Cleared so that Failed tells about this pair alone and not about an earlier one. Afterwards
    // only CS_ERROR goes back to the formula, not the other states of the pair.
    own.flags = 0;
    const double value = EvalCorrelCovar(own, statistic, x, y);
    context.flags |= own.flags & CS_ERROR;
    return own.Failed() ? std::nullopt : std::optional(value);
}

}  // namespace

void RunCorrelMatrix(tEvalContext& context, tPairStatistic statistic, tEvalArg block) {
    if (!CheckRangeArg(context, block, true)) return;
    const int order = block.address.ColumnCount();
    tResults results = tResults::BelowFormula(context);
    results.Protect(block);
    for (int i = 0; i < order; ++i) {
        // Leaving here passes by results.Write, so an interrupted run does not write the rows
        // gathered so far.
        if (!ContinueIteration()) return;
        // The matrix is symmetric, so each pair is computed once and added at both places: three
        // columns need 6 elements for 9 cells. The diagonal of a correlation is 1 by definition
        // and is not computed, whereas that of a covariance is the variance of the column and is.
        for (int j = i; j < order; ++j) {
            const std::optional<double> element =
                i == j && statistic == tPairStatistic::Correlation
                    ? 1.0
                    : PairElement(context, statistic, ColumnOf(block, i), ColumnOf(block, j));
            results.Add(j, i, element);
            if (i != j) results.Add(i, j, element);
        }
    }
    results.Write();
}

void RunInvert(tEvalContext& context, tEvalArg block) {
    std::optional<tMatrix> matrix = ReadSquareMatrix(context, block, kMaxLinearOrder);
    if (!matrix) return;
    // Only the inverse is wanted, which SolveLinear leaves in the matrix itself; the zeros merely
    // serve as the right side that it requires. RunSolve uses the other result of the same call,
    // the solution left in the vector.
    std::vector<double> zeros(matrix->Order());
    if (SolveLinear(*matrix, zeros) != tSolveCode::Solved) {
        return ReportRangeError(context, tEvalError::CannotInvert, block);
    }

    tResults results = tResults::BelowFormula(context);
    results.Protect(block);
    for (int i = 0; i < matrix->Order(); ++i) {
        for (int j = 0; j < matrix->Order(); ++j) results.Add(j, i, (*matrix)(i, j));
    }
    results.Write();
}

void RunEigen(tEvalContext& context, tEvalArg block) {
    const std::optional<tMatrix> matrix = ReadSquareMatrix(context, block, kMaxEigenOrder);
    if (!matrix) return;
    tResults results = tResults::BelowFormula(context);
    results.Protect(block);
    // Each pair takes one row, with the eigenvalue in the first column and its vector to the right
    // of it.
    for (int row = 0; const tEigenPair& pair : JacobiEigen(*matrix)) {
        results.Add(0, row, pair.value);
        results.AddRow(1, row++, pair.vector);
    }
    results.Write();
}

void RunSolve(tEvalContext& context, tEvalArg coefficients, tEvalArg solution, tEvalArg rightSide) {
    if (!CheckRangeArg(context, solution, false) || !CheckRangeArg(context, rightSide, false)) return;
    std::optional<tMatrix> matrix = ReadSquareMatrix(context, coefficients, kMaxLinearOrder);
    if (!matrix) return;

    // Only the first columns of the solution and the right side matter; their rows are taken from
    // the coefficients. With coefficients in rows 4 to 6, the right side is read from rows 4, 5
    // and 6 whatever rows its range names.
    const int firstRow = coefficients.address.firstRow;
    const int solutionColumn = solution.address.firstColumn;
    const int rightColumn = rightSide.address.firstColumn;
    // Testing the first row is enough: the block is a rectangle and all three areas use its rows,
    // so a column that is outside it there is outside it throughout.
    if (solutionColumn == rightColumn || coefficients.address.Contains(solutionColumn, firstRow) ||
        coefficients.address.Contains(rightColumn, firstRow)) {
        return ReportRangeError(context, tEvalError::SolveOverlap, coefficients);
    }

    std::vector<double> values(matrix->Order());
    for (int row = firstRow; double& value : values) value = ValueOrZero(rightSide, rightColumn, row++);
    if (SolveLinear(*matrix, values) != tSolveCode::Solved) {
        return ReportRangeError(context, tEvalError::CannotInvert, coefficients);
    }

    tResults results(context, *solution.sheet, {solutionColumn, firstRow});
    for (int row = 0; const double value : values) results.Add(0, row++, value);
    results.Write();
}

}  // namespace zp
