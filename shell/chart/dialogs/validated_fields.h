// The number fields of the chart's dialogs.
//
// A field is checked when the user leaves it for anything but Cancel, and on OK. One that was left as it was
// shown is not read at all, so its value is neither rounded nor refused.
#pragma once

#include "dialogs/form.h"
#include "shell/chart/dialogs/validators.h"

namespace zp {

// The value must outlive the form, and the field must be placed in the form's content.
QLineEdit* NewIntegerEdit(dlg::tForm& form, int& value, tIntRangeValidator validator);
QLineEdit* NewRealEdit(dlg::tForm& form, float& value, tRealValidator validator);

}  // namespace zp
