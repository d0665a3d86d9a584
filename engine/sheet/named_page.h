// The name, the owner and the modified flag of a worksheet page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/sheet/sheet_owner.h"

namespace zp {

inline constexpr std::size_t kMaxPageNameLength = 63;

class tNamedPage {
public:
    // The owner is null for a page outside any workbook, such as the clipboard's.
    tNamedPage(tSheetOwner* owner, std::string_view name);
    explicit tNamedPage(tInStream& in);

    void Store(tOutStream& out) const;

    tSheetOwner* Owner() const { return owner_; }
    void SetOwner(tSheetOwner* owner) { owner_ = owner; }

    const std::string& GetName() const { return name_; }
    // A name that differs only in case is no change.
    bool SetName(std::string_view name);

    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

protected:
    // Marks the page modified if it has changed, and passes the answer on.
    bool NoteChange(bool changed) {
        modified_ |= changed;
        return changed;
    }

private:
    tSheetOwner* owner_ = nullptr;
    std::string name_;
    bool modified_ = false;
};

}  // namespace zp
