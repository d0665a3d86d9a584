/*
 * Passes the cells of an import on to the worksheet and counts what does not fit. PutNumber and
 * PutText let Admit judge the place and then go through Store, which writes at once or, after
 * HoldBack, queues the cell until Commit. The destructor reports the counts, even for held cells
 * that were never committed and are dropped.
 */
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
    if (outsideMessage_.empty()) {
        ReportLoss("cells left out because they lie outside the worksheet", cellsOutside_);
    } else if (cellsOutside_ > 0) {
        LogMessage(outsideMessage_);
        ShowMessages();
    }
    ReportLoss("texts cut to 255 characters", textsCut_);
    ReportLoss("characters that a cell cannot hold, replaced by \"?\"", replacedCharacters_);
}

// Each call for a place outside adds to the count, so a caller should ask once for a cell.
bool tImportTarget::Admit(tCellPosition at) {
    const bool inside = IsOnSheet(at.column, at.row);
    if (!inside) ++cellsOutside_;
    return inside;
}

void tImportTarget::PutNumber(tCellPosition at, double value, tCellState state) {
    if (!Admit(at)) return;
    if (!std::isfinite(value)) {
        value = 0;
        // An infinity that comes with CS_NOT_AVAILABLE keeps that state; only its value becomes 0.
        if (state == 0) state = CS_ERROR;
    }
    Store({at, value, state});
}

void tImportTarget::PutText(tCellPosition at, std::string_view text) {
    if (text.empty() || !Admit(at)) return;
    if (text.size() > kMaxTextLength) ++textsCut_;
    Store({.at = at, .text = std::string(text.substr(0, kMaxTextLength))});
}

std::vector<tCellPosition> tImportTarget::HeldPlaces() const {
    std::vector<tCellPosition> places;
    for (const tHeldCell& cell : held_) places.push_back(cell.at);
    return places;
}

void tImportTarget::Commit() {
    // Must come before the loop, or Store would append to held_ while the loop runs over it.
    holding_ = false;
    for (const tHeldCell& cell : held_) Store(cell);
    held_.clear();
}

void tImportTarget::Store(const tHeldCell& cell) {
    if (holding_) {
        held_.push_back(cell);
    } else if (cell.text.empty()) {
        // PutText lets no empty text through, so an empty one marks a number.
        sheet_.SetNumber(cell.at.column, cell.at.row, cell.value, cell.state);
    } else {
        sheet_.SetText(cell.at.column, cell.at.row, cell.text);
    }
}

}  // namespace zp
