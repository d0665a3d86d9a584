#include "shell/frame/command_actions.h"

#include <utility>
#include <vector>

#include <QKeyEvent>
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

// Items for the worksheet and for the chart share letters, and Qt's own search stops at a greyed one.
class tMenu final : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QList<QAction*> named = EnabledItemsFor(event->text());
        if (named.isEmpty()) return QMenu::keyPressEvent(event);
        // Unlike setActiveAction, the arrow key opens no sub-menu that would take the next letter.
        for (qsizetype step = 0; step < actions().size(); ++step) {
            Press(Qt::Key_Down);
            if (named.contains(activeAction())) break;
        }
        if (named.size() == 1 && activeAction() == named.front()) Press(Qt::Key_Return);
    }

private:
    void Press(Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QMenu::keyPressEvent(&event);
    }

    QList<QAction*> EnabledItemsFor(const QString& letter) const {
        QList<QAction*> items = actions();
        items.removeIf([&](const QAction* item) {
            return letter.isEmpty() || !item->isEnabled() ||
                   !item->text().contains('&' + letter, Qt::CaseInsensitive);
        });
        return items;
    }
};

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
            QWidget* holder = menu ? static_cast<QWidget*>(menu) : window.menuBar();
            open.push_back(new tMenu(row.text, holder));
            holder->addAction(open.back()->menuAction());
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
        QAction* action = menu->addAction(shared->icon(), item.text);
        // Queued, because a command that handles events would delete the closed menu under its own call.
        QObject::connect(action, &QAction::triggered, shared, &QAction::trigger, Qt::QueuedConnection);
        action->setEnabled(item.allowed && shared->isEnabled());
    }
    if (screenPosition.x() > kLastLeftAlignedX) screenPosition.rx() -= menu->sizeHint().width();
    menu->popup(screenPosition);
}

}  // namespace zp
