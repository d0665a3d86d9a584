// Rows, columns, groups and labelled fields, for writing a form down as one nested expression. The order in
// which the controls are written is their tab order.
#pragma once

#include <variant>
#include <vector>

#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace zp::dlg {

// Takes up the room that is left over.
struct tStretch {};

using tLayoutItem = std::variant<QWidget*, QLayout*, tStretch>;
using tLayoutItems = std::vector<tLayoutItem>;

QLayout* Row(const tLayoutItems& items);
// A row whose items are equally wide.
QLayout* EvenRow(const tLayoutItems& items);
QLayout* Column(const tLayoutItems& items);
// Lines up the items of its rows.
QLayout* Grid(const std::vector<tLayoutItems>& rows);
// A column in a titled frame.
QGroupBox* Group(const QString& title, const tLayoutItems& items);

// A label that is enabled exactly when its field is.
QLabel* LabelFor(QWidget* field, const QString& text);

struct tField {
    QString label;
    QWidget* control;
};
// One field to a line, each with its label before it.
QLayout* Fields(const std::vector<tField>& fields);
// A field with its label above it.
QLayout* Headed(const QString& label, QWidget* field);

}  // namespace zp::dlg
