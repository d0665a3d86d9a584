// The reader of the "|"-separated lists that callers hand in.
#pragma once

#include <string_view>

#include <QStringList>

#include "dialogs/zpwdlgs.h"
#include "platform/qt_text.h"

namespace zp::dlg {

// The items before the first empty one, each cut to the length. A null list has none.
inline QStringList ReadItemList(tItemList list, std::size_t maxLength = tString::kCapacity) {
    QStringList items;
    std::string_view rest = list ? list : "";
    while (!rest.empty() && rest.front() != kItemSeparator) {
        const std::string_view item = rest.substr(0, rest.find(kItemSeparator));
        items += ToQString(item.substr(0, maxLength));
        rest.remove_prefix(std::min(item.size() + 1, rest.size()));
    }
    return items;
}

}  // namespace zp::dlg
