#include "shell/sheet/worksheet_options.h"

namespace zp {

bool EditWorksheetOptions(tFrame& /*frame*/, tWorksheet* /*sheet*/) {
    return false;
}

}  // namespace zp
