/*
 * Builds the block of memory behind a tByteCode and frees it again. The constructor puts a header
 * and a copy of the bytes into one allocation, then Summarize walks the bytes and fills in the
 * header's flags. A small stack model steps along with that walk and decides whether the code
 * counts as arithmetic. Copies share the block through the header's plain counter, and the
 * destructor that brings it to 0 releases the memory.
 */
#include "engine/formula/byte_code.h"

#include <new>

#include "engine/formula/operations.h"

namespace zp {
namespace {

// The row of a function, statistic or procedure; none for a code that no table holds.
const tOperation* FindOperation(tOpcode opcode, int code) {
    const std::span<const tOperation> table = OperationsOf(opcode);
    // Codes count from 1 and the table from 0, so code 1 is table[0].
    return code >= 1 && code <= std::ssize(table) ? &table[code - 1] : nullptr;
}

// Follows the stack of arithmetic code, which holds only numbers, cells fetched at once and operators.
class tArithmeticWalk {
public:
    // "A1+2" comes as cell, fetch, number, binary; the depth goes 1, 1, 2, 1, so the code holds.
    void Step(tOpcode opcode) {
        if (ended_ || (awaitsFetch_ && opcode != OP_FETCH)) return Refuse();
        switch (opcode) {
        case OP_NUMBER: ++depth_; break;
        case OP_CELL:
            ++depth_;
            awaitsFetch_ = true;
            break;
        case OP_FETCH:
            if (!awaitsFetch_) return Refuse();
            awaitsFetch_ = false;
            break;
        case OP_UNARY:
            if (depth_ < 1) return Refuse();
            break;
        case OP_BINARY:
            if (depth_ < 2) return Refuse();
            --depth_;
            break;
        case OP_COMMENT: ended_ = true; break;
        default: return Refuse();
        }
        if (depth_ > kEvalStackSize) Refuse();
    }
    // A depth of -1 can't pass Holds, and ended_ makes later steps refuse again, so a refusal is
    // final.
    void Refuse() { depth_ = -1, ended_ = true; }
    bool Holds() const { return depth_ == 1 && !awaitsFetch_; }

private:
    int depth_ = 0;
    bool awaitsFetch_ = false;
    bool ended_ = false;
};

}  // namespace

// The code of a refused entry may end inside an instruction, so each step is checked against the end.
void tByteCode::Summarize(std::span<const std::uint8_t> bytes) {
    tArithmeticWalk arithmetic;
    for (std::size_t at = 0; at < bytes.size();) {
        const tOpcode opcode{bytes[at]};
        // A comment of 5 characters takes 2 + 5 = 7 bytes. If the length byte itself is cut off,
        // the fixed 2 already reaches past the end.
        const std::size_t size =
            FixedSize(opcode) + (HasText(opcode) && at + 1 < bytes.size() ? bytes[at + 1] : 0);
        block_->callsProcedure |= opcode == OP_PROCEDURE;
        block_->repeats |= opcode == OP_REPEAT;
        block_->readsPlace |= opcode == OP_REPEAT;
        block_->readsCells |= IsReference(opcode);
        // An unknown opcode has size 0, which would keep the loop on the same spot.
        const bool whole = FixedSize(opcode) != 0 && at + size <= bytes.size();
        if (!whole) {
            arithmetic.Refuse();
            break;
        }
        if (opcode == OP_AGGREGATE || opcode == OP_FUNCTION || opcode == OP_PROCEDURE) {
            if (const tOperation* operation = FindOperation(opcode, bytes[at + 1])) {
                block_->readsCells |= (operation->options.flags & FF_REFERENCES) != 0;
                block_->readsPlace |= operation->options.readsPlace;
            }
        }
        arithmetic.Step(opcode);
        at += size;
    }
    block_->arithmetic = arithmetic.Holds();
}

tByteCode::tByteCode(std::span<const std::uint8_t> bytes) {
    // Without bytes there is no block, and the accessors answer for a null pointer.
    if (bytes.empty()) return;
    void* memory = ::operator new(sizeof(tHeader) + bytes.size());
    block_ =
        new (memory) tHeader{1, static_cast<std::uint16_t>(bytes.size()), false, false, false, false, false};
    std::memcpy(block_ + 1, bytes.data(), bytes.size());
    Summarize(bytes);
}

tByteCode::~tByteCode() {
    if (block_ && --block_->users == 0) ::operator delete(block_);
}

}  // namespace zp
