/*
 * Puts the chart view between its rulers and scroll bars and keeps them in step with the active
 * page. Changes of the page settings, from a scroll bar or a command, go through ChangeSettings(),
 * which ends in ShowPage(). That marks the view stale, and the view calls back after drawing so
 * that the scroll ranges can be fitted again. Changes of cells redraw the page only if one of its
 * charts uses them, while a new selection just repaints.
 */
#include "shell/chart/chart_window.h"

#include <algorithm>

#include <QGridLayout>
#include <QWheelEvent>

#include "shell/chart/chart_view.h"
#include "shell/chart/page_scroll_bar.h"
#include "shell/chart/ruler.h"
#include "shell/document/workbook.h"

namespace zp {

// The rulers are built on *view_, so view_ must stay declared before them in the class. The
// commands are registered before the first page is shown.
tChartWindow::tChartWindow(tFrame& frame, tWorkbook& workbook)
    : tBookWindow(frame, workbook, workbook.ChartPages()),
      selection_(workbook.ChartPages()),
      view_(new tChartView(selection_, {.editSelection = [this] { Frame().Execute(tCommand::EditSelection); },
                                        .showPopup = [this](QPoint place) { ShowObjectPopup(place); },
                                        .drawn = [this] { FitScrollRanges(); }})),
      horizontalRuler_(new tRuler(*view_, Qt::Horizontal)),
      verticalRuler_(new tRuler(*view_, Qt::Vertical)),
      horizontalBar_(NewScrollBar(Qt::Horizontal, &tPoint::x)),
      verticalBar_(NewScrollBar(Qt::Vertical, &tPoint::y)) {
    setWindowTitle("Chart Book");

    // The layout gives the widgets their parent, Body(), which then owns them. The vertical bar
    // spans the rows of ruler and view, the horizontal bar the columns of both.
    auto* grid = new QGridLayout(Body());
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(horizontalRuler_, 0, 1);
    grid->addWidget(verticalRuler_, 1, 0);
    grid->addWidget(view_, 1, 1);
    grid->addWidget(verticalBar_, 0, 2, 2, 1);
    grid->addWidget(horizontalBar_, 2, 0, 1, 2);
    // Just the view's row and column stretch, so it takes the extra space when the window grows.
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    HandleFileCommands();
    HandleEditCommands();
    HandleViewCommands();
    HandleInsertCommands();
    HandleFormatCommands();
    ShowPage();
}

tRuler& tChartWindow::Ruler(Qt::Orientation orientation) const {
    return orientation == Qt::Horizontal ? *horizontalRuler_ : *verticalRuler_;
}

tPageScrollBar& tChartWindow::ScrollBar(Qt::Orientation orientation) const {
    return orientation == Qt::Horizontal ? *horizontalBar_ : *verticalBar_;
}

// The member pointer picks x or y of the offset, so that one function serves both bars and each
// leaves the other coordinate alone.
tPageScrollBar* tChartWindow::NewScrollBar(Qt::Orientation orientation, float tPoint::*coordinate) {
    return new tPageScrollBar(orientation, [this, coordinate](float offset) {
        ChangeSettings([&](tPageSettings& settings) { settings.offset.*coordinate = offset; });
    });
}

void tChartWindow::SelectObject(tChartObject* object) {
    selection_.SelectObject(object);
    // An update is enough: the selection is painted over the picture and is not part of it.
    view_->update();
}

void tChartWindow::CellsChanged(const tChangedRange& range) {
    const auto plotsRange = [&](const tChart* chart) {
        return chart->UsesCells(Workbook().ActiveSheet(), range.firstColumn, range.firstRow, range.lastColumn,
                                range.lastRow);
    };
    if (std::ranges::any_of(ActivePage().ChildrenOfType<tChart>(), plotsRange)) view_->MarkStale();
}

void tChartWindow::LeavePage() {
    // The selection refers to the active page, and must not hold on to an object of the page being
    // left.
    SelectObject(nullptr);
}

void tChartWindow::ShowPage() {
    // The ranges are set from the boxes known now, and once more after the drawing, which may
    // change them.
    FitScrollRanges();
    view_->MarkStale();
    // The rulers lie in the body beside the view, and have to follow the new mapping too.
    Body()->update();
}

void tChartWindow::FitScrollRanges() {
    horizontalBar_->SetRangeFromPaper(ActivePage().Settings(), ActivePage().Box());
    verticalBar_->SetRangeFromPaper(ActivePage().Settings(), ActivePage().Box());
}

void tChartWindow::ChangeSettings(const std::function<void(tPageSettings&)>& change) {
    // The change works on a copy, which is stored as a whole. The page is shown again even if the
    // change altered nothing, as after a cancelled zoom question.
    tPageSettings settings = ActivePage().Settings();
    change(settings);
    ActivePage().SetSettings(settings);
    ShowPage();
}

// Only changes to the active worksheet are reported, so the user's return from another window redraws.
void tChartWindow::focusInEvent(QFocusEvent* event) {
    // Other reasons, such as a closed popup menu or the return to the whole program, keep the
    // picture.
    if (event->reason() == Qt::OtherFocusReason || event->reason() == Qt::MouseFocusReason)
        view_->MarkStale();
}

// A page that is fitted or centred moves along both rulers when one side of the window changes.
void tChartWindow::resizeEvent(QResizeEvent* /*event*/) {
    Body()->update();
}

void tChartWindow::wheelEvent(QWheelEvent* event) {
    // A fitted page is shown whole, so the wheel has nothing to scroll.
    if (ActivePage().Settings().fitToWindow) return;
    const QPoint turn = event->angleDelta();
    // The larger turn decides: (120, 0) scrolls sideways and (0, 120) up or down, unless Shift is
    // held.
    const bool sideways =
        std::abs(turn.x()) > std::abs(turn.y()) || event->modifiers().testFlag(Qt::ShiftModifier);
    ScrollBar(sideways ? Qt::Horizontal : Qt::Vertical).event(event);
    // Accepted whatever the bar did with it, so that a bar at its end does not pass the turn on to
    // a parent widget.
    event->accept();
}

void tChartWindow::ShowObjectPopup(QPoint screenPosition) {
    using enum tCommand;
    const tPopupItem items[] = {
        {Cut, "Cu&t"},
        {Copy, "&Copy"},
        {Paste, "&Paste"},
        {},
        {EditSelection, "&Edit properties", Selected() && Selected()->CanEdit()},
        {Delete, "&Delete"},
        {Resize, "Resi&ze"},
        {},
        {AlignLeft, "Align &left"},
        {AlignRight, "Align &right"},
        {CentreHorizontally, "Centre &horizontally"},
        {AlignTop, "Align &top"},
        {AlignBottom, "Align &bottom"},
        {CentreVertically, "Centre &vertically"},
        {},
        {EditFonts, "&Fonts..."},
        {EditPens, "P&ens..."},
        {EditPatterns, "Pa&ttern..."},
    };
    Frame().ShowPopup(items, screenPosition);
}

}  // namespace zp
