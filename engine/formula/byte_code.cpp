#include "engine/formula/byte_code.h"

#include <new>

namespace zp {
namespace {

// The code of a refused entry may end inside an instruction, so each step is checked against the end.
bool FindsProcedure(std::span<const std::uint8_t> bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const tOpcode opcode{bytes[at]};
        if (opcode == OP_PROCEDURE) return true;
        const std::size_t textLength = HasText(opcode) && at + 1 < bytes.size() ? bytes[at + 1] : 0;
        if (FixedSize(opcode) == 0) return false;
        at += FixedSize(opcode) + textLength;
    }
    return false;
}

}  // namespace

tByteCode::tByteCode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    void* memory = ::operator new(sizeof(tHeader) + bytes.size());
    block_ = new (memory) tHeader{1, static_cast<std::uint16_t>(bytes.size()), false};
    std::memcpy(block_ + 1, bytes.data(), bytes.size());
    block_->callsProcedure = FindsProcedure(bytes);
}

tByteCode::~tByteCode() {
    if (block_ && --block_->users == 0) ::operator delete(block_);
}

}  // namespace zp
