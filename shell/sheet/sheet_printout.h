// Printing the active worksheet, or its selection.
#pragma once

#include "engine/base/files.h"

class QWidget;

namespace zp {

class tPrinter;
class tSheetView;

// Shows the print dialog, or an error box when the worksheet is empty. The file name is for the header.
void PrintWorksheet(QWidget* parent, tPrinter& printer, const tSheetView& view, const tPath& fileName);

}  // namespace zp
