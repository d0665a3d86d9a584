#include "shell/frame/workspace.h"

#include <algorithm>

#include <QActionGroup>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>

namespace zp {
namespace {

constexpr double kSheetShare = 0.8;
constexpr double kChartShare = 0.7;
constexpr double kChartAspect = 0.7;
constexpr QSize kSmallestWindow(200, 120);
constexpr int kLeastInSight = 40;

// Unlike its base, it can tell where it will go when it is restored.
class tChildFrame : public QMdiSubWindow {
public:
    QRect normalPlace;

    // Cascading gives every window this size.
    QSize sizeHint() const override {
        return parentWidget() ? parentWidget()->size() * kChartShare : QSize();
    }

protected:
    void moveEvent(QMoveEvent* event) override {
        QMdiSubWindow::moveEvent(event);
        NotePlace();
    }

    void resizeEvent(QResizeEvent* event) override {
        QMdiSubWindow::resizeEvent(event);
        NotePlace();
    }

private:
    void NotePlace() {
        if (!isMinimized() && !isMaximized()) normalPlace = geometry();
    }
};

tChildFrame& FrameOf(const QWidget* window) {
    return *static_cast<tChildFrame*>(window->parentWidget());
}

QRect WithinReach(QRect place, QSize area) {
    area = area.expandedTo(kSmallestWindow);
    place.setSize(place.size().boundedTo(area).expandedTo(kSmallestWindow));
    place.moveTo(std::clamp(place.x(), kLeastInSight - place.width(), area.width() - kLeastInSight),
                 std::clamp(place.y(), 0, area.height() - kLeastInSight));
    return place;
}

}  // namespace

tWorkspace::tWorkspace() {
    new QShortcut(Qt::CTRL | Qt::Key_F6, this, this, &QMdiArea::activateNextSubWindow);
    new QShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F6, this, this, &QMdiArea::activatePreviousSubWindow);
}

void tWorkspace::Add(QWidget* window, const QIcon& icon, const tWindowPlace& place) {
    auto* frame = new tChildFrame;
    frame->setWidget(window);
    frame->setWindowIcon(icon);
    addSubWindow(frame);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &tWorkspace::PassFocusOn, Qt::QueuedConnection);
    SetPlace(window, place);
}

void tWorkspace::Remove(QWidget* window) {
    tChildFrame* frame = &FrameOf(window);
    // Otherwise the next window would inherit the state.
    if (frame->isMaximized()) frame->showNormal();
    removeSubWindow(frame);
    delete frame;
}

void tWorkspace::Focus(QWidget* window) {
    tChildFrame& frame = FrameOf(window);
    const bool wasMinimised = frame.isMinimized();
    setActiveSubWindow(&frame);
    frame.showNormal();
    // The workspace may have shrunk meanwhile, and the newest message stands at the very bottom.
    if (wasMinimised)
        frame.move(frame.x(), std::max(0, std::min(frame.y(), viewport()->height() - frame.height())));
    window->setFocus();
}

QWidget* tWorkspace::Current() const {
    // There is no active window while another program has the focus, but there is a current one.
    const QMdiSubWindow* frame = currentSubWindow();
    return frame ? frame->widget() : nullptr;
}

std::vector<QWidget*> tWorkspace::Stack() const {
    std::vector<QWidget*> windows;
    for (const QMdiSubWindow* frame : subWindowList(StackingOrder)) windows.push_back(frame->widget());
    return windows;
}

bool tWorkspace::HasOpenWindow() const {
    return !std::ranges::all_of(subWindowList(), &QWidget::isMinimized);
}

tWindowPlace tWorkspace::PlaceOf(const QWidget* window) const {
    const tChildFrame& frame = FrameOf(window);
    if (frame.isMinimized()) return {tWindowState::Minimised, frame.normalPlace};
    return {frame.isMaximized() ? tWindowState::Maximised : tWindowState::Normal, frame.normalPlace};
}

void tWorkspace::SetPlace(QWidget* window, const tWindowPlace& place) {
    tChildFrame& frame = FrameOf(window);
    const QRect geometry = WithinReach(place.geometry, viewport()->size());
    frame.showNormal();
    Focus(window);
    frame.setGeometry(geometry);
    frame.normalPlace = geometry;
    if (place.state == tWindowState::Minimised) frame.showMinimized();
    if (place.state == tWindowState::Maximised) frame.showMaximized();
}

QRect tWorkspace::SheetGeometry() const {
    return {QPoint(0, 0), viewport()->size() * kSheetShare};
}

QRect tWorkspace::ChartGeometry() const {
    const QSize area = viewport()->size();
    int height = qRound(area.height() * kChartShare);
    int width = qRound(height / kChartAspect);
    if (area.width() < width) {
        width = qRound(area.width() * kChartShare);
        height = qRound(width * kChartAspect);
    }
    return {(area.width() - width) / 2, (area.height() - height) / 2, width, height};
}

// Below the worksheet window, so that an error does not hide the cell that it is about.
QRect tWorkspace::MessagesGeometry() const {
    const QRect sheet = SheetGeometry();
    const int height = std::max(viewport()->height() - sheet.height(), kSmallestWindow.height());
    return {0, viewport()->height() - height, sheet.width(), height};
}

void tWorkspace::ListWindowsIn(QMenu& menu) {
    auto* list = new QActionGroup(&menu);
    menu.addSeparator();
    connect(&menu, &QMenu::aboutToShow, this, [this, list, &menu] {
        qDeleteAll(list->actions());
        for (QMdiSubWindow* frame : subWindowList()) {
            const QString number = QString::number(list->actions().size() + 1);
            QAction* item = list->addAction('&' + number + ' ' + frame->windowTitle().replace('&', "&&"));
            item->setCheckable(true);
            item->setChecked(frame == currentSubWindow());
            connect(item, &QAction::triggered, frame, [this, frame] { Focus(frame->widget()); });
        }
        menu.addActions(list->actions());
    });
}

// A minimised window has no use for the keyboard, so the topmost open one takes it.
void tWorkspace::PassFocusOn() {
    if (!currentSubWindow() || !currentSubWindow()->isMinimized()) return;
    const QList<QMdiSubWindow*> frames = subWindowList(StackingOrder);
    const auto open = std::find_if(frames.rbegin(), frames.rend(), std::not_fn(&QWidget::isMinimized));
    if (open != frames.rend()) setActiveSubWindow(*open);
}

}  // namespace zp
