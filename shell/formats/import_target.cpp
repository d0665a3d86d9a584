#include "shell/formats/import_target.h"

#include <cmath>
#include <string>

#include "engine/base/host.h"
#include "engine/base/text.h"
#include "engine/sheet/worksheet.h"

namespace zp {
namespace {

void ReportLoss(std::string_view what, std::int64_t count) {
    if (count == 0) return;
    LogMessage("Import: " + std::string(what) + ": " + std::to_string(count));
    ShowMessages();
}

}  // namespace

tImportTarget::~tImportTarget() {
    ReportLoss("cells left out because they lie outside the worksheet", cellsOutside_);
    ReportLoss("texts cut to 255 characters", textsCut_);
    ReportLoss("characters that a cell cannot hold, replaced by \"?\"", replacedCharacters_);
}

bool tImportTarget::Admit(tCellPosition at) {
    const bool inside = IsOnSheet(at.column, at.row);
    if (!inside) ++cellsOutside_;
    return inside;
}

void tImportTarget::PutNumber(tCellPosition at, double value, tCellState state) {
    if (!Admit(at)) return;
    if (!std::isfinite(value)) {
        value = 0;
        if (state == 0) state = CS_ERROR;
    }
    sheet_.SetNumber(at.column, at.row, value, state);
}

void tImportTarget::PutText(tCellPosition at, std::string_view text) {
    if (text.empty() || !Admit(at)) return;
    if (text.size() > kMaxTextLength) ++textsCut_;
    sheet_.SetText(at.column, at.row, text.substr(0, kMaxTextLength));
}

}  // namespace zp
