// The dialog that chooses and orders the entries of a legend.

#include <cstring>

#include <QListWidget>

#include "dialogs/form.h"
#include "dialogs/item_list.h"

namespace zp::dlg {
namespace {

// Appends whole entries, as many as fit into `room` characters.
void AppendEntries(std::string& text, const QListWidget& list, std::string_view prefix, std::size_t room) {
    // The first entry that does not fit ends the list, even if a shorter one follows. A separator
    // is added only while there is room: with a room of 10, entries of 4 and 5 characters give 4 +
    // 1 + 5 = 10, and the second goes without one.
    for (int row = 0; row < list.count(); ++row) {
        const std::string entry =
            std::string(prefix) + list.item(row)->data(Qt::UserRole).toByteArray().toStdString();
        if (text.size() + entry.size() > room) return;
        text += entry;
        if (text.size() < room) text += kItemSeparator;
    }
}

// The selection keeps its place in the list that the entry leaves.
void Transfer(QListWidget& from, QListWidget& to) {
    // Needs a selected row, which the enabling rules of the arrow buttons ensure. The item passes
    // from one list's ownership to the other's.
    const int row = from.currentRow();
    to.addItem(from.takeItem(row));
    // When the last of three entries (row 2) leaves, min(2, 1) selects row 1. When the only entry
    // leaves, the result is -1, which selects nothing.
    from.setCurrentRow(std::min(row, from.count() - 1));
    if (to.currentRow() < 0) to.setCurrentRow(0);
}

void Shift(QListWidget& list, int distance) {
    const int row = list.currentRow();
    // The target row counts without the entry taken out: moving B down in A B C leaves A C, and
    // inserting at 2 gives A C B.
    list.insertItem(row + distance, list.takeItem(row));
    list.setCurrentRow(row + distance);
}

// The two list widgets are the form's whole state: the arrows move items in and between them, and
// Text reads the result from them.
class TLegendDlg : public tForm {
public:
    explicit TLegendDlg(const std::vector<std::string>& items)
        : tForm(
              "Chart Vectors in Legend",
              "The legend shows the included vectors, in the order of the list. The arrows move the selected "
              "vector from one list to the other, or up and down.") {
        // ReadStoredItems yields no empty item, so front() is valid here. An item shorter than the
        // marker gets an empty name, where an unbounded substr could throw.
        for (const std::string& item : items) {
            // Shown with its Greek letters, but written back as it came.
            const std::string name = item.substr(std::min(kLegendIncluded.size(), item.size()));
            auto* entry = new QListWidgetItem(ShownText(name, tTextKind::Chart));
            entry->setData(Qt::UserRole, QByteArray::fromStdString(name));
            (item.front() == ' ' ? excluded_ : included_)->addItem(entry);
        }
        // The first rows are selected before the signal is connected. Selecting a row changes no
        // data, but the empty change makes the enabling rules of the arrows run again.
        for (QListWidget* list : {excluded_, included_}) {
            list->setCurrentRow(0);
            connect(list, &QListWidget::currentRowChanged, this, [this] { Change([] {}); });
        }
        SetContent({Grid({
            {Headed("Excluded", excluded_), TransferButtons(), Headed("Included", included_)},
            {Row({}), Row({}), OrderButtons()},
        })});
    }

    // Both lists draw on the same room, with the included entries first.
    std::string Text(std::size_t room) const {
        std::string text;
        AppendEntries(text, *included_, kLegendIncluded, room);
        AppendEntries(text, *excluded_, kLegendExcluded, room);
        return text;
    }

private:
    QLayout* TransferButtons() {
        return Column({
            tStretch{},
            EnabledWhen([this] { return excluded_->currentRow() >= 0; },
                        Arrow("→", "Include", [this] { Transfer(*excluded_, *included_); })),
            EnabledWhen([this] { return included_->currentRow() >= 0; },
                        Arrow("←", "Exclude", [this] { Transfer(*included_, *excluded_); })),
            tStretch{},
        });
    }

    QLayout* OrderButtons() {
        // Row -1, no selection, would pass the second test in a list that has entries, so it is
        // ruled out first.
        const auto canMoveDown = [this] {
            return included_->currentRow() >= 0 && included_->currentRow() < included_->count() - 1;
        };
        return Row({
            tStretch{},
            EnabledWhen([this] { return included_->currentRow() > 0; },
                        Arrow("↑", "Move up", [this] { Shift(*included_, -1); })),
            EnabledWhen(canMoveDown, Arrow("↓", "Move down", [this] { Shift(*included_, 1); })),
            tStretch{},
        });
    }

    QPushButton* Arrow(const QString& arrow, const QString& name, std::function<void()> action) {
        QPushButton* button = Button(arrow, std::move(action));
        button->setAccessibleName(name);
        button->setToolTip(name);
        button->setFixedWidth(2 * button->sizeHint().height());
        return button;
    }

    QListWidget* excluded_ = new QListWidget;
    QListWidget* included_ = new QListWidget;
};

}  // namespace
}  // namespace zp::dlg

bool EDITLEGEND(zp::dlg::tLegendItemList items) {
    using namespace zp::dlg;
    if (!items) return false;
    TLegendDlg form(ReadStoredItems(items, std::string_view::npos));  // whole, as they are written back
    if (!form.Run()) return false;

    // The buffer must hold kLegendListSize characters, or the list it came with if that is longer.
    // One place is kept for the closing null, which the + 1 below copies.
    const std::string text = form.Text(std::max(std::strlen(items), kLegendListSize - 1));
    std::memcpy(items, text.c_str(), text.size() + 1);
    return true;
}
