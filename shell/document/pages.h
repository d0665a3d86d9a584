// The page list that owns worksheets, or chart pages.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "chart/objects/chart_page.h"
#include "engine/sheet/worksheet.h"
#include "shell/document/page_list.h"

namespace zp {

// A page stays at its address for as long as it is in the list.
template <class Page>
class tPages final : public tPageList {
public:
    explicit tPages(tSheetOwner& workbook)
        : tPageList(kHoldsSheets ? PAGE_SHEET : PAGE_CHART), workbook_(workbook) {
        // The base constructor cannot do this, because CreateAt is still pure virtual there. By
        // now workbook_ and pages_ exist, which CreateAt uses.
        Settle(0);
    }

    // Replaces the pages by those of a stored collection.
    void Load(tInStream& in, int activeIndex) {
        // This destroys the earlier pages, so pointers got from At or Active before a load are
        // dead.
        pages_ = in.GetCollection<Page>(shape_);
        for (const auto& page : pages_) {
            if constexpr (kHoldsSheets) {
                page->SetOwner(&workbook_);
            } else {
                page->SetWorkbook(&workbook_);
            }
        }
        // A collection without pages gets a new one here, and an index beyond the end falls back
        // to the last page. Clearing the flags afterwards lets the result count as unmodified.
        Settle(activeIndex);
        ClearModified();
    }

    void Store(tOutStream& out) const { out.PutCollection(pages_, shape_); }

    int Count() const override { return static_cast<int>(pages_.size()); }
    // Null for an index that names no page.
    Page* At(int index) const { return Has(index) ? pages_[index].get() : nullptr; }
    // Needs no check, since Settle and Select keep the active index on a page.
    Page& Active() const { return *pages_[ActiveIndex()]; }

    auto begin() const { return pages_.begin(); }
    auto end() const { return pages_.end(); }

private:
    // Chooses between the differing calls of the two page classes at compile time, so each branch
    // has to compile for its own class only.
    static constexpr bool kHoldsSheets = std::is_same_v<Page, tWorksheet>;

    const std::string& NameAt(int index) const override { return pages_[index]->GetName(); }
    bool IsEmptyAt(int index) const override { return pages_[index]->IsEmpty(); }
    bool IsModifiedAt(int index) const override { return pages_[index]->IsModified(); }
    void ClearModifiedAt(int index) override { pages_[index]->SetModified(false); }
    void RemoveAt(int index) override { pages_.erase(pages_.begin() + index); }
    // Only the pointers change places, so both pages keep their addresses.
    void SwapAt(int index) override { std::swap(pages_[index], pages_[index + 1]); }

    // The index may equal Count(), which appends: Insert behind the last of three pages passes 3.
    void CreateAt(int index, const std::string& name) override {
        pages_.insert(pages_.begin() + index, std::make_unique<Page>(&workbook_, name));
    }

    void RenameAt(int index, const std::string& name) override {
        if constexpr (kHoldsSheets) {
            pages_[index]->Rename(name);
        } else {
            pages_[index]->SetName(name);
        }
    }

    void ClearAt(int index) override {
        if constexpr (kHoldsSheets) {
            pages_[index]->Clear();
        } else {
            pages_[index]->Free(pages_[index].get());
        }
    }

    tSheetOwner& workbook_;
    std::vector<std::unique_ptr<Page>> pages_;
    tCollectionShape shape_;
};

}  // namespace zp
