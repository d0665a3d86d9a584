#include "shell/document/external.h"

#include "engine/base/encoding.h"
#include "engine/base/host.h"
#include "engine/base/search_path.h"
#include "engine/base/text.h"
#include "engine/sheet/worksheet.h"
#include "shell/document/process.h"
#include "shell/formats/exchange_file.h"
#include "shell/formats/file_type.h"

namespace zp {
namespace {

tPath ExeForm(tPath name) {
    const bool hasExtension =
        NameContains(name, ".EXE") || NameContains(name, ".COM") || NameContains(name, ".BAT");
    return name.replace_filename(UpperCaseStr(name.filename().native()) + (hasExtension ? "" : ".EXE"));
}

// Empty, after a message, when there is no such program.
tPath FindProgram(const tPath& typed, const tPath& workbookDirectory) {
    for (const tPath& name : {typed, ExeForm(typed)}) {
        tPath found = LocateDataFile(name);
        if (found.empty()) found = FindFileNoCase(workbookDirectory / name);
        if (!found.empty()) return found;
    }
    ErrorBox("External program " + (workbookDirectory / ExeForm(typed)).native() + " not found.");
    return {};
}

}  // namespace

void RunExternal(tWorksheet& sheet, tCellAddress range, std::string_view programText,
                 const tPath& workbookDirectory) {
    if (!ExternalPrograms.enabled) return;

    const std::string commandLine = ToUtf8(programText);
    std::string_view arguments = commandLine;
    const tPath program = FindProgram(SplitWord(arguments, kBlanks).text, workbookDirectory);
    if (program.empty()) return;

    const tPath exchange = program.parent_path() / "EXTERNAL.DAT";
    sheet.ClipToUsed(range);
    if (!WriteExchangeFile(exchange, range, sheet)) return;
    if (!ExecAndWait(program, arguments, ExternalPrograms.timeLimit) || !FileExists(exchange)) return;

    // Even a failed read may have changed cells.
    ReadExchangeFile(exchange, {range.firstColumn, range.firstRow}, sheet);
    NotifyCellsChanged(range.firstColumn, range.firstRow, kLastColumn, kLastRow, CHANGED_SEND);
}

}  // namespace zp
