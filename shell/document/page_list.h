// A workbook's pages of one kind. The tab strip and the page commands treat both kinds alike through it.
#pragma once

#include <string>
#include <string_view>

#include "engine/sheet/named_page.h"

namespace zp {

enum tPageKind { PAGE_NONE = 0, PAGE_SHEET = 1, PAGE_CHART = 2 };

// There is always at least one page. An index that names none gives false and changes nothing.
class tPageList {
public:
    tPageList(const tPageList&) = delete;
    tPageList& operator=(const tPageList&) = delete;
    virtual ~tPageList() = default;

    virtual int Count() const = 0;
    bool Has(int index) const { return index >= 0 && index < Count(); }

    // Empty for an index that names no page.
    std::string Name(int index) const { return Has(index) ? NameAt(index) : std::string(); }
    // The first page of this name, in any case; -1 when there is none.
    int Find(std::string_view name) const;

    int ActiveIndex() const { return active_; }
    bool Select(int index);

    // The commands keep the active index, as long as a page has it.

    // Puts a new page after this one.
    bool Insert(int index);
    // These two may ask first, and are false when the user declines.
    bool Delete(int index);
    bool Erase(int index);
    // Exchanges the page with the next.
    bool Swap(int index);

    // Why the page cannot be given this name, as a message for the user; empty when it can.
    std::string_view CheckName(int index, std::string_view typed) const;
    // Trims the name. True when it was acceptable and differs from the old one by more than case.
    bool Rename(int index, std::string_view typed);

    // True when the list or one of its pages has changed.
    bool IsModified() const;
    void ClearModified();

protected:
    explicit tPageList(tPageKind kind) : kind_(kind) {}

    // Makes sure of a page, and makes the one nearest to the index active.
    void Settle(int activeIndex);

private:
    virtual const std::string& NameAt(int index) const = 0;
    virtual bool IsEmptyAt(int index) const = 0;
    virtual bool IsModifiedAt(int index) const = 0;
    virtual void ClearModifiedAt(int index) = 0;
    virtual void RenameAt(int index, const std::string& name) = 0;
    virtual void CreateAt(int index, const std::string& name) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void ClearAt(int index) = 0;
    virtual void SwapAt(int index) = 0;

    std::string UnusedName(int firstNumber) const;
    bool MayDiscard(int index, std::string_view verb) const;

    tPageKind kind_;
    int active_ = 0;
    bool modified_ = false;
};

}  // namespace zp
