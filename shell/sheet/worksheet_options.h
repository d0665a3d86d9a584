// The command Options, Worksheet: between the options dialog and the settings that it edits.
#pragma once

namespace zp {

class tFrame;
class tWorksheet;

// Without a worksheet only the defaults can be edited. True when the user confirmed.
bool EditWorksheetOptions(tFrame& frame, tWorksheet* sheet);

}  // namespace zp
