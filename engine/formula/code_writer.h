// Puts byte code together, one instruction at a time.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/formula/byte_code.h"

namespace zp {

// Once an instruction does not fit, nothing more is written.
class tCodeWriter {
public:
    void Emit(tOpcode opcode) { Append(opcode, {}); }
    void EmitCode(tOpcode opcode, int code);
    void EmitWord(tOpcode opcode, int word);
    void EmitNumber(double value);
    void EmitAddress(tOpcode opcode, const tCellAddress& address);
    // Cuts a text that a length byte cannot count.
    void EmitText(tOpcode opcode, std::string_view text);
    void Copy(tInstruction instruction) { Append(instruction.Opcode(), instruction.Bytes().subspan(1)); }

    void Clear() { length_ = 0; }
    bool IsEmpty() const { return length_ == 0; }
    bool Overflowed() const { return overflowed_; }
    std::span<const std::uint8_t> Bytes() const { return {bytes_.data(), length_}; }

private:
    void Append(tOpcode opcode, std::span<const std::uint8_t> operand);

    std::array<std::uint8_t, kMaxCodeLength> bytes_;
    std::size_t length_ = 0;
    bool overflowed_ = false;
};

}  // namespace zp
