// Edits for the column names and row ranges that users type.
#pragma once

#include "dialogs/form.h"
#include "engine/formula/address.h"

namespace zp::dlg {

inline constexpr int kNoColumn = tSortSpec::kNoKey;

struct tColumnRules {
    int first = 0;
    int last = kLastColumn;
    bool emptyAllowed = false;  // it then stands for kNoColumn
    // A further condition on a column that is in range.
    std::function<tProblem(int column)> check = [](int) { return std::nullopt; };
};

// Takes one or two letters, and reports a bad name as soon as it is typed. A column outside the range is
// shown as no column.
tCheckedEdit* ColumnEdit(tForm& form, const tBinding<int>& column, const tColumnRules& rules = {});

// Shows rows 0 to 9 as "1..10".
tCheckedEdit* RowRangeEdit(tForm& form, tInteger& firstRow, tInteger& lastRow);

}  // namespace zp::dlg
