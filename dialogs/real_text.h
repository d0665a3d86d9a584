// Reals as the dialogs show and read them, with a decimal point whatever the user's locale.
#pragma once

#include <optional>

#include <QString>

namespace zp::dlg {

// The significant digits with which an edit shows a real.
inline constexpr int kEditDigits = 8;

// Both count significant digits, and show at least one: "1234.57" or "1.2E+3", and "1.20E+3".
QString GeneralText(double value, int digits);
QString ScientificText(double value, int digits);

// Only a finite number, with nothing but blanks around it.
std::optional<double> ReadReal(const QString& text);

}  // namespace zp::dlg
