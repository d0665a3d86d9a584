/*
 * Builds one font's map from Unicode characters to stroke glyphs. MakeRepertoire starts with the
 * named file's own characters, lays borrowed and locally drawn glyphs over them, then composes
 * accented and spelled characters from what the map already holds. The order matters, because
 * composing looks its parts up with at, which throws for a character that is not there yet. Where
 * two steps set the same character, the later one wins. Coordinates stay in the units of the
 * files, with y turned to grow upwards from the baseline.
 */
#include "resources/fonts/repertoire.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace zp {

namespace {

// Characters that come from other files, and the positions that they have there.
constexpr struct {
    std::string_view font;
    // Paired by index with positions, so both must have the same length. Two characters may share
    // a position, as ♦ and ◊ share "o".
    std::u32string_view characters;
    std::string_view positions;
} kBorrowed[] = {
    {"greek", U"ΑΒΧΔΕΦΓΗΙΚΛΜΝΟΠΘΡΣΤΥϒΩΞΨΖ^°", "ABCDEFGHIKLMNOPQRSTUUWXYZ^V"},
    {"greek", U"αβχδεϕφγηικλμµνοπϑρστυωξψζ×÷·⋅", "abcdeffghiklmmnopqrstuwxyzjvJJ"},
    {"mathupp", U"±≤≥∏∑≠≡∝∞√⊂∪⊃∩∈→↑←↓∂∇∫∃ℵ⊥∠∴", "!&':;?@^_bdefghijklmnpvwz|}"},
    {"symbolic", U"•§†‡♠♥♦◊♣ς", "Pijkmnoopv"},
};

// Our own glyphs and accents, in the notation of the files.
constexpr struct {
    char32_t character;
    std::string_view data;
} kDrawn[] = {
    {U'´', "NVTHPL"},
    {U'ˋ', "NVPHTL"},
    {U'ˆ', "NVNLRHVL"},
    {U'ˇ', "NVNHRLVH"},
    {U'˜', "NVMKOIQITKVKXI"},
    {U'¨', "NVNINKOKOINI RUIUKVKVIUI"},
    {U'˚', "NVQHPIPKQLSLTKTISHQH"},
    {U'¯', "NVMKWK"},
    {U'¸', "NVR[R]T^T`RaOa"},
    {U'′', "NVTFPM"},
    {U'⁄', "J[YFK^"},
    {U'θ', "I[QFOGMJLNLSMWOZQ[S[UZWWXSXNWJUGSFQF RLPXP"},
    {U'ß', "I\\M[MKNHPFTFVHVKUMRNUOXRYUXYV[R["},
    {U'€', "G\\YHWFSFPGNIMMMTNXPZS[W[YY RJNVN RJSUS"},
    {U'£', "H\\XJWGUFRFPHOLOWL[Y[ RLQUQ"},
    {U'≈', "F^JQLONNPNTPVQXQZO RJWLUNTPTTVVWXWZU"},
    {U'↔', "E_IR[R RMOIRMU RWO[RWU"},
    {U'∀', "I[JFR[ZF RMMWM"},
    {U'¬', "G]KOYOYU"},
    {U'⟨', "LXVBNRVb"},
    {U'⟩', "LXNBVRNb"},
};

// Each character with the letter that it is made of.
constexpr struct {
    char32_t accent;
    std::u32string_view characters;
    // Paired by index with characters. The dotless ı stands in for i, so that the accent takes the
    // place of the dot.
    std::u32string_view letters;
} kAccented[] = {
    {U'´', U"ÁÉÍÓÚÝáéíóúý", U"AEIOUYaeıouy"},
    {U'ˋ', U"ÀÈÌÒÙàèìòù", U"AEIOUaeıou"},
    {U'ˆ', U"ÂÊÎÔÛâêîôû", U"AEIOUaeıou"},
    {U'¨', U"ÄËÏÖÜŸäëïöüÿ", U"AEIOUYaeıouy"},
    {U'˜', U"ÃÑÕãñõ", U"ANOano"},
    {U'ˇ', U"ŠŽšž", U"SZsz"},
    {U'˚', U"Åå", U"Aa"},
    {U'¸', U"Çç", U"Cc"},
    {U'⁄', U"Øø¢∅∉", U"OocO∈"},
};

// Characters that are written with others. Within braces these are small and raised; within brackets, small.
constexpr struct {
    char32_t character;
    // Each part must be in the map before this row is reached; ″ needs the ′ from kDrawn.
    std::u32string_view spelling;
} kSpelled[] = {
    {U'−', U"-"},       {U'–', U"-"},       {U'—', U"-"},       {U'\xAD', U"-"}, {U'\xA0', U" "},
    {U'∗', U"*"},       {U'∼', U"~"},       {U'‘', U"`"},       {U'’', U"'"},    {U'“', U"``"},
    {U'”', U"''"},      {U'‚', U","},       {U'„', U",,"},      {U'″', U"′′"},   {U'…', U"..."},
    {U'‹', U"[<]"},     {U'›', U"[>]"},     {U'«', U"[<<]"},    {U'»', U"[>>]"}, {U'¹', U"{1}"},
    {U'²', U"{2}"},     {U'³', U"{3}"},     {U'ª', U"{a}"},     {U'º', U"{o}"},  {U'™', U"{TM}"},
    {U'¼', U"{1}/[4]"}, {U'½', U"{1}/[2]"}, {U'¾', U"{3}/[4]"}, {U'‰', U"%[o]"}, {U'©', U"(c)"},
    {U'®', U"(R)"},     {U'Æ', U"AE"},      {U'æ', U"ae"},      {U'Œ', U"OE"},   {U'œ', U"oe"},
    {U'ƒ', U"f"},       {U'¦', U"|"},       {U'≅', U"≈"},       {U'ϖ', U"π"},
};

// Strokes above this height are taken to belong to a dot or to an accent over the letter.
constexpr double kLowerCaseHeight = 14;
constexpr double kSmallSize = 0.6;

// A letter stands for its distance from "R". The first pair gives the left and the right side, each further
// pair a point with y growing downwards, and " R" lifts the pen.
tGlyphShape ParseGlyph(std::string_view data) {
    // The letter that marks y = 0. For example, "NVPY" gives an advance of V - N = 8 and one point
    // at (P - N, [ - Y) = (2, 2).
    constexpr char kBaseline = '[';
    tGlyphShape glyph{static_cast<double>(data[1] - data[0])};
    bool penDown = false;
    // A last character without a partner, such as a carriage return, is ignored.
    for (std::size_t i = 2; i + 1 < data.size(); i += 2) {
        // A stroke is opened only when a point follows, so none is ever empty. WithoutDot and
        // Accented rely on that when they call front and back.
        if (data[i] != ' ' && !penDown) glyph.strokes.emplace_back();
        penDown = data[i] != ' ';
        if (penDown)
            glyph.strokes.back().push_back({1.0 * (data[i] - data[0]), 1.0 * (kBaseline - data[i + 1])});
    }
    return glyph;
}

// A file has one line for each character from the blank on.
std::optional<tRepertoire> ReadHersheyFont(const tPath& folder, std::string_view font) {
    constexpr std::size_t kLineHeadSize = 8;
    std::ifstream file(folder / (std::string(font) + ".jhf"));
    tRepertoire glyphs;
    for (char32_t position = ' '; position <= '~'; ++position) {
        std::string line;
        // ParseGlyph reads the first two letters unchecked, so a line must hold them after its
        // head. A file that cannot be opened fails here too, at the first line.
        if (!std::getline(file, line) || line.size() < kLineHeadSize + 2) return std::nullopt;
        glyphs[position] = ParseGlyph(std::string_view(line).substr(kLineHeadSize));
    }
    return glyphs;
}

// Scales about the part's origin first, then shifts, so place is in the units of the whole glyph.
// The advance is left to the caller.
void AddPart(tGlyphShape& glyph, const tGlyphShape& part, tDevicePoint place, double scale = 1) {
    for (tPolyline stroke : part.strokes) {
        for (tDevicePoint& point : stroke) point = point * scale + place;
        glyph.strokes.push_back(std::move(stroke));
    }
}

tGlyphShape WithoutDot(tGlyphShape glyph) {
    // Only a stroke's first point is tested, against 14 + 2 = 16; the body of the letter must
    // start at or below that.
    std::erase_if(glyph.strokes,
                  [](const tPolyline& stroke) { return stroke.front().y > kLowerCaseHeight + 2; });
    return glyph;
}

// The accents are drawn for a small letter, and rise over a capital unless they hang below or cross it.
tGlyphShape Accented(const tGlyphShape& letter, const tGlyphShape& accent, bool isCapital) {
    // The end of the accent's first stroke decides. The cedilla and the slash end low, so they are
    // not raised on a capital.
    const bool isAbove = accent.strokes.front().back().y > kLowerCaseHeight;
    tGlyphShape glyph = letter;
    // Centres the accent and keeps the letter's advance: for widths 20 and 8 it moves by 6. The
    // shift is negative when the accent is the wider one.
    AddPart(glyph, accent,
            {(letter.advance - accent.advance) / 2,
             isAbove && isCapital ? kCapitalHeight - kLowerCaseHeight : 0});
    return glyph;
}

// Sets the parts side by side, each starting where the advance so far ends. In "{1}/[4]" the 1 is
// small and raised, the slash full size, and the 4 small on the baseline.
tGlyphShape Spelled(const tRepertoire& glyphs, std::u32string_view spelling) {
    tGlyphShape glyph;
    double scale = 1;
    double rise = 0;
    for (const char32_t c : spelling) {
        if (std::u32string_view(U"{}[]").find(c) != std::u32string_view::npos) {
            // Either closing sign restores full size and the baseline, so groups do not nest.
            scale = c == '{' || c == '[' ? kSmallSize : 1;
            rise = c == '{' ? kCapitalHeight / 2 : 0;
        } else {
            AddPart(glyph, glyphs.at(c), {glyph.advance, rise}, scale);
            glyph.advance += scale * glyphs.at(c).advance;
        }
    }
    return glyph;
}

}  // namespace

