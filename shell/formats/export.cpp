/*
 * Renders a block of cells as DIF, CSV, padded or tabbed text, or an HTML table. The Export
 * functions pass a block writer to ToFile, which runs it on the stream that SaveFile provides. The
 * BlockAs functions work a row at a time and give each piece to a sink; their string forms join
 * the pieces through Collected. Both kinds of DIF share header, rows and end, and differ in the
 * cell writer: WriteDifCell gives a formula's source text, WriteDifValue what the cell shows.
 */
#include "shell/formats/export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/encoding.h"
#include "engine/base/text.h"
#include "shell/document/safe_save.h"
#include "shell/formats/file_type.h"
#include "shell/formats/state_words.h"
#include "shell/formats/text_writer.h"

namespace zp {
namespace {

// DIF

// As " 1.50000000000000E+0001".
std::string DifNumber(double value) {
    constexpr int kDecimals = 14;
    constexpr std::size_t kExponentDigits = 4;

    // The sign is left to the return line, so that a positive number gets a blank in its place.
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), std::abs(value),
                                       std::chars_format::scientific, kDecimals);
    std::string text = UpperCaseStr({digits.data(), written.ptr});
    // Points at the first exponent digit, behind the 'E' and its sign. For 1.5 the text ends in
    // "E+00": two digits are there, so 4 - 2 = 2 zeros go in and it ends in "E+0000".
    const std::size_t exponent = text.find('E') + 2;
    text.insert(exponent, kExponentDigits - (text.size() - exponent), '0');
    return (value < 0 ? '-' : ' ') + text;
}

void WriteDifItem(tOutStream& out, std::string_view typeAndValue, std::string_view text) {
    WriteLine(out, typeAndValue);
    WriteLine(out, text);
}

// An item of three lines: for a block of 3 columns they are VECTORS, then 0,3 and then an empty
// pair of quotes.
void WriteDifHeaderItem(tOutStream& out, std::string_view topic, int value, const std::string& text = {}) {
    WriteLine(out, topic);
    WriteDifItem(out, "0," + IntToText(value), '"' + text + '"');
}

// In double quotes, with each quote inside doubled, as other programs write and read a string.
std::string DifString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

// Anything but a constant goes out as its source text, without the one quote that may open it;
// DifString doubles the quotes that remain. A place without a cell still gets an empty string,
// since an item's column is known only by counting the items before it.
void WriteDifCell(tOutStream& out, const tCellEmpty* cell) {
    if (!cell || cell->Kind() != tCellKind::Constant) {
        const std::string text = cell ? WithoutSeparators(cell->SourceText()) : "";
        WriteDifItem(out, "1,0", DifString(std::string_view(text).substr(text.starts_with('"') ? 1 : 0)));
    } else if (cell->GetState() & CS_NO_VALUE) {
        WriteDifItem(out, "0,0", kDifStateWords.WordFor(cell->GetState()));
    } else {
        WriteDifItem(out, "0," + DifNumber(cell->AsConstant()->Value()), "V");
    }
}

using tDifCellWriter = void (*)(tOutStream&, const tCellEmpty*);

// DATA has to be the last topic: SkipHeader in the DIF reader stops there and takes all that
// follows for cells.
void WriteDifHeader(tOutStream& out, const tCellAddress& block) {
    WriteDifHeaderItem(out, "TABLE", 1, "Zephyrplot");
    WriteDifHeaderItem(out, "VECTORS", std::max(block.ColumnCount(), 0));
    WriteDifHeaderItem(out, "TUPLES", std::max(block.RowCount(), 0));
    WriteDifHeaderItem(out, "DATA", 0);
}

// BOT opens the row. The reader moves down at every BOT but the first, so a row without any cells
// must be written too.
void WriteDifRow(tOutStream& out, const tCellAddress& block, int row, const tWorksheet& sheet,
                 tDifCellWriter writeCell) {
    WriteDifItem(out, "-1,0", "BOT");
    for (int column = block.firstColumn; column <= block.lastColumn; ++column)
        writeCell(out, sheet.GetCell(column, row));
}

void WriteDifEnd(tOutStream& out) {
    WriteDifItem(out, "-1,0", "EOD");
}

