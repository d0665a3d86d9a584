/*
 * Builds the inputs from which the fuzz targets start, one function for each format. Where the
 * program has a writer, a small workbook, sheet or chart is made and written with it; other seeds
 * are spelled out as text or hex. Entries supplies formulas that touch each operator and keyword,
 * and FillWithNumbers supplies the cells they refer to, so the ranges named in one have to suit
 * the other.
 */
#include "tests/fuzz/targets/seeds.h"

#include <array>
#include <string>

#include "chart/graphics/metafile_format.h"
#include "chart/graphics/stroke_font.h"
#include "chart/objects/hit_list.h"
#include "engine/formula/operations.h"
#include "engine/sheet/range_operations.h"
#include "shell/document/configuration.h"
#include "shell/document/recent_files.h"
#include "shell/formats/export.h"
#include "shell/frame/command_table.h"
#include "shell/frame/desktop_file.h"
#include "tests/fuzz/targets/exercise.h"
#include "tests/support/full_workbook.h"
#include "tests/support/gui/render.h"
#include "tests/support/old_sheet_file.h"
#include "tests/support/scoped_value.h"

namespace zp::fuzz {
namespace {

using test::Hex;

// The ranges in Entries that end in row 8 and the last row in PlotSeed go with this number.
constexpr int kRowsOfNumbers = 8;

tBytes Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Writes a call with an argument of the right kind in each place. The index moves on just for
// ranges and columns, so a range followed by a number gives (A1..A8,2) from the first set. A
// keyword without arguments gets no brackets, because the list is then still empty.
std::string Call(const tOperation& operation, std::span<const char* const> ranges) {
    std::string list;
    for (int index = 0; const tArgKind kind : operation.Arguments()) {
        list += list.empty() ? '(' : ',';
        switch (kind) {
        case tArgKind::Range:
        case tArgKind::Columns: list += ranges[index++]; break;
        case tArgKind::Target: list += "F1"; break;
        case tArgKind::Chemical:
        case tArgKind::Program: list += "Ca(OH)2"; break;
        default: list += "2";
        }
    }
    return '=' + std::string(operation.keyword) + (list.empty() ? "" : list + ')');
}

// Every operator and every keyword.
std::vector<std::string> Entries() {
    // Four shapes of block: single columns, blocks of two columns, small squares and mostly single
    // cells. Procedures are tried with each of them, since one shape may be refused where another
    // is accepted. Functions and statistics use the first set. Columns A to C hold numbers, and
    // those from E on start empty.
    constexpr std::array<const char*, kMaxArguments> kRanges[] = {
        {"A1..A8", "B1..B8", "F1..F8", "G1..G8"},
        {"A1..B8", "F1..G8", "E1", "H"},
        {"A1..B2", "B3..C4", "F1..G2", "E1..E2"},
        {"E1", "A1", "B1", "F1..G4"},
    };
    std::vector<std::string> entries = {
        "=Sheet1!$A$1+#B2*-(.5e-3), +3; note", "='RUN 2'.A1, all", "=NAN, error", "1.5", "'-", "\"text"};
    // The operator stands between a cell and a number, as in =A2+3.
    for (const auto& binary : kBinaryOperators) entries.push_back("=A2" + std::string(binary.symbol) + "3");
    for (const auto& unary : kUnaryOperations) entries.push_back('=' + std::string(unary.keyword) + "(B1)");
    for (const auto& function : kFunctions) entries.push_back(Call(function, kRanges[0]));
    for (const auto& statistic : kStatistics) entries.push_back(Call(statistic, kRanges[0]));
    for (const auto& procedure : kProcedures) {
        for (const auto& ranges : kRanges) entries.push_back(Call(procedure, ranges));
    }
    return entries;
}

// A chart with one vector, drawn in the given way.
tBytes PlotSeed(std::uint32_t vectorFlags, std::uint32_t axisFlags) {
    tWorkbook workbook;
    FillWithNumbers(workbook.ActiveSheet());
    tChart& chart = *workbook.ActiveChartPage().InsertNew<tChart>();
    // Direction 0 gives the horizontal axis and AX_VERTICAL the other; both get the same scale
    // flags.
    for (const std::uint32_t direction : {0u, AX_VERTICAL})
        chart.InsertNew<tAxis>(tAxisSettings{.flags = direction | axisFlags}, true, "\\Sa\\P2");
    // The vector names its sheet, so it finds the numbers through Sheet1 and not through a
    // pointer.
    tVectorData& data = chart.InsertNew<ChartVector>("Cast", "Sheet1", vectorFlags, 1, 2)->Data();
    data.xColumn = data.firstRow = 0;
    data.yColumn = 1;
    data.lastRow = kRowsOfNumbers - 1;
    // The errors come from column C, which holds positive and negative numbers, a zero and a cell
    // that is not available.
    data.yErrors = {.flags = 3, .column = 2};
    return Saved(workbook);
}

// The headers and a colour table of 3 x 2 pixels, then the bits.
tBytes BitmapFile(int bitsPerPixel, int compression, std::string_view bits) {
    // Up to 8 bits a pixel is an index into the table, which gets two colours of 4 bytes. Deeper
    // pixels hold their colour themselves, so the table is empty and its count below becomes 0.
    const tBytes colours = Hex(bitsPerPixel <= 8 ? "00000000 FF804000" : "");
    return Written([&](tOutStream& out) {
        tBitmapFileHeader{}.Store(out);
        out.Write(Hex("28000000 03000000 02000000 0100"));
        out.WriteU16(bitsPerPixel);
        out.WriteU32(compression);
        out.Write(Hex("00000000 00000000 00000000"));
        out.WriteU32(colours.size() / 4);
        out.WriteU32(0);
        out.Write(colours);
        out.Write(Hex(bits));
    });
}

}  // namespace

// Column A counts from 1 to 8. Column B runs 0.5, 1.5, 4.5, 4.5, 1.5 and so on, so it is positive
// and has repeats. Column C falls from 2 to -5 through 0, with row 5, counted from 0, marked as
// not available.
void FillWithNumbers(tWorksheet& sheet) {
    for (int row = 0; row < kRowsOfNumbers; ++row) {
        sheet.SetNumber(0, row, row + 1);
        sheet.SetNumber(1, row, 0.5 + row * row % 5);
        sheet.SetNumber(2, row, 2 - row, row == 5 ? CS_NOT_AVAILABLE : 0);
    }
}

tSeeds FormulaSeeds() {
    tSeeds seeds;
    // Each seed has two lines: a fixed formula that refers to A1 and F1, then the entry.
    for (const std::string& entry : Entries()) seeds.push_back(Bytes("=(A1-3)^2+F1\n" + entry));
    return seeds;
}

tSeeds WorkbookSeeds() {
    tSeeds seeds = {Saved(*test::MakeFullWorkbook())};
    for (const std::string& entry : Entries()) {
        tWorkbook workbook;
        FillWithNumbers(workbook.ActiveSheet());
        // The numbers are in place before the entry is parsed, so a formula finds them.
        workbook.ActiveSheet().ParseInput(kFirstEntry.column, kFirstEntry.row, entry, false);
        seeds.push_back(Saved(workbook));
    }
    // Doubling walks through the style flags one bit at a time, which needs both ends to be single
    // bits in ascending order. Each style is combined with four kinds of scale.
    for (std::uint32_t style = VEC_SYMBOLS; style <= VEC_FFT_SMOOTH; style *= 2) {
        for (const std::uint32_t scale : {AX_MAJOR_GRID, AX_FIXED_SCALE | AX_MINOR_GRID, AX_LOG, AX_LATITUDE})
            seeds.push_back(PlotSeed(style, scale | AX_TICKS_OUTSIDE));
    }
    return seeds;
}

tSeeds ConfigurationSeeds() {
    // The recent files are global, so the list is replaced just for this call. The seed is written
    // before the old list comes back.
    const test::tScopedValue<std::vector<tPath>> recent(RecentFiles, {"/data/a.zp3", "/data/b.zp3"});
    return {Written(StoreConfig)};
}

tSeeds DesktopSeeds() {
    tDesktop desktop{.statusText = "Ready",
                     .messages = {"One", "Two"},
                     .windows = {{tTypeId::MsgWindow}, {tTypeId::SheetWindow}, {tTypeId::ChartWindow}},
                     .workbook = "/data/a.zp3"};
    for (const tCommand button : ButtonLayout(desktop.buttonLayout).buttons) {
        // Places in the layout without a button get no entry, so the list has one state for each
        // real button.
        if (button != tCommand::None) desktop.buttonsEnabled.push_back(true);
    }
    tSeeds seeds;
    // Takes the copy by value and moves it into the clipboard, so the same lambda serves a sheet,
    // a page and a single object. The desktop stays the same from seed to seed.
    const auto add = [&](auto copied) {
        const tClipboardObjects clipboard(std::move(copied));
        seeds.push_back(Written([&](tOutStream& out) { WriteDesktop(out, desktop, clipboard); }));
    };

    auto cells = std::make_unique<tWorksheet>(nullptr, "Copied");
    FillWithNumbers(*cells);
    cells->ParseInput(kFirstEntry.column, kFirstEntry.row, "=sum(A)");
    add(std::move(cells));

    const auto workbook = test::MakeFullWorkbook();
    for (const auto& page : workbook->ChartPages()) {
        add(page->Clone());
        tHitList objects;
        page->CollectHits(objects, {}, true);
        // The count is read once, before the first call of Next, and limits how often Next is
        // called. Each object is cloned because the page still owns it.
        for (int left = objects.Count(); left > 0; --left) add(objects.Next()->Clone());
    }
    return seeds;
}

// The cells as a copy puts them on the clipboard: from A1 on, clipped to what the block uses.
tSeeds ClipboardSeeds() {
    // The block is passed by value because CopyRange clips the range it is given and writes the
    // result back.
    const auto copied = [](const tWorksheet& sheet, tCellAddress block) {
        tWorksheet cells(nullptr, "");
        CopyRange(&sheet, block, 0, 0, cells);
        return Written([&](tOutStream& out) { out.Put(&cells); });
    };
    tSeeds seeds = {copied(test::MakeFullWorkbook()->ActiveSheet(), tCellAddress::All())};
    for (const std::string& entry : Entries()) {
        tWorksheet sheet(nullptr, "Sheet1");
        FillWithNumbers(sheet);
        sheet.ParseInput(kFirstEntry.column, kFirstEntry.row, entry, false);
        // The block reaches three columns past the entry and one row past the numbers, which
        // leaves room for results beside it. What the sheet doesn't use is clipped away.
        seeds.push_back(copied(sheet, tCellAddress::Block(0, 0, kFirstEntry.column + 3, kRowsOfNumbers)));
    }
    return seeds;
}

tSeeds DifSeeds() {
    return {Bytes(BlockAsDIF(tCellAddress::Block(0, 0, 1, 7), test::MakeFullWorkbook()->ActiveSheet()))};
}

// The second text gathers the awkward cases by hand: a byte order mark, a quoted field with
// doubled quotes and a line end inside, an empty field, a lone carriage return as line end, a tab
// and a closing control character.
tSeeds TextSeeds() {
    return {Bytes(BlockAsText(tCellAddress::Block(0, 0, 1, 7), test::MakeFullWorkbook()->ActiveSheet())),
            Bytes("\xEF\xBB\xBF-1.5e3,\"a,\"\"b\"\"\r\nc\",,NaN\rERROR\t\xC2\xB5 \"\" 7\n\x1A")};
}

tSeeds LotusSeeds() {
    return {
        Hex("0000 0200 0604  0D00 0700 FF 0000 0000 2A00  0E00 0D00 FF 0100 0000 000000000000F83F"
            "0F00 0A00 FF 0000 0100 27 'abc' 00  1000 0F00 FF 0100 0100 000000000000F07F 0000  0100 0000")};
}

tSeeds OldSheetSeeds() {
    return {test::OldSheetFile()};
}

tSeeds MetaFileSeeds() {
    tSeeds seeds;
    const auto workbook = test::MakeFullWorkbook();
    for (const auto& page : workbook->ChartPages())
        seeds.push_back(test::ExportPage(page->Settings(), [&](tGraphicsPort& port) { page->Draw(port); }));

    // The records that only other programs write.
    using enum tMetaFunction;
    for (const tMetaFunction function : {OffsetWindow, ScaleWindow, ExcludeClip, RoundedRectangle, Arc, Pie,
                                         Chord, SetPixel, Text, FillBlock, CopyDib, DibToDevice}) {
        tMetaFileBuilder builder;
        builder.AddWords(CreatePen, {1, 0, 0, 0, 0});
        // Objects are selected by the slot they were created in, the pen in 0 and the brush in 1.
        // Creating them in another order would swap them, and Finish is told that there are two.
        builder.AddWords(SelectObject, {0});
        builder.AddWords(CreateBrush, {meta::kHatchedBrush, 255, 0, 3});
        builder.AddWords(SelectObject, {1});
        builder.AddWords(SaveState);
        // Every function gets the same eight words, whatever layout it expects. The ellipse after
        // it is drawn in the state that the record leaves behind, before the saved state returns.
        builder.AddWords(function, {2, 90, 80, 10, 70, 60, 20, 30});
        builder.AddWords(Ellipse, {90, 80, 10, 20});
        builder.AddWords(RestoreState, {-1});
        seeds.push_back(PlaceableMetaFile(builder.Finish(2), 100, 100, 100));
    }
    return seeds;
}

tSeeds BitmapSeeds() {
    tSeeds seeds = {BitmapFile(8, 1, "0003 01000100 0000 0002 0100 0201 0001"),
                    BitmapFile(4, 2, "0003 1010 0000 0301 0001")};
    // Rows are padded to 4 bytes, so 3 x 2 pixels need at most 12 bytes a row, at 24 and 32 bits.
    // The 24 bytes given here are therefore enough at each depth.
    for (const int bitsPerPixel : {1, 4, 8, 16, 24, 32})
        seeds.push_back(BitmapFile(bitsPerPixel, 0, "010001000100010001000100 000100010001000100010001"));
    return seeds;
}

tSeeds StrokeFontSeeds() {
    return {Written([](tOutStream& out) {
        // A header of zeros stands in front, so the glyph data starts at the right offset.
        out.WriteZeros(tStrokeFont::kHeaderSize);
        out.Write(Hex("20 08 02 12  'A' 05 02 14 0208 0B1D 0000 0B1D 1408  ' ' 00 02 0A"));
    })};
}

// A dashed zigzag through a mask, and a solid line with round ends that leaves it.
tSeeds LineCoverageSeeds() {
    const auto line = [](int cap, std::vector<double> dashes, std::vector<double> points) {
        return Written([&](tOutStream& out) {
            out.WriteU8(48);
            out.WriteU8(32);
            out.WriteI16(-4);
            out.WriteI16(10);
            out.WriteReal(2.5);
            out.WriteU8(cap);
            // The dashes are preceded by their number, while the points carry no count and must
            // therefore come last.
            out.WriteU8(static_cast<int>(dashes.size()));
            for (const double length : dashes) out.WriteReal(length);
            for (const double value : points) out.WriteReal(value);
        });
    };
    // Coordinates go in pairs, so the zigzag has four points and the solid line two. The empty
    // dash list is written as a count of 0.
    return {line(1, {6, 3, 1.5, 3}, {-6, 12, 20, 40, 30, 11, 44, 30}), line(2, {}, {0, 20, 300, 25})};
}

}  // namespace zp::fuzz
