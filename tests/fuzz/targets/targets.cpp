/*
 * Turns raw bytes into work for the program's readers, and takes what they accept on to display,
 * saving and reopening. Run picks nothing itself: it sets up an impatient host, switches external
 * programs off and calls the read function of its table entry. An input that a reader refuses ends
 * the target quietly, while what is accepted must hold the rules stated with Require. Imports and
 * pastes run once for each start cell, into a new workbook, so that one run leaves no cells for
 * the next.
 */
#include "tests/fuzz/targets/targets.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "chart/graphics/stroke_font.h"
#include "chart/objects/picture_import.h"
#include "engine/base/text.h"
#include "engine/formula/code_check.h"
#include "engine/formula/compiler.h"
#include "engine/formula/printer.h"
#include "platform/line_coverage.h"
#include "shell/document/configuration.h"
#include "shell/document/external.h"
#include "shell/document/workbook_file.h"
#include "shell/formats/import.h"
#include "shell/frame/desktop_file.h"
#include "shell/sheet/sheet_clipboard.h"
#include "tests/fuzz/targets/exercise.h"
#include "tests/fuzz/targets/seeds.h"
#include "tests/support/full_workbook.h"
#include "tests/support/scoped_value.h"
#include "tests/support/test_files.h"

namespace zp::fuzz {
namespace {

// The last leaves no room for the data.
constexpr tCellPosition kImportStarts[] = {{0, 0}, {kLastColumn - 1, kLastRow - 1}};

// A user who soon presses Ctrl+Break, and confirms it.
class tImpatientHost : public tHost {
public:
    // The first five polls answer false and the sixth and later ones true, so a short calculation
    // can finish while a long one is broken off.
    bool PollBreak() override { return ++polls_ > kPatience; }
    bool QueryBox(const std::string&) override { return true; }

private:
    static constexpr int kPatience = 5;

