// The workload "million": column A holds row/1000, and each of the next 100 columns a formula on every row.
#pragma once

#include <string>

#include "engine/base/text.h"
#include "engine/sheet/worksheet.h"

namespace zp::bench {

inline constexpr int kMillionColumns = 100;  // of formulas
inline constexpr int kMillionFormulas = kMillionColumns * kRowCount;
inline constexpr double kMillionLastValue = -42.668153130676;

// Types every formula, so that no two cells share their code, and leaves them unevaluated.
inline void BuildMillion(tWorksheet& sheet) {
    for (int row = 0; row < kRowCount; ++row) sheet.SetNumber(0, row, (row + 1) / 1000.0);
    for (int column = 1; column <= kMillionColumns; ++column) {
        for (int row = 0; row < kRowCount; ++row) {
            const std::string text =
                '=' + FormatCellAddress(column - 1, row) + "*0.999+SIN($A" + IntToText(row + 1) + ')';
            sheet.ParseInput(column, row, text, false);
        }
    }
}

}  // namespace zp::bench
