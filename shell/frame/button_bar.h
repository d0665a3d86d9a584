// The strip of buttons under the menu, whose layout follows the page kind.
#pragma once

#include <QToolBar>

#include "shell/frame/command_actions.h"

namespace zp {

class tButtonBar : public QToolBar {
public:
    explicit tButtonBar(const tCommandActions& actions);

    void SetLayout(tPageKind kind);

private:
    const tCommandActions& actions_;
};

}  // namespace zp
