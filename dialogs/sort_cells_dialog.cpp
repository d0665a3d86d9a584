// The dialog that asks for up to three sort keys.

#include "dialogs/cell_entry.h"

namespace zp::dlg {
namespace {

// Moves the keys in use to the front, with their directions. The directions of the free slots stay.
void CompactSortKeys(tSortSpec& spec) {
    // `used` never passes `i`, so no key is overwritten before it is read. With free slots around
    // a key of 3, the keys (none, 3, none) become (3, none, none), and the direction of the second
    // slot is copied to the first.
    std::size_t used = 0;
    for (std::size_t i = 0; i < spec.keys.size(); ++i) {
        if (spec.keys[i] == tSortSpec::kNoKey) continue;
        spec.keys[used] = spec.keys[i];
        spec.ascending[used] = spec.ascending[i];
        ++used;
    }
    // Clears the slots that keys were moved out of, or the 3 would be there twice.
    std::fill(spec.keys.begin() + used, spec.keys.end(), tSortSpec::kNoKey);
}

class TSortCellsDlg : public tRecordForm<tSortSpec> {
public:
    explicit TSortCellsDlg(const tSortSpec& spec)
        : tRecordForm(
              "Sorting options",
              "The selected rows are sorted on the first column that you name. The other two, which may "
              "be left empty, decide between rows that are equal in it.",
              spec) {
        // A key outside the selected columns is dropped, such as 7 when they run from 2 to 5. This
        // comes before SetContent, so that the fields are built on the cleaned keys.
        for (tInteger& key : record_.keys) {
            if (key < record_.firstColumn || key > record_.lastColumn) key = tSortSpec::kNoKey;
        }
        SetContent(
            {KeyGroup("Sort first on", 0), KeyGroup("Then sort on", 1), KeyGroup("Finally sort on", 2)});
    }

private:
    QGroupBox* KeyGroup(const QString& title, std::size_t slot) {
        const tColumnRules rules = {
            .first = record_.firstColumn,
            .last = record_.lastColumn,
            .emptyAllowed = true,
            .check = [this, slot](int column) { return CheckDuplicateKeys(slot, column); },
        };
        return Group(title, {Row({Fields({{"Column", ColumnEdit(*this, record_.keys[slot], rules)}}),
                                  tStretch{}, CheckBox("Ascending order", record_.ascending[slot])})});
    }

    tProblem CheckDuplicateKeys(std::size_t slot, int column) const {
        // Compares with what the other slots hold at this moment. A slot is not compared with
        // itself, so its own column can be entered again, and an empty column is no duplicate, so
        // several may be left empty.
        for (std::size_t other = 0; other < record_.keys.size(); ++other) {
            if (column != kNoColumn && other != slot && record_.keys[other] == column) {
                return "Duplicate column names.";
            }
        }
        return std::nullopt;
    }
};

}  // namespace
}  // namespace zp::dlg

bool DOSORTCELLSDLG(zp::dlg::tSortSpec& spec) {
    using namespace zp::dlg;
    if (!TSortCellsDlg(spec).Edit(spec)) return false;
    CompactSortKeys(spec);
    // After compacting, the first slot is free only if all are, so accepting the dialog without a
    // key also returns false.
    return spec.keys.front() != tSortSpec::kNoKey;
}
