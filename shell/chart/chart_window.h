// The window that shows the chart pages of the open workbook.
#pragma once

#include <functional>

#include "shell/chart/chart_selection.h"
#include "shell/panes/book_window.h"

namespace zp {

class tChartView;
class tPageScrollBar;
class tRuler;

class tChartWindow final : public tBookWindow {
public:
    tChartWindow(tFrame& frame, tWorkbook& workbook);

    tChartPage& ActivePage() const { return selection_.Page(); }
    tChart* CurrentChart() const { return selection_.CurrentChart(); }
    tChartObject* Selected() const { return selection_.Selected(); }
    void SelectObject(tChartObject* object);

    tChartView& View() const { return *view_; }
    tRuler& Ruler(Qt::Orientation orientation) const;
    tPageScrollBar& ScrollBar(Qt::Orientation orientation) const;

    void CellsChanged(const tChangedRange& range) override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    using tObjectRule = std::function<bool(const tChartObject&)>;

    // chart_window.cpp
    void LeavePage() override;
    void ShowPage() override;
    // The scroll bars reach all of the page that the active page's contents take, and the paper.
    void FitScrollRanges();
    tPageScrollBar* NewScrollBar(Qt::Orientation orientation, float tPoint::*coordinate);
    void ChangeSettings(const std::function<void(tPageSettings&)>& change);
    void ShowObjectPopup(QPoint screenPosition);

    // chart_window_commands.cpp
    void HandleFileCommands();
    void HandleEditCommands();
    void HandleViewCommands();
    void HandleInsertCommands();
    // The edit finds every box up to date, and the page is drawn again after it.
    void HandleEdit(tCommand command, tRule enabled, std::function<void()> edit);
    void HandleInsert(tCommand command, tRule enabled, std::function<tChartObject*()> insert);
    void Print();
    void ExportMetafile();
    void EditVector();
    bool CopySelection();
    void PasteObject();
    void DeleteSelection();

    // chart_window_format.cpp
    void HandleFormatCommands();
    void HandleAlignCommands();
    void HandleColourCommands();
    tRule SelectionIs(tObjectRule rule) const;
    void HandleObjectEdit(tCommand command, tObjectRule enabled, std::function<void(tChartObject&)> edit);

    tChartSelection selection_;
    tChartView* view_;
    tRuler* horizontalRuler_;
    tRuler* verticalRuler_;
    tPageScrollBar* horizontalBar_;
    tPageScrollBar* verticalBar_;
};

}  // namespace zp
