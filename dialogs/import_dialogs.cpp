// The dialogs that ask what kind of file to import, and which parts of a previous-version sheet file.

#include "dialogs/form.h"

namespace zp::dlg {
namespace {

std::int16_t LastImportType = kImportDif;
std::uint16_t ImportModeFlags = IMPORT_WORKSHEET_DATA | IMPORT_CHARTS;

class TImportFileDlg : public tRecordForm<std::int16_t> {
public:
    TImportFileDlg()
        : tRecordForm("Select file type to import",
                      "Choose the format of the file. You are asked for its name next.", LastImportType) {
        SetContent({RadioGroup("File Types",
                               {
                                   "DIF:     standard Data Interchange File format",
                                   "CSV:    comma-separated data values, line by line",
                                   "WKS:   Lotus 123 worksheet",
                                   "ZPS:    Zephyrplot version 2 file",
                                   "ASCII:  text file, values separated by spaces/tabs",
                               },
                               record_)});
    }
};

// Its boxes are remembered as they were last set, even when it is cancelled.
class TImportModeDlg : public tForm {
public:
    TImportModeDlg()
        : tForm("Importing ZPS Files",
                "A version 2 file holds a worksheet and its charts. Import either, or both.") {
        SetContent({CheckBox("Import Worksheet &Data", Flag(ImportModeFlags, IMPORT_WORKSHEET_DATA)),
                    CheckBox("Import &Charts", Flag(ImportModeFlags, IMPORT_CHARTS))});
    }
};

}  // namespace
}  // namespace zp::dlg

std::int16_t GETIMPORTFILETYPE() {
    using namespace zp::dlg;
    return TImportFileDlg().Edit(LastImportType) ? LastImportType : kImportCancelled;
}

std::uint16_t SELECTZP2IMPORTMODE() {
    using namespace zp::dlg;
    return TImportModeDlg().Run() ? ImportModeFlags : 0;
}
