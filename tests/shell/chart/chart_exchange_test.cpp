/*
 * Carries charts out of the program through the clipboard, metafiles and the printer, brings
 * charts and pictures back in, and checks what arrives. The tests mostly go through the window's
 * commands and read the result from the clipboard, a file or the page. Sizes are checked by
 * parsing the placeable metafile and comparing its extents with the box of the object plus fixed
 * margins; contents are checked by playing the metafile into a recording device. The clipboard is
 * shared state, so within a test the order of copying, replacing its contents and pasting matters.
 */
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gmock/gmock.h>

#include "chart/graphics/metafile.h"
#include "chart/objects/axis.h"
#include "chart/objects/callout.h"
#include "chart/objects/picture_import.h"
#include "shell/chart/chart_metafile.h"
#include "shell/chart/chart_printout.h"
#include "tests/support/recording_device.h"
#include "tests/support/shell/chart_window_test.h"

namespace zp::test {
namespace {

using enum tCommand;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kOfficeMetaFile = R"(application/x-openoffice-wmf;windows_formatname="Image WMF")";
// Two margins of 160 units, converted at 2540 to 576, add about 1411 to each extent.
constexpr double kMargins = 2 * 160 * 2540.0 / 576;

class ChartExchangeTest : public tChartWindowTest {
protected:
    ChartExchangeTest() { StartWithChart(); }

    static QByteArray OfferedMetaFile() { return tClipboard::Data()->data(kOfficeMetaFile); }

