/*
 * Gives the panes a common paint entry, which records that painting is under way, and their common
 * font, tab height and cell colours.
 */
#include "shell/panes/pane.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include "shell/document/sheet_colours.h"

namespace zp {
namespace {

constexpr int kStatusFontPixels = 14;  // with its ascent and descent, a character is 16 pixels high

bool painting = false;

QColor ToColour(std::uint32_t rgb) {
    // Red is in the lowest byte: 0x0000FF gives red, 0xFF0000 blue.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace

bool tPane::IsAnyPainting() {
    return painting;
}

void tPane::paintEvent(QPaintEvent* event) {
    // Restores the earlier value, not plain false, so a nested paint leaves the outer one marked.
    const QScopedValueRollback scope(painting, true);
    QPainter painter(this);
    Paint(painter, event->rect());
}

QFont StatusFont() {
    QFont font("Arial");
    font.setPixelSize(kStatusFontPixels);
    return font;
}

int TabStripHeight() {
    // Multiplied before dividing, as 9 / 8 alone would be 1: a height of 16 gives 18.
    static const int height = QFontMetrics(StatusFont()).height() * 9 / 8;
    return height;
}

tPaneColours CellColours(int pair) {
    const tColourPair colours = SheetColourPair(pair);
    return {ToColour(colours.TextRgb()), ToColour(colours.BackgroundRgb())};
}

}  // namespace zp
