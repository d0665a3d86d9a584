/*
 * Checks what the drawing code leaves behind: pixels in images, records in metafiles, paths on a
 * recording paper, and the widths and letters of fonts. Many tests draw the same thing twice,
 * through the device and by a plainer route, and compare the results. Difference tells whether ink
 * is in the wrong place and Ink whether there is too much or too little of it. Painters stand in
 * inner blocks so that they have ended before their image or paper is examined. Random points come
 * from a fixed seed, so that a failure repeats.
 */
#include <cmath>
#include <functional>
#include <random>

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include "chart/graphics/dib.h"
#include "chart/graphics/metafile_objects.h"
#include "chart/graphics/patterns.h"
#include "chart/graphics/symbols.h"
#include "platform/painter_device.h"
#include "tests/support/gui/render.h"
#include "tests/support/test_files.h"

namespace zp::test {
namespace {

// The bytes before the first record. The functions that check, split and play a metafile here are
// given what follows them.
constexpr std::size_t kPlaceableHeaderSize = 22;

// The part of the pixels that differ plainly, once both images are reduced to a size at which a shift by one
// pixel does not count.
double Difference(const QImage& a, const QImage& b) {
    // Both images are brought to a sixth of the size of the first, so the second may have another
    // size. An image of 1009 by 714 becomes 168 by 119.
    const auto reduced = [size = a.size() / 6](const QImage& image) {
        return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage first = reduced(a);
    const QImage second = reduced(b);
    int count = 0;
    for (int y = 0; y < first.height(); ++y) {
        // Greys run from 0 to 255; a pixel counts as different once they are more than 64 apart.
        for (int x = 0; x < first.width(); ++x)
            count += std::abs(qGray(first.pixel(x, y)) - qGray(second.pixel(x, y))) > 64;
    }
    return 1.0 * count / (first.width() * first.height());
}

// Draws something of each kind that a page may hold: all fill patterns, all line styles, clipped
// and free text, and a bitmap. The exported and the shown page both come from here, so what is
// added is compared as well.
void DrawSpecimen(tGraphicsPort& port) {
    tBrushRecord brush;
    brush.fill.colour = {5, 0};
    // The pattern of the brush is itself the counter, so each marker is drawn with the next
    // pattern, 1400 further right. The symbol type starts over after ten.
    for (brush.pattern = 0; brush.pattern < kFillPatternCount; ++brush.pattern) {
        port.Marker(1000 + 1400 * brush.pattern, 17000, 600, brush.pattern % 10, brush);
    }
    for (int style = 0; style < kLineStyleCount; ++style) {
        port.SetPenRecord({{2, 0}, 80, style});
        // The lines fall by 1000 across their length and lie 500 apart, so a slanted line is
        // tested in each style.
        port.Line(1000, 15000 - 500 * style, 25000, 14000 - 500 * style);
    }
    tFontRecord font;
    font.size = 120;
    font.angle = 20;
    font.colour = {3, 0};
    port.SelectFontRecord(font);
    port.SetTextAlign(TXA_LEFT);
    // The text below starts inside this box, so that the clipping has something to cut.
    port.SetClipRect(tBox{0, 0, 9000, 9000});
    port.DrawTextAt(1000, 5000, "Cut off");
    // Without this the next text, which starts at the right edge of the box, would be clipped too.
    port.SetClipRect(std::nullopt);
    port.DrawTextAt(9000, 1500, "\\s\xB4m\\sm\\p2");
    // Two pixels, opaque black and opaque yellow, are stretched over the whole box.
    port.DrawDib(EncodeDib({2, 1, {0xFF000000, 0xFFFFFF00}}), 0, {20000, 1000, 26000, 5000});
}

TEST(MetaFileDevice, AnExportedPagePlaysBackAsTheScreenShowsIt) {
    const tPageSettings settings{.flags = PGS_CLIPSYMBOLS};
    const tBytes file = ExportPage(settings, DrawSpecimen);
    const auto metafile = std::span(file).subspan(kPlaceableHeaderSize);
    ASSERT_TRUE(IsSoundMetaFile(metafile));

    // Comes to about 705.6. The picture thus plays into a box from -705.6 to 27405.6 across and to
    // 19605.6 upwards, wider than the 26700 by 18900 units on each side.
    constexpr float kMargin = 160 * 2540.0f / 576;
    const QSize naturalSize{1009, 714};
    // Played without the page settings of the export, so the clipping that they ask for must come
    // from the records.
    const QImage played = RenderPage(
        {},
        [&](tGraphicsPort& port) {
            port.PlayMetaFile(metafile, {-kMargin, -kMargin, 26700 + kMargin, 18900 + kMargin});
        },
        naturalSize);
    const QImage shown = RenderPage(settings, DrawSpecimen, naturalSize);
    // The specimen must cover a good part of the page, or two empty pictures would pass the
    // comparison below. The blank page has another size, which Difference evens out.
    EXPECT_GT(Difference(shown, RenderPage({}, [](tGraphicsPort&) {})), 0.05);
    // Of the 168 by 119 reduced pixels, 19992 in all, at most 19 may differ.
    EXPECT_LT(Difference(shown, played), 0.001);
}

// A bit pattern is written once, as a brush of its bits, and not as a shape for each of its cells.
TEST(MetaFileDevice, PatternedSymbolsShareOneBrushOfTheirBits) {
    constexpr int kSymbolsEach = 10;
    constexpr int kPatterns = 6;
    const tBytes file = ExportPage({}, [](tGraphicsPort& port) {
        tBrushRecord brush;
        brush.fill.colour = {5, 0};
        for (int i = 0; i < kSymbolsEach * kPatterns; ++i) {
            // Ten symbols in a row share a pattern: symbol 37 has FILL_BITMAP1 + 3. Circles and
            // squares take turns, so a brush has to serve both.
            brush.pattern = FILL_BITMAP1 + i / kSymbolsEach;
            port.Marker(1500 + 400 * i, 9000, 1500, i % 2 == 0 ? kCircleSymbol : kSquareSymbol, brush);
        }
    });
    const tMetaRecords metafile = SplitMetaFile(std::span(file).subspan(kPlaceableHeaderSize));
    ASSERT_TRUE(metafile.isSound);

    const tMeasuringDevice device;
    std::vector<tDeviceBrush> brushes;
    int shapes = 0;
    for (const tMetaRecord& record : metafile.records) {
        // Counted before the records that make no brush are skipped, since the shapes are among
        // those.
        shapes += record.function == tMetaFunction::Ellipse || record.function == tMetaFunction::Polygon;
        if (record.function != tMetaFunction::CreateDibBrush) continue;
        const auto object = ReadMetaObject(record, device);
        ASSERT_TRUE(object && std::holds_alternative<tMetaBrush>(*object));
        brushes.push_back(std::get<tMetaBrush>(*object).brush);
    }
    // One ellipse or polygon for each of the 60 symbols; a pattern drawn cell by cell would give
    // far more.
    EXPECT_EQ(shapes, kSymbolsEach * kPatterns);
    // Six brushes, not sixty. They are expected in the order in which the patterns were first
    // used, and the loop below relies on their number.
    ASSERT_EQ(brushes.size(), kPatterns);
    for (int n = 0; n < kPatterns; ++n) {
        EXPECT_EQ(brushes[n].bits, FillPatternBits(FILL_BITMAP1 + n)) << n;
        EXPECT_EQ(brushes[n].colour, PaletteColour({5, 0}));
        EXPECT_EQ(brushes[n].background, kWhite);
    }
}

TEST(PainterDevice, SampleMetaFilesLookLikeTheirReferencePictures) {
    SKIP_WITHOUT_SAMPLES();
    for (const std::string name : {"ant", "fjftest", "cell", "imageWMF", "negApmText2"}) {
        // The reference sets the size of the image to be drawn, so that both can be compared pixel
        // by pixel.
        const QImage reference(SamplePath("wmf/" + name + ".png").c_str());
        tInStream in(SamplePath("wmf/" + name + ".wmf"));
        in.Skip(kPlaceableHeaderSize);
        QImage image(reference.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            tPainterDevice device(painter);
            // The picture is given the whole image: its full width, and in height from minus the
            // image's height up to 0.
            PlayMetaFile(in.ReadBytes(in.Remaining()), device, {},
                         {0, -1.0f * image.height(), 1.0f * image.width(), 0});
        }
        EXPECT_LT(Difference(image, reference), 0.01) << name;
    }
}

TEST(PainterDevice, LevelLinesAndSymbolsStaySharpAtEveryPixelDensity) {
    for (const int density : {1, 2}) {
        QImage image(100 * density, 100 * density, QImage::Format_RGB32);
        image.setDevicePixelRatio(density);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            tPainterDevice device(painter);
            // Neither the line nor the symbol lies on whole pixels, and the width of 1.2 is no
            // whole number either. Drawn just as given, their edges would be blurred.
            device.DrawLines(std::array{tPolyline{{10, 10.3}, {90, 10.3}}}, {.width = 1.2});
            device.DrawSymbol({50.2, 50.7}, {kPlusSymbol, 20, {tDevicePen{}}});
        }
        // These columns cross the level line and the level arm of the plus, but stay clear of its
        // upright arm at 50.2.
        for (const int x : {40, 60}) {
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                // The painter works in units and the image in pixels, so at density 2 the column
                // 40 is pixel column 80.
                const int grey = qGray(image.pixel(x * density, y));
                // A grey in between would be an edge smeared over two pixels.
                EXPECT_TRUE(grey < 8 || grey > 247) << density << ' ' << y;
                ink += grey < 8;
            }
            // Two strokes, each one unit thick: 2 dark pixels at density 1, and 4 at density 2.
            EXPECT_EQ(ink, 2 * density);
        }
    }
}

// A symbol of any size, small or as large as a zoomed chart shows it, and wholly or partly in the picture,
// sits on whole pixels and looks as the painter draws it there, in a picture that holds all of it.
TEST(PainterDevice, SymbolsOfEverySizeLookAsThePainterDrawsThemOnWholePixels) {
    // The margin exceeds the largest symbol, so the bigger picture holds all of it. A symbol of
    // size 210 at x 5.2 would reach far past the left edge of the smaller one.
    constexpr int kWidth = 300, kHeight = 200, kMargin = 260;
    const tDevicePen outline{.colour = MakeRgb(0, 0, 160), .width = 1};
    // One style is filled and the other has only its outline, with the brush left at its default.
    const tShapeStyle styles[] = {{.outline = outline, .brush = {FILL_SOLID, MakeRgb(250, 200, 0)}},
                                  {.outline = outline}};
    for (const int density : {1, 2}) {
        // The centre on whole pixels for the outline's width, as a stamp of the symbol is laid.
        const auto snap = [density](double position) {
            // At density 1 the centre 60.3, 40.8 goes to 60.5, 40.5. At density 2 half units are
            // allowed, and it goes to 60.5, 41.
            return std::round((position - 0.5) * density) / density + 0.5;
        };
        const auto blank = [density](int width, int height) {
            QImage image(width * density, height * density, QImage::Format_RGB32);
            image.setDevicePixelRatio(density);
            image.fill(Qt::white);
            return image;
        };
        for (const tDevicePoint centre : {tDevicePoint{60.3, 40.8}, {5.2, 150.6}}) {
            for (const double size : {6.0, 40.0, 120.0, 210.0}) {
                for (const int type :
                     {kCircleSymbol, kSquareSymbol, kTriangleDownSymbol, kCircledCrossSymbol}) {
                    for (const tShapeStyle& style : styles) {
                        const tSymbol symbol{type, size, style};
                        QImage drawn = blank(kWidth, kHeight);
                        QImage whole = blank(kWidth + 2 * kMargin, kHeight + 2 * kMargin);
                        {
                            QPainter painter(&drawn);
                            tPainterDevice(painter).DrawSymbol(centre, symbol);
                        }
                        {
                            QPainter painter(&whole);
                            // The qualified name calls the general drawing of tDevice, past any
                            // override in tPainterDevice, and so gives the picture to compare
                            // with.
                            tPainterDevice(painter).tDevice::DrawSymbol(
                                {snap(centre.x) + kMargin, snap(centre.y) + kMargin}, symbol);
                        }
                        // Cuts out the part that matches the smaller picture. The copy is measured
                        // in pixels, hence the density.
                        const QImage expected =
                            whole.copy(kMargin * density, kMargin * density, drawn.width(), drawn.height());
                        int worst = 0;
                        for (int y = 0; y < drawn.height(); ++y) {
                            for (int x = 0; x < drawn.width(); ++x) {
                                const QRgb a = drawn.pixel(x, y);
                                const QRgb b = expected.pixel(x, y);
                                // Keeps the largest difference in any one colour channel, so a
                                // single wrong pixel is enough to fail.
                                worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                                                  std::abs(qGreen(a) - qGreen(b)),
                                                  std::abs(qBlue(a) - qBlue(b))});
                            }
                        }
                        // Laid over white, the stamp's edges may round a little differently.
                        EXPECT_LE(worst, 4) << density << ' ' << centre.x << ' ' << size << ' ' << type << ' '
                                            << style.brush.pattern;
                    }
                }
            }
        }
    }
}

