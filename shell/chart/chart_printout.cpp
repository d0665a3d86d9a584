/*
 * Prints a chart page on a single sheet by drawing its objects through a graphics port whose
 * mapping comes from the size and resolution of the paper.
 */
#include "shell/chart/chart_printout.h"

#include "chart/graphics/graphics_port.h"
#include "platform/painter_device.h"
#include "platform/qt_text.h"

namespace zp {

tPrintout::tInfo tChartPrintout::Info() const {
    // A cleared flag means landscape, as in the view commands.
    const bool portrait = page_.Settings().flags & PGS_PORTRAIT;
    return {.title = ToQString(page_.GetName()),
            .orientation = portrait ? QPageLayout::Portrait : QPageLayout::Landscape};
}

int tChartPrintout::Paginate(const QPrinter& /*printer*/, bool /*selectionOnly*/) {
    return 1;
}

void tChartPrintout::PrintPage(QPainter& painter, int /*page*/) {
    const QPaintDevice& paper = *painter.device();
    const tPageSettings& settings = page_.Settings();
    tPainterDevice device(painter);
    tGraphicsPort port(settings, device,
                       PrinterMapping(settings.flags, paper.width(), paper.height(), paper.logicalDpiX()));
    // The background must go down before the objects, or it would cover them.
    port.FillNonWhiteBackground(port.PaperBox());
    page_.Draw(port);
}

}  // namespace zp
