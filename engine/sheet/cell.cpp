/*
 * Implements the cells of a sheet: empty, text, repeating, constant and formula. Load picks the
 * class from a type id, and the stream constructors read back what Store wrote, base class part
 * first. The text methods serve different readers: DisplayText fits a width in characters,
 * PaintText pairs text with a format, and SourceText gives the form in which the content is
 * entered. A formula cell is a constant cell with a formula added, and it switches between showing
 * its value and its source.
 */
#include "engine/sheet/cell.h"

#include <cmath>

#include "engine/base/in_stream.h"
#include "engine/base/number_format.h"
#include "engine/base/out_stream.h"
#include "engine/base/text.h"
#include "engine/formula/printer.h"

namespace zp {
namespace {

// Pads at the end, or cuts.
std::string FitToWidth(std::string text, int width) {
    // A width of 0 leaves the text whole, which PaintText relies on for text cells.
    if (width > 0) text.resize(width, ' ');
    return text;
}

}  // namespace

// tCellEmpty

tCellEmpty::tCellEmpty(tCellKind kind, tInStream& in)
    : format_{in.ReadU16()}, state_(in.ReadU8()), kind_(kind) {}

// The id must already have been read, as the constructors start at the cell's own fields. An
// unknown id gives null and consumes nothing from the stream.
tCellPtr tCellEmpty::Load(tTypeId id, tInStream& in) {
    switch (id) {
    case tTypeId::CellEmpty: return std::make_unique<tCellEmpty>(in);
    case tTypeId::CellText: return std::make_unique<tCellText>(in);
    case tTypeId::CellRepeating: return std::make_unique<tCellRepeating>(in);
    case tTypeId::CellConstant: return std::make_unique<tCellConstant>(in);
    case tTypeId::CellFormula: return std::make_unique<tCellFormula>(in);
    default: return nullptr;
    }
}

// The ids follow one another as the kinds do.
tTypeId tCellEmpty::GetTypeId() const {
    // A kind two places after Empty gets the id two places after CellEmpty, so a new kind must
    // take the same position in both enumerations.
    return tTypeId(int(tTypeId::CellEmpty) + int(kind_) - int(tCellKind::Empty));
}

// Writes no type id; the caller has to record GetTypeId itself for Load to work. The stream
// constructor reads in the order the members are declared, so format_ must stay declared ahead of
// state_.
void tCellEmpty::Store(tOutStream& out) const {
    out.WriteU16(format_.word);
    out.WriteU8(state_);
}

std::string tCellEmpty::KindName() const {
    return "Empty";
}

std::string tCellEmpty::DisplayText(int width, bool) const {
    return CharStr(' ', width);
}

tPaintText tCellEmpty::PaintText(bool showFormulas) const {
    return {DisplayText(0, showFormulas), format_};
}

std::string tCellEmpty::SourceText() const {
    return {};
}

std::string tCellEmpty::ValueText() const {
    return SourceText();
}

bool tCellEmpty::SpillsOver(bool) const {
    return false;
}

tCellPtr tCellEmpty::Clone() const {
    return tCellPtr(new tCellEmpty(*this));
}

// tCellText

tCellText::tCellText(tCellFormat format, std::string_view text) : tCellEmpty(tCellKind::Text, format) {
    SetText(text);
}

tCellText::tCellText(tInStream& in) : tCellEmpty(tCellKind::Text, in), text_(in.ReadShortString()) {}

void tCellText::Store(tOutStream& out) const {
    tCellEmpty::Store(out);
    out.WriteShortString(text_);
}

std::string tCellText::KindName() const {
    return "Text";
}

std::string tCellText::DisplayText(int width, bool) const {
    const std::string_view shown = ShownText();
    // For "Total" in a width of 10, room is 5: right alignment indents by 5, centring by 2, and
    // FitToWidth adds the remaining 3 spaces at the end.
    const int room = width - static_cast<int>(shown.size());
    const tTextAlign align = GetFormat().TextAlign();
    const int indent = align == tTextAlign::Right ? room : align == tTextAlign::Centre ? room / 2 : 0;
    return FitToWidth(CharStr(' ', indent).append(shown), width);
}

std::string tCellText::SourceText() const {
    return text_;
}

bool tCellText::SpillsOver(bool) const {
    return !ShownText().empty();
}

tCellPtr tCellText::Clone() const {
    return std::make_unique<tCellText>(*this);
}

// Returns whether the stored text changed. The cut comes before the comparison, so a difference
// beyond kMaxTextLength does not count as a change.
bool tCellText::SetText(std::string_view text) {
    text = text.substr(0, kMaxTextLength);
    if (text == text_) return false;
    text_ = text;
    return true;
}

// One leading quote is kept in the source but not shown, so a lone quote displays nothing and does
// not spill over. The view points into text_ and is invalid once the text changes.
std::string_view tCellText::ShownText() const {
    return std::string_view(text_).substr(text_.starts_with('"') ? 1 : 0);
}

// tCellRepeating

tCellRepeating::tCellRepeating(tInStream& in)
    : tCellEmpty(tCellKind::Repeating, in), fill_(static_cast<char>(in.ReadU8())) {}

void tCellRepeating::Store(tOutStream& out) const {
    tCellEmpty::Store(out);
    out.WriteU8(fill_);
}

std::string tCellRepeating::KindName() const {
    return "Repeating";
}

std::string tCellRepeating::DisplayText(int width, bool) const {
    return CharStr(fill_, width);
}

// No width is passed in, so a fixed run of fill characters is returned, aligned left whatever the
// cell's format says.
tPaintText tCellRepeating::PaintText(bool) const {
    constexpr int kPaintedLength = 64;
    return {CharStr(fill_, kPaintedLength), GetFormat().With(tTextAlign::Left)};
}

std::string tCellRepeating::SourceText() const {
    return {'\'', fill_};
}

bool tCellRepeating::SpillsOver(bool) const {
    return true;
}

tCellPtr tCellRepeating::Clone() const {
    return std::make_unique<tCellRepeating>(*this);
}

// tCellConstant

tCellConstant::tCellConstant(tCellFormat format, double value, tCellState state)
    : tCellEmpty(tCellKind::Constant, format) {
    SetValue(value, state);
}

// Shared with tCellFormula, which can judge the value only after its formula is loaded, so the
// call to SetValue is left to the constructors that delegate here.
tCellConstant::tCellConstant(tCellKind kind, tInStream& in) : tCellEmpty(kind, in), value_(in.ReadReal()) {}

tCellConstant::tCellConstant(tInStream& in) : tCellConstant(tCellKind::Constant, in) {
    SetValue(value_);
}

void tCellConstant::Store(tOutStream& out) const {
    tCellEmpty::Store(out);
    out.WriteReal(value_);
}

std::string tCellConstant::KindName() const {
    return GetState() & CS_EVALUATED ? "Evaluated Constant" : "Constant";
}

std::string tCellConstant::DisplayText(int width, bool) const {
    return FormatCellNumber(value_, width, GetFormat(), GetState(), tNumberUse::Display);
}

// The number is formatted without its own alignment, but the cell's unchanged format goes with it,
// so placing the text is left to the painting side.
tPaintText tCellConstant::PaintText(bool) const {
    const tCellFormat unaligned = GetFormat().With(tNumberAlign::Left);
    return {FormatCellNumber(value_, 0, unaligned, GetState(), tNumberUse::Display), GetFormat(), true};
}

// Ignores the cell's number style and digit count, so that entering the text again does not round
// the value to what was displayed.
std::string tCellConstant::SourceText() const {
    constexpr int kAmpleWidth = 64;
    const tCellFormat allDigits = GetFormat().WithDigits(tCellFormat::kMaxDigits).With(tNumberStyle::General);
    return FormatCellNumber(value_, kAmpleWidth, allDigits, GetState(), tNumberUse::Reentry);
}

tCellPtr tCellConstant::Clone() const {
    return std::make_unique<tCellConstant>(*this);
}

// tCellFormula

// Files hold arbitrary bytes as the value of a procedure.
tCellFormula::tCellFormula(tInStream& in)
    : tCellConstant(tCellKind::Formula, in), formula_(tCompiledFormula::Load(in)) {
    // This has to wait for the body: IsProcedure depends on formula_, which is read after the
    // value.
    SetValue(IsProcedure() ? 0 : Value());
}

void tCellFormula::Store(tOutStream& out) const {
    tCellConstant::Store(out);
    formula_.Store(out);
}

std::string tCellFormula::KindName() const {
    return IsProcedure() ? "Procedure" : formula_.Has(FF_REFERENCES) ? "Formula" : "Constant formula";
}

std::string tCellFormula::DisplayText(int width, bool showFormulas) const {
    if (!ShowsSource(showFormulas)) return tCellConstant::DisplayText(width, showFormulas);
    return FitToWidth(SourceText(), width);
}

tPaintText tCellFormula::PaintText(bool showFormulas) const {
    if (!ShowsSource(showFormulas)) return tCellConstant::PaintText(showFormulas);
    return {SourceText(), GetFormat().With(tTextAlign::Left)};
}

std::string tCellFormula::SourceText() const {
    return FORMULA_OF(formula_);
}

// The qualified call matters, as a plain SourceText would return the formula. A formula adding 2
// and 3 yields its value 5 here.
std::string tCellFormula::ValueText() const {
    return IsProcedure() ? SourceText() : tCellConstant::SourceText();
}

bool tCellFormula::SpillsOver(bool showFormulas) const {
    return showFormulas || IsProcedure();
}

tCellPtr tCellFormula::Clone() const {
    return std::make_unique<tCellFormula>(*this);
}

// A procedure has no number worth showing, so its source takes the place of the value. Once
// CS_ERROR is set, DisplayText and PaintText go back to the constant's formatting, which receives
// the state. A request to show formulas overrides both cases.
bool tCellFormula::ShowsSource(bool showFormulas) const {
    return showFormulas || (IsProcedure() && !(GetState() & CS_ERROR));
}

}  // namespace zp