TEST(PainterDevice, ASpikeInADenseLineIsNotThinnedAway) {
    const QImage image = RenderPage({},
                                    [](tGraphicsPort& port) {
                                        port.SetPenRecord({{}, 200});
                                        port.MoveTo(0, 1000);
                                        // The points are one unit apart while the picture is only
                                        // 267 pixels wide, so a great many share each column and
                                        // may be thinned. Point 5003 alone makes the spike, and
                                        // has to survive.
                                        for (int i = 1; i < 9999; ++i)
                                            port.LineTo(i, i == 5003 ? 18000 : 1000);
                                    },
                                    {267, 189});
    // Column 50 is where the spike stands, and row 12 is near the top of the picture, far from the
    // rest of the line.
    EXPECT_LT(qGray(image.pixel(50, 12)), 128);
}

// The ink of a picture: how far it is from white, added up over its pixels.
double Ink(const QImage& image) {
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        // White adds 0 and black 255. The sum knows nothing of places, which is why Difference is
        // used beside it.
        for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
    }
    return ink;
}

// A line of many points, in any order and any style, looks as the painter would stroke each of its dashes.
TEST(PainterDevice, LongLinesLookAsThePainterStrokesThem) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> uniform(0, 1);
    tPolyline wave;
    tPolyline scattered;
    // The wave runs across the image three times, with steps too far apart to be thinned. The scattered
    // points jump back and forth, as far as the image allows without filling it.
    for (int i = 0; i < 1200; ++i) {
        // The remainder is taken first, so x starts over every 400 points. Point 850 has x 105
        // and, as 850 / 400 is 2 in whole numbers, swings about the height of 380.
        const double x = i % 400 * 2.1;
        wave.push_back({10 + x, 80 + i / 400 * 150 + 40 * std::sin(x / 30) + 8 * uniform(random)});
        // Within braces the two random numbers are drawn from left to right, so the points do not
        // depend on the compiler's choice of order.
        scattered.push_back({10 + i * 0.7 + 60 * uniform(random), 100 + 300 * uniform(random)});
    }
    // Thin and thick pens, solid and dashed. The widths lie on both sides of 3, where the caps of
    // the comparison below change.
    constexpr struct {
        double width;
        int style;
    } kPens[] = {{1, LS_SOLID},     {1, LS_CLOSEDOTS}, {1, LS_DASHDOTDOT}, {1.6, LS_SPACEDDASHES},
                 {2.4, LS_DASHDOT}, {2.4, LS_SOLID},   {4, LS_SOLID},      {4, LS_CLOSEDASHES}};
    for (const auto& [order, density] : {std::pair{0, 1}, {1, 1}, {0, 2}, {1, 2}}) {
        const tPolyline& line = order == 0 ? wave : scattered;
        for (const auto [width, style] : kPens) {
            const tDevicePen pen{.colour = MakeRgb(0, 0, 160), .width = width, .style = style};
            QImage drawn(900 * density, 500 * density, QImage::Format_RGB32);
            drawn.setDevicePixelRatio(density);
            drawn.fill(Qt::white);
            QImage stroked = drawn;
            {
                QPainter painter(&drawn);
                tPainterDevice(painter).DrawLines({&line, 1}, pen);
            }
            {
                QPainter painter(&stroked);
                painter.setRenderHint(QPainter::Antialiasing);
                // The pen is solid because Dashes has already cut the line. Thin lines get square
                // caps, and those from 3 up round ones.
                painter.setPen(QPen(ToQColor(pen.colour), width, Qt::SolidLine,
                                    width >= 3 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
                for (const tPolyline& dash : Dashes({&line, 1}, pen)) {
                    // Each segment is stroked on its own, so that a crossing or dense line is laid
                    // down piece by piece. A dash of a single point would draw nothing here.
                    for (std::size_t i = 1; i < dash.size(); ++i) {
                        painter.drawLine(QPointF(dash[i - 1].x, dash[i - 1].y),
                                         QPointF(dash[i].x, dash[i].y));
                    }
                }
            }
            // The total ink may be off by 12 percent, which catches lines that are too thin, too
            // pale or missing dashes.
            EXPECT_NEAR(Ink(drawn) / Ink(stroked), 1, 0.12)
                << order << density << ' ' << width << ' ' << style;
            EXPECT_LT(Difference(stroked, drawn), 0.002) << order << density << ' ' << width << ' ' << style;
        }
    }
}

// Paper that keeps each path it is given, with the pen that strokes it.
class tRecordedPaper : public QPaintDevice {
public:
    // The path is kept as it was given, apart from its transform, so that a test can tell a moved
    // path from one with other coordinates.
    struct tStroke {
        QPainterPath path;
        QPen pen;
        QTransform transform;
    };
    std::vector<tStroke> strokes;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // The painter asks here for the size and resolution of the paper: 10000 by 7000 dots at 1200
    // to the inch, about 8.3 by 5.8 inches. What is not listed is left to Qt.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return 10000;
        case PdmHeight: return 7000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 1200;
        case PdmDepth: return 32;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class tEngine : public QPaintEngine {
    public:
        // With all features claimed, QPainter hands over pens, dashes and transforms as they are
        // and does not work them out itself first.
        explicit tEngine(tRecordedPaper& paper) : QPaintEngine(AllFeatures), paper_(paper) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Qt reports only what has changed and does not repeat it with each shape, so the last pen
        // and transform are kept for the strokes that follow.
        void updateState(const QPaintEngineState& changed) override {
            if (changed.state() & DirtyPen) pen_ = changed.pen();
            if (changed.state() & DirtyTransform) transform_ = changed.transform();
        }
        void drawPath(const QPainterPath& path) override {
            paper_.strokes.push_back({path, pen_, transform_});
        }
        // Polygons are recorded as paths too, so tests need to look at one list only. The path is
        // left open, and its mode is not kept.
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
            QPainterPath path(points[0]);
            for (int i = 1; i < count; ++i) path.lineTo(points[i]);
            paper_.strokes.push_back({path, pen_, transform_});
        }
        // Qt requires this function of every engine; pictures are not recorded.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }

    private:
        tRecordedPaper& paper_;
        QPen pen_;
        QTransform transform_;
    };
    // Mutable because Qt asks for the engine through a const function but wants it changeable. It
    // is given the paper by reference, and adds to its strokes.
    mutable tEngine engine_{*this};
};

