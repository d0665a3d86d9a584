// The operators and keywords of the formula language. One row of a table tells the compiler, the printer, the
// loader and the evaluator all about an operation; the tables stand with what they compute, in engine/calc.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/formula/compiled_formula.h"

namespace zp {

struct tEvalArg;
struct tEvalContext;

// How tightly the grammar binds, from the loosest level.
enum class tLevel { Logical, Equality, Relation, Sum, Term, Power, Prefix, Factor };

struct tBinaryOperator {
    int code;
    std::string_view symbol;
    tLevel level;
    int precedence;  // finer than the level: the printer also sets off the left operand in (a+b)-c
    double (*apply)(tEvalContext& context, double left, double right);
};

// The evaluator computes these three itself, as their entries in the table do.
inline constexpr int kPlusCode = 9;
inline constexpr int kMinusCode = 10;
inline constexpr int kTimesCode = 12;

inline constexpr int kNegateCode = 1;
inline constexpr int kComplementCode = 2;

struct tUnaryOperation {
    int code;
    std::string_view keyword;
    double (*apply)(tEvalContext& context, double x);

    constexpr bool IsPrefix() const { return code == kNegateCode || code == kComplementCode; }
};

enum class tArgKind { None, Number, Integer, Range, Columns, Target, Chemical, Program };

inline constexpr int kMaxArguments = 4;
using tEvalArgs = std::array<tEvalArg, kMaxArguments>;

// What a row of the tables may add to its keyword, arguments and routine; the tables name each one.
struct tOperationOptions {
    int optionalCount = 0;  // the last so many arguments may be left out, all together
    double defaultValue = 0;
    tFormulaFlags flags = 0;  // those that its arguments do not bring
    bool readsPlace = false;  // the result depends on the cell that is evaluated
};

// A function, a statistic or a procedure.
struct tOperation {
    int code;
    std::string_view keyword;
    std::array<tArgKind, kMaxArguments> argumentKinds;
    double (*evaluate)(tEvalContext& context, const tEvalArgs& arguments);
    tOperationOptions options;

    constexpr std::span<const tArgKind> Arguments() const {
        return {argumentKinds.begin(), std::ranges::find(argumentKinds, tArgKind::None)};
    }
};

// Each is in the order of its codes, which count from 1 and which files depend on.
extern const std::span<const tBinaryOperator> kBinaryOperators;
extern const std::span<const tUnaryOperation> kUnaryOperations;
extern const std::span<const tOperation> kStatistics;
extern const std::span<const tOperation> kFunctions;
extern const std::span<const tOperation> kProcedures;

template <class Table>
constexpr bool IsInCodeOrder(const Table& table) {
    int expected = 0;
    return std::ranges::all_of(table, [&](const auto& row) { return row.code == ++expected; });
}

// For OP_AGGREGATE, OP_FUNCTION and OP_PROCEDURE.
inline std::span<const tOperation> OperationsOf(tOpcode opcode) {
    return opcode == OP_AGGREGATE ? kStatistics : opcode == OP_FUNCTION ? kFunctions : kProcedures;
}

// The row that an instruction of sound code stands for.
inline const tBinaryOperator& BinaryOperatorAt(tInstruction at) {
    return kBinaryOperators[at.Code() - 1];
}

inline const tUnaryOperation& UnaryOperationAt(tInstruction at) {
    return kUnaryOperations[at.Code() - 1];
}

inline const tOperation& OperationAt(tInstruction at) {
    return OperationsOf(at.Opcode())[at.Code() - 1];
}

}  // namespace zp
