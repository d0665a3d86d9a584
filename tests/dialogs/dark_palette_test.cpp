/*
 * Opens a series of dialogs under a dark palette and checks that the texts on their pages can be
 * read. The parameter selects the palette, and a scope object keeps it in force while the dialogs
 * run one after another. A single script step walks through the tabs of whichever dialog is open
 * and then closes it.
 */
#include <functional>

#include <QTabWidget>

#include "tests/dialogs/dialog_test.h"
#include "tests/support/gui/dark_palettes.h"

namespace zp::dlg {
namespace {

using test::tDarkPalette;

class DarkPalette : public testing::TestWithParam<tDarkPalette> {};

// Each page of each dialog, the previews and the periodic table among them.
TEST_P(DarkPalette, KeepsEveryTextOfTheDialogsLegible) {
    // Declared first so that it outlives all the dialogs created below.
    const test::tDarkPaletteScope palette(GetParam());
    // The results are ignored, since the dialogs are left with Escape and only their looks matter.
    const std::function<void()> dialogs[] = {
        [] {
            tCustomColors colors{};
            tChartOptions options{};
            DOCHARTOPTIONSDLG(options, colors);
        },
        [] {
            tCustomColors colors{};
            // The x axis entry carries the markup for Greek letters, so such text is checked as
            // well.
            tVectorOptions options{.sheetList = "Sheet1|Sheet2|", .xAxisList = "\\Sl\\S|", .yAxisList = "y|"};
            DOVECTOROPTIONSDLG(options, colors);
        },
        [] {
            tCustomColors colors{};
            tAxisOptions options{};
            DOAXISOPTIONSDLG(options, colors);
        },
        [] {
            tWorksheetOptions options{};
            DOWORKSHEETOPTIONSDLG(options);
        },
        [] {
            std::uint16_t format = 0;
            DOCELLFORMATDLG(format, tString("Format"));
        },
        [] {
            std::int16_t element = 26;
            SHOWPERIODICTABLE(element);
        },
        [] {
            std::int16_t arrangement = 0;
            DONEWCHARTDLG(arrangement);
        },
    };
    for (const auto& run : dialogs) {
        test::tModalScript script([](tFormDriver form) {
            QWidget& window = *form.Widget()->window();
            auto* notebook = window.findChild<QTabWidget*>();
            // A dialog without tabs has no notebook and counts as one page.
            for (int page = 0; page < (notebook ? notebook->count() : 1); ++page) {
                if (notebook) notebook->setCurrentIndex(page);
                // Lets the page just selected be laid out and painted before its texts are
                // examined.
                QApplication::processEvents();
                SCOPED_TRACE(window.windowTitle().toStdString() + " " + std::to_string(page));
                test::ExpectLegibleWidgetTexts(window);
            }
            // Ends the modal call; run() below does not return before that.
            form.Press(Qt::Key_Escape);
        });
        run();
    }
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, DarkPalette, testing::Values(tDarkPalette::HandMade, tDarkPalette::Fusion),
                         test::PaletteName);

}  // namespace
}  // namespace zp::dlg
