// The way in which a procedure's results reach a worksheet.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/calc/eval_context.h"

namespace zp {

// Whether a procedure may write to the area. When that would cover its own formula, error 14 is reported.
bool CheckWritable(tEvalContext& context, const tWorksheet& sheet, const tCellAddress& area);

// Whether two blocks share a cell.
bool Overlap(const tCellAddress& a, const tCellAddress& b);

// Holds results back until all are known, so that a procedure which fails leaves the sheet as it was.
class tResults {
public:
    // Positions count from the origin.
    tResults(tEvalContext& context, tWorksheet& sheet, tCellPosition origin)
        : context_(context), sheet_(sheet), origin_(origin) {}

    static tResults BelowFormula(tEvalContext& context) {
        return {context, context.sheet, {context.column, context.row + 1}};
    }

    // Without a value the cell becomes not available.
    void Add(int column, int row, std::optional<double> value);
    void AddRow(int firstColumn, int row, std::span<const double> values);
    void AddLabel(int column, int row, std::string label);

    // The results may not cover what the procedure reads, or they would take the user's data and change the
    // next result: error 14, with the input as its detail. The input must have passed CheckRangeArg. It is
    // judged as the formula names it, before clipping to the used cells, since the results themselves widen
    // those: the verdict is the same at every run.
    void Protect(const tEvalArg& input);

    // Whether results may go to the area, for a procedure that must know before it starts.
    bool Admits(const tCellAddress& area);

    // Writes what was added and forgets it; true when all of it was written. A number that is not finite, or
    // a result on the formula's own cell or on an input, is an error, and nothing is written. Results beyond
    // the edge of the sheet are left out, with a line in the messages window.
    bool Write();

private:
    struct tEntry {
        tCellPosition place;
        std::optional<double> value;
        std::string label;
    };

    bool Check(const tEntry& entry);
    void Store(const tEntry& entry) const;
    void ReportLeftOut() const;

    tEvalContext& context_;
    tWorksheet& sheet_;
    tCellPosition origin_;
    std::vector<tEntry> entries_;
    std::vector<tEvalArg> inputs_;
};

}  // namespace zp
