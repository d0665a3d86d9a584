// The questions about files that only the windows can ask.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace zp {

struct tFileFilter {
    std::string description;
    std::string pattern;  // as "*.ZP3", to be matched in any case; "*.*" matches every file
};

// The filters for opening and saving a workbook.
std::vector<tFileFilter> WorkbookFileFilters();

enum class tFileUse {
    Open,
    Save,  // asks before an existing file is overwritten
};

struct tFileRequest {
    tFileUse use = tFileUse::Open;
    std::string title = {};
    std::vector<tFileFilter> filters = {};  // the first is selected
    std::string defaultExtension = {};      // without its dot; added to a name that has none
    tPath initialName = {};
};

// What to take from a sheet file of the previous version.
struct tImportMode {
    bool cells = true;
    bool charts = true;
};

// The main window supplies the dialogs. This base stands in while there is none, and cancels everything.
class tFileDialogs {
public:
    virtual ~tFileDialogs() = default;

    // A full path, or nothing when the user cancels.
    virtual std::optional<tPath> ChooseFileName(const tFileRequest& /*request*/) { return std::nullopt; }
    // Neither part when the user cancels.
    virtual tImportMode SelectImportMode() { return {.cells = false, .charts = false}; }
};

// Makes these dialogs the current ones for as long as this object lives.
class tFileDialogsScope {
public:
    explicit tFileDialogsScope(tFileDialogs& dialogs);
    tFileDialogsScope(const tFileDialogsScope&) = delete;
    tFileDialogsScope& operator=(const tFileDialogsScope&) = delete;
    ~tFileDialogsScope();

private:
    tFileDialogs* previous_;
};

std::optional<tPath> ChooseFileName(const tFileRequest& request);
tImportMode SelectImportMode();

}  // namespace zp