void WriteDifTable(tOutStream& out, const tCellAddress& block, const tWorksheet& sheet,
                   tDifCellWriter writeCell) {
    WriteDifHeader(out, block);
    for (int row = block.firstRow; row <= block.lastRow && out.Ok(); ++row)
        WriteDifRow(out, block, row, sheet, writeCell);
    WriteDifEnd(out);
}

void WriteDIF(tOutStream& out, const tCellAddress& block, const tWorksheet& sheet) {
    WriteDifTable(out, block, sheet, WriteDifCell);
}

// The cell whose value other programs get: a number, or a state that has none. Null for a text, and for a
// procedure, which shows its text.
const tCellConstant* ValueOf(const tCellEmpty* cell) {
    // The argument of SpillsOver tells whether formulas are shown in place of values. It is false
    // here, so the answer does not depend on the sheet's option, unlike that of ShowsNumber.
    const tCellConstant* value = cell ? cell->AsConstant() : nullptr;
    return value && !cell->SpillsOver(false) ? value : nullptr;
}

// Blanks around a number or a state word are only layout and come off; those of a text belong to
// it and stay.
std::string ShownValue(const tCellEmpty& cell) {
    std::string shown = WithoutSeparators(cell.DisplayText(0, false));
    return ValueOf(&cell) ? std::string(Trim(shown)) : shown;
}

// The shortest text that reads back as the same number.
std::string ExactNumber(double value) {
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), value);
    return UpperCaseStr({digits.data(), written.ptr});
}

// Going byte by byte is right for UTF-8 as well: no byte of a longer character equals one of these
// four.
std::string HtmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// Differs from WriteDifCell in the digits too: 1/3 goes out as 0.3333333333333333, where DifNumber
// stops at 15 digits and would read back as another double. The state is tested first, because
// such a cell has no number to write.
void WriteDifValue(tOutStream& out, const tCellEmpty* cell) {
    if (const tCellConstant* value = ValueOf(cell)) {
        const tCellState state = value->GetState();
        if (state & CS_NO_VALUE) return WriteDifItem(out, "0,0", kDifStateWords.WordFor(state));
        return WriteDifItem(out, "0," + ExactNumber(value->Value()), "V");
    }
    WriteDifItem(out, "1,0", DifString(cell ? ShownValue(*cell) : ""));
}

// CSV and text

bool ShowsNumber(const tCellEmpty& cell, const tWorksheet& sheet) {
    return cell.AsConstant() && !cell.SpillsOver(sheet.HasOption(SO_SHOWFORMULAS));
}

std::string UnpaddedText(const tCellEmpty& cell, const tWorksheet& sheet) {
    return cell.DisplayText(0, sheet.HasOption(SO_SHOWFORMULAS));
}

// As its column shows the cell, but whole where the column would cut it or show the overflow mark.
std::string PaddedText(const tCellEmpty& cell, int column, const tWorksheet& sheet) {
    // A number that did not fit is known by a '#' in what the column shows, and then goes out in
    // full without leading blanks. A text of 12 characters in a column of 9 also goes out whole,
    // while one of 5 keeps the layout of its column.
    const int width = sheet.ColumnWidth(column);
    std::string shown = cell.DisplayText(width, sheet.HasOption(SO_SHOWFORMULAS));
    if (ShowsNumber(cell, sheet))
        return shown.find('#') == std::string::npos ? shown
                                                    : std::string(TrimLeft(UnpaddedText(cell, sheet)));
    std::string whole = UnpaddedText(cell, sheet);
    return std::ssize(whole) > width ? whole : shown;
}

std::string Quoted(std::string_view text) {
    std::string field = "\"";
    for (const char c : text) field.append(c == '"' ? 2 : 1, c);
    return field + '"';
}

// A state word goes first, and a blank text becomes an empty field. A text without comma, quote or
// line break keeps the blanks of its column. One that needs quotes is taken unpadded, as blanks
// inside the quotes would count as part of it; a repeating cell keeps the form made for its
// column's width.
std::string CsvField(const tCellEmpty& cell, int column, const tWorksheet& sheet) {
    if (cell.GetState() & CS_NO_VALUE) return std::string(kCsvStateWords.WordFor(cell.GetState()));
    std::string text = PaddedText(cell, column, sheet);
    if (IsBlankStr(text)) return {};
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    return Quoted(cell.Kind() == tCellKind::Repeating ? text : UnpaddedText(cell, sheet));
}