// A long dashed line goes to paper as one path, whose dashes the printer draws, from the start of each line.
TEST(PainterDevice, HandsALineToPaperAsOnePathWithItsDashes) {
    std::vector<tPolyline> lines(2);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> place(0, 7000);
    // Far too many points for a short path, spread at random, so a device that thins or splits
    // long lines would be noticed below.
    for (int i = 0; i < 3000; ++i) lines[0].push_back({place(random), place(random)});
    lines[1] = {{10, 10}, {500, 10}};
    for (const int style : {LS_SOLID, LS_SOLID + 1, kLineStyleCount - 1}) {
        tRecordedPaper paper;
        {
            QPainter painter(&paper);
            tPainterDevice device(painter);
            // The lowest byte of the colour is red: 0x1E140A is red 10, green 20 and blue 30.
            device.DrawLines(lines, {.colour = 0x1E140A, .width = 8, .style = style, .pixel = 12.5});
        }
        ASSERT_EQ(paper.strokes.size(), 1u) << style;
        const tRecordedPaper::tStroke& stroke = paper.strokes[0];
        const QPainterPath& path = stroke.path;
        // 3000 points of the first line and 2 of the second. Elements 0 and 3000 begin a line, so
        // no stroke joins the two.
        ASSERT_EQ(path.elementCount(), 3002) << style;
        EXPECT_TRUE(path.elementAt(0).isMoveTo());
        EXPECT_TRUE(path.elementAt(3000).isMoveTo());
        EXPECT_EQ(QPointF(path.elementAt(2999)), QPointF(lines[0].back().x, lines[0].back().y));
        EXPECT_EQ(stroke.pen.widthF(), 8);
        EXPECT_EQ(stroke.pen.color(), QColor(10, 20, 30));
        std::vector<double> dashes;
        if (style != LS_SOLID) {
            // Qt gives dash lengths in multiples of the pen's width, so they are multiplied by 8
            // to compare. A solid line leaves the list empty, as DashLengths must too.
            for (const qreal length : stroke.pen.dashPattern()) dashes.push_back(length * 8);
        }
        const std::vector<double> expected = DashLengths({.width = 8, .style = style, .pixel = 12.5});
        ASSERT_EQ(dashes.size(), expected.size()) << style;
        for (std::size_t i = 0; i < dashes.size(); ++i) EXPECT_NEAR(dashes[i], expected[i], 1e-9) << style;
    }
}

