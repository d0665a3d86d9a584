// The dialogs that ask how cells are to be shifted when some are inserted or deleted.

#include "dialogs/form.h"

namespace zp::dlg {
namespace {

// Serves both functions below, which differ in the title and the names of the modes. The
// explanation speaks of the first two choices and the other two, so a list needs four names, with
// the partial shifts before the complete rows and columns.
class tShiftCellsDlg : public tRecordForm<std::int16_t> {
public:
    tShiftCellsDlg(const QString& title, const QStringList& modes, std::int16_t mode)
        : tRecordForm(title,
                      "The first two choices move only the cells below or to the right of the selection. The "
                      "other two work across the whole worksheet.",
                      mode) {
        SetContent({RadioGroup("How to shift cells", modes, record_)});
    }
};

}  // namespace
}  // namespace zp::dlg

bool DOINSERTCELLSDLG(std::int16_t& mode) {
    const QStringList modes = {"Push rows &down", "Push columns &right", "Insert complete &rows",
                               "Insert complete c&olumns"};
    return zp::dlg::tShiftCellsDlg("Insert Cells", modes, mode).Edit(mode);
}

bool DODELETECELLSDLG(std::int16_t& mode) {
    // The order is that of the insert dialog, rows before columns and partial before complete, so
    // a position stands for the matching operation in both.
    const QStringList modes = {"Pull rows &up", "Pull columns &left", "Delete complete &rows",
                               "Delete complete &columns"};
    return zp::dlg::tShiftCellsDlg("Delete Cells", modes, mode).Edit(mode);
}
