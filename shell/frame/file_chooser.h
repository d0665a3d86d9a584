// The dialogs that ask about files.
#pragma once

#include <optional>

#include <QString>

#include "shell/document/file_dialogs.h"

class QWidget;

namespace zp {

// These are the document layer's dialogs for as long as this object lives.
class tFileChooser : public tFileDialogs {
public:
    explicit tFileChooser(QWidget& parent) : parent_(parent) {}

    std::optional<tPath> ChooseFileName(const tFileRequest& request) override;
    tImportMode SelectImportMode() override;

    // Nothing when the user cancels, and when there are no recent files.
    std::optional<tPath> ChooseRecentFile();

private:
    QWidget& parent_;
    QString directory_;  // of the file chosen last
    tFileDialogsScope scope_{*this};
};

}  // namespace zp
