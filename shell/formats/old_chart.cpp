/*
 * Reads a chart record of the old format and converts the markup of old texts. Load and its
 * helpers take the fields strictly in stored order, so moving a read or leaving out a skip would
 * shift everything behind it. ConvertOldText works apart from this, on texts that its caller
 * supplies.
 */
#include "shell/formats/old_chart.h"

#include "engine/base/text.h"

namespace zp {
namespace {

void SkipWords(tInStream& in, int count) {
    in.Skip(2 * count);
}

tOldFont ReadFont(tInStream& in) {
    const int colour = in.ReadI16();
    SkipWords(in, 1);
    // The colour had to be read in a statement of its own, because a skipped word lies between it
    // and the size.
    return {colour, in.ReadI16()};
}

tOldAxis ReadAxis(tInStream& in) {
    tOldAxis axis;
    SkipWords(in, 1);
    axis.start = in.ReadReal();
    axis.end = in.ReadReal();
    axis.widthCode = in.ReadI16();
    SkipWords(in, 2);
    axis.caption = {in.ReadI16(), in.ReadI16()};
    axis.labelFont = ReadFont(in);
    axis.captionFont = ReadFont(in);
    axis.flags = in.ReadU16();
    return axis;
}

tOldVector ReadVector(tInStream& in) {
    tOldVector vector;
    vector.xColumn = in.ReadI16();
    vector.yColumn = in.ReadI16();
    vector.xErrorColumn = in.ReadI16();
    vector.yErrorColumn = in.ReadI16();
    vector.widthCode = in.ReadI16();
    vector.symbolCode = in.ReadI16();
    SkipWords(in, 1);
    vector.lineStyle = in.ReadU8();
    // Stored from zero, so a stored 0 means order 1. This field and the line style take one byte
    // each, unlike the words around them.
    vector.regressionOrder = in.ReadU8() + 1;
    vector.flags = in.ReadU16();
    return vector;
}

tOldTextBlock ReadTextBlock(tInStream& in) {
    // Initialisers in braces are evaluated from left to right, so their order here is the order of
    // the stored fields.
    return {.first = {in.ReadI16(), in.ReadI16()},
            .lastRow = in.ReadI16(),
            .position = {in.ReadI16(), in.ReadI16()},
            .font = ReadFont(in)};
}

char GreekToSymbol(char c) {
    constexpr std::string_view kOld = "CFGHJKLMNQRSTUVWXcfghjklmnqrstuvwx";
    constexpr std::string_view kSymbol = "GZXJKLMNCRSTUFCYWgzxjklmncrstufcyw";
    // The two strings are matched by position and must keep the same length: F at index 1 becomes
    // Z. A character that is not listed, such as A, stays as it is.
    const std::size_t index = kOld.find(c);
    return index == std::string_view::npos ? c : kSymbol[index];
}

}  // namespace

tOldChart tOldChart::Load(tInStream& in) {
    constexpr int kNameSize = 17;

    tOldChart chart;
    in.Skip(1);
    chart.name = in.ReadTextField(kNameSize);
    chart.tickLength = in.ReadI16();
    chart.arrowLength = in.ReadI16();
    chart.symbolSize = in.ReadI16();
    chart.firstRow = in.ReadI16();
    chart.lastRow = in.ReadI16();
    // The x values of both corners come before the y values, so the corners cannot be read one
    // after the other.
    chart.corner.x = in.ReadI16();
    chart.oppositeCorner.x = in.ReadI16();
    chart.corner.y = in.ReadI16();
    chart.oppositeCorner.y = in.ReadI16();
    chart.ignored = in.ReadI16() != 0;
    chart.portrait = in.ReadI16() != 0;
    SkipWords(in, 1);
    chart.title = {in.ReadI16(), in.ReadI16()};
    chart.legend = in.ReadI16();
    chart.xAxis = ReadAxis(in);
    chart.yAxis = ReadAxis(in);
    for (tOldVector& vector : chart.vectors) vector = ReadVector(in);
    chart.titleFont = ReadFont(in);
    chart.legendFont = ReadFont(in);
    for (tOldTextBlock& block : chart.textBlocks) block = ReadTextBlock(in);
    chart.legendPosition = {in.ReadI16(), in.ReadI16()};
    // Nothing here is used, but the skip leaves the stream at the start of the next record.
    SkipWords(in, 6);
    return chart;
}

std::string ConvertOldText(std::string_view text) {
    constexpr std::string_view kOtherAlphabets = "CDMRS";

    std::string converted;
    bool greek = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '^') {
            converted += greek ? GreekToSymbol(text[i]) : text[i];
            continue;
        }
        // Codes count in either case. A caret at the end of the text gives a zero character, which
        // matches no code, so the caret is dropped like one with an unknown code.
        const char code = ++i < text.size() ? UpperCase(text[i]) : '\0';
        if (code == 'B' || code == 'P') {
            converted += {'\\', code};
        } else if (code == 'G') {
            // The same code switches Greek on and off and writes the mark both times: "^GF^G"
            // becomes "\SZ\S".
            greek = !greek;
            converted += "\\S";
        } else if (kOtherAlphabets.find(code) != std::string_view::npos) {
            greek = false;
        }
    }
    return converted;
}

}  // namespace zp
