#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/text.h"
#include "shell/formats/import.h"
#include "shell/formats/state_words.h"
#include "shell/formats/text_reader.h"

namespace zp {
namespace {

constexpr int kSpecialItem = -1;
constexpr int kNumberItem = 0;
constexpr int kStringItem = 1;
constexpr int kUnreadableItem = std::numeric_limits<int>::min();  // beyond what a type can be

struct tDifItem {
    std::optional<int> type;
    std::optional<double> value;
    std::string_view valueText;
    std::string text;
};

// Whether the quotes at the end of a string's line close it: a doubled quote is one of its characters.
bool ClosesString(std::string_view line) {
    const std::size_t quotes = line.size() - (line.find_last_not_of('"') + 1);
    return quotes % 2 == 1;
}

// Whether each quote before the ones at the end is doubled. Files of earlier versions did not double them,
// and their strings never run over a line.
bool DoublesQuotes(std::string_view text) {
    const std::size_t end = text.find_last_not_of('"') + 1;
    for (std::size_t i = text.find('"'); i < end; i = text.find('"', i + 2)) {
        if (text[i + 1] != '"') return false;
    }
    return true;
}

// The text, and whether a string may still run over several lines: once none was closed before the end,
// none is sought again, so that a file full of open strings costs no more than any other.
struct tDifInput {
    tTextReader& reader;
    bool mayRunOn = true;
};

// A string in quotes may run over several lines, as other programs write a cell that holds a line break;
// each break becomes a blank, as in their own text. A string that is never closed is its first line alone.
std::string ReadDIFString(tDifInput& input) {
    tTextReader& reader = input.reader;
    const std::string_view first = reader.TakeLine();
    if (!first.starts_with('"')) return std::string(first);

    std::string text(first.substr(1));
    if (input.mayRunOn && !ClosesString(text) && DoublesQuotes(text)) {
        const std::string_view unread = reader.Unread();
        std::string joined = text;
        bool isClosed = false;
        while (!reader.AtEnd() && !isClosed) {
            const std::string_view line = reader.TakeLine();
            joined += ' ';
            joined += line;
            isClosed = ClosesString(line);
        }
        if (isClosed) {
            text = std::move(joined);
        } else {
            reader.ResumeAt(unread);
            input.mayRunOn = false;
        }
    }
    if (ClosesString(text)) text.pop_back();

    std::string undoubled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        undoubled += text[i];
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
    }
    return undoubled;
}

// A line of type and value, and a line of text.
tDifItem ReadDIFDataItem(tDifInput& input) {
    const std::string_view line = input.reader.TakeLine();
    const std::size_t comma = std::min(line.find(','), line.size());
    const std::string_view value = line.substr(std::min(comma + 1, line.size()));
    return {StrToInt(line.substr(0, comma)), DataNumber(value), value, ReadDIFString(input)};
}

// What other programs write in place of a number for a percentage, a date, a time or a truth value: a
// percentage keeps its value, the others their text, which the worksheet cannot read as a number.
struct tSpelledValue {
    std::optional<double> number;
    std::string_view text;
};

std::optional<tSpelledValue> SpelledValue(std::string_view value) {
    value = Trim(value);
    if (value.ends_with('%')) {
        if (const auto percent = DataPercent(value.substr(0, value.size() - 1))) return {{*percent, {}}};
        return std::nullopt;
    }
    if (SameTextNoCase(value, "TRUE") || SameTextNoCase(value, "FALSE")) return {{std::nullopt, value}};
    const bool isDateOrTime = !value.empty() && IsDigit(value.front()) && IsDigit(value.back()) &&
                              value.find_first_not_of("0123456789-/.: ") == std::string_view::npos &&
                              value.find_first_of("-/:") != std::string_view::npos;
    if (isDateOrTime) return {{std::nullopt, value}};
    return std::nullopt;
}

// Gives the topic. A file whose header cannot be read is no DIF file; its counts are of no use.
std::string_view ReadDIFHeaderItem(tDifInput& input) {
    const std::string_view topic = input.reader.TakeLine();
    if (!ReadDIFDataItem(input).type) input.reader.Fail(tReadError::DifType);
    return topic;
}

// The counts in the header are of no use: programs disagree on which of them is that of the rows.
void SkipHeader(tDifInput& input) {
    while (input.reader.Ok()) {
        if (SameTextNoCase(ReadDIFHeaderItem(input), "DATA")) return;
    }
}

// A file that ends before "EOD" has lost its end, which is an error; an item that cannot be read is left out,
// and the others keep their places. Items beyond the worksheet's edge are counted, and the others kept.
void ImportItems(tDifInput& input, tCellPosition start) {
    tTextReader& reader = input.reader;
    tImportTarget& target = reader.Target();
    tCellPosition at = start;
    const auto leaveOut = [&](tReadError error) {
        reader.LeaveOut(error, at.row - start.row + 1, at.column - start.column + 1);
    };
    for (bool isFirst = true; reader.Ok(); isFirst = false) {
        if (reader.AtEnd()) return reader.Fail(tReadError::DifType);
        const tDifItem item = ReadDIFDataItem(input);
        switch (item.type.value_or(kUnreadableItem)) {
        case kSpecialItem:
            if (item.text == "EOD") return;
            if (item.text != "BOT") {
                leaveOut(tReadError::DifSpecialItem);
            } else if (!isFirst) {
                at = {start.column, at.row + 1};
            }
            continue;
        case kNumberItem:
            if (item.value) {
                target.PutNumber(at, *item.value, kDifStateWords.StateFor(item.text));
            } else if (const auto spelled = SpelledValue(item.valueText)) {
                if (spelled->number) {
                    target.PutNumber(at, *spelled->number);
                } else {
                    target.PutText(at, spelled->text);
                }
            } else {
                leaveOut(tReadError::DifValue);
            }
            break;
        case kStringItem: target.PutText(at, item.text); break;
        case kUnreadableItem: leaveOut(tReadError::DifType); break;
        default: leaveOut(tReadError::DifItemType);
        }
        ++at.column;
    }
}

bool ReadDIF(tInputFile& file, tCellPosition start, tWorksheet& sheet, const char* outsideMessage) {
    tTextReader reader(file, sheet);
    if (outsideMessage) reader.Target().SayForCellsOutside(outsideMessage);
    tDifInput input{reader};
    SkipHeader(input);
    ImportItems(input, start);
    return reader.Finish();
}

}  // namespace

bool ImportDIF(tInputFile file, tCellPosition start, tWorksheet& sheet) {
    return ReadDIF(file, start, sheet, nullptr);
}

bool PasteDIF(tInputFile data, tCellPosition start, tWorksheet& sheet) {
    return ReadDIF(data, start, sheet, kCellsNotPasted);
}

}  // namespace zp
