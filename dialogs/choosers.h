// Qt's colour and font choosers, working on the values of the records.
#pragma once

#include <optional>

#include <QAbstractButton>

#include "chart/graphics/colours.h"
#include "dialogs/zpwdlgs.h"

namespace zp::dlg {

std::optional<tRgb> ChooseColor(QWidget* parent, tRgb color);

// Also offers the font's colour. The face and the size change only when the user picks others, so a font that
// is not installed does not turn into its substitute.
void EditFont(QWidget* parent, tFontSpec& font);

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
