/*
 * Appends instructions to a fixed buffer. The Emit methods turn their operand into raw bytes and
 * hand it to Append, which writes an instruction whole or not at all. The first one that does not
 * fit sets a flag that silences the later ones, so a caller can emit freely and ask Overflowed
 * afterwards.
 */
#include "engine/formula/code_writer.h"

#include <algorithm>
#include <bit>

#include "engine/base/text.h"

namespace zp {
namespace {

template <class T>
auto BytesOf(const T& value) {
    // Keeps the machine's own byte order, which is also how tInstruction reads operands back.
    return std::bit_cast<std::array<std::uint8_t, sizeof value>>(value);
}

template <class... Int>
auto Words(Int... words) {
    return BytesOf(std::array{static_cast<std::int16_t>(words)...});
}

}  // namespace

void tCodeWriter::EmitCode(tOpcode opcode, int code) {
    Append(opcode, BytesOf(static_cast<std::uint8_t>(code)));
}

void tCodeWriter::EmitWord(tOpcode opcode, int word) {
    Append(opcode, Words(word));
}

void tCodeWriter::EmitNumber(double value) {
    Append(OP_NUMBER, BytesOf(value));
}

void tCodeWriter::EmitAddress(tOpcode opcode, const tCellAddress& address) {
    // This order is the one tInstruction::Address relies on: flags in word 0, the corners in words
    // 1 to 4.
    Append(opcode, Words(address.flags, address.firstColumn, address.firstRow, address.lastColumn,
                         address.lastRow, address.baseColumn, address.baseRow));
}

void tCodeWriter::EmitText(tOpcode opcode, std::string_view text) {
    overflowed_ = overflowed_ || text.size() > kMaxTextLength;
    if (overflowed_) return;
    std::array<std::uint8_t, 1 + kMaxTextLength> operand{static_cast<std::uint8_t>(text.size())};
    std::ranges::copy(text, operand.begin() + 1);
    Append(opcode, {operand.data(), 1 + text.size()});
}

void tCodeWriter::Append(tOpcode opcode, std::span<const std::uint8_t> operand) {
    // With 1014 bytes written, a number of 9 still fits exactly; with 1015 it does not.
    overflowed_ = overflowed_ || length_ + 1 + operand.size() > bytes_.size();
    if (overflowed_) return;
    bytes_[length_++] = opcode;
    std::ranges::copy(operand, bytes_.begin() + length_);
    length_ += operand.size();
}

}  // namespace zp
