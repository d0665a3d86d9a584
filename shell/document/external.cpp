/*
 * Hands a block of cells to another program through an exchange file beside that program, waits
 * for it to end, and reads the file back into the sheet. RunExternal takes its steps in a fixed
 * order and gives up at the first that fails: find the program, check its folders and the exchange
 * file, ask the user, and only then write and run. The checks show their own messages, so most
 * failures return a default outcome. A refusal, or an answer that would fill a formula's cell, is
 * told to the caller instead.
 */
#include "shell/document/external.h"

#include <sys/stat.h>

#include <system_error>

#include "engine/base/encoding.h"
#include "engine/base/host.h"
#include "engine/base/search_path.h"
#include "engine/base/text.h"
#include "engine/base/users_directory.h"
#include "engine/sheet/worksheet.h"
#include "shell/document/process.h"
#include "shell/formats/exchange_file.h"
#include "shell/formats/file_type.h"

namespace zp {
namespace {

constexpr std::string_view kExchangeFileName = "EXTERNAL.DAT";

// Gives the name in capitals, with .EXE unless it has one of the three extensions: "tools/fit"
// becomes "tools/FIT.EXE". The directory keeps its case.
tPath ExeForm(tPath name) {
    const bool hasExtension =
        NameContains(name, ".EXE") || NameContains(name, ".COM") || NameContains(name, ".BAT");
    return name.replace_filename(UpperCaseStr(name.filename().native()) + (hasExtension ? "" : ".EXE"));
}

// Empty, after a message, when there is no such program.
tPath FindProgram(const tPath& typed, const tPath& workbookDirectory) {
    // The name as typed is tried in both places before its other form. An absolute name replaces
    // the workbook's directory when the two are joined.
    for (const tPath& name : {typed, ExeForm(typed)}) {
        tPath found = LocateDataFile(name);
        if (found.empty()) found = FindFileNoCase(workbookDirectory / name);
        if (!found.empty()) return FullPath(found);
    }
    ErrorBox("External program " + (workbookDirectory / ExeForm(typed)).native() + " not found.");
    return {};
}

// False, after a message, unless only the user may change what is in the directory.
bool CheckProgramDirectory(const tPath& directory) {
    const std::string reason = WhyNotUsersDirectory(directory);
    if (!reason.empty()) ErrorBox("The program's folder \"" + directory.native() + "\" " + reason + '.');
    return reason.empty();
}

// Neither a link, which would carry the file elsewhere, nor a device or a pipe.
bool IsRegularOrAbsent(const tPath& file) {
    struct stat status {};
    // Unlike stat, lstat describes a link itself and not the file behind it, which is what lets a
    // link be told apart here.
    if (::lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return true;
    ErrorBox("The exchange file \"" + file.native() + "\" is a link or a special file, and is left alone.");
    return false;
}

// The user is asked once for each program and list of arguments, and sees both whole.
bool MayRun(const tPath& program, std::string_view arguments) {
    auto request = std::pair(program, ArgumentWords(arguments));
    const auto known = ExternalPrograms.allowed.find(request);
    // A refusal is remembered as well as a consent, so the same request is turned down later
    // without a new question.
    if (known != ExternalPrograms.allowed.end()) return known->second;
    const std::string question =
        "Run the program \"" + WithVisibleControls(program.native()) +
        (arguments.empty() ? "\" without arguments?"
                           : "\" with the arguments \"" + WithVisibleControls(arguments) + "\"?");
    const bool allowed = QueryWholeBox(question);
    ExternalPrograms.allowed.insert_or_assign(std::move(request), allowed);
    return allowed;
}

}  // namespace

std::string WithVisibleControls(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    // In UTF-8 the characters U+0080 to U+009F are the byte c2 and one from 80 to 9f. So c2 9b is
    // shown as "\x9b", and both bytes are used up.
    constexpr unsigned char kDelete = 0x7f, kC1First = 0x80, kC1Last = 0x9f, kC1Lead = 0xc2;
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto escape = [&](unsigned code) {
            shown += "\\x";
            shown += kHexDigits[code >> 4];
            shown += kHexDigits[code & 0xf];
        };
        // Doubling the backslash keeps a typed backslash and n apart from a real line break, which
        // is shown as "\n".
        if (c == '\\') {
            shown += "\\\\";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < ' ' || c == kDelete) {
            escape(c);
        } else if (c == kC1Lead && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= kC1First &&
                   static_cast<unsigned char>(text[i + 1]) <= kC1Last) {
            // The control characters of UTF-8's second block, which move or hide what follows as well.
            escape(static_cast<unsigned char>(text[++i]));
        } else {
            // Other bytes pass unchanged, so that letters outside ASCII stay readable.
            shown += text[i];
        }
    }
    return shown;
}

tExternalOutcome RunExternal(tWorksheet& sheet, tCellAddress range, std::string_view programText,
                             const tPath& workbookDirectory,
                             const std::function<bool(tCellPosition)>& isFormulaCell) {
    if (!ExternalPrograms.enabled) return {};

    const std::string commandLine = ToUtf8(programText);
    std::string_view arguments = commandLine;
    // SplitWord takes the name off the front and leaves the rest in arguments. That is a view into
    // commandLine, which must therefore live until the program has been run.
    const tPath found = FindProgram(SplitWord(arguments, kBlanks).text, workbookDirectory);
    if (found.empty()) return {};

    // What runs is the file that a link leads to, and both directories must be the user's.
    std::error_code error;
    const tPath program = std::filesystem::canonical(found, error);
    if (error) {
        ErrorBox("External program " + found.native() + " not found.");
        return {};
    }
    // The link's folder matters too, since whoever can change it can point the link elsewhere.
    // When both are the same folder, it is checked once.
    if (!CheckProgramDirectory(found.parent_path()) ||
        (program.parent_path() != found.parent_path() && !CheckProgramDirectory(program.parent_path())))
        return {};
    const tPath exchange = program.parent_path() / kExchangeFileName;
    if (!IsRegularOrAbsent(exchange)) return {};
    // The question comes after the checks and before the first write, so a refusal leaves no
    // exchange file behind.
    if (!MayRun(program, arguments)) return {tExternalOutcome::tKind::Refused, program.native()};

    sheet.ClipToUsed(range);
    if (!WriteExchangeFile(exchange, range, sheet)) return {};
    // A program that ends well but has removed the exchange file has given no answer.
    if (!ExecAndWait(program, arguments, ExternalPrograms.timeLimit) || !FileExists(exchange)) return {};
    // The program may have put something else in the file's place while it ran, so the earlier
    // check does not hold for reading.
    if (!IsRegularOrAbsent(exchange)) return {};

    tExternalOutcome outcome;
    // Called for the cells of the answer while they are read. It notes the cell it refuses in
    // outcome, which is returned even when the reading fails.
    const auto mayFill = [&](tCellPosition at) {
        if (!isFormulaCell(at)) return true;
        outcome = {tExternalOutcome::tKind::OverwritesInput, FormatCellAddress(at.column, at.row)};
        return false;
    };
    // The answer starts at the range's first cell but may be larger than what was sent, so
    // everything from there to the sheet's last cell is reported as changed.
    if (ReadExchangeFile(exchange, {range.firstColumn, range.firstRow}, sheet, mayFill))
        NotifyCellsChanged(range.firstColumn, range.firstRow, kLastColumn, kLastRow, CHANGED_SEND);
    return outcome;
}

}  // namespace zp
