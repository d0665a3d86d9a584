// The workbook's file: a header, then the workbook as an object stream.
#pragma once

#include <memory>

#include "shell/document/input_file.h"

namespace zp {

class tOutStream;
class tWorkbook;

inline constexpr std::string_view kWorkbookExtension = ".ZP3";

// Also opens a sheet file of the previous version. Null after the failure has been shown to the user.
std::unique_ptr<tWorkbook> OpenWorkbookFile(const tPath& name);
std::unique_ptr<tWorkbook> ReadWorkbookFile(tInputFile file);

void WriteWorkbookFile(tOutStream& out, const tWorkbook& workbook);

}  // namespace zp
