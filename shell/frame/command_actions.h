// The command table turned into Qt's actions, which the menu, the button bar and the pop-up menus share.
#pragma once

#include <functional>
#include <map>
#include <span>

#include <QPoint>

#include "shell/frame/command_table.h"
#include "shell/panes/frame.h"

class QAction;
class QMainWindow;
class QMenu;

namespace zp {

class tCommandActions {
public:
    // Fills the window's menu bar and gives it the keys.
    tCommandActions(QMainWindow& window, std::function<void(tCommand)> execute);

    QAction* Action(tCommand command) const { return actions_.at(command); }
    QMenu* MenuOf(tCommand command) const { return menus_.at(command); }

    // Sets every action's enabling and check mark.
    void Refresh(const std::function<tCommandState(tCommand)>& stateOf);

    void ShowPopup(std::span<const tPopupItem> items, QPoint screenPosition);

private:
    QAction* MakeAction(const tCommandRow& row, const QMenu* menu);

    QMainWindow& window_;
    std::function<void(tCommand)> execute_;
    std::map<tCommand, QAction*> actions_;
    std::map<tCommand, QMenu*> menus_;
};

}  // namespace zp
