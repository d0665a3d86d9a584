// The typefaces of this computer under the names by which charts know them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QFont>
#include <QString>

#include "chart/graphics/attributes.h"
#include "chart/graphics/device.h"

namespace zp {

// In any case. "Arial", "Times New Roman", "Courier New" and "Symbol" are always found.
std::optional<tTypeface> FindTrueTypeFace(std::string_view name);

// A font at one reference size. Texts are measured there and scaled, so they measure alike on every device.
class tScalableFont {
public:
    // Lasts as long as the application.
    static const tScalableFont& Of(const tDeviceFont& font);

    tScalableFont(const tTypeface& face, const tDeviceFont& font);

    const QFont& Font() const { return font_; }
    // What takes the reference size to this height of ascent plus descent.
    double ScaleFor(double height) const;
    QString Characters(std::string_view text) const;
    double Width(std::string_view text, double height) const;

private:
    QFont font_;
    double emRatio_;
    const char* doubleByteEncoding_;  // where a character can take two bytes; the table then serves no text
    bool measuresWhole_;              // rather than by the advance of each code
    std::array<QChar, 256> characters_;                        // for each code
    mutable std::array<std::optional<double>, 256> advances_;  // measured when first needed
};

// For the font dialog: the record's face, size in points and style.
QFont MakeLogFont(const tFontRecord& record);
// Takes them back. A record keeps its face's name while the family is the one that stood for it.
void LogFontToRecord(const QFont& font, tRgb colour, tFontRecord& record);

}  // namespace zp
