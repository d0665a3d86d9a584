#include <cmath>

#include "shell/formats/import.h"
#include "shell/formats/import_target.h"

namespace zp {
namespace {

enum class tOpcode { End = 1, Integer = 13, Number = 14, Label = 15, Formula = 16 };

// The format writes its error value as plus infinity. Minus infinity is its not-available value, and a NaN
// stands for the result of a formula that gives a text.
tCellState StateOf(double value) {
    if (std::isfinite(value)) return 0;
    return value > 0 ? CS_ERROR : CS_NOT_AVAILABLE;
}

void ImportCell(tOpcode opcode, tInStream& body, tCellPosition start, tImportTarget& target) {
    constexpr std::size_t kMaxLabelLength = 249;

    body.Skip(1);  // the format
    const tCellPosition at{start.column + body.ReadU16(), start.row + body.ReadU16()};
    if (opcode == tOpcode::Label) {
        const std::string label = body.ReadChars(body.Remaining());
        const std::string_view prefixed = label.c_str();
        if (!prefixed.empty()) target.PutText(at, prefixed.substr(1, kMaxLabelLength));
    } else {
        const double value = opcode == tOpcode::Integer ? body.ReadI16() : body.ReadReal();
        if (body.Ok()) target.PutNumber(at, value, StateOf(value));
    }
}

}  // namespace

bool ImportLotus(tInputFile file, tCellPosition start, tWorksheet& sheet) {
    const tProgressScope progress = file.ShowProgress();
    tImportTarget target(sheet);
    tInStream& in = file.stream;
    while (in.Remaining() > 0) {
        const auto opcode = static_cast<tOpcode>(in.ReadU16());
        if (opcode == tOpcode::End) break;

        const tBytes bytes = in.ReadBytes(in.ReadU16());
        if (opcode >= tOpcode::Integer && opcode <= tOpcode::Formula) {
            tInStream body(bytes);
            ImportCell(opcode, body, start, target);
            if (!body.Ok()) in.Fail(body.Status());
        }
        file.ReportPosition(in.Position());
    }
    return file.CheckRead();
}

}  // namespace zp