void WriteCSV(tOutStream& out, const tCellAddress& block, const tWorksheet& sheet) {
    WriteFields(out, block, sheet, ',',
                [&](const tCellEmpty& cell, int column) { return CsvField(cell, column, sheet); });
}

// Passes false for the formulas, so this file holds the values even while the sheet shows its
// formulas.
void WriteTabbedText(tOutStream& out, const tCellAddress& block, const tWorksheet& sheet) {
    WriteFields(out, block, sheet, '\t',
                [](const tCellEmpty& cell, int) { return WithoutSeparators(cell.DisplayText(0, false)); });
}

// A line of padded columns. A field that is too long pushes the next ones aside, as far as it has to.
class tColumnLine {
public:
    // Leading blanks become a distance from the column's edge, so "   1.5" in a column that begins
    // at 9 is placed at 12. A blank field places nothing. The edge moves on by the width in either
    // case, however long the field was, so that later columns return to their places as soon as
    // there is room.
    void AddColumn(std::string_view field, int width, bool isNumber) {
        if (const std::size_t indent = field.find_first_not_of(' '); indent != std::string_view::npos)
            Place(TrimRight(field.substr(indent)), edge_ + indent, isNumber);
        edge_ += width;
    }

    // The continuation of a text, which no blank may interrupt.
    void AddSpill(std::string_view text, int width) {
        // Clears the mark so that Place adds no blank: a text cut into "20" and "24" by a column's
        // edge must come out as "2024", not as two numbers.
        endsInNumber_ &= IsBlankStr(text);
        AddColumn(text, width, false);
    }

    bool RunsOver() const { return text_.size() > edge_; }
    std::string Padded() const { return RunsOver() ? text_ : text_ + std::string(edge_ - text_.size(), ' '); }

private:
    static bool IsNumeric(char c) { return IsDigit(c) || c == '.' || c == '-' || c == '+'; }

    // The text must not be empty, as its first and last characters are looked at; AddColumn sees
    // to that. Where the line already reaches past the position, one blank parts the two fields.
    // Where it ends exactly there, only numbers are parted: "12345" and "67890" in columns of 5
    // give "12345 67890", but "abcde" and "fghij" stay joined. Otherwise blanks fill the gap.
    void Place(std::string_view text, std::size_t position, bool isNumber) {
        const bool joinsNumbers =
            position == text_.size() && endsInNumber_ && (isNumber || IsNumeric(text.front()));
        text_.resize(position < text_.size() || joinsNumbers ? text_.size() + 1 : position, ' ');
        text_ += text;
        endsInNumber_ = isNumber || IsDigit(text.back());
    }

    std::string text_;      // without the blanks at its end
    std::size_t edge_ = 0;  // where the next column begins
    bool endsInNumber_ = false;
};

std::string ColumnLine(const tCellAddress& block, int row, const tWorksheet& sheet) {
    tColumnLine line;
    // What may still run into empty places: a text from the left of the block, or a repeated character.
    bool spilling = true;
    // Runs on past the block's last column while a spill continues or the line is longer than its
    // columns, but stops at the first cell there, which is not part of the block. A text of 12 in
    // a last column of 9 thus takes in an empty neighbour of 9, and the line is padded to 18.
    for (int column = block.firstColumn; column < kColumnCount; ++column) {
        const tCellEmpty* cell = sheet.GetCell(column, row);
        const std::string spilled =
            !cell && spilling ? WithoutSeparators(sheet.CellText(column, row, true)) : "";
        if (column > block.lastColumn && (cell || (IsBlankStr(spilled) && !line.RunsOver()))) break;

        const int width = sheet.ColumnWidth(column);
        if (cell) {
            line.AddColumn(WithoutSeparators(PaddedText(*cell, column, sheet)), width,
                           ShowsNumber(*cell, sheet));
            // PaddedText has already given a long text whole, so its continuation must not be
            // added a second time. Only a repeated character goes on into the empty places.
            spilling = cell->Kind() == tCellKind::Repeating;
        } else {
            line.AddSpill(spilled, width);
            spilling = !IsBlankStr(spilled);
        }
    }
    return line.Padded();
}

