#include "engine/formula/byte_code.h"

#include <new>

namespace zp {
namespace {

bool IsArithmeticCode(std::span<const std::uint8_t> bytes) {
    int depth = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const tOpcode opcode{bytes[at]};
        std::size_t size = FixedSize(opcode);
        switch (opcode) {
        case OP_NUMBER: ++depth; break;
        case OP_CELL:
            if (at + size >= bytes.size() || bytes[at + size] != OP_FETCH) return false;
            size += FixedSize(OP_FETCH);
            ++depth;
            break;
        case OP_UNARY:
            if (depth < 1) return false;
            break;
        case OP_BINARY:
            if (depth < 2) return false;
            --depth;
            break;
        case OP_COMMENT: return depth == 1;
        default: return false;
        }
        if (depth > kEvalStackSize || at + size > bytes.size()) return false;
        at += size;
    }
    return depth == 1;
}

}  // namespace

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
    block_ = new (memory) tHeader{1, static_cast<std::uint16_t>(bytes.size()), false, false, false};
    std::memcpy(block_ + 1, bytes.data(), bytes.size());
    Summarize(bytes);
    block_->arithmetic = IsArithmeticCode(bytes);
}

tByteCode::~tByteCode() {
    if (block_ && --block_->users == 0) ::operator delete(block_);
}

}  // namespace zp
