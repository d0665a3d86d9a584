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
    std::string_view text;
};

// A line of type and value, and a line of text.
tDifItem ReadDIFDataItem(tTextReader& reader) {
    const std::string_view line = reader.TakeLine();
    const std::size_t comma = std::min(line.find(','), line.size());
    return {StrToInt(line.substr(0, comma)), DataNumber(line.substr(std::min(comma + 1, line.size()))),
            StripQuotes(reader.TakeLine())};
}

// Gives the topic. A file whose header cannot be read is no DIF file; its counts are of no use.
std::string_view ReadDIFHeaderItem(tTextReader& reader) {
    const std::string_view topic = reader.TakeLine();
    if (!ReadDIFDataItem(reader).type) reader.Fail(tReadError::DifType);
    return topic;
}

// The counts in the header are of no use: programs disagree on which of them is that of the rows.
void SkipHeader(tTextReader& reader) {
    while (reader.Ok()) {
        if (SameTextNoCase(ReadDIFHeaderItem(reader), "DATA")) return;
    }
}

// A file that ends before "EOD" has lost its end, which is an error; an item that cannot be read is left out,
// and the others keep their places.
void ImportItems(tTextReader& reader, tCellPosition start) {
    tCellPosition at = start;
    const auto leaveOut = [&](tReadError error) {
        reader.LeaveOut(error, at.row - start.row + 1, at.column - start.column + 1);
    };
    for (bool isFirst = true; reader.Ok(); isFirst = false) {
        if (reader.AtEnd()) return reader.Fail(tReadError::DifType);
        const tDifItem item = ReadDIFDataItem(reader);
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
                reader.PutNumber(at, *item.value, kDifStateWords.StateFor(item.text));
            } else {
                leaveOut(tReadError::DifValue);
            }
            break;
        case kStringItem: reader.PutText(at, item.text); break;
        case kUnreadableItem: leaveOut(tReadError::DifType); break;
        default: leaveOut(tReadError::DifItemType);
        }
        ++at.column;
    }
}

}  // namespace

bool ImportDIF(tInputFile file, tCellPosition start, tWorksheet& sheet) {
    tTextReader reader(file, sheet);
    SkipHeader(reader);
    ImportItems(reader, start);
    return reader.Finish();
}

}  // namespace zp