std::optional<tRepertoire> MakeRepertoire(const tPath& folder, std::string_view font) {
    std::optional<tRepertoire> own = ReadHersheyFont(folder, font);
    if (!own) return std::nullopt;
    tRepertoire& glyphs = *own;

    for (const auto& borrowed : kBorrowed) {
        const std::optional<tRepertoire> lender = ReadHersheyFont(folder, borrowed.font);
        if (!lender) return std::nullopt;
        for (std::size_t i = 0; i < borrowed.characters.size(); ++i) {
            // This also replaces the font's own "^" with the one from "greek".
            glyphs[borrowed.characters[i]] = lender->at(borrowed.positions.at(i));
        }
    }
    for (const auto& drawn : kDrawn) glyphs[drawn.character] = ParseGlyph(drawn.data);
    // Must come before the accents, which use ı as a letter.
    glyphs[U'ı'] = WithoutDot(glyphs['i']);
    for (const auto& accented : kAccented) {
        for (std::size_t i = 0; i < accented.characters.size(); ++i) {
            const char32_t letter = accented.letters.at(i);
            // Letters beyond "Z", among them ı and ∈, count as small, so their accents are not
            // raised.
            glyphs[accented.characters[i]] =
                Accented(glyphs.at(letter), glyphs.at(accented.accent), letter <= 'Z');
        }
    }
    for (const auto& spelled : kSpelled) glyphs[spelled.character] = Spelled(glyphs, spelled.spelling);
    return own;
}

}  // namespace zp
