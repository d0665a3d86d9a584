// The five kinds of cell: empty, text, repeated character, constant and formula.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/cell_format.h"
#include "engine/base/stream_types.h"
#include "engine/formula/compiled_formula.h"

namespace zp {

enum class tCellKind : std::uint8_t { Empty = 1, Text, Repeating, Constant, Formula };

struct tPaintText {
    std::string text;    // not padded
    tCellFormat format;  // for its alignment
    bool isNumber = false;
};

class tCellEmpty;
class tCellConstant;
class tCellFormula;
using tCellPtr = std::unique_ptr<tCellEmpty>;

// A cell that carries only a format, and the base of the other kinds. Setters tell whether they changed
// something.
class tCellEmpty {
public:
    explicit tCellEmpty(tCellFormat format) : tCellEmpty(tCellKind::Empty, format) {}
    explicit tCellEmpty(tInStream& in) : tCellEmpty(tCellKind::Empty, in) {}
    virtual ~tCellEmpty() = default;

    static tCellPtr Load(tTypeId id, tInStream& in);
    tTypeId GetTypeId() const;
    virtual void Store(tOutStream& out) const;

    tCellKind Kind() const { return kind_; }
    virtual std::string KindName() const;

    // Null for the other kinds. A formula is a constant too: its last result.
    const tCellConstant* AsConstant() const;
    tCellConstant* AsConstant();
    const tCellFormula* AsFormula() const;
    tCellFormula* AsFormula();

    // What a column of so many characters shows; a width of 0 neither pads nor cuts.
    virtual std::string DisplayText(int width, bool showFormulas) const;
    virtual tPaintText PaintText(bool showFormulas) const;
    // The entry that makes this cell.
    virtual std::string SourceText() const;
    virtual std::string ValueText() const;
    // Whether the text may run on into empty cells to the right.
    virtual bool SpillsOver(bool showFormulas) const;

    // The copy has the same state and value.
    virtual tCellPtr Clone() const;

    tCellFormat GetFormat() const { return format_; }
    bool SetFormat(tCellFormat format) { return std::exchange(format_, format) != format; }
    tCellState GetState() const { return state_; }
    bool SetState(tCellState state) { return std::exchange(state_, state) != state; }

protected:
    tCellEmpty(tCellKind kind, tCellFormat format) : format_(format), kind_(kind) {}
    tCellEmpty(tCellKind kind, tInStream& in);
    tCellEmpty(const tCellEmpty&) = default;

private:
    tCellFormat format_;
    tCellState state_ = 0;
    tCellKind kind_;  // a field, so that reading a number takes no virtual call
};

// Keeps the text as it was entered, with the double quote that may lead it, up to kMaxTextLength characters.
class tCellText final : public tCellEmpty {
public:
    tCellText(tCellFormat format, std::string_view text);
    explicit tCellText(tInStream& in);

    void Store(tOutStream& out) const override;
    std::string KindName() const override;
    std::string DisplayText(int width, bool showFormulas) const override;
    std::string SourceText() const override;
    bool SpillsOver(bool showFormulas) const override;
    tCellPtr Clone() const override;

    const std::string& Text() const { return text_; }
    bool SetText(std::string_view text);

private:
    std::string_view ShownText() const;

    std::string text_;
};

class tCellRepeating final : public tCellEmpty {
public:
    tCellRepeating(tCellFormat format, char fill) : tCellEmpty(tCellKind::Repeating, format), fill_(fill) {}
    explicit tCellRepeating(tInStream& in);

    void Store(tOutStream& out) const override;
    std::string KindName() const override;
    std::string DisplayText(int width, bool showFormulas) const override;
    tPaintText PaintText(bool showFormulas) const override;
    std::string SourceText() const override;
    bool SpillsOver(bool showFormulas) const override;
    tCellPtr Clone() const override;

private:
    char fill_;
};

// The value is always finite: an infinity or a NaN makes the cell an error with the value 0.
class tCellConstant : public tCellEmpty {
public:
    tCellConstant(tCellFormat format, double value, tCellState state = 0);
    explicit tCellConstant(tInStream& in);

    void Store(tOutStream& out) const override;
    std::string KindName() const override;
    std::string DisplayText(int width, bool showFormulas) const override;
    tPaintText PaintText(bool showFormulas) const override;
    std::string SourceText() const override;
    tCellPtr Clone() const override;

    double Value() const { return value_; }
    bool SetValue(double value) { return SetValue(value, GetState()); }
    // Recalculation calls it for every formula, so it is inline.
    bool SetValue(double value, tCellState state) {
        if (!std::isfinite(value)) {
            value = 0;
            if (!(state & CS_NO_VALUE)) state |= CS_ERROR;
        }
        // -0 equals 0 but is stored, and shown, apart from it. A cell that keeps its value is not written to,
        // so that a recalculation that changes little leaves the memory that holds the sheet alone.
        if (std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(value_) &&
            state == GetState())
            return false;
        SetState(state);
        value_ = value;
        return true;
    }

protected:
    tCellConstant(tCellKind kind, tCellFormat format) : tCellEmpty(kind, format) {}
    // Takes the stored value as it is; the caller passes it through SetValue.
    tCellConstant(tCellKind kind, tInStream& in);

private:
    double value_ = 0;
};

class tCellFormula final : public tCellConstant {
public:
    tCellFormula(tCellFormat format, tCompiledFormula formula)
        : tCellConstant(tCellKind::Formula, format), formula_(std::move(formula)) {}
    explicit tCellFormula(tInStream& in);

    void Store(tOutStream& out) const override;
    std::string KindName() const override;
    std::string DisplayText(int width, bool showFormulas) const override;
    tPaintText PaintText(bool showFormulas) const override;
    std::string SourceText() const override;
    std::string ValueText() const override;
    bool SpillsOver(bool showFormulas) const override;
    tCellPtr Clone() const override;

    const tCompiledFormula& Formula() const { return formula_; }
    tCompiledFormula& Formula() { return formula_; }
    bool IsProcedure() const { return formula_.Has(FF_PROCEDURE); }

private:
    bool ShowsSource(bool showFormulas) const;

    tCompiledFormula formula_;
};

inline const tCellConstant* tCellEmpty::AsConstant() const {
    return kind_ >= tCellKind::Constant ? static_cast<const tCellConstant*>(this) : nullptr;
}

inline tCellConstant* tCellEmpty::AsConstant() {
    return const_cast<tCellConstant*>(std::as_const(*this).AsConstant());
}

inline const tCellFormula* tCellEmpty::AsFormula() const {
    return kind_ == tCellKind::Formula ? static_cast<const tCellFormula*>(this) : nullptr;
}

inline tCellFormula* tCellEmpty::AsFormula() {
    return const_cast<tCellFormula*>(std::as_const(*this).AsFormula());
}

}  // namespace zp
