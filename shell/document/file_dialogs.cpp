#include "shell/document/file_dialogs.h"

#include <utility>

namespace zp {
namespace {

tFileDialogs noDialogs;
tFileDialogs* current = &noDialogs;

}  // namespace

std::vector<tFileFilter> WorkbookFileFilters() {
    return {{"Zephyrplot 3 .ZP3 files", "*.ZP3"}, {"Zephyrplot 2 .ZPS files", "*.ZPS"}, {"All files", "*.*"}};
}

// Scopes can be nested but must end in reverse order, as each puts back the dialogs it found.
tFileDialogsScope::tFileDialogsScope(tFileDialogs& dialogs) : previous_(std::exchange(current, &dialogs)) {}

tFileDialogsScope::~tFileDialogsScope() {
    current = previous_;
}

std::optional<tPath> ChooseFileName(const tFileRequest& request) {
    return current->ChooseFileName(request);
}

tImportMode SelectImportMode() {
    return current->SelectImportMode();
}

}  // namespace zp
