#include "shell/frame/command_actions.h"

#include <utility>
#include <vector>

#include <QMainWindow>
#include <QMenuBar>

#include "shell/frame/icons.h"

namespace zp {
namespace {

// Further right on the screen, a pop-up menu opens to the left of the click.
constexpr int kLastLeftAlignedX = 400;

QString PlainName(const QString& menuText) {
    return menuText.section('\t', 0, 0).remove('&').remove("...").trimmed();
}

}  // namespace

tCommandActions::tCommandActions(QMainWindow& window, std::function<void(tCommand)> execute)
    : window_(window), execute_(std::move(execute)) {
    std::vector<QMenu*> open;  // the menus that hold the row, the outermost first
    for (const tCommandRow& row : CommandTable()) {
        open.resize(row.depth == kNoMenu ? 0 : row.depth);
        QMenu* menu = open.empty() ? nullptr : open.back();
        if (row.command != tCommand::None) {
            QAction* action = actions_[row.command] = MakeAction(row, menu);
            menus_[row.command] = menu;
            if (menu) menu->addAction(action);
        } else if (row.text) {
            open.push_back(menu ? menu->addMenu(row.text) : window.menuBar()->addMenu(row.text));
        } else {
            open.back()->addSeparator();
        }
    }
}

QAction* tCommandActions::MakeAction(const tCommandRow& row, const QMenu* menu) {
    auto* action = new QAction(CommandIcon(row.command), row.text, &window_);
    action->setData(static_cast<int>(row.command));
    action->setCheckable(row.flags & kCheckable);
    if (*row.keys) action->setShortcuts(QKeySequence::listFromString(row.keys));
    // An item of a sub-menu, such as "Left", says little without that menu's title.
    action->setToolTip((row.depth > 1 ? PlainName(menu->title()) + ": " : "") + PlainName(row.text));

    QObject::connect(action, &QAction::triggered, [this, command = row.command] { execute_(command); });
    window_.addAction(action);
    return action;
}

void tCommandActions::Refresh(const std::function<tCommandState(tCommand)>& stateOf) {
    for (const tCommandRow& row : CommandTable()) {
        if (row.command == tCommand::None) continue;
        const tCommandState state = stateOf(row.command);
        Action(row.command)->setEnabled(state.enabled || (row.flags & kAlwaysEnabled));
        Action(row.command)->setChecked(state.checked);
    }
}

void tCommandActions::ShowPopup(std::span<const tPopupItem> items, QPoint screenPosition) {
    auto* menu = new QMenu(&window_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const tPopupItem& item : items) {
        if (item.command == tCommand::None) {
            menu->addSeparator();
            continue;
        }
        QAction* shared = Action(item.command);
        QAction* action = menu->addAction(shared->icon(), item.text, shared, &QAction::trigger);
        action->setEnabled(item.allowed && shared->isEnabled());
    }
    if (screenPosition.x() > kLastLeftAlignedX) screenPosition.rx() -= menu->sizeHint().width();
    menu->popup(screenPosition);
}

}  // namespace zp
