/*
 * Sends a block of cells out as tab-separated fields and reads the other program's answer back
 * into the worksheet. FieldOf spells a cell in both directions: WriteExchangeFile writes that
 * spelling, and IsReturnedText compares an incoming field with it, so that a text which came back
 * unchanged is not parsed again. ReadExchangeFile lets the reader's target hold all cells back,
 * and commits them once the file has been read and each held place accepted.
 */
#include "shell/formats/exchange_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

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

    // The shortest digits that read back as the same double take at most 24 characters.
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number->Value()).ptr};
}

// A text that comes back as it was sent stays a text and in one piece, even "007" or "Sample 1".
bool IsReturnedText(std::string_view field, tCellPosition at, const tWorksheet& sheet) {
    const tCellEmpty* cell = sheet.GetCell(at.column, at.row);
    return cell && cell->SpillsOver(false) && field == FieldOf(*cell, at.column);
}

// The order decides the meaning: a number first, then a state word, and free text only when the
// line had no tab. A blank field among tabs puts nothing.
void ImportField(tTextReader& reader, std::string_view field, tCellPosition at, bool isWholeLine) {
    if (const auto number = DataNumber(field)) {
        reader.PutNumber(at, *number);
    } else if (const tCellState state = ExchangeStateOf(field)) {
        reader.PutNumber(at, 0, state);
    } else if (isWholeLine) {
        ImportTextLine(reader, field, at);
    } else if (!IsBlankStr(field)) {
        reader.PutText(at, field);
    }
}

void ImportLine(tTextReader& reader, std::string_view line, tCellPosition at, const tWorksheet& sheet) {
    const bool hasTabs = line.find('\t') != std::string_view::npos;
    for (; !line.empty() && reader.Ok(); ++at.column) {
        const std::string_view field = line.substr(0, line.find('\t'));
        if (!IsReturnedText(field, at, sheet)) ImportField(reader, field, at, !hasTabs);
        // Takes the tab along with the field; the last field has none. Of "a\tb" the first pass
        // removes 2 characters, the second min(2, 1) = 1.
        line.remove_prefix(std::min(field.size() + 1, line.size()));
    }
}

}  // namespace

bool WriteExchangeFile(const tPath& name, const tCellAddress& block, const tWorksheet& sheet) {
    return SaveFile(
        name, tBackup::Never, [&](tOutStream& out) { WriteFields(out, block, sheet, '\t', FieldOf); },
        tLinks::Refuse);
}

bool ReadExchangeFile(tInputFile file, tCellPosition start, tWorksheet& sheet,
                      const std::function<bool(tCellPosition)>& mayFill) {
    tTextReader reader(file, sheet);
    // Has to come before the first line is read, or cells would reach the sheet before the answer
    // is known to be whole.
    reader.Target().HoldBack();
    reader.ForEachLine(start.row, [&](std::string_view line, int row) {
        ImportLine(reader, line, {start.column, row}, sheet);
    });
    // After a failed read no place is asked about, and the first refusal ends the asking.
    if (!reader.Finish() || !std::ranges::all_of(reader.Target().HeldPlaces(), mayFill)) return false;
    reader.Target().Commit();
    return true;
}

}  // namespace zp
