// The program's icons. They are drawn from outlines, so they are sharp at any scale and follow the theme.
#pragma once

#include <QIcon>

#include "shell/panes/command.h"

namespace zp {

// The size of the grid that they are drawn on, and of a button's picture.
inline constexpr int kIconSize = 20;

// Null for a command that has none. A window's icon is that of the command that goes to it.
QIcon CommandIcon(tCommand command);

QIcon ProgramIcon();

}  // namespace zp
