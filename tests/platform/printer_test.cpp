/*
 * Runs print jobs through tPrinter with a scripted print dialog, and checks them from three sides:
 * the pages drawn, the messages shown and the output file. The fixture's Print queues the dialog's
 * answer, clears the records of the previous job and starts the new one. While the job runs, the
 * printout notes the page and the state of the abort box, and may press Cancel. The title and
 * cancelAt are not cleared between jobs, so they hold until a test sets them again.
 */
#include "platform/printer.h"

#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QTextDocument>
#include <gmock/gmock.h>

#include "tests/support/gui/modal_script.h"
#include "tests/support/test_files.h"

namespace zp::test {
namespace {

using testing::ElementsAre;

class tCountingPrintout : public tPrintout {
public:
    std::vector<int> printed;
    std::vector<QString> shown;   // what the abort box says while each page is drawn
    std::vector<QSize> sizes;     // and how large it is
    std::vector<bool> asWritten;  // whether its text is taken as it stands, never as markup
    int cancelAt = 0;             // the page during which the user presses Cancel
    QString title = "Run 7";

    tInfo Info() const override { return {title, QPageLayout::Landscape, true, true}; }
    // These counts bound the page ranges of the tests: of "1,3-9" the pages 1, 3 and 4 are left,
    // and of "5-6" nothing.
    int Paginate(const QPrinter& /*printer*/, bool selectionOnly) override { return selectionOnly ? 1 : 4; }
    void PrintPage(QPainter& painter, int page) override {
        // Holds only if the landscape layout from Info has reached the device before the painter
        // is opened.
        EXPECT_GT(painter.device()->width(), painter.device()->height());
        EXPECT_GE(painter.device()->logicalDpiX(), 600);
        printed.push_back(page);
        auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        // A missing or hidden box is recorded as an empty text, which keeps one entry per page, so
        // that ElementsAre fails on it and not on a shifted list.
        shown.push_back(box && box->isVisible() ? box->labelText() : "");
        if (box) sizes.push_back(box->size());
        const auto* label = box ? box->findChild<QLabel*>() : nullptr;
        // A label that detects its format by itself passes too, as long as Qt would not take its
        // text for markup.
        if (label)
            asWritten.push_back(label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()));
        // The page is already in printed by now, so a cancelled job ends with the page named by
        // cancelAt. Pages count from 1, so 0 cancels nothing.
        if (box && page == cancelAt) box->cancel();
    }
};

class PrinterTest : public testing::Test {
protected:
    // The answer must be queued before printer.Print, which returns only when the job is over. The
    // result is that of the job: false when it was cancelled or failed.
    bool Print(const tPath& target, QPrinter::PrintRange range = QPrinter::AllPages, const char* pages = "") {
        modal.Then([=](tFormDriver form) {
            auto* dialog = qobject_cast<QPrintDialog*>(form.Widget());
            // The qualified call closes the dialog through the base class, so QPrintDialog's own
            // accept does not run and the settings below are the ones that count.
            dialog->QDialog::accept();
            dialog->printer()->setOutputFileName(target.c_str());
            dialog->printer()->setPageRanges(QPageRanges::fromString(pages));
            dialog->printer()->setPrintRange(range);
        });
        printout.printed.clear();
        printout.shown.clear();
        printout.sizes.clear();
        printout.asWritten.clear();
        return printer.Print(nullptr, printout);
    }

    tScratchDirectory directory;
    // Built from directory, which must therefore be declared before it.
    const tPath pdf = directory / "out.pdf";
    tModalScript modal;
    tPrinter printer;
    tCountingPrintout printout;
};

TEST_F(PrinterTest, PrintsTheChosenPages) {
    const struct {
        QPrinter::PrintRange range;
        const char* pages;
        std::vector<int> printed;
    } cases[] = {
        {QPrinter::PageRange, "1,3-9", {1, 3, 4}},
        {QPrinter::AllPages, "", {1, 2, 3, 4}},
        {QPrinter::Selection, "", {1}},
    };
    for (const auto& [range, pages, printed] : cases) {
        EXPECT_TRUE(Print(pdf, range, pages));
        EXPECT_EQ(printout.printed, printed);
        // A PDF's page tree gives its number of pages as /Count, so this looks at the file itself:
        // pages 1, 3 and 4 make "/Count 3".
        EXPECT_THAT(ReadFile(pdf), testing::HasSubstr("/Count " + std::to_string(printed.size())));
    }
}

// The box is up before the first page, which may take long to draw, and its Cancel stops the job even during
// the last page.
TEST_F(PrinterTest, ShowsThePageBeingPrintedAndCancels) {
    EXPECT_TRUE(Print(pdf, QPrinter::PageRange, "2-3"));
    EXPECT_THAT(printout.shown, ElementsAre("Printing 'Run 7'\nPage 2", "Printing 'Run 7'\nPage 3"));

    WriteFile(pdf, "old");
    // Page 2 is in the middle of the job and page 4 is its last, after which no further page would
    // come to notice the Cancel.
    for (const int page : {2, 4}) {
        printout.cancelAt = page;
        EXPECT_FALSE(Print(pdf));
        EXPECT_EQ(printout.printed.back(), page);
    }
    EXPECT_THAT(modal.messages, ElementsAre("'Run 7' not printed. Printing canceled.",
                                            "'Run 7' not printed. Printing canceled."));
    EXPECT_EQ(ReadFile(pdf), "old");
}

// A chart's name is shown as written, and a long one is shortened in its middle, so that the box and its
// Cancel stay on the screen.
TEST_F(PrinterTest, ShowsAnyNameInTheAbortBox) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    printout.title = "<b>Run</b> &amp; 8";
    EXPECT_TRUE(Print(pdf, QPrinter::PageRange, "1"));
    EXPECT_THAT(printout.shown, ElementsAre("Printing '<b>Run</b> &amp; 8'\nPage 1"));
    EXPECT_THAT(printout.asWritten, ElementsAre(true));
    printout.title = QString("Long ").repeated(200) + "end";
    EXPECT_TRUE(Print(pdf, QPrinter::PageRange, "1"));
    // Stops the test here if no page was drawn, since the lines below read the first entry.
    ASSERT_EQ(printout.shown.size(), 1u);
    EXPECT_TRUE(printout.shown[0].startsWith("Printing 'Long Long")) << printout.shown[0].toStdString();
    EXPECT_TRUE(printout.shown[0].endsWith("end'\nPage 1")) << printout.shown[0].toStdString();
    EXPECT_LE(printout.sizes[0].width(), screen.width());
}

TEST_F(PrinterTest, ReportsAFailureAndLeavesAnOldFileWhole) {
    WriteFile(pdf, "old");
    // On Linux this device can be opened, but every write to it fails for want of space, so the
    // error arises while writing and not at the start.
    EXPECT_FALSE(Print("/dev/full"));
    EXPECT_FALSE(Print(directory / "missing/out.pdf"));
    // The printout has four pages, so nothing is left to print, and the old file must survive that
    // too.
    EXPECT_FALSE(Print(pdf, QPrinter::PageRange, "5-6"));

    EXPECT_THAT(modal.messages, ElementsAre("'Run 7' not printed. Out of disk space.",
                                            "'Run 7' not printed. Error encountered during print.",
                                            "'Run 7' not printed. There are no pages in the chosen range."));
    EXPECT_EQ(ReadFile(pdf), "old");
}

}  // namespace
}  // namespace zp::test
