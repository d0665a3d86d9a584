/*
 * Checks the library as a binary and a few of its basics. Inspect locates the loaded shared
 * object, runs a command-line tool on it and picks words from the output; the other tests call the
 * library in the usual way.
 */
#include <dlfcn.h>

#include <QProcess>
#include <QRegularExpression>

#include "tests/dialogs/dialog_test.h"

namespace zp::dlg {
namespace {

// The first group of each match in what a tool reports on the library.
std::vector<std::string> Inspect(const QString& tool, const QStringList& options, const QString& pattern) {
    Dl_info library{};
    // RTLD_NEXT searches the objects loaded after this one, so the address lies in the shared
    // library and dladdr yields its path, not that of the test program.
    dladdr(dlsym(RTLD_NEXT, "DOABOUTBOX"), &library);
    QProcess process;
    process.start(tool, options + QStringList{library.dli_fname});
    // Waits without a time limit, and also fails when the tool could not be started.
    EXPECT_TRUE(process.waitForFinished(-1));

    std::vector<std::string> found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(process.readAllStandardOutput())) {
        found.push_back(match.captured(1).toStdString());
    }
    return found;
}

TEST(Library, ExportsTheSixteenFunctionsAndNothingElse) {
    // The tool prints the symbol name last on its line, which the pattern captures. The match is
    // exact in both directions, so a helper that becomes visible by accident fails it too.
    EXPECT_THAT(Inspect("nm", {"--dynamic", "--defined-only"}, "(\\S+)\n"),
                testing::UnorderedElementsAre(
                    "DOABOUTBOX", "DOSELECTTYPEDLG", "DONEWCHARTDLG", "DOAXISOPTIONSDLG",
                    "DOVECTOROPTIONSDLG", "DOWORKSHEETOPTIONSDLG", "DOCHARTOPTIONSDLG", "DOSORTCELLSDLG",
                    "DODELETECELLSDLG", "DOINSERTCELLSDLG", "DOCELLFORMATDLG", "SHOWPERIODICTABLE",
                    "SELECTZP2IMPORTMODE", "DOOBJECTSIZEDLG", "EDITLEGEND", "GETIMPORTFILETYPE"));
}

TEST(Library, ShortStringsStayWithinTheirField) {
    EXPECT_EQ(tShortString<3>("abcdef").View(), "abc");
    // The first byte is the length. It claims 127 characters where the field has room for 3, and
    // View must stop at those 3.
    const std::array<char, 4> damaged = {'\x7F', 'a', 'b', 'c'};
    EXPECT_EQ(std::bit_cast<tShortString<3>>(damaged).View(), "abc");
}

TEST(AboutBox, ShowsTheCallersVersion) {
    tModalScript script([](tFormDriver form) {
        EXPECT_EQ(form.Title(), "About Zephyrplot");
        EXPECT_TRUE(form.Shows("Version 1 ß"));
        form.Press(Qt::Key_Return);
        EXPECT_FALSE(form.IsOpen());
    });
    // 0xDF is the single-byte code of the sharp s that the step looks for in UTF-8.
    DOABOUTBOX(tString("Version 1 \xDF"));
}

}  // namespace
}  // namespace zp::dlg
