#include "shell/chart/chart_questions.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QRadioButton>

#include "engine/base/host.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "platform/qt_text.h"

namespace zp {
namespace {

constexpr int kZoomLength = 31;
constexpr tCellFormat kZoomFormat{6};
constexpr int kAngleLength = 7;

// The buttons are numbered from 0, and the first is chosen.
QButtonGroup* AddChoice(QGridLayout& grid, int column, const QString& title, const QStringList& texts) {
    auto* box = new QGroupBox(title);
    auto* list = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int id = 0; id < texts.size(); ++id) {
        group->addButton(new QRadioButton(texts[id]), id);
        list->addWidget(group->button(id));
    }
    list->addStretch();
    group->button(0)->setChecked(true);
    grid.addWidget(box, 0, column);
    return group;
}

std::optional<QString> AskLine(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& text, int maxLength) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    dialog.findChild<QLineEdit*>()->setMaxLength(maxLength);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.textValue().trimmed()) : std::nullopt;
}

}  // namespace

std::optional<tAxisRequest> AskAxisType(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle("Insert Axis");
    auto* grid = new QGridLayout(&dialog);
    const QButtonGroup* direction = AddChoice(*grid, 0, "Direction", {"&Horizontal", "&Vertical"});
    const QButtonGroup* kind =
        AddChoice(*grid, 1, "Axis type", {"New Single Axis", "New Pair of axes", "Copy existing axis"});

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    grid->addWidget(buttons, 1, 0, 1, 2);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return tAxisRequest{.vertical = direction->checkedId() == 1,
                        .kind = tAxisRequest::tKind{kind->checkedId()}};
}

std::optional<float> AskZoom(QWidget* parent, float zoom) {
    const QString shown = ToQString(FormatNumber(zoom, 0, kZoomFormat)).trimmed();
    const std::optional<QString> text =
        AskLine(parent, "Zoom Factor", "Enter new value:", shown, kZoomLength);
    if (!text) return std::nullopt;
    if (const auto typed = StrToSingle(FromQString(*text)); typed && IsUsableZoom(*typed)) return typed;
    ShowStatus("The zoom is unchanged: that is not a usable zoom factor.");
    return std::nullopt;
}

std::optional<int> AskAngle(QWidget* parent) {
    const std::optional<QString> text =
        AskLine(parent, "Rotate object", "Enter angle of rotation:", "0", kAngleLength);
    if (!text) return std::nullopt;
    bool isWhole = false;
    if (const int degrees = text->toInt(&isWhole); isWhole) return degrees;
    ShowStatus("Nothing was rotated: the angle must be a whole number of degrees.");
    return std::nullopt;
}

}  // namespace zp
