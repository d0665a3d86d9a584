#include <algorithm>
#include <string>

#include "engine/base/text.h"
#include "shell/formats/import.h"
#include "shell/formats/state_words.h"
#include "shell/formats/text_reader.h"

namespace zp {
namespace {

struct tField {
    std::string text;
    bool endsLine = false;
};

// A line break or a tab inside a quoted field becomes a blank: a cell holds one line.
void AppendQuotedChar(std::string& text, char c) {
    text += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
}

// Takes the field at the front of the text. A quote that is never closed is an ordinary character, and so
// is whatever follows the closing quote up to the tab. Once a search for the closing quote has run to the
// end, none is sought again, so that text full of open quotes costs no more than any other.
tField TakeField(std::string_view& rest, bool& mayClose) {
    tField field;
    if (rest.starts_with('"') && mayClose) {
        mayClose = false;
        std::string quoted;
        for (std::size_t i = 1; i < rest.size(); ++i) {
            if (rest[i] != '"') {
                // A CR LF inside the quotes is one break, as it is at a line's end.
                if (!(rest[i] == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n'))
                    AppendQuotedChar(quoted, rest[i]);
            } else if (i + 1 < rest.size() && rest[i + 1] == '"') {
                quoted += '"';
                ++i;
            } else {
                field.text = std::move(quoted);
                rest.remove_prefix(i + 1);
                mayClose = true;
                break;
            }
        }
    }
    const std::size_t end = std::min(rest.find_first_of("\t\r\n"), rest.size());
    field.text += rest.substr(0, end);
    rest.remove_prefix(end);
    if (rest.starts_with('\t')) {
        rest.remove_prefix(1);
    } else {
        field.endsLine = true;
        rest.remove_prefix(rest.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, rest.size()));
    }
    return field;
}

// Other spreadsheets write a cell without a value as the word of its error, "#N/A" where it has none.
tCellState SpreadsheetStateOf(std::string_view field) {
    field = Trim(field);
    if (field == kCsvStateWords.notAvailable) return CS_NOT_AVAILABLE;
    constexpr std::string_view kErrorWords[] = {"#VALUE!", "#DIV/0!", "#REF!", "#NAME?", "#NUM!", "#NULL!"};
    return std::ranges::find(kErrorWords, field) != std::end(kErrorWords) ? CS_ERROR : 0;
}

void PasteField(tImportTarget& target, std::string_view field, tCellPosition at) {
    if (const auto number = DataNumber(field)) {
        target.PutNumber(at, *number);
    } else if (const tCellState state = ExchangeStateOf(field) | SpreadsheetStateOf(field)) {
        target.PutNumber(at, 0, state);
    } else if (!IsBlankStr(field)) {
        target.PutText(at, field);
    }
}

}  // namespace

bool PasteText(tInputFile data, tCellPosition start, tWorksheet& sheet) {
    tTextReader reader(data, sheet);
    tImportTarget& target = reader.Target();
    target.SayForCellsOutside(kCellsNotPasted);
    std::string_view rest = reader.Unread();
    bool mayClose = true;
    for (tCellPosition at = start; !rest.empty();) {
        const tField field = TakeField(rest, mayClose);
        PasteField(target, field.text, at);
        at = field.endsLine ? tCellPosition{start.column, at.row + 1} : tCellPosition{at.column + 1, at.row};
    }
    reader.Skip(reader.Unread().size());
    return reader.Finish();
}

}  // namespace zp
