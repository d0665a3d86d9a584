// A fixture that starts the program with a new workbook, and knows its way round the worksheet window.
#pragma once

#include <QTest>

#include "shell/sheet/cell_editor.h"
#include "shell/sheet/sheet_grid.h"
#include "shell/sheet/sheet_window.h"
#include "tests/support/shell/program_test.h"
#include "tests/support/shell/sheet_text.h"
#include "tests/support/test_sheets.h"

namespace zp::test {

class tWorksheetTest : public tProgramTest {
protected:
    tWorksheetTest() { Press("Ctrl+N"); }

    tSheetView& View() const { return Main().SheetWindow()->View(); }
    tSheetGrid& Grid() const { return Main().SheetWindow()->Grid(); }
    tCellEditor& Editor() const { return Main().SheetWindow()->Editor(); }

    std::string Cells() const { return CellsOf(Sheet()); }
    std::optional<double> Value(const char* cell) const {
        return Sheet().GetValue(At(cell).column, At(cell).row);
    }
    QPoint CentreOf(const char* cell) const { return Grid().CellRect(At(cell)).center(); }

    void Drag(QWidget& pane, QPoint from, QPoint to) {
        QTest::mousePress(&pane, Qt::LeftButton, {}, from);
        QTest::mouseMove(&pane, to);
        QTest::mouseRelease(&pane, Qt::LeftButton, {}, to);
        Settle();
    }
    void Select(const char* from, const char* to) { Drag(Grid(), CentreOf(from), CentreOf(to)); }
    void Click(const char* cell) { Select(cell, cell); }
};

// A step of a modal script that clicks these controls and confirms.
inline tModalScript::tStep Confirms(std::vector<std::string> captions = {}) {
    return [captions](tFormDriver form) {
        for (const std::string& caption : captions) form.Click(caption);
        form.Ok();
    };
}

}  // namespace zp::test
