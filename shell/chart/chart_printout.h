// A chart page as a print job.
#pragma once

#include "chart/objects/chart_page.h"
#include "platform/printer.h"

namespace zp {

// One sheet, in the page's orientation, with the page's objects. A background other than white is printed
// too, since white texts and axes would vanish without it.
class tChartPrintout final : public tPrintout {
public:
    explicit tChartPrintout(tChartPage& page) : page_(page) {}

    tInfo Info() const override;
    int Paginate(const QPrinter& printer, bool selectionOnly) override;
    void PrintPage(QPainter& painter, int page) override;

private:
    tChartPage& page_;
};

}  // namespace zp
