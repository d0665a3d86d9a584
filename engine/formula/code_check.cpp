/*
 * Tests byte code by running it on the kinds of its values instead of the values themselves. The
 * checker takes one instruction at a time off the front of the remaining bytes, makes sure it is
 * complete, and then pops and pushes kinds on its own stack. IsSoundCode limits the length first,
 * because that stack has a fixed size. The address test stands apart, since it needs no state and
 * the compiler applies it too.
 */
#include "engine/formula/code_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/formula/operations.h"

namespace zp {
namespace {

// A Reference becomes a Number through OP_FETCH, or is used up as an argument.
enum class tValue : std::uint8_t { Number, Reference, Text };

tValue ValueFor(tArgKind kind) {
    switch (kind) {
    case tArgKind::Range:
    case tArgKind::Columns:
    case tArgKind::Target: return tValue::Reference;
    case tArgKind::Chemical:
    case tArgKind::Program: return tValue::Text;
    default: return tValue::Number;
    }
}

bool HasCodeIn(tInstruction at, std::size_t tableSize) {
    return at.Code() >= 1 && std::size_t(at.Code()) <= tableSize;
}

// Runs the code on the kinds of its values.
class tCodeChecker {
public:
    explicit tCodeChecker(std::span<const std::uint8_t> code) : rest_(code) {}

    // For "A1+2" the stack goes Reference, Number, Number Number, Number; the last one is the
    // result that must stand alone.
    bool Check() {
        while (!rest_.empty() && !NextIs(OP_REPEAT) && !NextIs(OP_COMMENT)) {
            if (!Take() || !CheckStep()) return false;
        }
        // Two numbers without an operator fail here, because one is left after the pop.
        if (!Pop(tValue::Number) || depth_ != 0) return false;
        if (NextIs(OP_REPEAT) && !CheckRepeat()) return false;
        if (NextIs(OP_COMMENT) && !Take()) return false;
        return rest_.empty();
    }

private:
    bool NextIs(tOpcode opcode) const { return !rest_.empty() && rest_[0] == opcode; }

    // Makes the next instruction the current one, if it is known and all there.
    bool Take() {
        if (rest_.empty()) return false;
        at_ = tInstruction(rest_.data());
        const std::size_t fixedSize = FixedSize(at_.Opcode());
        // The order matters: Size() reads the length byte of a text, which is known to exist only
        // once the fixed size fits.
        if (fixedSize == 0 || fixedSize > rest_.size() || at_.Size() > rest_.size()) return false;
        rest_ = rest_.subspan(at_.Size());
        return true;
    }

    // Needs no test for a full stack: an instruction takes at least one byte, and there are at
    // most kMaxCodeLength bytes.
    bool Push(tValue value) {
        stack_[depth_++] = value;
        return true;
    }

    bool Pop(tValue value) { return depth_ > 0 && stack_[--depth_] == value; }

    bool CheckStep() {
        using enum tValue;
        switch (at_.Opcode()) {
        // Infinity and NaN are refused as number operands; the not-available value has its own
        // opcode.
        case OP_NUMBER: return std::isfinite(at_.Number()) && Push(Number);
        case OP_NAN: return Push(Number);
        case OP_TEXT: return Push(Text);
        case OP_FETCH: return Pop(Reference) && Push(Number);
        case OP_UNARY: return HasCodeIn(at_, kUnaryOperations.size()) && Pop(Number) && Push(Number);
        case OP_BINARY:
            return HasCodeIn(at_, kBinaryOperators.size()) && Pop(Number) && Pop(Number) && Push(Number);
        case OP_AGGREGATE:
        case OP_FUNCTION: return PopArguments() && Push(Number);
        // Nothing may lie below the arguments, so a procedure can't be part of a larger
        // expression.
        case OP_PROCEDURE: return PopArguments() && depth_ == 0 && Push(Number);
        default:
            // The base cell 0, 0 leaves relative parts as the offsets that IsWithinReach expects.
            // A sheet qualifier is taken together with its reference, so one standing elsewhere is
            // refused.
            return IsReference(at_.Opcode()) && IsWithinReach(at_.Address({})) &&
                   (!NextIs(OP_SHEET) || Take()) && Push(Reference);
        }
    }

    bool PopArguments() {
        if (!HasCodeIn(at_, OperationsOf(at_.Opcode()).size())) return false;
        const auto kinds = OperationAt(at_).Arguments();
        // The last argument lies on top, so the kinds are matched from last to first.
        return std::all_of(kinds.rbegin(), kinds.rend(), [&](tArgKind kind) { return Pop(ValueFor(kind)); });
    }

    // The first Take steps over OP_REPEAT, the second over the mode with its word.
    bool CheckRepeat() { return Take() && Take() && IsRepeatMode(at_.Opcode()) && at_.Word() >= 0; }

    std::span<const std::uint8_t> rest_;
    tInstruction at_{nullptr};
    std::array<tValue, kMaxCodeLength> stack_;  // no instruction pushes more than one value
    int depth_ = 0;
};

}  // namespace

// The words of a part that was left out mean nothing, and files hold any number there. They may also hold a
// range such as "A1..20000", which costs nothing, since clipping takes its far end away.
bool IsWithinReach(const tCellAddress& address) {
    // The corners may come in either order, since ranges are not normalised in the code.
    const auto within = [](int first, int last, int lowest, int highest) {
        return std::min(first, last) >= lowest && std::max(first, last) <= highest;
    };
    constexpr int kHighestWord = std::numeric_limits<std::int16_t>::max();
    return (address.Has(ADDR_WHOLE_COLUMNS) ||
            within(address.firstRow, address.lastRow, -kRowCount, kHighestWord)) &&
           (address.Has(ADDR_WHOLE_ROWS) ||
            within(address.firstColumn, address.lastColumn, -kLastColumn, kLastColumn));
}

bool IsSoundCode(std::span<const std::uint8_t> code) {
    return code.size() <= kMaxCodeLength && tCodeChecker(code).Check();
}

}  // namespace zp
