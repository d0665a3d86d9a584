// A fixture for tests that type formulas over columns of numbers and look at what comes of them.
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/calc/eval_error.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_sheets.h"

namespace zp::test {

class tFormulaSheet : public testing::Test {
protected:
    using tColumns = std::vector<std::vector<double>>;

    // Starts afresh, with the columns from A1 on.
    void Fill(const tColumns& columns) {
        sheet.Clear();
        host.log.clear();
        for (int column = 0; const auto& values : columns)
            sheet.EnterColumn(FormatCellAddress(column++, 0), values);
    }

    // Enters a formula that must succeed.
    double Run(std::string_view address, std::string_view formula) {
        EXPECT_EQ(sheet.Enter(address, formula).kind, tEntryKind::Formula) << formula;
        EXPECT_EQ(sheet.State(address), 0) << formula << testing::PrintToString(host.log);
        return sheet.Value(address);
    }

    // Enters a formula that must fail in this way, and stay in its cell.
    void ExpectFailure(std::string_view address, std::string_view formula, tEvalError error,
                       const std::string& detail = {}) {
        SCOPED_TRACE(formula);
        host.log.clear();
        ASSERT_EQ(sheet.Enter(address, formula).kind, tEntryKind::Formula);
        EXPECT_EQ(sheet.Cell(address)->Kind(), tCellKind::Formula);
        EXPECT_FALSE(host.busy);
        if (error == tEvalError::NotAvailable) {
            EXPECT_EQ(sheet.State(address), CS_NOT_AVAILABLE);
            EXPECT_THAT(host.log, testing::IsEmpty());
            return;
        }
        EXPECT_EQ(sheet.State(address), CS_ERROR);
        const std::string line = "Sheet1." + std::string(address) + ": " + std::string(EvalErrorText(error)) +
                                 (detail.empty() ? "." : " (" + detail + ").");
        EXPECT_THAT(host.log, testing::Contains(line).Times(1));
    }

    // Results row by row; a NaN stands for one that is not available.
    void ExpectResults(std::string_view range, const std::vector<double>& expected,
                       double tolerance = 1e-12) {
        const tCellAddress block = Range(range);
        ASSERT_EQ(block.RowCount() * block.ColumnCount(), std::ssize(expected));
        for (int i = 0; i < std::ssize(expected); ++i) {
            const std::string address = FormatCellAddress(block.firstColumn + i % block.ColumnCount(),
                                                          block.firstRow + i / block.ColumnCount());
            SCOPED_TRACE(address);
            EXPECT_EQ(sheet.State(address), CS_EVALUATED | (std::isnan(expected[i]) ? CS_NOT_AVAILABLE : 0));
            EXPECT_THAT(sheet.Value(address), testing::NanSensitiveDoubleNear(expected[i], tolerance));
        }
    }

    tRecordingHost host;
    tTestBook book;
    tTestSheet& sheet = book.Sheet();
};

}  // namespace zp::test