    // The box holds the lines of the axes, but not the half of their width that lies beyond their ends.
    static void ExpectFrames(const QByteArray& metafile, const tBox& box) {
        constexpr double kPenEnds = 2 * 21;
        const auto picture = ParsePlaceableMetaFile(tBytes(metafile.begin(), metafile.end()));
        ASSERT_TRUE(picture);
        EXPECT_NEAR(picture->xExtent, box.Width() + kMargins, kPenEnds);
        EXPECT_NEAR(picture->yExtent, box.Height() + kMargins, kPenEnds);
    }
};

TEST_F(ChartExchangeTest, APlotAreaIsCopiedAsItsWholeChartAtItsTrueSize) {
    tChart& original = Chart();
    Select(&original.PlotArea());
    Press("Ctrl+C");
    ExpectFrames(OfferedMetaFile(), original.Box());

    Press("Ctrl+V");
    ASSERT_EQ(Selected()->GetTypeId(), tTypeId::Chart);
    EXPECT_EQ(Page().CountType(tTypeId::ChartVector), 2);
    // original was taken before pasting, since Chart() yields the pasted chart afterwards. The
    // copy must not cover the original exactly, yet lie at most 1000 units away in either
    // direction.
    EXPECT_NE(Chart().Offset(), original.Offset());
    EXPECT_LE(std::max(std::abs(Chart().Offset().x), std::abs(Chart().Offset().y)), 1000);
}

TEST_F(ChartExchangeTest, ACaptionIsPastedOnlyIntoASelectedAxis) {
    const std::vector<tAxis*> axes = Chart().Axes();
    Select(axes[0]->Caption());
    Choose(Copy);
    Page().SetModified(false);
    Choose(Paste);
    EXPECT_FALSE(Page().IsModified());

    Select(axes[1]);
    Choose(Paste);
    EXPECT_EQ(axes[1]->Name(), "Y-Axis");
    EXPECT_TRUE(Page().IsModified());
}

TEST_F(ChartExchangeTest, ACopiedPageOutlivesItsWorkbookAndKeepsItsOrder) {
    AddChart("Box (all 4 axes)");
    Choose(SelectAll);
    Choose(Copy);
    // New asks a question, answered with No in advance. The old workbook is then gone, so the
    // paste cannot rely on its objects; the clipboard must hold its own copy.
    modal.answers = {QMessageBox::No};
    Choose(New);
    Choose(FocusChart);
    Choose(Paste);

    const std::vector<tChart*> charts = Page().ChildrenOfType<tChart>();
    ASSERT_EQ(charts.size(), 2u);
    // The newest chart comes first, so finding the four axes at index 0 shows that the box chart,
    // added second, was also pasted second.
    EXPECT_EQ(charts[0]->Axes().size(), 4u);
    EXPECT_EQ(Selected(), nullptr);
}

TEST_F(ChartExchangeTest, PicturesOfOtherProgramsArePastedAndHandedOn) {
    Choose(Copy);
    const tBox box = Chart().Box();
    auto* foreign = new QMimeData;
    foreign->setData("image/x-wmf", OfferedMetaFile());
    // The clipboard takes ownership of the data, so foreign is neither deleted here nor used
    // again.
    QGuiApplication::clipboard()->setMimeData(foreign);
    Choose(Paste);
    ASSERT_EQ(Selected()->GetTypeId(), tTypeId::MetaFilePicture);
    Choose(Copy);
    // The box is that of the chart first copied: the margins must not be added a second time when
    // the pasted picture is passed on.
    ExpectFrames(OfferedMetaFile(), box);

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    Choose(Paste);
    ASSERT_EQ(Selected()->GetTypeId(), tTypeId::BitmapPicture);
    Choose(Copy);
    // The clipboard may return another pixel format, so the image is converted before comparing.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(image.format()), image);

    EXPECT_EQ(Selected()->Owner(), &Chart());
    Page().SetModified(false);
    Choose(AttachToPage);
    EXPECT_EQ(Selected()->Owner(), &Page());
    EXPECT_EQ(Selected()->Box().x1, 0);
    EXPECT_TRUE(Page().IsModified());
    EXPECT_FALSE(IsEnabled(AttachToPage));

    Page().SetModified(false);
    QGuiApplication::clipboard()->setText("no picture");
    Choose(Paste);
    EXPECT_FALSE(Page().IsModified());
}

TEST_F(ChartExchangeTest, AMetaFileWithoutAPlaceableHeaderIsPastedAtTheSizeOfItsWindow) {
    const tBytes bare =
        Hex("0100 0900 0003 11000000 0000 05000000 0000  05000000 0C02 6000 C000  03000000 0000");
    auto* foreign = new QMimeData;
    foreign->setData(kOfficeMetaFile,
                     QByteArray(reinterpret_cast<const char*>(bare.data()), std::ssize(bare)));
    QGuiApplication::clipboard()->setMimeData(foreign);
    Choose(Paste);
    ASSERT_EQ(Selected()->GetTypeId(), tTypeId::MetaFilePicture);
    EXPECT_NEAR(Selected()->Box().Width(), 5080, 0.5);
    EXPECT_NEAR(Selected()->Box().Height(), 2540, 0.5);
}

TEST_F(ChartExchangeTest, AFailedExportIsReportedAndLeavesTheOldFileWhole) {
    const tPath file = directory / "chart.wmf";
    // The name is given without an extension, and the file is then read as chart.wmf, so the
    // export has to append it.
    Choose(ExportMetafile, ChoosesFile(directory / "chart"));
    const std::string exported = ReadFile(file);
    ExpectFrames(QByteArray::fromStdString(exported), Chart().Box());

    EXPECT_FALSE(WriteMetaFileFile(Chart(), directory / "missing" / "chart.wmf"));
    // A vector on a sheet that does not exist gives nothing to export. The target is the file
    // written before, which must be neither emptied nor replaced.
    EXPECT_FALSE(WriteMetaFileFile(*Chart().InsertNew<ChartVector>("Empty", "Nowhere", 0, 0, 0), file));
    EXPECT_EQ(modal.messages.size(), 2u);
    EXPECT_EQ(ReadFile(file), exported);
}

// A picture shows nothing beyond its frame, so the leader that runs from a callout to its point widens it.
TEST_F(ChartExchangeTest, AnExportedCalloutHoldsItsWholeLeader) {
    Select(Chart().Vectors().front());
    tChartObject* callout = Choose(InsertCallout, Confirms);
    ASSERT_TRUE(callout);
    callout->MoveBy(6000, -9000, false);
    View().MarkStale();
    Choose(ExportMetafile, ChoosesFile(directory / "callout"));
    const std::string file = ReadFile(directory / "callout.wmf");
    const auto picture = ParsePlaceableMetaFile(tBytes(file.begin(), file.end()));
    ASSERT_TRUE(picture);

    // The frame has the extents of the picture, so playing it back does not scale it and the
    // points can be compared with page sizes directly.
    const tBox frame = {0, 0, float(picture->xExtent), float(picture->yExtent)};
    tRecordingDevice device;
    PlayMetaFile(picture->metafile, device, {}, frame);
    ASSERT_EQ(device.lines.size(), 2u) << "the border and the leader";
    for (const auto& line : device.lines) {
        for (const tDevicePoint& point : line.points)
            EXPECT_TRUE(PointInBox({float(point.x), float(point.y)}, frame)) << point.x << ", " << point.y;
    }
    int point = 12;  // as a new callout asks, which has the last of the five
    const tPoint target = Chart().VectorPointPosition(Chart().Vectors().front()->GetName(), point).value();
    // The target point enters as a box without size, so the union reaches exactly as far as the
    // leader does.
    const tBox whole = UnionBox(callout->Box(), {target.x, target.y, target.x, target.y});
    EXPECT_NEAR(frame.Width(), whole.Width() + kMargins, 30);
    EXPECT_NEAR(frame.Height(), whole.Height() + kMargins, 30);
}

// Other programs and paper are white, so white texts and axes on a blue page need the blue with them.
TEST_F(ChartExchangeTest, AnExportOrAPrintCarriesAPageBackgroundThatIsNotWhite) {
    constexpr std::size_t kPlaceableHeaderSize = 22;
    for (const bool blue : {false, true}) {
        if (blue) Choose(WhiteOnBlue);
        const std::optional<tBytes> file = MakeMetaFile(Chart());
        ASSERT_TRUE(file);
        tRecordingDevice device;
        // PlayMetaFile wants the metafile proper, so the placeable header is skipped.
        PlayMetaFile(std::span(*file).subspan(kPlaceableHeaderSize), device, {}, {0, 0, 20000, 15000});
        ASSERT_FALSE(device.polygons.empty() || device.lines.empty());

        // Starts inside out, so the first point sets all four edges.
        tDeviceRect drawn = {1e9, 1e9, -1e9, -1e9};
        const auto widen = [&drawn](const tPolyline& points) {
            for (const tDevicePoint& point : points) {
                drawn = {std::min(drawn.left, point.x), std::min(drawn.top, point.y),
                         std::max(drawn.right, point.x), std::max(drawn.bottom, point.y)};
            }
        };
        for (const auto& shape : device.polygons) widen(shape.points);
        for (const auto& line : device.lines) widen(line.points);
        // A background has to be painted first or it would cover the chart, so only the first
        // polygon is a candidate. It counts if it is solid blue and encloses all that was drawn;
        // on the white page it must not.
        const auto& first = device.polygons.front();
        const auto [left, right] = std::ranges::minmax(first.points, {}, &tDevicePoint::x);
        const auto [top, bottom] = std::ranges::minmax(first.points, {}, &tDevicePoint::y);
        const bool backdrop = first.style.brush.pattern == FILL_SOLID && first.style.brush.colour == kBlue &&
                              left.x <= drawn.left && top.y <= drawn.top && right.x >= drawn.right &&
                              bottom.y >= drawn.bottom;
        EXPECT_EQ(backdrop, blue);

        QImage printed(297, 210, QImage::Format_RGB32);
        printed.fill(Qt::white);
        {
            // The painter must be finished before the pixel is read, hence the inner block.
            QPainter painter(&printed);
            tChartPrintout(Page()).PrintPage(painter, 0);
        }
        EXPECT_EQ(printed.pixelColor(2, 2), blue ? QColor(Qt::blue) : QColor(Qt::white)) << "printed";
    }
}

TEST_F(ChartExchangeTest, APageIsPrintedAsVectorsInItsOwnOrientation) {
    for (const auto& [command, paper] :
         {std::pair{Landscape, "842.000000 595.000000"}, {Portrait, "595.000000 842.000000"}}) {
        Main().Printer().Device().setPageSize(QPageSize(QPageSize::A4));
        Choose(command);
        Choose(Print, PrintsTo(directory / "page.pdf"));
        const std::string pdf = ReadFile(directory / "page.pdf");
        EXPECT_THAT(pdf, HasSubstr(std::string("/MediaBox [0 0 ") + paper));
        // An embedded image would mean that the page was printed as pixels.
        EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);
    }

    Choose(InsertPage);
    Choose(Print);
    EXPECT_THAT(modal.messages, ElementsAre("Chart page is empty: nothing to print!"));
}

}  // namespace
}  // namespace zp::test
