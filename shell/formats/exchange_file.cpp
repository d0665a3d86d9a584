#include "shell/formats/exchange_file.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/text.h"
#include "shell/document/safe_save.h"
#include "shell/formats/state_words.h"
#include "shell/formats/text_reader.h"
#include "shell/formats/text_writer.h"

namespace zp {
namespace {

std::string FieldOf(const tCellEmpty& cell, int /*column*/) {
    const tCellConstant* number = cell.AsConstant();
    if (!number || cell.SpillsOver(false)) return WithoutSeparators(cell.DisplayText(0, false));
    if (cell.GetState() & CS_NO_VALUE) return std::string(kExchangeStateWords.WordFor(cell.GetState()));

    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number->Value()).ptr};
}

// Programs spell "NaN" in any case.
tCellState StateOf(std::string_view field) {
    field = Trim(field);
    return SameTextNoCase(field, kExchangeStateWords.notAvailable) ? CS_NOT_AVAILABLE
                                                                   : kExchangeStateWords.StateFor(field);
}

void ImportField(tTextReader& reader, std::string_view field, tCellPosition at) {
    if (const auto number = StrToReal(field)) {
        reader.PutNumber(at, *number);
    } else if (const tCellState state = StateOf(field)) {
        reader.PutNumber(at, 0, state);
    } else if (!IsBlankStr(field)) {
        reader.PutText(at, field);
    }
}

void ImportLine(tTextReader& reader, std::string_view line, tCellPosition at) {
    if (line.find('\t') == std::string_view::npos && !StateOf(line)) return ImportTextLine(reader, line, at);
    for (; !line.empty() && reader.Ok(); ++at.column) {
        const std::string_view field = line.substr(0, line.find('\t'));
        ImportField(reader, field, at);
        line.remove_prefix(std::min(field.size() + 1, line.size()));
    }
}

}  // namespace

bool WriteExchangeFile(const tPath& name, const tCellAddress& block, const tWorksheet& sheet) {
    return SaveFile(name, tBackup::Never,
                    [&](tOutStream& out) { WriteFields(out, block, sheet, '\t', FieldOf); });
}

bool ReadExchangeFile(tInputFile file, tCellPosition start, tWorksheet& sheet) {
    tTextReader reader(file, sheet);
    reader.ForEachLine(start.row, [&](std::string_view line, int row) {
        ImportLine(reader, line, {start.column, row});
    });
    return reader.Finish();
}

}  // namespace zp
