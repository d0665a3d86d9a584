// A formula as a cell keeps it: its byte code, the cell it belongs to, and what kind of entry it was.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/formula/address.h"
#include "engine/formula/byte_code.h"

namespace zp {

// No flag at all means a plain number.
using tFormulaFlags = std::uint8_t;
inline constexpr tFormulaFlags FF_NAN = 0x01;  // is, or uses, the not-available value
inline constexpr tFormulaFlags FF_TEXT = 0x02;
inline constexpr tFormulaFlags FF_REPEATING = 0x04;
inline constexpr tFormulaFlags FF_REFERENCES = 0x08;  // reads cells
inline constexpr tFormulaFlags FF_COMPUTED = 0x10;    // is more than a constant
inline constexpr tFormulaFlags FF_PROCEDURE = 0x20;
inline constexpr tFormulaFlags FF_ERROR_REPORTED = 0x80;

struct tCompiledFormula {
    tFormulaFlags flags = 0;
    // Relative references count from this cell, so they move with it.
    std::int16_t column = 0;
    std::int16_t row = 0;
    tByteCode code;

    // Fails the stream unless the code is safe to run, print and edit.
    static tCompiledFormula Load(tInStream& in);
    void Store(tOutStream& out) const;

    bool Has(tFormulaFlags mask) const { return (flags & mask) != 0; }
    tCellPosition Position() const { return {column, row}; }
    void MoveTo(tCellPosition position) {
        column = static_cast<std::int16_t>(position.column);
        row = static_cast<std::int16_t>(position.row);
    }
};

// The flags that tell what the code does; they are derived from it, never trusted from a file.
inline constexpr tFormulaFlags kCodeFlags = FF_REFERENCES | FF_PROCEDURE;

// The flags with those of kCodeFlags as the code gives them.
inline tFormulaFlags WithCodeFlags(tFormulaFlags flags, const tByteCode& code) {
    return static_cast<tFormulaFlags>((flags & ~kCodeFlags) | (code.ReadsCells() ? FF_REFERENCES : 0) |
                                      (code.CallsProcedure() ? FF_PROCEDURE : 0));
}

enum class tRenameResult { NotNamed, Renamed, TooLong };

// Gives the new name to every sheet qualifier that has the old one, in any case. A formula whose code would
// grow too long stays as it is.
tRenameResult RENAMESHEETREFS(tCompiledFormula& formula, std::string_view oldName, std::string_view newName);

}  // namespace zp
