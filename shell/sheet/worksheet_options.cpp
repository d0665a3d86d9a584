/*
 * Copies the program's options and one set of sheet options into a single record, runs the dialog
 * on it, and copies the record back if the user confirms. The describing and applying functions
 * are mirror pairs, so a setting added to one of a pair needs its counterpart in the other.
 * Program settings are stored whatever the target, while sheet settings go either to the given
 * worksheet or to the defaults for sheets.
 */
#include "shell/sheet/worksheet_options.h"

#include <cstdint>

#include "dialogs/zpwdlgs.h"
#include "engine/base/global_options.h"
#include "engine/sheet/worksheet.h"
#include "shell/document/sheet_colours.h"
#include "shell/panes/frame.h"

namespace zp {
namespace {

using tRecord = dlg::tWorksheetOptions;

constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;

// A check box of the dialog, and the flag that it stands for.
struct tSwitch {
    // A pointer to a member, so that one table serves both for filling the record and for reading
    // it back.
    dlg::tBoolean tRecord::*field;
    std::uint16_t mask;
};

constexpr tSwitch kGlobalSwitches[] = {
    {&tRecord::restoreDesktop, OPT_RESTOREDESKTOP},
    {&tRecord::deleteWarning, OPT_DELETEWARNING},
    {&tRecord::backupFiles, OPT_BACKUPFILES},
    {&tRecord::nanForNotAvailable, OPT_NAN},
};

constexpr tSwitch kSheetSwitches[] = {
    {&tRecord::displayFormulae, SO_SHOWFORMULAS}, {&tRecord::autoMove, SO_MOVEAFTERENTER},
    {&tRecord::autoRecalculate, SO_AUTORECALC},   {&tRecord::recalculateConstants, SO_RECALCCONSTANTS},
    {&tRecord::showGridLines, SO_GRIDLINES},      {&tRecord::syntaxColors, SO_SYNTAXCOLORS},
};

dlg::tInteger Narrow(int value) {
    // Keeps the low 16 bits only: 40000 would become -25536.
    return static_cast<std::int16_t>(value);
}

void DescribeProgram(tRecord& record) {
    for (const auto& [field, mask] : kGlobalSwitches) record.*field = TestOption(mask);
    record.autosaveMinutes = GlobalOptions.AutosaveTime;
    // The program's table sets the count, so the record needs at least as many colour pairs.
    for (std::size_t i = 0; i < SheetColourPairs.size(); ++i)
        record.colorPairs[i] = {Narrow(SheetColourPairs[i].text), Narrow(SheetColourPairs[i].background)};
}

void ApplyToProgram(const tRecord& record) {
    for (const auto& [field, mask] : kGlobalSwitches) SetOption(mask, record.*field);
    GlobalOptions.AutosaveTime = record.autosaveMinutes;
    for (std::size_t i = 0; i < SheetColourPairs.size(); ++i)
        SheetColourPairs[i] = {record.colorPairs[i].foreground, record.colorPairs[i].background};
}

void DescribeSheet(const tSheetOptions& options, tRecord& record) {
    for (const auto& [field, mask] : kSheetSwitches) record.*field = (options.flags & mask) != 0;
    record.defaultFormat = options.defaultFormat.word;
    record.defaultColumnWidth = Narrow(options.defaultWidth);
    record.printFlags = options.printFlags;
    record.leftMargin = Narrow(options.margins.left);
    record.topMargin = Narrow(options.margins.top);
    record.rightMargin = Narrow(options.margins.right);
    record.bottomMargin = Narrow(options.margins.bottom);
    record.headerFlags = options.headerFlags;
    record.footerFlags = options.footerFlags;
    record.printerFont.name = options.fontFace;
    record.printerFont.size = Narrow(options.fontSize);
    // The dialog knows only bold or not, so every weight above 400 is shown as bold.
    record.printerFont.style = (options.fontWeight > kNormalWeight ? dlg::tFontSpec::kBold : 0) |
                               (options.fontItalic ? dlg::tFontSpec::kItalic : 0);
}

void ApplyToSheet(const tRecord& record, tSheetOptions& options) {
    // Sets or clears one bit at a time, so flags that have no check box keep their value.
    for (const auto& [field, mask] : kSheetSwitches)
        options.flags = record.*field ? options.flags | mask : options.flags & ~mask;
    options.defaultFormat = {record.defaultFormat};
    options.defaultWidth = record.defaultColumnWidth;
    options.printFlags = record.printFlags;
    options.margins = {record.leftMargin, record.topMargin, record.rightMargin, record.bottomMargin};
    options.headerFlags = record.headerFlags;
    options.footerFlags = record.footerFlags;
    options.fontFace = record.printerFont.name.View();
    options.fontSize = record.printerFont.size;
    // Only two weights come back from the dialog: 600 was shown as bold and returns as 700, and
    // 300 returns as 400.
    options.fontWeight = record.printerFont.style & dlg::tFontSpec::kBold ? kBoldWeight : kNormalWeight;
    options.fontItalic = record.printerFont.style & dlg::tFontSpec::kItalic;
}

}  // namespace

bool EditWorksheetOptions(tFrame& frame, tWorksheet* sheet) {
    // Works on a copy, so whatever the record does not carry survives, and cancelling changes
    // nothing.
    tSheetOptions options = sheet ? sheet->Options() : DefaultSheetOptions;
    tRecord record{.applyTo = sheet ? dlg::kApplyToThis : dlg::kApplyUnavailable};
    DescribeProgram(record);
    DescribeSheet(options, record);
    if (!DOWORKSHEETOPTIONSDLG(record)) return false;

    ApplyToProgram(record);
    ApplyToSheet(record, options);
    // Without a worksheet the defaults are the only target, whatever applyTo says.
    if (sheet && record.applyTo == dlg::kApplyToThis) {
        sheet->SetOptions(options);
    } else {
        DefaultSheetOptions = options;
        // Posted after the defaults are stored, so that whoever handles the message finds the new
        // ones.
        frame.Post(tFrameMessage::SheetDefaultsChanged);
    }
    return true;
}

}  // namespace zp