void WriteColumnText(tOutStream& out, const tCellAddress& block, const tWorksheet& sheet) {
    for (int row = block.firstRow; row <= block.lastRow && out.Ok(); ++row)
        WriteLine(out, ColumnLine(block, row, sheet));
}

using tBlockWriter = void (*)(tOutStream&, const tCellAddress&, const tWorksheet&);

bool ToFile(tBlockWriter write, const tPath& name, const tCellAddress& block, const tWorksheet& sheet) {
    return SaveFile(name, tBackup::ByOption, [&](tOutStream& out) { write(out, block, sheet); });
}

// Hands over what a stream in memory has collected, and empties it.
void HandOver(tOutStream& out, const tChunkSink& sink) {
    // The piece is a view that lasts only for the call, so a sink has to copy what it wants to
    // keep. The stream is emptied afterwards, or the next piece would repeat this one.
    const tBytes bytes = out.Bytes();
    sink({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    out = tOutStream();
}

// The type of the parameter picks the overload that takes a sink, so callers can pass the bare
// name of a BlockAs function.
std::string Collected(void (*render)(const tCellAddress&, const tWorksheet&, const tChunkSink&),
                      const tCellAddress& block, const tWorksheet& sheet) {
    std::string whole;
    render(block, sheet, [&whole](std::string_view chunk) { whole += chunk; });
    return whole;
}

}  // namespace

bool ExportDIF(const tPath& name, const tCellAddress& block, const tWorksheet& sheet) {
    return ToFile(WriteDIF, name, block, sheet);
}

bool ExportCSV(const tPath& name, const tCellAddress& block, const tWorksheet& sheet) {
    return ToFile(WriteCSV, name, block, sheet);
}

bool ExportText(const tPath& name, const tCellAddress& block, const tWorksheet& sheet) {
    return ToFile(NameContains(name, ".DAT") ? WriteTabbedText : WriteColumnText, name, block, sheet);
}

// Emptying the stream after each row keeps no more than one row in it.
void BlockAsDIF(const tCellAddress& block, const tWorksheet& sheet, const tChunkSink& sink) {
    tOutStream out;
    WriteDifHeader(out, block);
    HandOver(out, sink);
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        WriteDifRow(out, block, row, sheet, WriteDifValue);
        HandOver(out, sink);
    }
    WriteDifEnd(out);
    HandOver(out, sink);
}

void BlockAsText(const tCellAddress& block, const tWorksheet& sheet, const tChunkSink& sink) {
    std::string line;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        line.clear();
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            // The tab depends on the column and not on the cell, so places without a cell keep the
            // later ones aligned: a row with only its third cell filled begins with two tabs.
            if (column > block.firstColumn) line += '\t';
            if (const tCellEmpty* cell = sheet.GetCell(column, row)) line += ShownValue(*cell);
        }
        line += '\n';
        sink(ToUtf8(line));
    }
}

void BlockAsHtml(const tCellAddress& block, const tWorksheet& sheet, const tChunkSink& sink) {
    sink(
        "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"></head>"
        "<body><table>\n");
    std::string line;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        line = "<tr>";
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            const tCellEmpty* cell = sheet.GetCell(column, row);
            const tCellConstant* value = ValueOf(cell);
            // A state without a value takes the way of the texts, with the word that the grid
            // shows; the number behind it means nothing.
            if (value && !(value->GetState() & CS_NO_VALUE)) {
                line += "<td>" + ExactNumber(value->Value());
            } else if (cell) {
                // Marked with the format of texts, which other spreadsheets keep as it stands: a text such as
                // "007", "1e5" or "=1+1" is not read as a number or a formula.
                line += "<td sdnum=\"1033;0;@\">" + HtmlEscaped(ToUtf8(ShownValue(*cell)));
            } else {
                line += "<td>";
            }
            line += "</td>";
        }
        line += "</tr>\n";
        sink(line);
    }
    sink("</table></body></html>\n");
}

std::string BlockAsDIF(const tCellAddress& block, const tWorksheet& sheet) {
    return Collected(BlockAsDIF, block, sheet);
}

std::string BlockAsText(const tCellAddress& block, const tWorksheet& sheet) {
    return Collected(BlockAsText, block, sheet);
}

std::string BlockAsHtml(const tCellAddress& block, const tWorksheet& sheet) {
    return Collected(BlockAsHtml, block, sheet);
}

}  // namespace zp
