#include "shell/document/workbook_file.h"

#include "engine/base/out_stream.h"
#include "shell/document/workbook.h"
#include "shell/formats/import.h"

namespace zp {
namespace {

constexpr std::string_view kHeader = "ZP3 WorkBook Format (C) QEL Software";

std::string Quoted(const tPath& name) {
    return '"' + name.native() + '"';
}

// Leaves the stream sound even when the file is shorter than the header.
bool TakeHeader(tInStream& in) {
    return in.Remaining() > std::ssize(kHeader) && in.ReadU8() == kHeader.size() &&
           in.ReadChars(std::ssize(kHeader)) == kHeader;
}

std::unique_ptr<tWorkbook> ReadWorkbook(tInputFile& file) {
    const tProgressScope progress = file.ShowProgress();
    auto workbook = file.stream.Get<tWorkbook>();
    file.stream.Check(workbook != nullptr);
    if (!file.CheckRead()) return nullptr;
    workbook->SetFileName(file.name, true);
    return workbook;
}

std::unique_ptr<tWorkbook> ReadOldSheetFile(tInputFile file) {
    const tPath name = file.name;
    auto workbook = std::make_unique<tWorkbook>();
    // A file of neither kind gets the one message; a damaged sheet file gets the importer's.
    file.stream.Seek(0);
    const bool isOldSheet = TakeOldSheetSignature(file.stream);
    file.stream.Seek(0);
    if (!isOldSheet) {
        ErrorBox("File " + Quoted(name) + " not correct Zephyrplot 3 format.");
        return nullptr;
    }
    if (!ImportOldSheet(std::move(file), {}, tImportMode{}, *workbook)) return nullptr;

    // The workbook file beside the sheet, if there is one, has nothing to do with it.
    workbook->SetFileName(ChangeFileExt(name, kWorkbookExtension));
    auto& pages = workbook->ChartPages();
    while (pages.Count() > 1 && pages.At(0)->IsEmpty()) pages.Delete(0);
    return workbook;
}

}  // namespace

std::unique_ptr<tWorkbook> OpenWorkbookFile(const tPath& name) {
    if (FileExists(name)) return ReadWorkbookFile(name);
    ErrorBox("File " + Quoted(name) + " not found.");
    return nullptr;
}

std::unique_ptr<tWorkbook> ReadWorkbookFile(tInputFile file) {
    if (!file.stream.Ok()) {
        ErrorBox("Failed to open file " + Quoted(file.name) + "; may be locked.");
        return nullptr;
    }
    return TakeHeader(file.stream) ? ReadWorkbook(file) : ReadOldSheetFile(std::move(file));
}

void WriteWorkbookFile(tOutStream& out, const tWorkbook& workbook) {
    out.WriteShortString(kHeader);
    out.Put(&workbook);
}

}  // namespace zp
