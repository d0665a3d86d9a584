#include <algorithm>

#include "engine/base/text.h"
#include "shell/formats/import.h"
#include "shell/formats/state_words.h"
#include "shell/formats/text_reader.h"

namespace zp {
namespace {

constexpr int kSpecialItem = -1;
constexpr int kNumberItem = 0;
constexpr int kStringItem = 1;

struct tDifItem {
    int type = 0;
    double value = 0;
    std::string_view text;
};

// A line of type and value, and a line of text. A file that ends here has no type.
tDifItem ReadDIFDataItem(tTextReader& reader) {
    const std::string_view line = reader.TakeLine();
    const std::size_t comma = std::min(line.find(','), line.size());
    const auto type = StrToInt(line.substr(0, comma));
    const auto value = StrToReal(line.substr(std::min(comma + 1, line.size())));
    if (!type) reader.Fail(tReadError::DifType);
    if (!value) reader.Fail(tReadError::DifValue);
    return {type.value_or(0), value.value_or(0), StripQuotes(reader.TakeLine())};
}

// Gives the topic.
std::string_view ReadDIFHeaderItem(tTextReader& reader) {
    const std::string_view topic = reader.TakeLine();
    ReadDIFDataItem(reader);
    return topic;
}

// The counts in the header are of no use: programs disagree on which of them is that of the rows.
void SkipHeader(tTextReader& reader) {
    while (reader.Ok()) {
        if (SameTextNoCase(ReadDIFHeaderItem(reader), "DATA")) return;
    }
}

void ImportItems(tTextReader& reader, tCellPosition start) {
    tCellPosition at = start;
    for (bool isFirst = true; reader.Ok(); isFirst = false) {
        const tDifItem item = ReadDIFDataItem(reader);
        switch (item.type) {
        case kSpecialItem:
            if (item.text == "EOD") return;
            if (item.text != "BOT") reader.Fail(tReadError::DifSpecialItem);
            if (!isFirst) at = {start.column, at.row + 1};
            continue;
        case kNumberItem: reader.PutNumber(at, item.value, kDifStateWords.StateFor(item.text)); break;
        case kStringItem: reader.PutText(at, item.text); break;
        default: reader.Fail(tReadError::DifItemType);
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
