/*
 * Checks the fitting of curves on bare arrays of points, and then how a chart vector turns its
 * data, flags and options into lines and symbols on a recording device. The first tests call
 * FitCurves and the curve cache directly; the later ones change a vector, draw it and compare the
 * recorded page positions. Once FixScales has been called, the axes run from 0 to 100 over a plot
 * area from (2000, 3000) to (12000, 13000), so a point (x, y) lands at (2000 + 100x, 3000 + 100y).
 * The expected numbers in those tests follow from that.
 */
#include "chart/objects/vector_curves.h"
#include "tests/chart/objects/plot_fixture.h"

namespace zp::test {
namespace {

using ::testing::UnorderedElementsAreArray;

using VectorDrawing = tPlotTest;

// So large that its ninth power is about 3e57, far beyond the digits of a double. A regression
// that summed powers of raw x values would lose the curve's shape.
constexpr double kJulianDate = 2451545;
const double kGap = std::nan("");

// The function receives the distance from firstX and not x itself, so the expected y keeps its
// full precision even where x is a Julian date.
tXYArray Points(int count, double firstX, const std::function<double(double)>& yAtDistance) {
    tXYArray points(count);
    for (int i = 0; i < count; ++i) points.Append(firstX + i, yAtDistance(i));
    return points;
}

TEST(FitCurves, EachCurveNeedsEnoughPoints) {
    // Two points give no curve at all, three give all but one, and from four on each kind is
    // fitted. With three points the LOWESS fraction of 0.01 covers far less than one point, and
    // the fit still has to yield a curve.
    const struct {
        int points;
        std::size_t curves;
    } kCases[] = {{2, 0}, {3, 4}, {4, 5}, {9999, 5}};
    for (const auto& c : kCases) {
        const tXYArray points = Points(c.points, 0, [](double x) { return x * x; });
        EXPECT_EQ(FitCurves(points, VEC_ANY_CURVE, {.lowessFraction = 0.01f}, 0, 10).size(), c.curves)
            << c.points;
    }
}

TEST(FitCurves, RegressionsKeepTheirOrderAndTheirDigits) {
    const struct {
        int order;
        double firstX;
        std::function<double(double)> y;
        std::size_t samples;
    } kCases[] = {
        {0, 5, [](double d) { return 3 * (d + 5); }, 3},
        {1, kJulianDate, [](double d) { return 2 - d; }, 3},
        {3, kJulianDate, [](double d) { return d * (d - 7) * (d - 15) / 100; }, 102},
        {9, kJulianDate, [](double d) { return std::pow(d / 10 - 1, 9); }, 102},
    };
    for (const auto& c : kCases) {
        // The scale is inverted.
        const std::vector<tCurve> curves = FitCurves(Points(21, c.firstX, c.y), VEC_REGRESSION,
                                                     {.regressionOrder = c.order}, c.firstX + 20, c.firstX);
        ASSERT_EQ(curves.size(), 1u) << c.order;
        EXPECT_EQ(curves[0].size(), c.samples);
        // Takes the distance from firstX before it evaluates the expected curve, so an error found
        // here comes from the fit and not from the comparison.
        for (const tCurvePoint point : curves[0]) EXPECT_NEAR(point.y, c.y(point.x - c.firstX), 1e-8);
    }
}

// Each option of a curve refits it, and the curve is the one that the new options give.
TEST(CurveCache, RefitsWhenAnyOptionOfACurveChanges) {
    // A sine with steps of 0, 1, 2 added is too rough for any of the curves to follow exactly, so
    // a changed option has a visible effect on the result.
    const tXYArray points = Points(40, 0, [](double d) { return std::sin(d) + (static_cast<int>(d) % 3); });
    const struct {
        const char* option;
        std::uint32_t flag;
        std::function<void(tVectorData&)> change;
    } kCases[] = {
        {"regression order", VEC_REGRESSION, [](tVectorData& d) { d.regressionOrder = 3; }},
        {"LOWESS fraction", VEC_LOWESS, [](tVectorData& d) { d.lowessFraction = 0.2f; }},
        {"LOWESS passes", VEC_LOWESS, [](tVectorData& d) { d.lowessPasses = 4; }},
        {"moving average loops", VEC_MOVING_AVERAGE, [](tVectorData& d) { d.movingAverageLoops = 3; }},
        {"FFT window", VEC_FFT_SMOOTH, [](tVectorData& d) { d.fftWindow = 40; }},
    };
    for (const auto& c : kCases) {
        tCurveCache cache;
        tVectorData data;
        // Copies the y values out of the fitted curves, so that the first result is still there to
        // compare after the second fit.
        const auto ysOf = [](const std::vector<tCurve>& curves) {
            std::vector<double> ys;
            for (const tCurve& curve : curves)
                for (const tCurvePoint point : curve) ys.push_back(point.y);
            return ys;
        };
        const std::vector<double> before = ysOf(cache.Fit(points, c.flag, data, 0, 39));
        c.change(data);
        const std::vector<double> after = ysOf(cache.Fit(points, c.flag, data, 0, 39));
        // One fit before the change and one after it. The next two checks belong together: the
        // result must equal a fresh fit with the new options, and it must differ from the old one,
        // or the first check would prove nothing.
        EXPECT_EQ(cache.FitCount(), 2) << c.option;
        EXPECT_EQ(after, ysOf(FitCurves(points, c.flag, data, 0, 39))) << c.option;
        EXPECT_NE(after, before) << c.option;
    }
}

TEST_F(VectorDrawing, JoinsPointsAndBreaksAtGaps) {
    FixScales();
    // The third point has no y, so the line breaks there and resumes at x = 40. The last point at
    // x = 150 lies outside the scale, and its line is cut at the plot area's edge, 12000.
    ChartVector& vector = AddVector(VEC_JOIN, {10, 20, 30, 40, 150}, {10, 20, kGap, 50, 50});
    EXPECT_EQ(LinesOf(Drawn(vector)), (tLineList{{3000, 4000, 4000, 5000}, {6000, 8000, 12000, 8000}}));
    vector.SetFlag(VEC_LINK_GAPS, true);
    EXPECT_EQ(LinesOf(Drawn(vector)), (tLineList{{3000, 4000, 4000, 5000, 6000, 8000, 12000, 8000}}));
}

TEST_F(VectorDrawing, DrawsCurvesAcrossThePlotArea) {
    FixScales();
    ChartVector& vector = AddVector(VEC_REGRESSION, {20, 40, 60}, {30, 40, 50});
    // The points lie on y = 20 + 0.5x. The line runs over the whole scale and not just from 20 to
    // 60: y is 20 at x = 0, 45 at 50 and 70 at 100.
    EXPECT_EQ(LinesOf(Drawn(vector)), (tLineList{{2000, 5000, 7000, 7500, 12000, 10000}}));

    ChartVector& smoothed = AddVector(VEC_MOVING_AVERAGE, {20, 40, 60}, {0, 40, 0});
    // The average turns 0, 40, 0 into 10, 20, 10, and unlike the regression it stays between the
    // first and the last point.
    EXPECT_EQ(LinesOf(Drawn(smoothed)), (tLineList{{4000, 4000, 6000, 5000, 8000, 4000}}));

    smoothed.SetFlag(VEC_FFT_SMOOTH, true);
    smoothed.Data().fftWindow = 100;
    EXPECT_EQ(Drawn(smoothed).lines.size(), 2u);
    // Drawing limits the window and writes the limited value back into the vector's data, so the
    // setting of 100 reads 10 afterwards.
    EXPECT_EQ(smoothed.Data().fftWindow, 10);
}

// Paints fit nothing again: only a change of what a curve is fitted from does.
TEST_F(VectorDrawing, FitsCurvesOnlyWhenTheirPointsOptionsOrScaleChange) {
    const std::vector<double> xs{10, 20, 30, 40, 50, 60};
    ChartVector& smoothed = AddVector(VEC_LOWESS, xs, {5, 9, 4, 8, 3, 7});
    ChartVector& fitted = AddVector(VEC_REGRESSION, xs, {1, 2, 3, 4, 5, 7});
    const int unplotted = FillColumn({0});
    // Drawing before the steps makes the first fit of both vectors, which is why the counts below
    // start at 1 and not at 0.
    const tLineList before = LinesOf(Drawn(smoothed));
    Drawn(chart);

    // The counts are totals since the start, so the order of the steps matters. Writing the same
    // value again adds no fit, so what counts is the data and not the act of writing. A new X
    // scale refits only the regression, whose line spans the scale.
    const struct {
        const char* change;
        std::function<void()> make;
        int smoothedFits;
        int fittedFits;
    } kSteps[] = {
        {"a paint", [] {}, 1, 1},
        {"a cell that no vector plots", [&] { book.Sheet().SetNumber(unplotted, 0, 3); }, 1, 1},
        {"a plotted cell", [&] { book.Sheet().SetNumber(smoothed.Data().yColumn, 2, 6); }, 2, 1},
        {"the same value again", [&] { book.Sheet().SetNumber(smoothed.Data().yColumn, 2, 6); }, 2, 1},
        {"an option", [&] { smoothed.Data().lowessPasses = 3; }, 3, 1},
        {"the X scale",
         [&] {
             xAxis.Settings().Set(AX_FIXED_SCALE, true);
             xAxis.Settings().scaleMaximum = 200;
         },
         3, 2},
        {"a curve turned on", [&] { fitted.SetFlag(VEC_SPLINE, true); }, 3, 3},
    };
    for (const auto& step : kSteps) {
        step.make();
        Drawn(chart);
        EXPECT_EQ(smoothed.CurveFitCount(), step.smoothedFits) << step.change;
        EXPECT_EQ(fitted.CurveFitCount(), step.fittedFits) << step.change;
    }
    EXPECT_NE(LinesOf(Drawn(smoothed)), before);
}

TEST_F(VectorDrawing, KeepsMinutesOfAJulianDateApart) {
    // A thousandth of a day is about 86 seconds. Near 2451545 a single-precision number moves in
    // steps of 0.25, so positions held as floats would put all three points in one place.
    constexpr double kStep = 0.001;
    ChartVector& vector =
        AddVector(VEC_SYMBOLS, {kJulianDate, kJulianDate + kStep, kJulianDate + 4 * kStep}, {1, 2, 3});
    const tRecordingDevice drawn = Drawn(vector);
    ASSERT_EQ(drawn.symbols.size(), 3u);
    const auto x = [&](int i) { return drawn.symbols[i].centre.x; };
    EXPECT_GT(x(2) - x(0), 5000);
    EXPECT_NEAR(x(1) - x(0), (x(2) - x(0)) / 4, 0.1);
}

TEST_F(VectorDrawing, SkipsSymbolsThatCannotTouchThePlotArea) {
    FixScales();
    // The symbol radius is 350. At x = 103 the centre is at 12300 and the symbol reaches back to
    // 11950, inside the edge at 12000; at 104 it reaches only 12050 and is skipped. The last value
    // must be dropped as well without upsetting the drawing.
    const tRecordingDevice drawn = Drawn(AddVector(VEC_SYMBOLS, {103, 104, 1e300}, {50, 50, 50}));
    ASSERT_EQ(drawn.symbols.size(), 1u);
    EXPECT_EQ(drawn.symbols[0].symbol.size, 350);
}

// A zoomed window shows a small part of the page: symbols beyond it are not drawn, but a bar that reaches
// into it from a point outside is.
TEST_F(VectorDrawing, DrawsOnlyThePointMarksThatTheDeviceShows) {
    FixScales();
    ChartVector& vector =
        AddVector(VEC_SYMBOLS, {15, 17, 30, 50, 63, 90, 40, 80}, {50, 50, 50, 50, 50, 50, 90, 90});
    vector.Data().yErrors = {tErrorBarSpec::kOn | tErrorBarSpec::kAbsolute, 0, 0, 0};
    // Draws the whole chart first, with the new error size, and then only the vector on a device
    // that shows the given area. It returns the x of the symbols drawn and the number of lines.
    const auto drawnWithin = [&](std::optional<tDeviceRect> area, double error) {
        vector.Data().yErrors.absolute = error;
        Drawn(chart);
        tRecordingDevice device;
        device.visibleArea = area;
        tGraphicsPort port(page.Settings(), device);
        vector.Draw(port);
        std::vector<long> xs;
        for (const auto& symbol : device.symbols) xs.push_back(std::lround(symbol.centre.x));
        return std::pair(xs, LinesOf(device).size());
    };
    // Page x from 4000 to 8000 and y from 5000 to 8000, which the symbols' radius of 350 widens.
    const tDeviceRect window{4000, -8000, 8000, -5000};
    EXPECT_EQ(drawnWithin(std::nullopt, 0).first,
              (std::vector<long>{3500, 3700, 5000, 7000, 8300, 11000, 6000, 10000}));
    EXPECT_EQ(drawnWithin(window, 0).first, (std::vector<long>{3700, 5000, 7000, 8300}));
    // The bars of x = 40 reach down into the window, those of x = 80 as well but beside it.
    const auto [xs, lines] = drawnWithin(window, 45);
    EXPECT_EQ(xs, (std::vector<long>{3700, 5000, 7000, 8300}));
    // Two bars for each of the four symbols, and two for x = 40. Its symbol at a height of 12000
    // is outside, but its lower bar comes down to 7500. The bars of x = 80 stand at 10000, right
    // of the window.
    EXPECT_EQ(lines, 4u * 2 + 2);
    EXPECT_TRUE(drawnWithin(tDeviceRect{20000, -8000, 30000, -5000}, 45).first.empty());
}

// What shows at the window's edge is drawn: the outline's width beyond a symbol's radius and beside a bar,
// and a symbol of the plot area's edge in a window that lies beyond it, whose bars the plot area clips.
TEST_F(VectorDrawing, DrawsThePointMarksThatReachIntoTheDevice) {
    FixScales();
    ChartVector& vector = AddVector(VEC_SYMBOLS, {64, 60.8, 102}, {50, 90, 50});
    vector.Data().yErrors = {tErrorBarSpec::kOn | tErrorBarSpec::kAbsolute, 0, 45, 0};
    tBrushRecord brush = vector.GetBrush();
    // Half the outline lies beyond the shape: the first symbol's edge at 8050 moves to 7950 and so
    // into a window that ends at 8000. The bar at 8080 likewise reaches 7980.
    brush.outline.width = 200;
    vector.SetBrush(brush);
    Drawn(chart);
    const struct {
        const char* window;
        tDeviceRect area;
        std::vector<long> symbols;
        std::size_t lines;
    } kCases[] = {
        // The symbol at 8400 and its outline of 200 reach 7950; the bar at 8080 is 200 wide.
        {"within the plot area", {4000, -8000, 8000, -5000}, {8400}, 2 * 2},
        {"beyond the plot area's right", {12100, -13000, 14000, -3000}, {12200}, 0},
    };
    // In the second case the centre at 12200 lies beyond the plot area, but the symbol overlaps
    // its edge and so is drawn in full. Its bars are clipped to the plot area and leave no line.
    for (const auto& c : kCases) {
        tRecordingDevice device;
        device.visibleArea = c.area;
        tGraphicsPort port(page.Settings(), device);
        vector.Draw(port);
        std::vector<long> xs;
        for (const auto& symbol : device.symbols) xs.push_back(std::lround(symbol.centre.x));
        EXPECT_EQ(xs, c.symbols) << c.window;
        EXPECT_EQ(LinesOf(device).size(), c.lines) << c.window;
    }
}

TEST_F(VectorDrawing, DrawsErrorBarsFromTheEdgeOfTheSymbol) {
    using tSpec = tErrorBarSpec;
    FixScales();
    ChartVector& vector = AddVector(0, {50, 20}, {40, 0});
    vector.Data().symbolSize = 2;
    // A negative error counts by its size, so -10 gives bars of 1000 both up and down. The gap
    // leaves the second point without bars.
    const int errorColumn = FillColumn({-10, kGap});

    // With symbols of radius 200, a bar shows only where it extends past them: an error of 2 is
    // hidden completely, one of 3 leaves 100 on each side. Values without the kOn flag draw
    // nothing. Without symbols the bars start at the centre: 25 percent of 40 is 10, or 1000 on
    // the page, and 25 percent of 0 leaves the second point bare.
    const struct {
        bool symbols;
        tSpec x, y;
        tLineList lines;
    } kCases[] = {
        {true, {}, {tSpec::kOn, errorColumn}, {{7000, 7200, 7000, 8000}, {7000, 6800, 7000, 6000}}},
        {true, {tSpec::kOn | tSpec::kAbsolute, 0, 2}, {}, {}},
        {true,
         {tSpec::kOn | tSpec::kAbsolute, 0, 3},
         {tSpec::kAbsolute, 0, 30},
         {{7200, 7000, 7300, 7000},
          {6800, 7000, 6700, 7000},
          {4200, 3000, 4300, 3000},
          {3800, 3000, 3700, 3000}}},
        {false,
         {},
         {tSpec::kOn | tSpec::kPercent | tSpec::kEndBars, 0, 0, 25},
         {{7000, 7000, 7000, 8000},
          {6900, 8000, 7100, 8000},
          {7000, 7000, 7000, 6000},
          {6900, 6000, 7100, 6000}}},
    };
    for (const auto& c : kCases) {
        vector.SetFlag(VEC_SYMBOLS, c.symbols);
        vector.Data().xErrors = c.x;
        vector.Data().yErrors = c.y;
        // Compares the bars without regard to order, since only their positions matter.
        EXPECT_THAT(LinesOf(Drawn(vector)), UnorderedElementsAreArray(c.lines));
    }
}

TEST_F(VectorDrawing, APolygonKeepsAllItsPoints) {
    std::vector<double> xs, ys;
    // Spreads one point per sheet row round a circle, the longest column a vector can plot, so any
    // smaller limit on a polygon's points would show.
    for (int i = 0; i < kRowCount; ++i) {
        xs.push_back(std::cos(Radians(360.0 * i / kRowCount)));
        ys.push_back(std::sin(Radians(360.0 * i / kRowCount)));
    }
    const tRecordingDevice drawn = Drawn(AddVector(VEC_POLYGON, xs, ys));
    std::size_t points = 0;
    for (const auto& line : drawn.lines) points += line.points.size();
    for (const auto& polygon : drawn.polygons) points += polygon.points.size();
    // The points may arrive as lines or as filled shapes, so both are added up. The sum may exceed
    // the data, as a closed outline can repeat points, but it must not fall short.
    EXPECT_GE(points, xs.size());
}

}  // namespace
}  // namespace zp::test
