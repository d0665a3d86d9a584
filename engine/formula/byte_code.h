// The postfix byte code in which formulas are kept, run and stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "engine/formula/address.h"

namespace zp {

// Files depend on these numbers.
enum tOpcode : std::uint8_t {
    OP_COMMENT = 1,  // always the last instruction
    OP_REPEAT = 2,   // ends the expression; one of the four repeat modes follows
    OP_NUMBER = 3,
    OP_BINARY = 4,
    OP_CELL = 5,
    OP_RANGE = 6,
    OP_TARGET = 7,
    OP_COLUMNS = 8,
    OP_RANGE9 = 9,  // reserved, like the next two: read as a range, never written
    OP_RANGE10 = 10,
    OP_RANGE11 = 11,
    OP_TEXT = 12,
    OP_FUNCTION = 13,
    OP_PROCEDURE = 14,
    OP_UNARY = 15,
    OP_AGGREGATE = 16,
    OP_SHEET = 17,  // qualifies the reference just before it
    OP_FETCH = 18,
    OP_REPEAT_ALL = 19,
    OP_REPEAT_ERROR = 20,
    OP_REPEAT_TO_ROW = 21,
    OP_REPEAT_ROWS = 22,
    OP_NAN = 23,
};

inline constexpr std::size_t kMaxCodeLength = 1023;

// The entries that the evaluator's stack holds.
inline constexpr int kEvalStackSize = 64;

constexpr bool IsReference(tOpcode opcode) {
    return opcode >= OP_CELL && opcode <= OP_RANGE11;
}

constexpr bool IsRepeatMode(tOpcode opcode) {
    return opcode >= OP_REPEAT_ALL && opcode <= OP_REPEAT_ROWS;
}

// The operand is a length byte and so many characters.
constexpr bool HasText(tOpcode opcode) {
    return opcode == OP_COMMENT || opcode == OP_TEXT || opcode == OP_SHEET;
}

// With the opcode, but without the characters of a text; 0 for an unknown opcode.
constexpr std::size_t FixedSize(tOpcode opcode) {
    if (IsReference(opcode)) return 1 + tCellAddress::kStoredSize;
    if (IsRepeatMode(opcode)) return 1 + sizeof(std::int16_t);
    if (HasText(opcode)) return 2;
    switch (opcode) {
    case OP_NUMBER: return 1 + sizeof(double);
    case OP_BINARY:
    case OP_FUNCTION:
    case OP_PROCEDURE:
    case OP_UNARY:
    case OP_AGGREGATE: return 2;
    case OP_REPEAT:
    case OP_FETCH:
    case OP_NAN: return 1;
    default: return 0;
    }
}

// The same, looked up by the interpreter at every step.
inline constexpr auto kFixedSizes = [] {
    std::array<std::uint8_t, 256> sizes{};
    for (std::size_t opcode = 0; opcode < sizes.size(); ++opcode)
        sizes[opcode] = static_cast<std::uint8_t>(FixedSize(tOpcode(opcode)));
    return sizes;
}();

// A place in sound code, and the operand of the instruction that stands there.
class tInstruction {
public:
    tInstruction() = default;
    explicit tInstruction(const std::uint8_t* start) : start_(start) {}

    tOpcode Opcode() const { return tOpcode{*start_}; }
    std::size_t Size() const { return kFixedSizes[*start_] + (HasText(Opcode()) ? start_[1] : 0); }
    std::span<const std::uint8_t> Bytes() const { return {start_, Size()}; }

    double Number() const { return Operand<double>(0); }
    int Code() const { return start_[1]; }  // of an operator, a function or a procedure
    int Word(int index = 0) const { return Operand<std::int16_t>(index); }
    std::string_view Text() const { return {reinterpret_cast<const char*>(start_ + 2), start_[1]}; }

    // Made absolute for a formula in the given cell; the base cell in the code is only where it was typed.
    tCellAddress Address(tCellPosition base) const {
        tCellAddress address{
            Operand<tAddressFlags>(0), Word(1), Word(2), Word(3), Word(4), base.column, base.row};
        MakeAddressAbsolute(address);
        return address;
    }

    tInstruction Next() const { return tInstruction(start_ + Size()); }
    // For a caller that knows the opcode, which has no text.
    template <tOpcode opcode>
    tInstruction NextAfter() const {
        static_assert(!HasText(opcode));
        return tInstruction(start_ + FixedSize(opcode));
    }

    // The cell of a single-cell reference, made absolute like Address; it may lie beyond the sheet.
    tCellPosition CellAt(tCellPosition base) const {
        const auto flags = Operand<tAddressFlags>(0);
        return {Word(1) + (flags & ADDR_COLUMNS_RELATIVE ? base.column : 0),
                Word(2) + (flags & ADDR_ROWS_RELATIVE ? base.row : 0)};
    }
    tAddressFlags AddressFlags() const { return Operand<tAddressFlags>(0); }

    // These let the code be walked with a range-based loop.
    tInstruction operator*() const { return *this; }
    tInstruction& operator++() { return *this = Next(); }
    bool operator==(const tInstruction&) const = default;

private:
    template <class T>
    T Operand(int index) const {
        T value;
        std::memcpy(&value, start_ + 1 + index * sizeof value, sizeof value);
        return value;
    }

    const std::uint8_t* start_;  // unset by default, so that a stack of these costs nothing to set up
};

// Sound code, which never changes and is shared between copies. It takes one pointer and one block of memory,
// since a sheet can hold millions of formulas.
class tByteCode {
public:
    tByteCode() = default;
    explicit tByteCode(std::span<const std::uint8_t> bytes);
    tByteCode(const tByteCode& other) : block_(other.block_) {
        if (block_) ++block_->users;
    }
    tByteCode(tByteCode&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    tByteCode& operator=(tByteCode other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~tByteCode();

    std::span<const std::uint8_t> Bytes() const {
        if (!block_) return {};
        return {reinterpret_cast<const std::uint8_t*>(block_ + 1), block_->length};
    }
    tInstruction begin() const { return tInstruction(Bytes().data()); }
    tInstruction end() const { return tInstruction(Bytes().data() + Bytes().size()); }

    bool IsCopyOf(const tByteCode& other) const { return block_ == other.block_; }
    // What the code does, found in one walk when it is made. A formula's flags follow from these.
    bool CallsProcedure() const { return block_ && block_->callsProcedure; }
    bool HasRepeatClause() const { return block_ && block_->repeats; }
    // A reference, or a function that reads cells by their numbers.
    bool ReadsCells() const { return block_ && block_->readsCells; }
    // Whether another run may give another result: the code reads cells, or its result or the rows that its
    // repeat clause writes depend on its place.
    bool ReadsCellsOrPlace() const { return block_ && (block_->readsCells || block_->readsPlace); }
    // Only numbers, unqualified cells that are fetched at once, and operators, with at most a comment after
    // them, as most formulas are; the stack never overflows and ends with one entry.
    bool IsArithmetic() const { return block_ && block_->arithmetic; }

private:
    // The code follows it.
    struct tHeader {
        std::uint32_t users;
        std::uint16_t length;
        bool callsProcedure : 1;
        bool repeats : 1;
        bool readsCells : 1;
        bool readsPlace : 1;
        bool arithmetic : 1;
    };

    void Summarize(std::span<const std::uint8_t> bytes);

    tHeader* block_ = nullptr;
};

}  // namespace zp
