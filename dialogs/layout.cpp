/*
 * Turns nested lists of widgets, layouts and stretches into Qt layouts. Row, EvenRow and Column
 * differ only in what they pass to Box, while Grid walks its rows itself; Group and Headed build
 * on Column, and Fields and Headed take their labels from LabelFor. The layouts are made without a
 * parent, so a result has to be put into a widget or another layout, which then takes it over.
 */
#include "dialogs/layout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>

namespace zp::dlg {
namespace {

class tFieldLabel : public QLabel {
public:
    tFieldLabel(QWidget* field, const QString& text) : QLabel(text) {
        setBuddy(field);
        setEnabled(field->isEnabled());
        // The event reports later changes only, so the present state is copied once above. The
        // filter returns false to let the field handle its own events.
        field->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) setEnabled(buddy()->isEnabled());
        return false;
    }
};

// With a share of 0 the items' size policies divide the room; with 1 a stretch counts as much as a
// widget.
QLayout* Box(QBoxLayout::Direction direction, const tLayoutItems& items, int share = 0) {
    auto* box = new QBoxLayout(direction);
    for (const tLayoutItem& item : items) {
        if (const auto* widget = std::get_if<QWidget*>(&item)) {
            box->addWidget(*widget, share);
        } else if (const auto* layout = std::get_if<QLayout*>(&item)) {
            box->addLayout(*layout, share);
        } else {
            box->addStretch(share);
        }
    }
    return box;
}

}  // namespace

QLayout* Row(const tLayoutItems& items) {
    return Box(QBoxLayout::LeftToRight, items);
}

QLayout* EvenRow(const tLayoutItems& items) {
    return Box(QBoxLayout::LeftToRight, items, 1);
}

QLayout* Column(const tLayoutItems& items) {
    return Box(QBoxLayout::TopToBottom, items);
}

QLayout* Grid(const std::vector<tLayoutItems>& rows) {
    auto* grid = new QGridLayout;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const tLayoutItem& item = rows[row][column];
            if (const auto* widget = std::get_if<QWidget*>(&item)) {
                grid->addWidget(*widget, row, column);
            } else if (const auto* layout = std::get_if<QLayout*>(&item)) {
                grid->addLayout(*layout, row, column);
            } else {
                // A stretch fills no cell; it lets its whole column take the spare width.
                grid->setColumnStretch(column, 1);
            }
        }
    }
    return grid;
}

QGroupBox* Group(const QString& title, const tLayoutItems& items) {
    auto* group = new QGroupBox(title);
    group->setLayout(Column(items));
    // Keeps the items together at the top when the group is taller than they need.
    group->layout()->setAlignment(Qt::AlignTop);
    return group;
}

QLabel* LabelFor(QWidget* field, const QString& text) {
    return new tFieldLabel(field, text);
}

QLayout* Fields(const std::vector<tField>& fields) {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const tField& field : fields) form->addRow(LabelFor(field.control, field.label), field.control);
    return form;
}

QLayout* Headed(const QString& label, QWidget* field) {
    return Column({LabelFor(field, label), field});
}

}  // namespace zp::dlg