// On paper a plainly filled symbol is handed over as the same path at every point, moved to its place, so
// that a PDF repeats it; a patterned one stays where it stands, so that its pattern keeps to the page. Either
// way it lands where the symbol is drawn without the move, and what follows it is not moved.
TEST(PainterDevice, HandsEachPlainSymbolToPaperAsOnePathMovedToItsPlace) {
    // The centres have fractions and lie far apart; the last is beyond the left edge of the paper.
    const std::vector<tDevicePoint> centres = {{1000.25, 2000.5}, {7321.7, 13.1}, {-40, 6999.9}};
    // Records the same symbols either by the device's own way or by the general one of tDevice, on
    // a new paper each time.
    const auto record = [&](const tSymbol& symbol, bool moved) {
        tRecordedPaper paper;
        {
            QPainter painter(&paper);
            tPainterDevice device(painter);
            for (const tDevicePoint centre : centres) {
                if (moved) {
                    device.DrawSymbol(centre, symbol);
                } else {
                    device.tDevice::DrawSymbol(centre, symbol);
                }
            }
            // Comes after the symbols to show that no move is left behind: its transform has to be
            // the identity.
            device.DrawLines(std::vector<tPolyline>{{{5, 5}, {90, 70}}}, {.colour = 0, .width = 4});
        }
        return paper.strokes;
    };
    const tDevicePen outline{.colour = 0x102030, .width = 10, .pixel = 12.5};
    // The first two are the plain fills, which may be moved; the other two are patterned and have
    // to stay.
    for (const int pattern : {FILL_TRANSPARENT, FILL_SOLID, FILL_SOLID + 1, FILL_BITMAP1}) {
        for (int type = 0; type <= kCircledPlusSymbol + 1; ++type) {
            tSymbol symbol{
                type, 300, {.outline = outline, .brush = {.pattern = pattern, .colour = 0x0000FF}}};
            if (pattern == FILL_BITMAP1) symbol.style.brush.bits.fill(0x55);
            const auto placed = record(symbol, true);
            const auto reference = record(symbol, false);
            ASSERT_EQ(placed.size(), reference.size()) << pattern << " " << type;
            ASSERT_GT(placed.size(), centres.size()) << pattern << " " << type;
            // The closing line is taken off first. With 7 strokes, for example, 6 belong to the
            // three symbols, 2 to each.
            const std::size_t perSymbol = (placed.size() - 1) / centres.size();
            for (std::size_t i = 0; i < placed.size(); ++i) {
                // Compared after their transforms, so that only the place on paper counts and not
                // how the symbol got there.
                const QPainterPath shown = placed[i].transform.map(placed[i].path);
                const QPainterPath wanted = reference[i].transform.map(reference[i].path);
                ASSERT_EQ(shown.elementCount(), wanted.elementCount()) << pattern << " " << type << " " << i;
                for (int e = 0; e < shown.elementCount(); ++e) {
                    EXPECT_NEAR(shown.elementAt(e).x, wanted.elementAt(e).x, 1e-9) << type << " " << i;
                    EXPECT_NEAR(shown.elementAt(e).y, wanted.elementAt(e).y, 1e-9) << type << " " << i;
                }
                EXPECT_EQ(placed[i].pen, reference[i].pen) << pattern << " " << type << " " << i;
                const bool isSymbol = i + 1 < placed.size();
                // Only the strokes of plain symbols carry a move. Patterned ones, and the line at
                // the end, have none.
                const bool movesAlong = isSymbol && pattern <= FILL_SOLID;
                EXPECT_EQ(placed[i].transform.isIdentity(), !movesAlong)
                    << pattern << " " << type << " " << i;
                if (movesAlong && i >= perSymbol) {
                    // Looks back by one symbol to the same stroke of the one before. The paths
                    // must be equal exactly, as a rounding difference would keep a PDF from
                    // sharing them.
                    EXPECT_EQ(placed[i].path, placed[i - perSymbol].path)
                        << pattern << " " << type << " " << i;
                }
            }
        }
    }
}

