// The dialog that asks for a page's new name.
#pragma once

#include <optional>
#include <string>

#include "shell/document/page_list.h"

class QWidget;

namespace zp {

// A name that the active page can take, or nothing when the user cancels.
std::optional<std::string> AskPageName(QWidget* parent, const tPageList& pages);

}  // namespace zp
