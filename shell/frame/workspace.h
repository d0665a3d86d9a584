// The area of the main window in which the worksheet, chart and messages windows move about.
#pragma once

#include <vector>

#include <QMdiArea>

#include "shell/frame/window_place.h"

class QMdiSubWindow;
class QMenu;

namespace zp {

// The windows are named by their contents; the frames around them are the workspace's own affair.
class tWorkspace : public QMdiArea {
public:
    tWorkspace();

    // Takes the window over.
    void Add(QWidget* window, const QIcon& icon, const tWindowPlace& place);
    // Deletes the window.
    void Remove(QWidget* window);

    // Restores the window and gives it the keyboard focus.
    void Focus(QWidget* window);
    // Restores the window and puts it on top, but leaves the keyboard where it is.
    void Show(QWidget* window);
    QWidget* Current() const;
    // From the bottom to the top.
    std::vector<QWidget*> Stack() const;
    // In the order in which they were added.
    std::vector<QWidget*> Windows() const;
    bool HasOpenWindow() const;

    tWindowPlace PlaceOf(const QWidget* window) const;
    // Puts the window on top. A place beyond the edges is brought within reach.
    void SetPlace(QWidget* window, const tWindowPlace& place);

    // Where the windows first appear.
    QRect SheetGeometry() const;
    QRect MessagesGeometry() const;
    // Lays the windows, from the back to the front, over each other. Minimised ones keep their place.
    void Cascade(const std::vector<QWidget*>& windows);
    // Lays the windows side by side, leaving the icons of minimised ones in sight.
    void Tile(const std::vector<QWidget*>& windows);

    // From now on the menu ends with a list of the windows.
    void ListWindowsIn(QMenu& menu);

private:
    std::vector<QMdiSubWindow*> OpenFrames(const std::vector<QWidget*>& windows) const;
    QSize AreaAboveIcons() const;
    void PassFocusOn();

    // Shown by Show over the maximised active window, until another window becomes active.
    const QMdiSubWindow* shownOverMaximised_ = nullptr;
};

}  // namespace zp