TEST(Fonts, StandardFacesHaveTheirKnownWidthsAndSymbolIsGreek) {
    const tMeasuringDevice device;
    const tTypeface arial = device.FindFace("arial").value();
    // Dividing by emRatio makes the em 100 high. A digit of Arial is about 0.556 em wide, so ten
    // of them measure 556.2.
    EXPECT_NEAR(device.TextWidth("0123456789", {arial.name, 100 / arial.emRatio}), 556.2, 0.5);
    // The same bytes that are Latin letters elsewhere stand for Greek ones in this face.
    EXPECT_EQ(tScalableFont::Of({"Symbol"}).Characters("mW\xB4"), QString("μΩ×"));
    EXPECT_TRUE(device.FindFace("dejavu sans"));
    EXPECT_FALSE(device.FindFace("No Such Face"));
}

TEST(Fonts, TextsOfMetaFilesKeepTheLettersOfTheirCharacterSets) {
    // The same byte can stand for different letters: 0xC4 is Ä in set 0, Δ in 161 and Д in 204.
    // The later sets also have characters of two bytes, mixed with single ones.
    constexpr struct {
        int characterSet;
        const char* bytes;
        const char16_t* letters;
    } kCases[] = {
        {0, "\xC4t", u"Ät"},
        {163, "Ti\xEA\xECng vi\xEA\xF2t hi\xD2", u"Ti\u1EBFng vi\u1EC7t h\u1EC9"},  // with their tones
        {161, "\xC4t", u"Δt"},
        {204, "\xC4t", u"Дt"},
        {177, "\xF9\xEC\xE5\xED", u"שלום"},
        {178, "\xD3\xE1\xC7\xE3", u"سلام"},
        {222, "\xE4\xB7\xC2", u"ไทย"},
        {128, "A\x93\xFA\x96{\x8C\xEA", u"A日本語"},  // "{" is the second byte of a character
        {129, "\xC7\xD1\xB1\xB9 1", u"한국 1"},
        {134, "\xD6\xD0\xCE\xC4", u"中文"},
        {136, "\xA4\xA4\xA4\xE5", u"中文"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.characterSet);
        EXPECT_EQ(tScalableFont::Of({.face = "Arial", .characterSet = c.characterSet}).Characters(c.bytes),
                  QString::fromUtf16(c.letters));
    }
    // A character of two bytes is as wide as the letter it stands for, not as two Latin ones.
    const tScalableFont& japanese = tScalableFont::Of({.face = "Arial", .characterSet = 128});
    EXPECT_DOUBLE_EQ(japanese.Width("\x93\xFA\x93\xFA", 10), 2 * japanese.Width("\x93\xFA", 10));
    // Latin letters keep their usual width even in a character set with two-byte characters.
    EXPECT_DOUBLE_EQ(japanese.Width("AA", 10), tScalableFont::Of({.face = "Arial"}).Width("AA", 10));
}

