// The dialog that asks for one item of the caller's list.

#include <QListWidget>

#include "dialogs/form.h"
#include "dialogs/item_list.h"

namespace zp::dlg {
namespace {

// Holds the row of the selected item in record_, which starts as the caller's index.
class TSelectTypeDlg : public tRecordForm<std::int16_t> {
public:
    TSelectTypeDlg(const QString& caption, const QStringList& items, std::int16_t index)
        : tRecordForm(caption, "Select an item of the list and press OK.", index) {
        auto* list = new QListWidget;
        list->setAccessibleName("Items");
        list->addItems(items);
        list->setCurrentRow(index);
        // Connected after the starting row is set, so that only later selections write to record_.
        // An index outside the list selects nothing and stays as it was given until an item is
        // picked.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            // The list allows one selected item at most. When none is selected, record_ keeps its
            // last value.
            for (const QListWidgetItem* item : list->selectedItems()) {
                record_ = static_cast<std::int16_t>(list->row(item));
            }
        });
        SetContent({list});
    }
};

}  // namespace
}  // namespace zp::dlg

bool DOSELECTTYPEDLG(const zp::dlg::tString& caption, zp::dlg::tItemList items, std::int16_t& index) {
    using namespace zp::dlg;
    return TSelectTypeDlg(zp::ToQString(caption.View()), ReadItemList(items, tTextKind::Chart), index)
        .Edit(index);
}
