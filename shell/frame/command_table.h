// The one table from which the menu, the keys and the buttons are made.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "shell/document/page_list.h"
#include "shell/panes/command.h"

namespace zp {

inline constexpr int kCheckable = 1;
inline constexpr int kAlwaysEnabled = 2;  // even while no window handles it

// The depth of a command that has a key or a button but no menu item.
inline constexpr int kNoMenu = -1;

// A row with a text and no command opens a menu, which holds the deeper rows that follow it. A row with
// neither is a separator.
struct tCommandRow {
    int depth = 0;
    const char* text = nullptr;
    tCommand command = tCommand::None;
    const char* keys = "";  // separated by "; "
    int flags = 0;
};

std::span<const tCommandRow> CommandTable();

struct tButtonLayout {
    std::string_view name;
    std::vector<tCommand> buttons;  // tCommand::None is a gap
};

tButtonLayout ButtonLayout(tPageKind kind);

}  // namespace zp
