/*
 * Finds the typeface behind a face name, measures text with it, and carries font records to a
 * dialog font and back. A name is looked up among the four standard faces first, then among the
 * installed scalable families, and the answer is remembered. tScalableFont takes that typeface and
 * keeps one font at the reference size with a table from codes to characters. The cache behind Of
 * shares these fonts between callers, so a text of any height is measured once in reference pixels
 * and then scaled.
 */
#include "platform/font_table.h"

#include <map>
#include <tuple>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringDecoder>

#include "chart/graphics/character_sets.h"
#include "chart/graphics/font_names.h"
#include "chart/graphics/symbol_encoding.h"
#include "engine/base/text.h"
#include "platform/measuring_device.h"
#include "platform/qt_text.h"

namespace zp {

namespace {

constexpr int kReferencePixels = 60;

struct tStandardFace {
    std::string_view name;
    const char* family;  // has the same widths, or for Symbol a Greek alphabet of like design
    QFont::StyleHint hint;
    // In em squares. They are fixed, so that a page is laid out alike on every computer.
    double ascent;
    double descent;
};

constexpr tStandardFace kStandardFaces[] = {
    {kSansFace, "Liberation Sans", QFont::SansSerif, 0.905, 0.212},
    {kSerifFace, "Liberation Serif", QFont::Serif, 0.891, 0.216},
    {kFixedFace, "Liberation Mono", QFont::Monospace, 0.833, 0.300},
    {kSymbolFace, "Liberation Serif", QFont::Serif, 1.005, 0.220},
};

// Gives null for a name outside the table. The pointer refers to the constant table, so it stays
// valid.
const tStandardFace* FindStandardFace(std::string_view name) {
    for (const tStandardFace& face : kStandardFaces) {
        if (SameTextNoCase(name, face.name)) return &face;
    }
    return nullptr;
}

// The em sizes become shares of ascent plus descent. For 0.905 and 0.212 the sum is 1.117, so the
// ascent takes 0.810 of the height and an em is 0.895 of it.
tTypeface MakeTypeface(std::string_view name, double ascent, double descent) {
    return {std::string(name), ascent / (ascent + descent), 1 / (ascent + descent)};
}

// A standard name is replaced by the family that stands for it, and the hint guides Qt's
// substitute where that family is absent. Other names go to Qt as they are.
QFont ReferenceFont(std::string_view face) {
    QFont font(ToQString(face));
    if (const tStandardFace* standard = FindStandardFace(face)) {
        font = QFont(QString(standard->family));
        font.setStyleHint(standard->hint);
    }
    font.setPixelSize(kReferencePixels);
    // Each character keeps its own advance, which is also what a metafile records.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // Unshaped text lets Width add up single advances. The constructor of tScalableFont replaces
    // this strategy for character sets that need shaping.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return font;
}

std::optional<tTypeface> MeasureFace(std::string_view name) {
    if (const tStandardFace* face = FindStandardFace(name))
        return MakeTypeface(face->name, face->ascent, face->descent);
    for (const QString& family : QFontDatabase::families()) {
        const std::string spelling = FromQString(family);
        if (!SameTextNoCase(name, spelling) || !QFontDatabase::isSmoothlyScalable(family)) continue;
        const QFontMetricsF metrics(ReferenceFont(spelling));
        // Without a height the ratios would divide by zero, so such a family counts as not found.
        if (metrics.height() <= 0) break;
        // The system's spelling is returned, not the caller's, so names that differ only in case
        // share one entry in the font cache.
        return MakeTypeface(spelling, metrics.ascent() / kReferencePixels,
                            metrics.descent() / kReferencePixels);
    }
    return std::nullopt;
}

// The code pages of the character sets in which metafiles hold the letters that Windows-1252 lacks.
constexpr struct {
    int characterSet;
    const char* encoding;
} kEncodings[] = {
    {kShiftJisCharacterSet, "windows-31j"},
    {kHangulCharacterSet, "windows-949"},
    {kChineseSimplifiedCharacterSet, "windows-936"},
    {kChineseTraditionalCharacterSet, "windows-950"},
    {161, "windows-1253"},
    {162, "windows-1254"},
    {163, "windows-1258"},
    {177, "windows-1255"},
    {178, "windows-1256"},
    {186, "windows-1257"},
    {204, "windows-1251"},
    {222, "windows-874"},
    {238, "windows-1250"},
};

const char* EncodingOf(int characterSet) {
    for (const auto& known : kEncodings) {
        if (known.characterSet == characterSet) return known.encoding;
    }
    return nullptr;
}

QString Decoded(std::string_view text, const char* encoding) {
    QString decoded = QStringDecoder(encoding).decode(QByteArrayView(text.data(), std::ssize(text)));
    for (QChar& c : decoded) {
        if (c.category() == QChar::Other_Control) c = ' ';
    }
    return decoded;
}

// Symbol comes first because its codes have their own mapping, whatever the character set says.
// Otherwise the set's code page decides: in set 204 the code 0xC0 becomes U+0410. A set without a
// code page, or a code that decodes to nothing, falls back to ToUnicode.
QChar CharacterOf(char code, const tTypeface& face, int characterSet) {
    if (face.name == kSymbolFace) return SymbolToUnicode(code);
    if (const char* encoding = EncodingOf(characterSet)) {
        const QString decoded = Decoded({&code, 1}, encoding);
        if (!decoded.isEmpty()) return decoded.front();
    }
    return QChar(ToUnicode(code));
}

using tFontCache = std::map<std::tuple<std::string, bool, bool, int>, tScalableFont>;

// Qt's fonts must not outlive the application.
tFontCache& Fonts() {
    static tFontCache fonts;
    // The map is empty at the first call and after a clear. Of fills it at once, so the routine is
    // not added again at each call.
    if (fonts.empty()) qAddPostRoutine([] { fonts.clear(); });
    return fonts;
}

}  // namespace

std::optional<tTypeface> FindTrueTypeFace(std::string_view name) {
    static std::map<std::string, std::optional<tTypeface>> faces;
    // A failed search is stored as well, so the families are walked once for a name. A family
    // installed later stays unknown under a name already asked for.
    const auto [entry, isNew] = faces.try_emplace(UpperCaseStr(name));
    if (isNew) entry->second = MeasureFace(name);
    return entry->second;
}

// The height is not part of the key, since one font serves them all. A face that is not found
// keeps its own name and the default ratios. Entries of a map do not move, so references stay good
// while other fonts are added.
const tScalableFont& tScalableFont::Of(const tDeviceFont& font) {
    const tTypeface face = FindTrueTypeFace(font.face).value_or(tTypeface{font.face});
    return Fonts()
        .try_emplace({face.name, font.bold, font.italic, font.characterSet}, face, font)
        .first->second;
}

// The initialisers follow the order of the members: measuresWhole_ reads doubleByteEncoding_,
// which must therefore stay declared before it.
tScalableFont::tScalableFont(const tTypeface& face, const tDeviceFont& font)
    : font_(ReferenceFont(face.name)),
      emRatio_(face.emRatio),
      doubleByteEncoding_(face.name != kSymbolFace && HasDoubleBytes(font.characterSet)
                              ? EncodingOf(font.characterSet)
                              : nullptr),
      measuresWhole_(face.name != kSymbolFace && (doubleByteEncoding_ || ShapesItsText(font.characterSet) ||
                                                  font.characterSet == kVietnameseCharacterSet)) {
    font_.setBold(font.bold);
    font_.setItalic(font.italic);
    // Qt would not join the letters or place the marks otherwise.
    if (ShapesItsText(font.characterSet) || font.characterSet == kVietnameseCharacterSet)
        font_.setStyleStrategy(QFont::NoSubpixelAntialias);
    for (std::size_t code = 0; code < characters_.size(); ++code) {
        const QChar c = CharacterOf(static_cast<char>(code), face, font.characterSet);
        characters_[code] = c.category() == QChar::Other_Control ? QChar(' ') : c;
    }
}

// The height times the em ratio is the em size in the caller's units. A height of 111.7 with a
// ratio of 0.895 gives an em of 100, and so a scale of 100 / 60 = 1.67.
double tScalableFont::ScaleFor(double height) const {
    return height * emRatio_ / kReferencePixels;
}

// Composed, so that a letter and the tone marks that a code page writes behind it are one character, as the
// fonts have them.
QString tScalableFont::Characters(std::string_view text) const {
    // What a byte means here can depend on the one before it, so the text is decoded as a whole
    // and not through the table.
    if (doubleByteEncoding_) return Decoded(text, doubleByteEncoding_);
    QString characters;
    // Where char is signed, codes from 128 up are negative and would index outside the table
    // without the cast.
    for (const char code : text) characters += characters_[static_cast<unsigned char>(code)];
    return characters.normalized(QString::NormalizationForm_C);
}

double tScalableFont::Width(std::string_view text, double height) const {
    // Letters that join or take marks are as wide as the text that they make together.
    if (measuresWhole_) return QFontMetricsF(font_).horizontalAdvance(Characters(text)) * ScaleFor(height);
    double width = 0;
    for (const char code : text) {
        // Kept in reference pixels, so the same advance serves every height; the sum is scaled
        // once at the end.
        std::optional<double>& advance = advances_[static_cast<unsigned char>(code)];
        if (!advance) advance = QFontMetricsF(font_).horizontalAdvance(Characters({&code, 1}));
        width += *advance;
    }
    return width * ScaleFor(height);
}

QFont MakeLogFont(const tFontRecord& record) {
    int style = record.style;
    // Only the family is taken over, which leaves the pixel size and the style strategy for
    // measuring behind. The mapping may add to the style a bold or italic that the name implies,
    // so the flags are read after it.
    QFont font(ReferenceFont(MapToTypeface(record.face, style, tMeasuringDevice()).name).family());
    if (record.size > 0) font.setPointSizeF(record.size);
    font.setBold(style & FS_BOLD);
    font.setItalic(style & FS_ITALIC);
    font.setUnderline(style & FS_UNDERLINE);
    font.setStrikeOut(style & FS_STRIKEOUT);
    return font;
}

void LogFontToRecord(const QFont& font, tRgb colour, tFontRecord& record) {
    const QFont shown = MakeLogFont(record);
    // A name may imply bold or italic, so it cannot stay when the user takes those away.
    tFontRecord plain = record;
    // With no style of its own, any bold or italic left in the result comes from the name alone.
    plain.style = 0;
    const QFont implied = MakeLogFont(plain);
    if (font.family() != shown.family() || implied.bold() > font.bold() || implied.italic() > font.italic()) {
        // Other computers know the standard faces by their own names.
        const auto standard = std::ranges::find_if(
            kStandardFaces, [&](const tStandardFace& face) { return font.family() == face.family; });
        // Two standard faces share a family, and the search stops at the first, so picking that
        // family gives the serif face and not Symbol.
        record.face =
            standard != std::end(kStandardFaces) ? std::string(standard->name) : FromQString(font.family());
    }
    // Qt reports -1 for a font sized in pixels; the record then keeps its size.
    if (font.pointSizeF() > 0) record.size = static_cast<float>(font.pointSizeF());
    // A palette entry that already shows this colour is kept, not matched anew.
    if (colour != PaletteColour(record.colour)) record.colour = MatchPaletteColour(colour);
    record.style = (font.bold() ? FS_BOLD : 0) | (font.italic() ? FS_ITALIC : 0) |
                   (font.underline() ? FS_UNDERLINE : 0) | (font.strikeOut() ? FS_STRIKEOUT : 0);
}

}  // namespace zp
