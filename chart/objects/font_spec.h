// Chart fonts as the option dialogs see them.
#pragma once

#include "chart/graphics/attributes.h"
#include "dialogs/zpwdlgs.h"

namespace zp {

dlg::tFontSpec ToFontSpec(const tFontRecord& font);

// The font with what the user changed in a dialog. All else stays, even what the dialog shows cut or rounded.
tFontRecord EditedFont(tFontRecord font, const dlg::tFontSpec& shown, const dlg::tFontSpec& chosen);

}  // namespace zp
