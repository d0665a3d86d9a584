/*
 * Reads and writes a cell's formula and renames the sheets in its code. Load takes the fields in
 * the order in which Store puts them, and turns the bytes into a tByteCode only after IsSoundCode
 * has passed them. Renaming builds new code in a writer and replaces the old in one step, as
 * finished code does not change.
 */
#include "engine/formula/compiled_formula.h"

#include <array>

#include "engine/base/in_stream.h"
#include "engine/base/out_stream.h"
#include "engine/base/text.h"
#include "engine/formula/code_check.h"
#include "engine/formula/code_writer.h"

namespace zp {

tCompiledFormula tCompiledFormula::Load(tInStream& in) {
    // Braces evaluate their items from left to right, so the reads follow the order of the record.
    tCompiledFormula formula{in.ReadU8(), in.ReadI16(), in.ReadI16()};
    const std::size_t length = in.ReadU16();
    if (length == 0 || !in.Check(length <= kMaxCodeLength)) return formula;

    std::array<std::uint8_t, 1 + kMaxCodeLength> buffer;
    // One byte is kept free in front, so that the missing instruction can be added without moving
    // the code.
    buffer[0] = OP_NAN;
    std::span<std::uint8_t> code(buffer.data() + 1, length);
    in.Read(code);

    bool sound = IsSoundCode(code);
    if (!sound && formula.Has(FF_NAN)) {
        // Files may have no instruction for the lone "-" that begins a formula such as "=-, +5".
        code = {buffer.data(), 1 + length};
        // Code that already has the full length becomes one byte too long here and is refused.
        sound = IsSoundCode(code);
    }
    if (!in.Check(sound)) return formula;
    formula.code = tByteCode(code);
    formula.flags = WithCodeFlags(formula.flags, formula.code);
    return formula;
}

void tCompiledFormula::Store(tOutStream& out) const {
    out.WriteU8(flags);
    out.WriteI16(column);
    out.WriteI16(row);
    out.WriteU16(static_cast<int>(code.Bytes().size()));
    out.Write(code.Bytes());
}

tRenameResult RENAMESHEETREFS(tCompiledFormula& formula, std::string_view oldName, std::string_view newName) {
    tCodeWriter writer;
    bool named = false;
    for (const tInstruction at : formula.code) {
        if (at.Opcode() == OP_SHEET && SameTextNoCase(at.Text(), oldName)) {
            writer.EmitText(OP_SHEET, newName);
            named = true;
        } else {
            writer.Copy(at);
        }
    }
    if (!named) return tRenameResult::NotNamed;
    if (writer.Overflowed()) return tRenameResult::TooLong;
    // The flags stay right, because a sheet's name has no part in deriving them.
    formula.code = tByteCode(writer.Bytes());
    return tRenameResult::Renamed;
}

}  // namespace zp
