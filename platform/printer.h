// Printing, to a printer or a PDF file: the dialogs, the page loop and the report of a failure.
#pragma once

#include <memory>
#include <optional>

#include <QPageLayout>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace zp {

// The pages of one print job. They are drawn in the printer's own pixels, from the corner of the printable
// area.
class tPrintout {
public:
    struct tInfo {
        QString title;
        std::optional<QPageLayout::Orientation> orientation = std::nullopt;  // else the printer's stays
        bool offersPageRanges = false;
        bool offersSelection = false;
    };

    virtual ~tPrintout() = default;

    virtual tInfo Info() const = 0;
    // Lays the pages out for the printer that the user has chosen, and gives their number.
    virtual int Paginate(const QPrinter& printer, bool selectionOnly) = 0;
    // The first page is number 1.
    virtual void PrintPage(QPainter& painter, int page) = 0;
};

// Keeps the user's choice of printer and paper from one job to the next.
class tPrinter {
public:
    tPrinter();
    ~tPrinter();

    // Made on first use, because looking for printers can be slow.
    QPrinter& Device();

    void Setup(QWidget* parent);

    // Shows the print dialog, then prints. False when the user cancels, and after a failure has been shown.
    bool Print(QWidget* parent, tPrintout& printout);

private:
    std::unique_ptr<QPrinter> device_;
};

}  // namespace zp
