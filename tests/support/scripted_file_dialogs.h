// File dialogs that record what they are asked and give prepared answers.
#pragma once

#include "shell/document/file_dialogs.h"

namespace zp::test {

// They are the current dialogs for as long as they live.
class tScriptedFileDialogs : public tFileDialogs {
public:
    std::vector<tFileRequest> requests;
    std::optional<tPath> chosenName;
    tImportMode importMode;

    std::optional<tPath> ChooseFileName(const tFileRequest& request) override {
        requests.push_back(request);
        return chosenName;
    }
    tImportMode SelectImportMode() override { return importMode; }

private:
    tFileDialogsScope scope_{*this};
};

}  // namespace zp::test
