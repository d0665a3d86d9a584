/*
 * Reads comma-separated fields into the worksheet, one row after another. It works on the reader's
 * unread text rather than on split lines, because a quoted field may hold commas and line breaks.
 * ImportField takes one field and stops at what ends it; ImportCSVLine steps over the commas and
 * takes the line's end.
 */
#include <algorithm>
#include <string>

#include "engine/base/text.h"
#include "shell/formats/import.h"
#include "shell/formats/state_words.h"
#include "shell/formats/text_reader.h"

namespace zp {
namespace {

constexpr bool EndsField(char c) {
    return c == ',' || c == '\n' || c == '\r';
}

// The length, with its quotes, of the quoted field that begins the text; 0 when it is not properly one.
std::size_t QuotedLength(std::string_view text) {
    if (!text.starts_with('"')) return 0;
    // A doubled quote is passed over as a pair. In "a""b", the quote at 2 is followed by another,
    // so the search goes on from 4; the one at 5 stands before the comma, which gives a length of
    // 6.
    for (std::size_t quote = text.find('"', 1); quote != std::string_view::npos;
         quote = text.find('"', quote + 2)) {
        if (quote + 1 == text.size() || EndsField(text[quote + 1])) return quote + 1;
        if (text[quote + 1] != '"') break;
    }
    return 0;
}

// A cell has one line, and hides a quote that begins its text.
std::string Unquote(std::string_view field) {
    const std::string_view inner = StripQuotes(field);
    std::string text = inner.starts_with('"') ? "\"" : "";
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // Skips the first of a doubled quote, and the CR of a CR LF so that the pair becomes one
        // blank. QuotedLength has made sure that inner quotes come in pairs.
        if (inner[i] == '"' || inner.substr(i).starts_with("\r\n")) ++i;
        text += inner[i] == '\n' || inner[i] == '\r' ? ' ' : inner[i];
    }
    return text;
}

void PutBareField(tTextReader& reader, std::string_view field, tCellPosition at) {
    if (const auto number = DataNumber(field)) {
        reader.PutNumber(at, *number);
    } else if (const tCellState state = kCsvStateWords.StateFor(field)) {
        reader.PutNumber(at, 0, state);
    } else {
        reader.PutText(at, StripQuotes(field));
    }
}

void ImportField(tTextReader& reader, tCellPosition at) {
    const std::string_view unread = reader.Unread();
    if (const std::size_t length = QuotedLength(unread)) {
        reader.Skip(length);
        reader.PutText(at, Unquote(unread.substr(0, length)));
    } else {
        const std::string_view field(unread.begin(), std::ranges::find_if(unread, EndsField));
        reader.Skip(field.size());
        PutBareField(reader, field, at);
    }
}

void ImportCSVLine(tTextReader& reader, tCellPosition at) {
    // A field is read after each comma even if nothing follows: "1,2," has three, the last one
    // empty.
    for (ImportField(reader, at); reader.Unread().starts_with(','); ImportField(reader, at)) {
        reader.Skip(1);
        // Stays one past the last column, however long the line is.
        at.column = std::min(at.column + 1, kColumnCount);
    }
    // Takes the line's end, without which the next row would begin on it.
    reader.TakeLine();
}

}  // namespace

bool ImportCSV(tInputFile file, tCellPosition start, tWorksheet& sheet) {
    tTextReader reader(file, sheet);
    for (tCellPosition at = start; !reader.AtEnd() && reader.Admit(at); ++at.row) ImportCSVLine(reader, at);
    return reader.Finish();
}

}  // namespace zp
