// What worksheets, formulas and charts need of the workbook that holds them.
#pragma once

#include <string>
#include <string_view>

#include "engine/formula/address.h"

namespace zp {

class tWorksheet;
struct tEvalContext;

class tSheetOwner {
public:
    virtual ~tSheetOwner() = default;

    // The first worksheet of that name, in any case, or null.
    virtual tWorksheet* FindSheet(std::string_view name) const = 0;

    // Counting from 0; empty beyond the last worksheet.
    virtual std::string GetSheetName(int index) const = 0;

    // Has every worksheet rename the sheet qualifiers in its formulas.
    virtual void RenameSheetRefs(std::string_view oldName, std::string_view newName) = 0;

    // Hands the range to another program and reads its answer back. This happens in the middle of the
    // evaluation of the formula in the context, whose errors it may report: cells may change meanwhile, but
    // every worksheet must live on.
    virtual void RunExternal(tEvalContext& context, tWorksheet& sheet, const tCellAddress& range,
                             std::string_view programText) = 0;
};

}  // namespace zp
