#include "platform/printer.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

namespace zp {
namespace {

// Why a job failed, as the user is told; null for a job that went well.
using tFailure = const char*;

constexpr tFailure kDiskFull = "Out of disk space";
constexpr tFailure kCancelled = "Printing canceled";
constexpr tFailure kPrintError = "Error encountered during print";
constexpr tFailure kNoPages = "There are no pages in the chosen range";

// The width of a screen where none is known.
constexpr int kNarrowestScreen = 800;

// How long the box may take to reach the screen before the first page is drawn.
constexpr int kMostShowingMs = 250;

// The box that names the page being printed, with Cancel. It shows as the job starts, since a single page can
// take long to draw, and nothing reaches the screen while it is drawn.
class tAbortBox {
public:
    tAbortBox(QWidget* parent, const QString& title, int count) : box_(parent) {
        // The name as written, never as markup.
        auto* label = new QLabel(&box_);
        label->setTextFormat(Qt::PlainText);
        box_.setLabel(label);
        box_.setCancelButtonText("Cancel");
        box_.setRange(0, count);
        title_ = Shortened(title, *label);
        box_.setLabelText(Label(title_, 0));
        box_.setWindowTitle("Print");
        box_.setWindowModality(Qt::ApplicationModal);
        box_.setMinimumDuration(0);
        box_.setAutoReset(false);
        box_.setAutoClose(false);
        box_.setValue(0);
        QElapsedTimer clock;
        clock.start();
        while (!box_.isVisible() || !box_.windowHandle() || !box_.windowHandle()->isExposed()) {
            if (clock.elapsed() > kMostShowingMs) break;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        }
        box_.repaint();
    }

    // False once the user has cancelled.
    bool Printing(int done, int page) {
        box_.setLabelText(Label(title_, page));
        box_.setValue(done);
        // The page that follows may hold the event loop for long.
        box_.repaint();
        return !box_.wasCanceled();
    }

private:
    // A long name loses its middle, so that the box and its Cancel stay on the screen.
    static QString Shortened(const QString& title, const QLabel& label) {
        const QScreen* screen = label.screen();
        const int width = screen ? screen->availableGeometry().width() / 2 : kNarrowestScreen / 2;
        return label.fontMetrics().elidedText(title, Qt::ElideMiddle, width);
    }

    static QString Label(const QString& title, int page) {
        const QString job = QString("Printing '%1'").arg(title);
        return page > 0 ? job + QString("\nPage %1").arg(page) : job;
    }

    QString title_;
    QProgressDialog box_;
};

bool AskWhatToPrint(QWidget* parent, QPrinter& printer, const tPrintout::tInfo& info) {
    printer.setDocName(info.title);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    if (info.orientation) printer.setPageOrientation(*info.orientation);

    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, info.offersPageRanges);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, info.offersSelection);
    return dialog.exec() == QDialog::Accepted;
}

std::vector<int> ChosenPages(const QPrinter& printer, int pageCount) {
    const QPageRanges ranges = printer.pageRanges();
    const bool all = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    std::vector<int> pages;
    for (int page = 1; page <= pageCount; ++page) {
        if (all || ranges.contains(page)) pages.push_back(page);
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(pages);
    return pages;
}

tFailure PrintPages(QWidget* parent, QPrinter& printer, tPrintout& printout) {
    tAbortBox box(parent, printer.docName(), 1000);
    const int pageCount = printout.Paginate(printer, printer.printRange() == QPrinter::Selection);
    const std::vector<int> pages = ChosenPages(printer, pageCount);
    if (pages.empty()) return kNoPages;

    // Only the chosen pages are sent, so the spooler must not choose among them again.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});

    QPainter painter;
    if (!painter.begin(&printer)) return kPrintError;

    const int count = static_cast<int>(pages.size());
    const auto cancel = [&] {
        printer.abort();
        return kCancelled;
    };
    for (int i = 0; i < count; ++i) {
        if (!box.Printing(i * 1000 / count, pages[i])) return cancel();
        if (i > 0 && !printer.newPage()) return kPrintError;
        painter.save();
        printout.PrintPage(painter, pages[i]);
        painter.restore();
    }
    // A Cancel during the last page still stops the job.
    if (!box.Printing(1000, pages.back())) return cancel();
    return painter.end() && printer.printerState() != QPrinter::Error ? nullptr : kPrintError;
}

tFailure WriteWhole(const QString& name, const QByteArray& bytes) {
    const auto failure = [](const QFileDevice& file) {
        return file.error() == QFileDevice::ResourceError ? kDiskFull : kPrintError;
    };
    if (const QFileInfo target(name); target.exists() && !target.isFile()) {
        QFile device(name);  // a device or a pipe cannot be replaced
        const bool written = device.open(QIODevice::WriteOnly) && device.write(bytes) == bytes.size();
        return written && device.flush() ? nullptr : failure(device);
    }
    QSaveFile file(name);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    return written && file.commit() ? nullptr : failure(file);
}

// Qt does not notice when writing a PDF file fails. So it writes a draft, which is checked and then copied.
tFailure PrintToFile(QWidget* parent, QPrinter& printer, tPrintout& printout) {
    const QTemporaryDir directory;
    if (!directory.isValid()) return kPrintError;
    QFile draft(directory.filePath("draft.pdf"));

    const QString target = printer.outputFileName();
    printer.setOutputFileName(draft.fileName());
    const tFailure failure = PrintPages(parent, printer, printout);
    printer.setOutputFileName(target);
    if (failure) return failure;

    const QByteArray pdf = draft.open(QIODevice::ReadOnly) ? draft.readAll() : QByteArray();
    return pdf.trimmed().endsWith("%%EOF") ? WriteWhole(target, pdf) : kDiskFull;
}

}  // namespace

tPrinter::tPrinter() = default;
tPrinter::~tPrinter() = default;

QPrinter& tPrinter::Device() {
    if (!device_) device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *device_;
}

void tPrinter::Setup(QWidget* parent) {
    QPageSetupDialog(&Device(), parent).exec();
}

bool tPrinter::Print(QWidget* parent, tPrintout& printout) {
    QPrinter& printer = Device();
    const tPrintout::tInfo info = printout.Info();
    if (!AskWhatToPrint(parent, printer, info)) return false;

    const bool toFile = !printer.outputFileName().isEmpty();
    const tFailure failure = (toFile ? PrintToFile : PrintPages)(parent, printer, printout);
    if (!failure) return true;

    QMessageBox box(QMessageBox::Critical, "Print Error",
                    QString("'%1' not printed. %2.").arg(info.title, failure), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

}  // namespace zp