// Arabic letters join and Vietnamese tones sit on their letters, as only a text shaped whole shows them:
// drawn and measured as Qt draws their letters, with a font that may shape.
TEST(Fonts, TextsOfOtherScriptsAreDrawnAndMeasuredShaped) {
    constexpr struct {
        int characterSet;
        const char* bytes;
        const char16_t* letters;
    } kCases[] = {
        {178, "\xD3\xE1\xC7\xE3 \xDA\xE1\xED\xDF\xE3", u"سلام عليكم"},
        {163, "Ti\xEA\xECng Vi\xEA\xF2t", u"Ti\u1EBFng Vi\u1EC7t"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.characterSet);
        const tDeviceFont font{.face = "Arial", .height = 40, .characterSet = c.characterSet};
        const tScalableFont& scalable = tScalableFont::Of(font);
        // Works on a copy. Setting the strategy replaces all its flags, so one that forbids
        // shaping does not remain.
        QFont shaping = scalable.Font();
        shaping.setStyleStrategy(QFont::NoSubpixelAntialias);
        const QString letters = QString::fromUtf16(c.letters);
        // The font has a size of its own, and this factor brings it to the height asked for; both
        // the width and the drawing below need it.
        const double scale = scalable.ScaleFor(font.height);
        EXPECT_NEAR(scalable.Width(c.bytes, font.height),
                    QFontMetricsF(shaping).horizontalAdvance(letters) * scale, 1e-6);

        const auto drawn = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(400, 80, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            draw(painter);
            return image;
        };
        const QImage ours = drawn([&](QPainter& painter) {
            tPainterDevice device(painter);
            device.DrawText({10, 50}, c.bytes, font);
        });
        const QImage expected = drawn([&](QPainter& painter) {
            // Moved before scaling, so that 10, 50 stays in pixels as in the device's own call.
            painter.translate(10, 50);
            painter.scale(scale, scale);
            painter.setFont(shaping);
            painter.drawText(QPointF(), letters);
        });
        // The same down to the last pixel, with no tolerance: an unjoined letter or a shifted tone
        // fails.
        EXPECT_TRUE(ours == expected);
    }
}

