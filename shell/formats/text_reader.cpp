#include "shell/formats/text_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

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

int SignificantDigits(std::string_view mantissa) {
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return 0;
    return static_cast<int>(std::ranges::count_if(mantissa.substr(first), IsDigit));
}

// Whether the text gives the largest double, rounded to as many digits as it shows.
bool IsLargestRoundedUp(std::string_view text, long double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const int digits = SignificantDigits(text.substr(0, text.find_first_of("eE")));
    if (digits < 1) return false;
    std::array<char, 64> rounded{};
    const auto written =
        std::to_chars(rounded.begin(), rounded.end(), kLargest, std::chars_format::scientific, digits - 1);
    long double largest = 0;
    std::from_chars(rounded.data(), written.ptr, largest);
    return value == largest;
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::optional<double> DataNumber(std::string_view text) {
    if (const auto typed = StrToReal(text)) return typed;
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // No words such as "inf" or "nan", which the conversion below would take.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (end != text.end()) return std::nullopt;
    if (error == std::errc()) return negative ? -value : value;
    if (error != std::errc::result_out_of_range) return std::nullopt;

    long double wide = 0;
    std::from_chars(text.begin(), text.end(), wide);
    if (std::abs(wide) < 1) return negative ? -0.0 : 0.0;
    if (!IsLargestRoundedUp(text, wide)) return std::nullopt;
    return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
}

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
