#include "dialogs/choosers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QListView>
#include <QPainter>
#include <QPushButton>

#include "dialogs/preview.h"
#include "platform/qt_text.h"

namespace zp::dlg {
namespace {

// Qt's font chooser has no colour of its own.
void AddColorButton(QFontDialog& dialog, tRgb& color) {
    auto* button = dialog.findChild<QDialogButtonBox*>()->addButton("&Color...", QDialogButtonBox::ResetRole);
    button->setAutoDefault(false);
    ShowSwatch(*button, color);
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &color, button] {
        color = ChooseColor(&dialog, color).value_or(color);
        ShowSwatch(*button, color);
    });
}

// Qt's chooser always offers underline and strikeout, in a group of their own. The sample beside it keeps the
// height that the group gave their row.
void HideEffects(QFontDialog& dialog) {
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        auto* effects = qobject_cast<QGroupBox*>(box->parentWidget());
        if (!effects) {
            box->hide();
            continue;
        }
        for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
            if (group != effects) group->setMinimumHeight(effects->sizeHint().height());
        }
        effects->hide();
    }
}

// For a size that it does not list, the list would select its first entry as soon as Tab reached it. The
// arrow keys work it from the size's edit.
void KeepTabOffSizeList(QFontDialog& dialog) {
    const auto lists = dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly);
    if (!lists.isEmpty()) lists.back()->setFocusPolicy(Qt::ClickFocus);
}

// The chooser finds a family and a style only by the names under which they are installed.
QFont AsInstalled(QFont font) {
    const QFontInfo installed(font);
    font.setFamily(installed.family());
    font.setStyleName(installed.styleName());
    return font;
}

// Without the foundry that Qt appends in brackets, which other computers would not know.
QString FaceOf(const QFont& font) {
    return font.family().section(" [", 0, 0);
}

std::uint16_t StyleOf(const QFont& font) {
    return (font.bold() ? tFontSpec::kBold : 0) | (font.italic() ? tFontSpec::kItalic : 0) |
           (font.underline() ? tFontSpec::kUnderline : 0);
}

}  // namespace

// The desktop's own chooser would know nothing of the custom colours.
std::optional<tRgb> ChooseColor(QWidget* parent, tRgb color) {
    const QColor chosen =
        QColorDialog::getColor(ToQColor(color), parent, "Color", QColorDialog::DontUseNativeDialog);
    return chosen.isValid() ? std::optional(FromQColor(chosen)) : std::nullopt;
}

bool ChooseFont(QWidget* parent, QFont& font, tRgb& color, QFontDialog::FontDialogOptions options,
                tFontParts parts) {
    const bool effects = parts == tFontParts::WithEffects;
    tRgb chosenColor = color;
    QFontDialog dialog(parent);
    dialog.setOptions(options | QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle("Font");
    dialog.setCurrentFont(AsInstalled(font));
    if (effects) {
        AddColorButton(dialog, chosenColor);
    } else {
        HideEffects(dialog);
    }
    KeepTabOffSizeList(dialog);

    const QFont offered = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted) return false;

    const QFont chosen = dialog.selectedFont();
    if (chosen.family() != offered.family()) font.setFamily(FaceOf(chosen));
    if (chosen.pointSize() != offered.pointSize()) font.setPointSize(chosen.pointSize());
    if (chosen.bold() != offered.bold()) font.setBold(chosen.bold());
    if (chosen.italic() != offered.italic()) font.setItalic(chosen.italic());
    if (!effects) return true;
    font.setUnderline(chosen.underline());
    font.setStrikeOut(chosen.strikeOut());
    color = chosenColor;
    return true;
}

void EditFont(QWidget* parent, tFontSpec& font, tFontParts parts) {
    const bool effects = parts == tFontParts::WithEffects;
    const std::uint16_t kept = effects ? 0xFFFF : tFontSpec::kBold | tFontSpec::kItalic;
    const QFont shown = ToQFont(font);
    QFont chosen = shown;
    tRgb color = font.color;
    if (!ChooseFont(parent, chosen, color, {}, parts)) return;

    if (chosen.family() != shown.family()) font.name = FromQString(chosen.family());
    if (chosen.pointSize() != shown.pointSize()) font.size = static_cast<std::int16_t>(chosen.pointSize());
    if ((StyleOf(chosen) & kept) != (StyleOf(shown) & kept)) font.style = StyleOf(chosen) & kept;
    font.color = color;
}

void ShowSwatch(QAbstractButton& button, tRgb color) {
    QPixmap swatch(button.iconSize() * button.devicePixelRatioF());
    swatch.setDevicePixelRatio(button.devicePixelRatioF());
    swatch.fill(Qt::gray);
    QPainter(&swatch).fillRect(QRect({}, button.iconSize()).adjusted(1, 1, -1, -1), ToQColor(color));
    button.setIcon(swatch);
}

tCustomColorScope::tCustomColorScope(tCustomColors& colors) : colors_(colors) {
    for (int i = 0; i < std::ssize(colors_); ++i) QColorDialog::setCustomColor(i, ToQColor(colors_[i]));
}

tCustomColorScope::~tCustomColorScope() {
    for (int i = 0; i < std::ssize(colors_); ++i) {
        const QColor color = QColorDialog::customColor(i);
        if (color != ToQColor(colors_[i])) colors_[i] = FromQColor(color);
    }
}

}  // namespace zp::dlg