    // Counted per host. Run makes a new host for each input, so a replayed input is broken off at
    // the same poll.
    int polls_ = 0;
    // Declared last, so that it is built once polls_ has its value, and is gone before polls_ is.
    tHostScope scope_{*this};
};

// Sheet names are printed in capitals, and whole rows or columns without the words that they do not use.
bool SameMeaning(tInstruction a, tInstruction b, tCellPosition cell) {
    if (a.Opcode() != b.Opcode()) return false;
    if (a.Opcode() == OP_SHEET) return SameTextNoCase(a.Text(), b.Text());
    // Apart from sheet names and references, an instruction must come back byte for byte, operands
    // included.
    if (!IsReference(a.Opcode())) return std::ranges::equal(a.Bytes(), b.Bytes());

    // References are resolved from the cell of the formula and then normalized, so that two
    // spellings of one range count as equal.
    tCellAddress first = a.Address(cell);
    tCellAddress second = b.Address(cell);
    NormalizeRange(first);
    NormalizeRange(second);
    return first == second;
}

// Compiles an entry, prints it and compiles the print at the same cell, since references are read
// relative to it. Text, repeating text and entries with a reported error are left out.
void CheckCompilation(std::string_view entry, tCellPosition cell) {
    const tCompiledFormula formula = PARSE(entry, cell).formula;
    if (formula.Has(FF_TEXT | FF_REPEATING | FF_ERROR_REPORTED)) return;
    Require(IsSoundCode(formula.code.Bytes()), "compiled code can be loaded");
    const tCompiledFormula again = PARSE(FORMULA_OF(formula), cell).formula;
    // Must hold before the loop below, which tests only the first code for its end and moves
    // through the second alongside.
    Require(again.code.Bytes().size() == formula.code.Bytes().size(), "a printed formula compiles back");
    for (tInstruction a = formula.code.begin(), b = again.code.begin(); a != formula.code.end(); ++a, ++b)
        Require(SameMeaning(a, b, cell), "a printed formula keeps its meaning");
}

// Each line is an entry, so that procedures find other formulas to work on.
void FuzzFormula(tInput input) {
    tWorkbook workbook;
    FillWithNumbers(workbook.ActiveSheet());
    std::istringstream lines(std::string(input.begin(), input.end()));
    tCellPosition cell = kFirstEntry;
    // The row advances for an empty line too: the third line of the input stands at column 4, row
    // 2, whatever came before it.
    for (std::string entry; std::getline(lines, entry); ++cell.row) {
        CheckCompilation(entry, cell);
        workbook.ActiveSheet().ParseInput(cell.column, cell.row, entry);
    }
    // Only now are all entries in place, so formulas that refer to later lines are shown and saved
    // with them.
    ShowCells(workbook.ActiveSheet());
    SaveAndReopen(workbook);
}

// A file without the workbook's header is read as one of the previous version.
void FuzzWorkbook(tInput input) {
    if (const auto workbook = ReadWorkbookFile({"input", input})) Exercise(*workbook);
}

void FuzzOldSheet(tInput input) {
    for (const tCellPosition start : kImportStarts) {
        tWorkbook workbook;
        ImportOldSheet({"input", input}, start, tImportMode{}, workbook);
        Exercise(workbook);
    }
}

// Takes any importer with the signature of ImportText. Whatever it left in the sheet is shown and
// saved, even when the input ended early.
void Import(decltype(ImportText)& import, const tPath& name, tInput input) {
    for (const tCellPosition start : kImportStarts) {
        tWorkbook workbook;
        import({name, input}, start, workbook.ActiveSheet());
        ShowCells(workbook.ActiveSheet());
        SaveAndReopen(workbook);
    }
}

void FuzzText(tInput input) {
    // The reader gets the name along with the bytes, so the same bytes are tried under both
    // extensions.
    for (const char* name : {"input.txt", "input.doc"}) Import(ImportText, name, input);
    Import(PasteText, "clipboard", input);
}

// Copied cells, pasted as a paste puts them in place, are saved and reopen unchanged.
void PasteEverywhere(const tWorksheet& cells) {
    const tBytes copied = Written([&](tOutStream& out) { out.Put(&cells); });
    const auto again = ReadCopiedCells(copied);
    Require(again != nullptr, "copied cells can be read");
    // Compares the bytes of a second writing, which covers whatever the writer stores without a
    // comparison of cells.
    Require(Written([&](tOutStream& out) { out.Put(again.get()); }) == copied, "copied cells read unchanged");
    ShowCells(cells);
    for (const tCellPosition start : kImportStarts) {
        tWorkbook workbook;
        PasteCells(cells, start, workbook.ActiveSheet());
        Exercise(workbook);
    }
}

// The cells that another running copy of the program offers on the clipboard.
void FuzzClipboard(tInput input) {
    if (const auto cells = ReadCopiedCells(input)) PasteEverywhere(*cells);
}

bool LoadSettings(tInput input) {
    tInStream in(input);
    return LoadConfig(in);
}

// The settings are the defaults of whatever is made next.
void FuzzConfiguration(tInput input) {
    // Taken before the load, because the settings outlive this input and would otherwise change
    // what the next one does.
    const tBytes usual = Written(StoreConfig);
    if (!LoadSettings(input)) return;
    // Made after the load, so that the new workbook takes up the settings just read.
    Exercise(*test::MakeFullWorkbook());
    Require(LoadSettings(Written(StoreConfig)), "stored settings can be loaded");
    LoadSettings(usual);
}

void FuzzDesktop(tInput input) {
    tInStream in(input);
    if (!ReadDesktopHeader(in)) return;
    const tDesktop desktop = ReadDesktopWindows(in);
    tClipboardObjects copied = ReadDesktopClipboard(in);
    // Asked once for both reads above, before anything read is used.
    if (!in.Ok()) return;

    // The bytes are dropped; what counts is that the writer copes with whatever was read.
    Written([&](tOutStream& out) { WriteDesktop(out, desktop, copied); });
    if (copied.cells) PasteEverywhere(*copied.cells);
    if (copied.chartObject) Paste(*copied.chartObject);
}

void FuzzMetaFile(tInput input) {
    if (const auto record = ParsePlaceableMetaFile(input)) Paste(tMetaFilePicture(*record));

    // From the clipboard, the same records may come without the header.
    constexpr std::size_t kHeaderSize = 22;
    // A shorter input has no such part to take. One of exactly 22 bytes passes, and gives an empty
    // run of records.
    if (input.size() < kHeaderSize) return;
    if (const auto record = ParseBareMetaFile(input.subspan(kHeaderSize))) Paste(tMetaFilePicture(*record));
}

void FuzzBitmap(tInput input) {
    // The reader wants a path, so the bytes go to disk first. One directory serves the whole
    // process, and each input overwrites the file of the last.
    static const test::tScratchDirectory directory;
    test::WriteFile(directory / "input", tBytes(input.begin(), input.end()));
    if (const auto record = ReadBitmapFile(directory / "input")) Paste(tBitmapPicture(*record));
}

void FuzzStrokeFont(tInput input) {
    tInStream in(input);
    const tStrokeFont font(in);
    // Holds each byte value once, from 0 to 255, so whatever characters the font defines are asked
    // for.
    std::string text(256, 0);
    std::iota(text.begin(), text.end(), 0);

    Require(std::isfinite(font.TextWidth(text)), "a text has a width");
    for (const tPolyline& stroke : font.Strokes(text)) {
        Require(!stroke.empty(), "a stroke has a point");
        // The sum tests both coordinates at once: NaN or an infinity in either spoils it, and
        // opposite infinities add up to NaN.
        for (const tDevicePoint point : stroke)
            Require(std::isfinite(point.x + point.y), "a point is finite");
    }
}

// The line renderer of the screen is given any numbers: a mask of up to 64 pixels a side anywhere, a width,
// ends, up to eight dashes and up to 256 points.
void FuzzLineCoverage(tInput input) {
    tInStream in(input);
    // The order of these reads is the layout of an input, so a change to it gives stored inputs
    // another meaning. A remainder of 65 allows 0 to 64: a byte of 200 gives a width of 5, and 0
    // an empty mask.
    const int width = in.ReadU8() % 65;
    const int height = in.ReadU8() % 65;
    const int left = in.ReadI16();
    const int top = in.ReadI16();
    tLineCoverage mask(left, top, width, height);
    const double lineWidth = in.ReadReal();
    const tLineCap cap = static_cast<tLineCap>(in.ReadU8() % 3);
    std::vector<double> dashes(in.ReadU8() % 9);
    for (double& length : dashes) length = in.ReadReal();
    tPolyline line;
    while (in.Ok() && line.size() < 256) {
        const double x = in.ReadReal();
        const double y = in.ReadReal();
        // A point cut off by the end of the input is dropped, not added with half its numbers.
        if (in.Ok()) line.push_back({x, y});
    }
    mask.AddLine(line, lineWidth, cap, dashes);
    for (int y = 0; y < mask.Height(); ++y)
        Require(mask.Row(y).size() == static_cast<std::size_t>(width), "a row is whole");
}

constexpr tTarget kTargets[] = {
    {"formula", FuzzFormula, FormulaSeeds},
    {"workbook", FuzzWorkbook, WorkbookSeeds},
    {"configuration", FuzzConfiguration, ConfigurationSeeds},
    {"desktop", FuzzDesktop, DesktopSeeds},
    {"clipboard", FuzzClipboard, ClipboardSeeds},
    {"dif",
     [](tInput input) {
         // Lambdas without captures become plain function pointers, as the table needs; they bind
         // the importer and the name.
         Import(ImportDIF, "input", input);
         Import(PasteDIF, "clipboard", input);
     },
     DifSeeds},
    {"csv", [](tInput input) { Import(ImportCSV, "input", input); }, TextSeeds},
    {"text", FuzzText, TextSeeds},
    {"lotus", [](tInput input) { Import(ImportLotus, "input", input); }, LotusSeeds},
    {"old_sheet", FuzzOldSheet, OldSheetSeeds},
    {"metafile", FuzzMetaFile, MetaFileSeeds},
    {"bitmap", FuzzBitmap, BitmapSeeds},
    {"stroke_font", FuzzStrokeFont, StrokeFontSeeds},
    {"line_coverage", FuzzLineCoverage, LineCoverageSeeds},
};

}  // namespace

void tTarget::Run(tInput input) const {
    // Both locals last until the read is over, and are then undone in reverse order.
    const test::tScopedValue<bool> noPrograms(ExternalPrograms.enabled, false);
    tImpatientHost host;
    read(input);
}

std::span<const tTarget> Targets() {
    // The table is static, so the span stays valid for as long as the program runs.
    return kTargets;
}

}  // namespace zp::fuzz
