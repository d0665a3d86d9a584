// Divides a block of cells into printed pages, and words their header and footer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sheet/worksheet.h"

namespace zp {

// What fits between the margins.
struct tPageRoom {
    int characters = 0;
    int rows = 0;
};

// Down first, then across, without the pages that would be empty. However little room there is, a page takes
// at least one column and one row. Of the print flags, PF_CLIPROWS and PF_CLIPCOLUMNS count.
std::vector<tCellAddress> PaginateBlock(const tWorksheet& sheet, tCellAddress block, std::uint16_t printFlags,
                                        tPageRoom room);

// The texts are UTF-8.
struct tPageFacts {
    std::string fileName;
    std::string sheetName;
    std::string date;
    int page = 1;
    int pageCount = 1;
};

// The facts that the header or footer flags ask for.
std::string HeaderText(std::uint16_t flags, const tPageFacts& facts);

}  // namespace zp
