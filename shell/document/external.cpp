#include "shell/document/external.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "engine/base/encoding.h"
#include "engine/base/host.h"
#include "engine/base/search_path.h"
#include "engine/base/text.h"
#include "engine/calc/eval_context.h"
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
        if (!found.empty()) return FullPath(found);
    }
    ErrorBox("External program " + (workbookDirectory / ExeForm(typed)).native() + " not found.");
    return {};
}

bool IsWithin(const tPath& path, const tPath& directory) {
    const auto [end, unused] = std::ranges::mismatch(directory, path);
    return end == directory.end();
}

// Where the system and this program are installed, whoever owns them.
bool IsInstalled(const tPath& directory) {
    constexpr std::array kSystemTrees = {"/bin",   "/boot",   "/dev", "/etc",  "/lib", "/lib32",
                                         "/lib64", "/libx32", "/opt", "/proc", "/run", "/sbin",
                                         "/srv",   "/sys",    "/usr", "/var"};
    if (directory == directory.root_path()) return true;
    for (const char* tree : kSystemTrees) {
        if (IsWithin(directory, tree)) return true;
    }
    std::error_code error;
    const tPath ownDirectory = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    return !error && (directory == ownDirectory ||
                      IsWithin(directory, ownDirectory.parent_path() / "share" / "zephyrplot"));
}

// The user is asked once for each program.
bool MayRun(const tPath& program, std::string_view arguments) {
    const auto known = ExternalPrograms.allowed.find(program);
    if (known != ExternalPrograms.allowed.end()) return known->second;
    const std::string question =
        "Run the program \"" + program.native() +
        (arguments.empty() ? "\" without arguments?"
                           : "\" with the arguments \"" + std::string(arguments) + "\"?");
    return ExternalPrograms.allowed[program] = QueryBox(question);
}

}  // namespace

bool IsUsersDirectory(const tPath& directory) {
    std::error_code error;
    const tPath real = std::filesystem::canonical(directory, error);
    struct stat status {};
    if (error || ::stat(real.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
    const bool isOwn = status.st_uid == ::geteuid() && (status.st_mode & S_IWOTH) == 0;
    return isOwn && ::access(real.c_str(), W_OK) == 0 && !IsInstalled(real);
}

void RunExternal(tEvalContext& context, tWorksheet& sheet, tCellAddress range, std::string_view programText,
                 const tPath& workbookDirectory) {
    if (!ExternalPrograms.enabled) return;

    const std::string commandLine = ToUtf8(programText);
    std::string_view arguments = commandLine;
    const tPath program = FindProgram(SplitWord(arguments, kBlanks).text, workbookDirectory);
    if (program.empty()) return;

    const tPath exchange = program.parent_path() / "EXTERNAL.DAT";
    if (!IsUsersDirectory(program.parent_path())) return ReportCreateError(exchange);
    if (!MayRun(program, arguments)) {
        return ReportEvalError(context, tEvalError::ExternalFailed, program.native());
    }

    sheet.ClipToUsed(range);
    if (!WriteExchangeFile(exchange, range, sheet)) return;
    if (!ExecAndWait(program, arguments, ExternalPrograms.timeLimit) || !FileExists(exchange)) return;

    const auto mayFill = [&](tCellPosition at) {
        if (!context.IsOwnCell(sheet, at.column, at.row)) return true;
        ReportEvalError(context, tEvalError::OverwritesInput, FormatCellAddress(at.column, at.row));
        return false;
    };
    if (ReadExchangeFile(exchange, {range.firstColumn, range.firstRow}, sheet, mayFill))
        NotifyCellsChanged(range.firstColumn, range.firstRow, kLastColumn, kLastRow, CHANGED_SEND);
}

}  // namespace zp
