#include "shell/formats/text_reader.h"

#include <algorithm>

#include "engine/base/encoding.h"
#include "engine/base/host.h"
#include "engine/base/text.h"

namespace zp {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Clipboard texts end with a zero byte, and some files with Ctrl+Z.
constexpr std::string_view kEndMarks("\0\x1A", 2);

// Beyond these, one line in the messages window tells how many more there were.
constexpr int kLeftOutLines = 100;

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

tTextReader::tTextReader(tInputFile& file, tWorksheet& sheet)
    : file_(file),
      progress_(file.ShowProgress()),
      target_(sheet),
      text_(file.stream.ReadChars(file.stream.Remaining())) {
    if (!file.stream.Ok()) return;
    if (text_.starts_with(kByteOrderMark)) text_.erase(0, kByteOrderMark.size());
    text_.erase(text_.find_last_not_of(kEndMarks) + 1);
    if (!IsAscii(text_) && IsValidUtf8(text_)) {
        const auto questionMarks = std::ranges::count(text_, '?');
        text_ = FromUtf8(text_);
        target_.CountReplacedCharacters(std::ranges::count(text_, '?') - questionMarks);
    }
    unread_ = text_;
}

void tTextReader::Fail(tReadError error) {
    if (Ok()) error_ = error;
    unread_ = {};
}

std::string_view tTextReader::TakeLine() {
    file_.ReportPosition(std::ssize(text_) - std::ssize(unread_));
    const std::string_view line(unread_.begin(),
                                std::ranges::find_if(unread_, [](char c) { return c == '\n' || c == '\r'; }));
    Skip(line.size());
    Skip(unread_.starts_with("\r\n") ? 2 : 1);
    return line;
}

bool tTextReader::Admit(tCellPosition at) {
    if (at.row >= kRowCount) Fail(tReadError::RowOutside);
    if (at.column >= kColumnCount) Fail(tReadError::ColumnOutside);
    return Ok();
}

void tTextReader::LeaveOut(tReadError error, int row, int column) {
    if (++leftOut_ <= kLeftOutLines) {
        LogMessage("Error " + IntToText(static_cast<int>(error)) +
                   " reading input file: " + file_.name.native() + " (row " + IntToText(row) + ", column " +
                   IntToText(column) + "); the item is left out.");
    }
}

void tTextReader::PutNumber(tCellPosition at, double value, tCellState state) {
    if (Admit(at)) target_.PutNumber(at, value, state);
}

void tTextReader::PutText(tCellPosition at, std::string_view text) {
    if (!text.empty() && Admit(at)) target_.PutText(at, text);
}

bool tTextReader::Finish() {
    if (leftOut_ > kLeftOutLines) {
        LogMessage("Items left out of " + file_.name.native() + " in all: " + IntToText(leftOut_));
    }
    if (leftOut_ > 0) ShowMessages();
    if (error_ == tReadError::None) return file_.CheckRead();
    ReportReadError(file_.name, static_cast<int>(error_));
    return false;
}

}  // namespace zp
