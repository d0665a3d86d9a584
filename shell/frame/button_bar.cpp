#include "shell/frame/button_bar.h"

#include "shell/frame/icons.h"

namespace zp {

tButtonBar::tButtonBar(const tCommandActions& actions) : actions_(actions) {
    setMovable(false);
    setIconSize({kIconSize, kIconSize});
    setContextMenuPolicy(Qt::PreventContextMenu);
    toggleViewAction()->setVisible(false);
    SetLayout(PAGE_NONE);
}

void tButtonBar::SetLayout(tPageKind kind) {
    for (QAction* action : actions()) {
        removeAction(action);
        if (action->isSeparator()) delete action;
    }
    for (const tCommand command : ButtonLayout(kind).buttons) {
        if (command == tCommand::None) {
            addSeparator();
        } else {
            addAction(actions_.Action(command));
        }
    }
}

}  // namespace zp
