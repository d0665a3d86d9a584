#include "engine/formula/byte_code.h"

#include <new>

namespace zp {

tByteCode::tByteCode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    void* memory = ::operator new(sizeof(tHeader) + bytes.size());
    block_ = new (memory) tHeader{1, static_cast<std::uint32_t>(bytes.size())};
    std::memcpy(block_ + 1, bytes.data(), bytes.size());
}

tByteCode::~tByteCode() {
    if (block_ && --block_->users == 0) ::operator delete(block_);
}

}  // namespace zp
