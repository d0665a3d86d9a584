// The reader of the "|"-separated lists that callers hand in.
#pragma once

#include <string_view>

#include <QStringList>

#include "dialogs/zpwdlgs.h"
#include "platform/qt_text.h"

namespace zp::dlg {

// Takes an item and its separator off the front of the list. The item is empty at the list's end.
inline std::string_view NextListItem(std::string_view& list) {
    const std::string_view item = list.substr(0, list.find(kItemSeparator));
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    return item;
}

// The items before the first empty one, each cut to the length. A null list has none.
inline QStringList ReadItemList(tItemList list, std::size_t maxLength = tString::kCapacity) {
    QStringList items;
    std::string_view rest = list ? list : "";
    for (std::string_view item = NextListItem(rest); !item.empty(); item = NextListItem(rest))
        items += ToQString(item.substr(0, maxLength));
    return items;
}

}  // namespace zp::dlg
