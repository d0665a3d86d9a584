/*
 * Loads the lasting settings at the start, lets the command line change them, and stores them
 * again. ReadConfig reads the file before it parses the arguments, so that a switch overrides what
 * was stored, and then decides between a named workbook and the saved desktop. The settings live
 * in globals, which LoadConfig replaces and StoreConfig writes. These two must agree on the order
 * and width of every field, so a change to one needs the same change in the other.
 */
#include "shell/document/configuration.h"

#include <algorithm>

#include "chart/graphics/attributes.h"
#include "chart/graphics/page_settings.h"
#include "chart/objects/chart_styles.h"
#include "engine/base/global_options.h"
#include "engine/base/host.h"
#include "engine/base/search_path.h"
#include "engine/base/text.h"
#include "engine/sheet/sheet_options.h"
#include "shell/document/recent_files.h"
#include "shell/document/safe_save.h"
#include "shell/document/sheet_colours.h"
#include "shell/document/workbook_file.h"

namespace zp {
namespace {

constexpr std::string_view kHeader = "ZPW 3.0 Configuration File";

constexpr struct {
    // Must be a capital, since ApplySwitch compares it with the argument's letter in upper case.
    char letter;
    std::uint16_t option;
    bool on;
} kSwitches[] = {
    {'C', OPT_SWITCHM, false},
    {'M', OPT_SWITCHM, true},
    {'R', OPT_RESTOREDESKTOP, true},
    {'B', OPT_BACKUPFILES, true},
};

tPalette ReadPalette(tInStream& in) {
    tPalette palette;
    for (tRgb& colour : palette) colour = in.ReadU32();
    return palette;
}

tColourPairs ReadColourPairs(tInStream& in) {
    tColourPairs pairs;
    for (tColourPair& pair : pairs) {
        // Braces fix the order of the two reads, text before background; as arguments in
        // parentheses they could run in either order.
        pair = {in.ReadU16(), in.ReadU16()};
        // Both numbers are indices into kSheetColours, so one equal to its size is already
        // refused.
        in.Check(std::max(pair.text, pair.background) < std::ssize(kSheetColours));
    }
    return pairs;
}

std::vector<tPath> ReadRecentFiles(tInStream& in) {
    std::vector<tPath> files;
    // An empty list is stored as Nil, with no header or names after it.
    if (!in.BeginObject(tTypeId::TextCollection)) return files;
    tCollectionShape shape;
    // The count comes from the file, so the loop also stops as soon as the stream fails.
    for (int left = in.ReadCollectionHeader(shape); left > 0 && in.Ok(); --left) {
        const std::string name = in.ReadStreamString();
        // Names beyond the limit are still read, as the fields after them would otherwise be read
        // from the wrong place.
        if (!name.empty() && std::ssize(files) < kMaxRecentFiles) files.emplace_back(name);
    }
    in.ReadBool();  // whether duplicates are allowed
    return files;
}

void WriteRecentFiles(tOutStream& out) {
    if (RecentFiles.empty()) return out.WriteTypeId(tTypeId::Nil);
    out.WriteTypeId(tTypeId::TextCollection);
    out.WriteCollectionHeader(RecentFiles.size(), {.limit = kMaxRecentFiles, .delta = 8});
    for (const tPath& name : RecentFiles) out.WriteStreamString(name.native());
    out.WriteBool(false);
}

void ReadConfigFile() {
    const tPath name = LocateSettingsFile(kConfigFileName);
    tInStream in(name);
    // A file that cannot be opened gives no message, and the settings stay as they are.
    if (in.Ok() && !LoadConfig(in))
        ErrorBox('"' + name.native() + "\" is not a valid Zephyrplot configuration file.");
}

// One in the current directory when that is the user's own, or where the desktop is saved; one that only the
// search path finds is not restored, nor one that another user may have left.
bool HasDesktopFile() {
    return FileExists(SettingsPlace(kDesktopFileName));
}

// Empty when there is no such file.
tPath WorkbookNamedBy(const tPath& argument) {
    if (!argument.has_extension()) {
        // The completed name goes first: of two files that differ just in having the workbook
        // extension, the one with it is opened.
        tPath completed = FindFileNoCase(tPath(argument) += kWorkbookExtension);
        if (!completed.empty()) return completed;
    }
    return FindFileNoCase(argument);
}

void ApplySwitch(std::string_view argument) {
    if (argument.size() < 2) return;
    for (const auto& entry : kSwitches) {
        // Only the character after the dash or slash counts, in either case. An unknown letter
        // changes nothing.
        if (entry.letter == UpperCase(argument[1])) SetOption(entry.option, entry.on);
    }
}

// A switch is one letter; "/media/lost.zp3" is a path that leads nowhere, and not the switch M.
bool IsSwitch(std::string_view argument) {
    return argument.starts_with('-') || (argument.starts_with('/') && argument.rfind('/') == 0);
}

}  // namespace

bool LoadConfig(tInStream& in) {
    // A wrong header does not return at once: the failure stays with the stream, and the one test
    // after the last read catches it along with the others.
    in.Check(in.ReadShortString() == kHeader);
    const tGlobalOptions options{in.ReadU16(), in.ReadI16()};
    const tPageSettings pageSettings = tPageSettings::Read(in);
    const tSheetOptions sheetOptions = tSheetOptions::Load(in);
    const tChartSettings chartSettings = tChartSettings::Read(in);
    const tPalette palette = ReadPalette(in);
    const tColourPairs pairs = ReadColourPairs(in);
    const std::vector<tPath> recentFiles = ReadRecentFiles(in);
    ReadDefaultAttributes(in);
    // Up to here the values read are held in locals, so a file that breaks off halfway does not
    // leave the globals below partly replaced.
    if (!in.Ok()) return false;

    GlobalOptions = options;
    DefaultPageSettings = pageSettings;
    DefaultSheetOptions = sheetOptions;
    DefaultChartSettings = chartSettings;
    ChartPalette = palette;
    SheetColourPairs = pairs;
    RecentFiles = recentFiles;
    return true;
}

void StoreConfig(tOutStream& out) {
    out.WriteShortString(kHeader);
    out.WriteU16(GlobalOptions.options);
    out.WriteI16(GlobalOptions.AutosaveTime);
    DefaultPageSettings.Store(out);
    DefaultSheetOptions.Store(out);
    DefaultChartSettings.Store(out);
    // Neither the palette nor the pairs are preceded by a count, so their sizes are part of the
    // file's format.
    for (const tRgb colour : ChartPalette) out.WriteU32(colour);
    for (const tColourPair& pair : SheetColourPairs) {
        out.WriteU16(pair.text);
        out.WriteU16(pair.background);
    }
    WriteRecentFiles(out);
    WriteDefaultAttributes(out);
}

tPath ParseCommandLine(std::span<const std::string> arguments) {
    tPath workbook;
    for (const std::string& argument : arguments) {
        const tPath file = argument.empty() ? tPath() : WorkbookNamedBy(argument);
        // The search for a file comes first, so an argument that looks like a switch but names an
        // existing file is taken as that file.
        if (file.empty() && IsSwitch(argument)) ApplySwitch(argument);
        // Only the first file counts, but the loop goes on, as switches may follow it.
        if (workbook.empty()) workbook = file;
    }
    return workbook;
}

tStartUp ReadConfig(std::span<const std::string> arguments) {
    ReadConfigFile();
    // Said once, at the start, so that the user knows before changing any setting.
    LogMessage(WhySettingsAreNotSaved(kConfigFileName));
    const tPath workbook = ParseCommandLine(arguments);
    // The option is tested after the arguments are parsed, so that the switch R works in this very
    // run. A named workbook takes the place of the desktop.
    const bool wantsDesktop = workbook.empty() && TestOption(OPT_RESTOREDESKTOP);
    return {workbook, wantsDesktop && HasDesktopFile()};
}

void WriteConfig() {
    // Having no place for the settings is not worth a message at the end of every run.
    const tPath name = LocateFileForWrite(kConfigFileName);
    const tStreamStatus status = TrySaveFile(name, tBackup::Never, StoreConfig, tLinks::Refuse);
    // Failing to open the file covers the case of having no place for it; errors met after that
    // are reported.
    if (status != tStreamStatus::Ok && status != tStreamStatus::OpenError) ReportWriteError(name, status);
}

}  // namespace zp
