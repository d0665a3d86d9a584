// The worksheet as an import fills it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/cell_format.h"
#include "engine/formula/address.h"

namespace zp {

class tWorksheet;

// It counts what the worksheet cannot hold, and says so in the messages window when it is destroyed.
class tImportTarget {
public:
    explicit tImportTarget(tWorksheet& sheet) : sheet_(sheet) {}
    tImportTarget(const tImportTarget&) = delete;
    tImportTarget& operator=(const tImportTarget&) = delete;
    ~tImportTarget();

    // False, and counted, for a place outside the worksheet.
    bool Admit(tCellPosition at);

    // An infinity or a NaN makes an error cell, unless the state says otherwise.
    void PutNumber(tCellPosition at, double value, tCellState state = 0);
    // An empty text leaves the place as it is.
    void PutText(tCellPosition at, std::string_view text);

    void CountReplacedCharacters(std::int64_t count) { replacedCharacters_ += count; }
    // Said in place of the count of cells outside the worksheet, when there were any.
    void SayForCellsOutside(std::string message) { outsideMessage_ = std::move(message); }

    // From now on the cells wait until Commit, so that a reader may yet decide to write none of them.
    void HoldBack() { holding_ = true; }
    std::vector<tCellPosition> HeldPlaces() const;
    void Commit();

private:
    struct tHeldCell {
        tCellPosition at;
        double value = 0;
        tCellState state = 0;
        std::string text;  // a text cell when it is not empty
    };

    void Store(const tHeldCell& cell);

    tWorksheet& sheet_;
    std::int64_t cellsOutside_ = 0;
    std::string outsideMessage_;
    std::int64_t textsCut_ = 0;
    std::int64_t replacedCharacters_ = 0;
    bool holding_ = false;
    std::vector<tHeldCell> held_;
};

}  // namespace zp
