#include "engine/formula/byte_code.h"

#include <new>

namespace zp {

// The code of a refused entry may end inside an instruction, so each step is checked against the end.
void tByteCode::Summarize(std::span<const std::uint8_t> bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const tOpcode opcode{bytes[at]};
        block_->callsProcedure |= opcode == OP_PROCEDURE;
        block_->repeats |= opcode == OP_REPEAT;
        const std::size_t textLength = HasText(opcode) && at + 1 < bytes.size() ? bytes[at + 1] : 0;
        if (FixedSize(opcode) == 0) return;
        at += FixedSize(opcode) + textLength;
    }
}

tByteCode::tByteCode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    void* memory = ::operator new(sizeof(tHeader) + bytes.size());
    block_ = new (memory) tHeader{1, static_cast<std::uint16_t>(bytes.size()), false, false};
    std::memcpy(block_ + 1, bytes.data(), bytes.size());
    Summarize(bytes);
}

tByteCode::~tByteCode() {
    if (block_ && --block_->users == 0) ::operator delete(block_);
}

}  // namespace zp
