// What worksheets, formulas and charts need of the workbook that holds them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/formula/address.h"

namespace zp {

class tWorksheet;

// How handing a range to another program ended, as the formula that asked for it must know.
struct tExternalOutcome {
    enum class tKind {
        Done,             // the answer is in, or a box has told the user why not
        Refused,          // the user did not let the program run; the detail is the program
        OverwritesInput,  // the answer would have covered the formula; the detail is its cell
    };
    tKind kind = tKind::Done;
    std::string detail;
};

class tSheetOwner {
public:
    virtual ~tSheetOwner() = default;

    // The first worksheet of that name, in any case, or null.
    virtual tWorksheet* FindSheet(std::string_view name) const = 0;

    // Counting from 0; empty beyond the last worksheet.
    virtual std::string GetSheetName(int index) const = 0;

    // Has every worksheet rename the sheet qualifiers in its formulas.
    virtual void RenameSheetRefs(std::string_view oldName, std::string_view newName) = 0;

    // Hands the range to another program and reads its answer back, unless it would fill a place of the
    // sheet that is the formula's own. This happens in the middle of the evaluation of that formula: cells
    // may change meanwhile, but every worksheet must live on.
    virtual tExternalOutcome RunExternal(tWorksheet& sheet, const tCellAddress& range,
                                         std::string_view programText,
                                         const std::function<bool(tCellPosition)>& isFormulaCell) = 0;
};

}  // namespace zp
