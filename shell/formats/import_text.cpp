/*
 * Splits lines of text into cells. ImportText has the reader call back for each line; in a
 * document the line goes whole into one cell, otherwise ImportTextLine gives each number a column
 * of its own and joins neighbouring words into one text.
 */
#include <string>

#include "engine/base/text.h"
#include "shell/formats/file_type.h"
#include "shell/formats/import.h"
#include "shell/formats/text_reader.h"

namespace zp {

void ImportTextLine(tTextReader& reader, std::string_view line, tCellPosition at) {
    // A word that is followed by so many blanks stands in a column of its own.
    constexpr std::size_t kColumnGap = 4;

    std::string pending;
    const auto flushPendingText = [&] {
        if (pending.empty()) return;
        reader.PutText(at, pending);
        ++at.column;
        pending.clear();
    };

    line = TrimLeft(line);
    while (reader.Ok()) {
        const std::size_t lengthBefore = line.size();
        const std::string_view written = SplitWord(line, kBlanks).text;
        // The word is tested as written, so an empty pair of quotes does not end the line but
        // takes up a column further down.
        if (written.empty()) break;

        const std::string_view word = StripQuotes(written);
        const std::size_t gap = lengthBefore - line.size() - word.size();
        if (const auto number = DataNumber(word)) {
            // The waiting words stand to the left of the number, and writing them moves at.column
            // on.
            flushPendingText();
            reader.PutNumber(at, *number);
            ++at.column;
        } else if (word.empty() || gap >= kColumnGap) {
            // In "alpha beta    gamma" the gap behind beta is 4, so alpha is written first, beta
            // gets the next column and gamma the third.
            flushPendingText();
            reader.PutText(at, word);
            ++at.column;
        } else {
            if (!pending.empty()) pending += ' ';
            pending += word;
        }
    }
    flushPendingText();
}

bool ImportText(tInputFile file, tCellPosition start, tWorksheet& sheet) {
    const bool isDocument = NameContains(file.name, ".DOC");
    tTextReader reader(file, sheet);
    reader.ForEachLine(start.row, [&](std::string_view line, int row) {
        if (isDocument) {
            reader.PutText({start.column, row}, StripQuotes(line));
        } else {
            ImportTextLine(reader, line, {start.column, row});
        }
    });
    return reader.Finish();
}

}  // namespace zp