TEST(Fonts, TheFontDialogKeepsPortableNames) {
    tFontRecord record;
    record.face = "SCRIPT.FNT";
    const tFontRecord before = record;
    // A record turned into a font and back without a choice by the user must stay as it was, its
    // face name included, whatever font was shown in its stead.
    LogFontToRecord(MakeLogFont(record), kBlack, record);
    EXPECT_EQ(record, before);

    // A font of this system is stored under the widely known name that it stands in for, so that
    // the record means the same elsewhere.
    LogFontToRecord(QFont("Liberation Serif", 12, QFont::Bold), kBlue, record);
    EXPECT_EQ(record.face, "Times New Roman");
    EXPECT_EQ(record.style, FS_BOLD);
}

TEST(Bitmaps, ATransparentImageIsLaidOverWhite) {
    QImage image(2, 1, QImage::Format_ARGB32);
    // Black with no opacity at all: if the alpha were merely dropped, this pixel would turn black,
    // not white.
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    // qRgb gives full opacity, so this colour must come through unchanged.
    image.setPixel(1, 0, qRgb(1, 2, 3));
    EXPECT_EQ(FromQImage(image).argb, (std::vector<std::uint32_t>{0xFFFFFFFF, 0xFF010203}));
}

}  // namespace
}  // namespace zp::test
