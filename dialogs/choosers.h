// Qt's colour and font choosers, working on the values of the records.
#pragma once

#include <optional>

#include <QAbstractButton>
#include <QFontDialog>

#include "chart/graphics/colours.h"
#include "dialogs/zpwdlgs.h"

namespace zp::dlg {

std::optional<tRgb> ChooseColor(QWidget* parent, tRgb color);

// The effects are underline, strikeout and the colour, which not every user of a font keeps.
enum class tFontParts { WithEffects, FaceAndStyle };

// Also offers the font's colour with the effects. Only what the user changes is changed, so a font that is
// not installed does not turn into its substitute, and a size keeps its fraction. True when confirmed.
bool ChooseFont(QWidget* parent, QFont& font, tRgb& color, QFontDialog::FontDialogOptions options = {},
                tFontParts parts = tFontParts::WithEffects);
void EditFont(QWidget* parent, tFontSpec& font, tFontParts parts = tFontParts::WithEffects);

void ShowSwatch(QAbstractButton& button, tRgb color);

// Hands the caller's custom colours to the colour chooser, and back again at the end of the scope.
class tCustomColorScope {
public:
    explicit tCustomColorScope(tCustomColors& colors);
    tCustomColorScope(const tCustomColorScope&) = delete;
    tCustomColorScope& operator=(const tCustomColorScope&) = delete;
    ~tCustomColorScope();

private:
    tCustomColors& colors_;
};

}  // namespace zp::dlg
