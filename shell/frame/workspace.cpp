#include "shell/frame/workspace.h"

#include <algorithm>
#include <cmath>

#include <QActionGroup>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>
#include <QStyle>

#include "shell/panes/pane.h"

namespace zp {
namespace {

constexpr double kSheetShare = 0.8;
constexpr QSize kSmallestWindow(200, 120);
constexpr int kLeastInSight = 40;

// Unlike its base, it can tell where it will go when it is restored.
class tChildFrame : public QMdiSubWindow {
public:
    QRect normalPlace;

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
    // Any other window that becomes active fills the workspace, as the maximised one did.
    connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
        if (!shownOverMaximised_ || frame == shownOverMaximised_) return;
        shownOverMaximised_ = nullptr;
        setOption(DontMaximizeSubWindowOnActivation, false);
        if (frame && !frame->isMaximized() && std::ranges::any_of(subWindowList(), &QWidget::isMaximized))
            frame->showMaximized();
    });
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
    if (frame == shownOverMaximised_) shownOverMaximised_ = nullptr;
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

void tWorkspace::Show(QWidget* window) {
    tChildFrame& frame = FrameOf(window);
    QMdiSubWindow* const active = currentSubWindow();
    QWidget* const focus = QApplication::focusWidget();
    // A window shown over a maximised one keeps its place, when it is restored and when the user clicks it,
    // so that a click on its buttons does what they say instead of maximising it first.
    const auto keepPlace = [&] {
        if (!active || active == &frame || !active->isMaximized()) return;
        shownOverMaximised_ = &frame;
        setOption(DontMaximizeSubWindowOnActivation, true);
    };
    keepPlace();
    if (frame.isMinimized()) {
        frame.showNormal();
        frame.move(frame.x(), std::max(0, std::min(frame.y(), viewport()->height() - frame.height())));
    }
    frame.raise();
    // Restoring a window makes it the active one; the window that was active gets the keyboard back, and
    // stays below the one shown.
    if (active && active != &frame) {
        setActiveSubWindow(active);
        frame.raise();
    }
    if (focus && focus->isVisible()) focus->setFocus();
    keepPlace();  // again, as the window that became active again has ended it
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

std::vector<QWidget*> tWorkspace::Windows() const {
    std::vector<QWidget*> windows;
    for (const QMdiSubWindow* frame : subWindowList(CreationOrder)) windows.push_back(frame->widget());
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

// Each window stands one title bar lower and further right than the one behind it, and ends one strip of tabs
// higher, so that the title bar and the tabs of every window stay in sight. The icons of minimised windows
// stay in sight too.
void tWorkspace::Cascade(const std::vector<QWidget*>& windows) {
    const std::vector<QMdiSubWindow*> frames = OpenFrames(windows);
    if (frames.empty()) return;

    const QWidget& first = *frames.front();
    const int border = first.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &first);
    const int down = first.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &first) + border;
    const int up = TabStripHeight() + border;
    const int last = std::ssize(frames) - 1;
    const QSize area = AreaAboveIcons();
    for (int i = 0; i <= last; ++i) {
        QMdiSubWindow& frame = *frames[i];
        frame.showNormal();
        frame.raise();
        const QRect place(i * down, i * down, area.width() - last * down, area.height() - i * (down + up));
        frame.setGeometry(WithinReach(place, area));
    }
    setActiveSubWindow(frames.back());
}

// In rows and columns of equal size, filled row by row.
void tWorkspace::Tile(const std::vector<QWidget*>& windows) {
    const std::vector<QMdiSubWindow*> frames = OpenFrames(windows);
    if (frames.empty()) return;

    const int count = std::ssize(frames);
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const QSize area = AreaAboveIcons();
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may hold fewer windows, which then share its width.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const int column = i % columns;
        const QRect place(
            QPoint(area.width() * column / inRow, area.height() * row / rows),
            QPoint(area.width() * (column + 1) / inRow - 1, area.height() * (row + 1) / rows - 1));
        frames[i]->showNormal();
        frames[i]->setGeometry(WithinReach(place, area));
    }
}

std::vector<QMdiSubWindow*> tWorkspace::OpenFrames(const std::vector<QWidget*>& windows) const {
    std::vector<QMdiSubWindow*> frames;
    for (QWidget* window : windows) {
        tChildFrame& frame = FrameOf(window);
        if (!frame.isMinimized() && !frame.isHidden()) frames.push_back(&frame);
    }
    return frames;
}

// The icons of minimised windows line the bottom of the workspace.
QSize tWorkspace::AreaAboveIcons() const {
    int bottom = viewport()->height();
    for (const QMdiSubWindow* frame : subWindowList()) {
        if (frame->isMinimized() && !frame->isHidden()) bottom = std::min(bottom, frame->y());
    }
    return {viewport()->width(), bottom};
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
