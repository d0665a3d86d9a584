// What the readers of DIF, CSV and text files share: decoding, lines, progress, the sheet's edges and errors.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/text.h"
#include "shell/document/input_file.h"
#include "shell/formats/import_target.h"

namespace zp {

// The user sees these numbers in the read error message.
enum class tReadError : int {
    None = 0,
    DifType = 4000,
    DifValue = 4001,
    DifSpecialItem = 4002,
    DifItemType = 4003,
    RowOutside = 4010,
    ColumnOutside = 4011,
};

// Failure is sticky: after the first one the text is at its end and nothing more is stored.
class tTextReader {
public:
    tTextReader(tInputFile& file, tWorksheet& sheet);

    bool Ok() const { return file_.stream.Ok() && error_ == tReadError::None; }
    void Fail(tReadError error);

    bool AtEnd() const { return unread_.empty(); }
    // The next line without its end; empty at the end of the text.
    std::string_view TakeLine();
    // Calls the function for each line, with its row.
    template <class ReadLine>
    void ForEachLine(int firstRow, ReadLine readLine);

    // For a reader whose entries can run over several lines.
    std::string_view Unread() const { return unread_; }
    void Skip(std::size_t count) { unread_.remove_prefix(std::min(count, unread_.size())); }
    // Goes back to what Unread gave before: a reader that looked ahead and found nothing to take.
    void ResumeAt(std::string_view unread) {
        if (Ok()) unread_ = unread;
    }

    // An item that cannot be read costs only itself: a line in the messages window names its row and
    // column in the file, counting from 1.
    void LeaveOut(tReadError error, int row, int column);

    void PutNumber(tCellPosition at, double value, tCellState state = 0);
    void PutText(tCellPosition at, std::string_view text);
    // Fails for a place outside the worksheet.
    bool Admit(tCellPosition at);

    // Shows the failure, if there was one.
    bool Finish();

    tImportTarget& Target() { return target_; }

private:
    tInputFile& file_;
    tProgressScope progress_;
    tImportTarget target_;
    std::string text_;
    std::string_view unread_;
    tReadError error_ = tReadError::None;
    int leftOut_ = 0;
};

template <class ReadLine>
void tTextReader::ForEachLine(int firstRow, ReadLine readLine) {
    for (int row = firstRow; !AtEnd() && Admit({0, row}); ++row) readLine(TakeLine(), row);
}

// Splits a line at blanks and tabs. Each number gets a cell, and so does each run of other words.
void ImportTextLine(tTextReader& reader, std::string_view line, tCellPosition at);

}  // namespace zp
