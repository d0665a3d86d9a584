// The reader of the "|"-separated lists that callers hand in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QStringList>

#include "dialogs/text_fields.h"
#include "dialogs/zpwdlgs.h"
#include "platform/qt_text.h"

namespace zp::dlg {

// Takes an item and its separator off the front of the list. The item is empty at the list's end.
inline std::string_view NextListItem(std::string_view& list) {
    const std::string_view item = list.substr(0, list.find(kItemSeparator));
    list.remove_prefix(std::min(item.size() + 1, list.size()));
    return item;
}

// The items before the first empty one, each cut to the length, as the caller wrote them. A null list has
// none.
inline std::vector<std::string> ReadStoredItems(tItemList list, std::size_t maxLength = tString::kCapacity) {
    std::vector<std::string> items;
    std::string_view rest = list ? list : "";
    for (std::string_view item = NextListItem(rest); !item.empty(); item = NextListItem(rest))
        items.emplace_back(item.substr(0, maxLength));
    return items;
}

// The same as a list shows them: a chart text with its Greek letters.
inline QStringList ReadItemList(tItemList list, tTextKind kind, std::size_t maxLength = tString::kCapacity) {
    QStringList items;
    for (const std::string& item : ReadStoredItems(list, maxLength)) items += ShownText(item, kind);
    return items;
}

}  // namespace zp::dlg
