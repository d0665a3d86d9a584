/*
 * Keeps a page's name within kMaxPageNameLength bytes, whether it is given, loaded or changed.
 */
#include "engine/sheet/named_page.h"

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"
#include "engine/base/text.h"

namespace zp {

tNamedPage::tNamedPage(tSheetOwner* owner, std::string_view name)
    : owner_(owner), name_(name.substr(0, kMaxPageNameLength)) {}

// A loaded page has no owner until SetOwner is called.
tNamedPage::tNamedPage(tInStream& in) : tNamedPage(nullptr, in.ReadStreamString()) {}

void tNamedPage::Store(tOutStream& out) const {
    out.WriteStreamString(name_);
}

bool tNamedPage::SetName(std::string_view name) {
    name = name.substr(0, kMaxPageNameLength);
    // Returning here keeps the old spelling: "Sales" is not replaced by "SALES".
    if (SameTextNoCase(name, name_)) return false;
    name_ = name;
    return NoteChange(true);
}

}  // namespace zp
