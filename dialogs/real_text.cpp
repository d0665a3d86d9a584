/*
 * Turns reals into text and back with QString's conversions in the C locale, and shortens the
 * exponent on the way out.
 */
#include "dialogs/real_text.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

namespace zp::dlg {
namespace {

QString WithShortExponent(QString number) {
    // Drops one leading zero, so "1.2e+03" becomes "1.2E+3", while "1e+10" only changes its
    // letter.
    return number.replace(QRegularExpression("e([+-])0?"), "E\\1");
}

}  // namespace

QString GeneralText(double value, int digits) {
    return WithShortExponent(QString::number(value, 'g', std::max(digits, 1)));
}

QString ScientificText(double value, int digits) {
    // The format 'e' counts the digits after the point, one fewer than the significant ones.
    return WithShortExponent(QString::number(value, 'e', std::max(digits, 1) - 1));
}

std::optional<double> ReadReal(const QString& text) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace zp::dlg
