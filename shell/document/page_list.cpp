/*
 * Carries out the page commands for both kinds of page. Insert, Delete, Erase and Swap check the
 * index, change the pages through the virtual hooks of the derived list and then set the list's
 * own modified flag. After a removal Settle restores what the other methods rely on: at least one
 * page, and an active index that names one.
 */
#include "shell/document/page_list.h"

#include <algorithm>

#include "engine/base/global_options.h"
#include "engine/base/host.h"
#include "engine/base/text.h"
#include "engine/formula/address.h"

namespace zp {
namespace {

std::string TrimmedName(std::string_view typed) {
    // For text of blanks alone the search gives npos, which substr would reject with an exception;
    // the size gives an empty name.
    const std::size_t start = std::min(typed.find_first_not_of(kBlanks), typed.size());
    // Cutting comes before the trim, so a blank left at the cut goes too.
    return std::string(TrimRight(typed.substr(start, kMaxPageNameLength)));
}

bool ReadsAsRange(std::string_view name) {
    std::size_t position = 0;
    tCellAddress address;
    return ParseRange(name, position, address) != 0 && position == name.size();
}

}  // namespace

int tPageList::Find(std::string_view name) const {
    for (int index = 0; index < Count(); ++index) {
        if (SameTextNoCase(NameAt(index), name)) return index;
    }
    return -1;
}

bool tPageList::Select(int index) {
    if (!Has(index)) return false;
    active_ = index;
    return true;
}

// Deleting the sole worksheet brings a new "Sheet1"; deleting the last of three while it is active
// moves the active index from 2 to 1.
void tPageList::Settle(int activeIndex) {
    if (Count() == 0) CreateAt(0, UnusedName(1));
    active_ = std::clamp(activeIndex, 0, Count() - 1);
}

std::string tPageList::UnusedName(int firstNumber) const {
    for (int number = firstNumber;; ++number) {
        std::string name = (kind_ == PAGE_SHEET ? "Sheet" : "Chart") + IntToText(number);
        if (Find(name) < 0) return name;
    }
}

bool tPageList::MayDiscard(int index, std::string_view verb) const {
    if (IsEmptyAt(index) || !TestOption(OPT_DELETEWARNING)) return true;
    const std::string page = (kind_ == PAGE_SHEET ? "Worksheet " : "Chart page ") + NameAt(index);
    return QueryCancelBox(page + " is not empty. " + std::string(verb) + " anyway?") == tAnswer::Yes;
}

bool tPageList::Insert(int index) {
    if (!Has(index)) return false;
    // Behind index 0 the search starts at "Sheet1" and, if that is taken, goes on to "Sheet2".
    CreateAt(index + 1, UnusedName(index + 1));
    modified_ = true;
    return true;
}

bool tPageList::Delete(int index) {
    if (!Has(index) || !MayDiscard(index, "Delete")) return false;
    RemoveAt(index);
    Settle(active_);
    modified_ = true;
    return true;
}

bool tPageList::Erase(int index) {
    if (!Has(index) || (kind_ == PAGE_SHEET && IsEmptyAt(index)) || !MayDiscard(index, "Erase")) return false;
    ClearAt(index);
    modified_ = true;
    return true;
}

bool tPageList::Swap(int index) {
    if (!Has(index) || !Has(index + 1)) return false;
    SwapAt(index);
    modified_ = true;
    return true;
}

std::string_view tPageList::CheckName(int index, std::string_view typed) const {
    const std::string name = TrimmedName(typed);
    if (name.empty()) return "The page name cannot be an empty string.";
    if (ReadsAsRange(name)) return "Ambiguous: a cellrange name cannot be used as a page name.";
    // The page's own name in another case passes here, and Rename then leaves it unchanged.
    if (Find(name) >= 0 && !SameTextNoCase(name, Name(index)))
        return "The new name you have selected is already in use for another page.";
    return {};
}

bool tPageList::Rename(int index, std::string_view typed) {
    const std::string name = TrimmedName(typed);
    if (!Has(index) || !CheckName(index, name).empty() || SameTextNoCase(name, NameAt(index))) return false;
    RenameAt(index, name);
    return true;
}

bool tPageList::IsModified() const {
    for (int index = 0; index < Count(); ++index) {
        if (IsModifiedAt(index)) return true;
    }
    // A deleted page takes its own flag with it, so the list needs this one.
    return modified_;
}

void tPageList::ClearModified() {
    for (int index = 0; index < Count(); ++index) ClearModifiedAt(index);
    modified_ = false;
}

}  // namespace zp
