/*
 * Runs the dialogs that edit a colour, a pen, a brush and a font. The pen and brush dialogs are
 * forms over a record of their own, record_: the fields and the colour button write to it, and the
 * sample is painted from it, so the preview follows the choices before the caller's record is
 * touched. Colours and fonts go to the library's choosers, each within a scope that lends it
 * ChartPalette for the custom colours. Colours are compared as plain RGB values, so that a palette
 * colour is replaced only when a different one was chosen.
 */
#include "shell/chart/dialogs/attribute_dialogs.h"

#include <functional>

#include "chart/graphics/graphics_port.h"
#include "dialogs/choosers.h"
#include "dialogs/form.h"
#include "platform/font_table.h"
#include "platform/painter_device.h"
#include "shell/chart/dialogs/validated_fields.h"

namespace zp {
namespace {

using dlg::Column;
using dlg::Fields;
using dlg::Row;

constexpr int kSampleMargin = 5;

// A colour that is merely confirmed keeps its pair, which may follow the palette or stand for no line.
QPushButton* ColourButton(dlg::tForm& form, const tColour& colour, std::function<void(tRgb)> recolour) {
    // The button holds a reference to the colour, not a copy, so the colour must live as long as
    // the form. Both callers pass a part of their record_.
    QPushButton* button = form.Button("&Color...", [&colour, recolour = std::move(recolour)] {
        tRgb chosen = PaletteColour(colour);
        if (RunColourDialog(chosen) && chosen != PaletteColour(colour)) recolour(chosen);
    });
    // The swatch is repainted from the colour itself at each refresh, so recolour need not touch
    // the button.
    form.OnRefresh([button, &colour] { dlg::ShowSwatch(*button, PaletteColour(colour)); });
    return button;
}

// A preview that is drawn by the charts' own device, so that it shows just what the chart will.
dlg::tPreview* Sample(dlg::tForm& form, QSize leastSize, std::function<void(QPainter&, QSize)> paint) {
    dlg::tPreview* sample =
        form.Preview(leastSize, [paint = std::move(paint)](QPainter& painter, QSize size) {
            painter.translate(-0.5, -0.5);  // the device finds the centres of the pixels itself
            paint(painter, size);
        });
    sample->setAccessibleName("Sample");
    return sample;
}

// At the pen's true width on this screen.
void PaintPenSample(QPainter& painter, QSize size, const tPenRecord& pen) {
    const tRgb colour = PaletteColour(pen.colour);
    dlg::FillPaper(painter, dlg::kWhitePaper, colour);
    const double width = dlg::PenOfWidth(painter, colour, pen.width).widthF();
    // The line is drawn in by half its width as well as the margin, so that thick ends stay inside
    // the sample. At a width of 10 it starts at 5 + 5 = 10, and an end that reaches 5 further
    // stops at the margin.
    const double inset = kSampleMargin + width / 2;
    const double y = size.height() / 2;
    const tPolyline line = {{inset, y}, {size.width() - inset, y}};
    tPainterDevice(painter).DrawLines({&line, 1}, {.colour = colour, .width = width, .style = pen.style});
}

// The dialog's own colour shows through a transparent fill.
void PaintBrushSample(QPainter& painter, QSize size, tBrushRecord brush) {
    // The brush was passed by value, so replacing its outline for the preview leaves the dialog's
    // record alone.
    brush.outline = tPenRecord();
    const tMapping mapping{.scale = kScreenDpi / kPageUnitsPerInch, .offset = {0, 1.0 * size.height()}};
    // Rectangle takes page units, so the corners are chosen in pixels and converted back. In a
    // sample of 130 by 130 they are the pixels (5, 125) at the bottom left and (125, 5) at the top
    // right.
    const tPoint from = mapping.DeviceToPage({kSampleMargin, 1.0 * size.height() - kSampleMargin});
    const tPoint to = mapping.DeviceToPage({1.0 * size.width() - kSampleMargin, kSampleMargin});
    tPainterDevice device(painter);
    tGraphicsPort(tPageSettings(), device, mapping).Rectangle(from.x, from.y, to.x, to.y, brush);
}

class tPenDialog : public dlg::tRecordForm<tPenRecord> {
public:
    explicit tPenDialog(const tPenRecord& pen)
        : tRecordForm(
              "Set Pen Attributes",
              "Choose the style, the width and the color of the line. The width is in hundredths of a "
              "millimetre; 0 is the thinnest line that can be drawn.",
              pen) {
        constexpr int kWidthLength = 12;
        // The order matters: the choice is tied to record_.style by its position in this list.
        const QStringList styles = {"Solid",         "Close dots", "Spaced dots", "Close dashes",
                                    "Spaced dashes", "Dash-dot",   "Dash-dot-dot"};
        // In hundredths of a millimetre, so the upper limit of 999 is 9.99 mm.
        QLineEdit* width = NewIntegerEdit(*this, record_.width, {.min = 0, .max = 999});
        // Must follow NewIntegerEdit, which sets the validator's own maximum length; the later
        // call wins.
        width->setMaxLength(kWidthLength);

        SetContent({Row({
            RadioGroup("&Style", styles, record_.style),
            Column({
                Fields({{" &Width:", width}}),
                ColourButton(*this, record_.colour, [this](tRgb colour) { record_.SetColour(colour); }),
                Sample(*this, {200, 60},
                       [this](QPainter& painter, QSize size) { PaintPenSample(painter, size, record_); }),
            }),
        })});
    }
};

class tBrushDialog : public dlg::tRecordForm<tBrushRecord> {
public:
    explicit tBrushDialog(const tBrushRecord& brush)
        : tRecordForm(
              "Edit Plot Area Pattern ",
              "Choose the pattern with which the area is filled, and its color. \"Background\" fills it "
              "with the color of the page.",
              brush) {
        constexpr int kColumns = 2;
        // The lambda that captures this reference refers to the field of record_ itself, so it
        // stays valid after the constructor has returned.
        tColour& fill = record_.fill.colour;
        SetContent({Row({
            RadioGroup("Fill pattern", PatternNames(), record_.pattern, kColumns),
            Column({
                Sample(*this, {130, 130},
                       [this](QPainter& painter, QSize size) { PaintBrushSample(painter, size, record_); }),
                ColourButton(*this, fill, [&fill](tRgb colour) { fill = MatchPaletteColour(colour); }),
            }),
        })});
    }

private:
    // A name's position is its pattern number, so the fixed names must fill exactly the numbers
    // below FILL_BITMAP1. The bitmaps follow, counted from 1: FILL_BITMAP1 itself becomes "Bitmap
    // &1".
    static QStringList PatternNames() {
        QStringList names = {"Transparent",    "Background",       "Solid fill",
                             "Vertical hatch", "Horizontal hatch", "Forward slash",
                             "Backward slash", "Cross hatch",      "'T' hatch"};
        for (int pattern = FILL_BITMAP1; pattern < kFillPatternCount; ++pattern)
            names += QString("Bitmap &%1").arg(pattern - FILL_BITMAP1 + 1);
        return names;
    }
};

}  // namespace

bool RunColourDialog(tRgb& colour) {
    // Has to outlive the call of the chooser, which works with the custom colours while it is
    // open.
    const dlg::tCustomColorScope customColours(ChartPalette);
    const std::optional<tRgb> chosen = dlg::ChooseColor(dlg::OwnerWindow(), colour);
    if (chosen) colour = *chosen;
    return chosen.has_value();
}

bool RunPenDialog(tPenRecord& pen) {
    return tPenDialog(pen).Edit(pen);
}

bool RunBrushDialog(tBrushRecord& brush) {
    return tBrushDialog(brush).Edit(brush);
}

bool RunFontDialog(tFontRecord& font) {
    // Kept unchanged beside the chosen font, to tell a real change from a mere confirmation.
    const QFont shown = MakeLogFont(font);
    QFont chosen = shown;
    tRgb colour = PaletteColour(font.colour);
    {
        const dlg::tCustomColorScope customColours(ChartPalette);
        if (!dlg::ChooseFont(dlg::OwnerWindow(), chosen, colour, QFontDialog::ScalableFonts)) return false;
    }
    // Confirming without a change answers true but leaves the record as it was. Writing it back
    // regardless would replace its colour and pass the font through QFont, which need not return
    // the same values.
    if (chosen != shown || colour != PaletteColour(font.colour)) LogFontToRecord(chosen, colour, font);
    return true;
}

}  // namespace zp
