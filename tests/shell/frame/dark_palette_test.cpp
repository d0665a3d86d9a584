#include "shell/chart/ruler.h"
#include "shell/frame/message_window.h"
#include "shell/frame/status_line.h"
#include "shell/sheet/side_panes.h"
#include "tests/support/gui/dark_palettes.h"
#include "tests/support/shell/program_test.h"

namespace zp::test {
namespace {

class DarkPalette : public tProgramTest, public testing::WithParamInterface<tDarkPalette> {
protected:
    tDarkPaletteScope palette_{GetParam()};
};

// The panes that paint their texts in the palette's colours, and the standard widgets. The tabs and the
// headers paint the worksheet colours that the user chooses, text and background alike, whatever the palette.
TEST_P(DarkPalette, KeepsEveryTextOfTheMainAndTheChartWindowLegible) {
    Choose(tCommand::New);
    LogMessage("Sheet1.A1: Divide by zero.");
    Choose(tCommand::FocusMessages);
    Choose(tCommand::Tile);
    Settle();
    int panes = 0;
    for (QWidget* widget : Main().findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->size().isEmpty()) continue;
        SCOPED_TRACE(typeid(*widget).name());
        QWidget* painted = dynamic_cast<tAddressBox*>(widget) || dynamic_cast<tStatusText*>(widget) ||
                                   dynamic_cast<tRuler*>(widget)
                               ? widget
                           : dynamic_cast<tMsgWindow*>(widget) ? dynamic_cast<tMsgWindow*>(widget)->viewport()
                                                               : nullptr;
        if (!painted) continue;
        ++panes;
        EXPECT_GE(PaintedContrast(*painted), kLeastTextContrast);
    }
    EXPECT_EQ(panes, 5) << "the address box, the status text, two rulers and the messages";
    ExpectLegibleWidgetTexts(Main());
}

INSTANTIATE_TEST_SUITE_P(, DarkPalette, testing::Values(tDarkPalette::HandMade, tDarkPalette::Fusion),
                         PaletteName);

}  // namespace
}  // namespace zp::test
