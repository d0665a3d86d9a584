// How a chart vector draws its curves, joining lines, symbols, error bars and polygon.
#include <cmath>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/axis.h"
#include "chart/objects/chart.h"
#include "chart/objects/chart_vector.h"
#include "chart/objects/vector_curves.h"
#include "engine/base/host.h"
#include "engine/base/maths.h"

namespace zp {
namespace {

// The error bars of one direction, in page units.
struct tErrorBars {
    tPenRecord pen;
    bool vertical = false;
    const tAxisSettings* scale = nullptr;
    double clearance = 0;     // kept free for the symbol
    double endBarLength = 0;  // 0 for none

    // Only the size of the error counts, since the bar extends equally to both sides of the point.
    double Reach(double error) const { return std::abs(ClampToSingle(scale->LengthToPage(error))); }

    // Whether the bars of a point can show within the box, with half their pen's width on either side.
    bool Touch(tPoint centre, double error, const tBox& box) const {
        // With a vertical bar of reach 30, end bars 8 long and a pen 2 wide, the marks extend 8 /
        // 2 + 1 = 5 to each side and 30 + 1 = 31 up and down.
        const double halfWidth = pen.width / 2.0;
        const double along = Reach(error) + halfWidth;
        const double across = endBarLength / 2 + halfWidth;
        const double x = vertical ? across : along;
        const double y = vertical ? along : across;
        return centre.x - x <= box.x2 && centre.x + x >= box.x1 && centre.y - y <= box.y2 &&
               centre.y + y >= box.y1;
    }

    void Draw(tGraphicsPort& port, tPoint centre, double error) const {
        const double reach = Reach(error);
        // A bar that would end inside the symbol is not drawn at all. The negated test also turns
        // away a reach that is NaN.
        if (!(reach > clearance)) return;

        // Takes positions along and across the bar, relative to the point, so that one description
        // serves both directions.
        const auto line = [&](double along1, double across1, double along2, double across2) {
            if (vertical) {
                port.Line(centre.x + across1, centre.y + along1, centre.x + across2, centre.y + along2);
            } else {
                port.Line(centre.x + along1, centre.y + across1, centre.x + along2, centre.y + across2);
            }
        };
        port.BeginPath();
        port.SetPenRecord(pen);
        // The bar is drawn as two halves that leave the middle open: with clearance 5 and reach 30
        // they run from 5 to 30 and from -5 to -30.
        for (const int side : {1, -1}) {
            line(side * clearance, 0, side * reach, 0);
            if (endBarLength > 0) line(side * reach, -endBarLength / 2, side * reach, endBarLength / 2);
        }
        port.EndPath();
    }
};

void TraceTo(tGraphicsPort& port, tPoint point, bool penDown) {
    if (penDown) {
        port.LineTo(point.x, point.y);
    } else {
        port.MoveTo(point.x, point.y);
    }
}

}  // namespace

void ChartVector::Draw(tGraphicsPort& port) {
    // The box follows the chart even when there is nothing to draw, and never keeps an older layout.
    if (const tChart* chart = OwnerChart()) {
        SetAnchor(chart->GetLeft(), chart->GetBottom());
        SetSize(chart->Size().width, chart->Size().height);
    }
    if (points_.empty()) return;
    const std::optional<tAxes> axes = FindAxes();
    if (!axes) return LogMessage("Internal error: ChartVector has missing axis");

    // The clip is set only after the early returns above, so each way out of Draw leaves the port
    // without the vector's clip rectangle.
    port.SetClipRect(Box());

    if (Has(VEC_ANY_CURVE)) DrawCurves(port, *axes);
    if (Has(VEC_JOIN)) DrawJoiningLines(port, *axes);
    if (Has(VEC_SYMBOLS) || data_.xErrors.IsOn() || data_.yErrors.IsOn()) DrawPointMarks(port, *axes);
    if (Has(VEC_POLYGON)) DrawPolygon(port, *axes);
    port.SetClipRect(std::nullopt);
}

namespace {

// A window that cannot be used gives way to the default.
bool HasUsableFftWindow(std::uint32_t flags, const tVectorData& data) {
    return !(flags & VEC_FFT_SMOOTH) || (data.fftWindow >= 1 && data.fftWindow < 100);
}

}  // namespace

// The points go over in the order of points_, without their rows, so a curve takes no notice of
// gaps between rows.
tXYArray ChartVector::CurvePoints() const {
    tXYArray values(static_cast<int>(points_.size()));
    for (const tDataPoint& point : points_) values.Append(point.x, point.y);
    return values;
}

// This must compare exactly what Curves would pass to Fit. As it cannot change data_, it puts the
// default window into a copy; without that, a vector with an unusable window would count as stale
// although Curves had just fitted it.
bool ChartVector::CurvesAreStale() const {
    if (!Has(VEC_ANY_CURVE) || points_.empty()) return false;
    const std::optional<tAxes> axes = FindAxes();
    if (!axes) return false;
    tVectorData data = data_;
    if (!HasUsableFftWindow(vectorFlags_, data)) data.fftWindow = tVectorData::kDefaultFftWindow;
    const tAxisSettings& scale = axes->x.Settings();
    return !curves_.IsCurrent(CurvePoints(), vectorFlags_, data, scale.scaleMinimum, scale.scaleMaximum);
}

// Fills the cache ahead of drawing. The number of threads is not among the inputs that the cache
// compares, so DrawCurves finds these curves even though it asks with the default number.
void ChartVector::RefitCurves(int threads) {
    if (!Has(VEC_ANY_CURVE) || points_.empty()) return;
    if (const std::optional<tAxes> axes = FindAxes()) Curves(*axes, threads);
}

const std::vector<tCurve>& ChartVector::Curves(const tAxes& axes, int threads) {
    // The correction is made in the vector's own settings, so it lasts: with FFT smoothing on, a
    // window of 0 or 100 becomes 10 here. With smoothing off, the window is left alone.
    if (!HasUsableFftWindow(vectorFlags_, data_)) data_.fftWindow = tVectorData::kDefaultFftWindow;
    const tAxisSettings& scale = axes.x.Settings();
    return curves_.Fit(CurvePoints(), vectorFlags_, data_, scale.scaleMinimum, scale.scaleMaximum, threads);
}

void ChartVector::DrawCurves(tGraphicsPort& port, const tAxes& axes) {
    for (const tCurve& curve : Curves(axes)) {
        port.BeginPath();
        port.SetPenRecord(LinePen());
        // The first point only moves the pen, so that each curve starts afresh and is not tied to
        // the one before.
        for (std::size_t i = 0; i < curve.size(); ++i) {
            TraceTo(port, axes.ValueToPage(curve[i].x, curve[i].y), i > 0);
        }
        port.EndPath();
    }
}

void ChartVector::DrawJoiningLines(tGraphicsPort& port, const tAxes& axes) const {
    port.BeginPath();
    port.SetPenRecord(LinePen());
    const tDataPoint* previous = nullptr;
    for (const tDataPoint& point : points_) {
        // With data in rows 3, 4 and 6, a line joins 3 to 4 and the pen is lifted before 6, unless
        // gaps are to be linked.
        const bool joined = previous && (Has(VEC_LINK_GAPS) || point.row == previous->row + 1);
        TraceTo(port, axes.ValueToPage(point.x, point.y), joined);
        previous = &point;
    }
    port.EndPath();
}

void ChartVector::DrawPointMarks(tGraphicsPort& port, const tAxes& axes) const {
    const tBrushRecord brush = GetBrush();
    const float radius = SymbolRadius();
    // Bars start at the symbol's edge when symbols are drawn and at the point itself when they are
    // not. An end bar is as long as the symbol's radius, and the pen is that of the symbol's
    // outline.
    const auto barsOf = [&](const tErrorBarSpec& spec, const tAxis& axis, bool vertical) {
        return tErrorBars{brush.outline, vertical, &axis.Settings(), Has(VEC_SYMBOLS) ? radius : 0,
                          spec.Has(tErrorBarSpec::kEndBars) ? radius : 0};
    };
    const tErrorBars xBars = barsOf(data_.xErrors, axes.x, false);
    const tErrorBars yBars = barsOf(data_.yErrors, axes.y, true);

    const auto widened = [](const tBox& box, float by) {
        return tBox{box.x1 - by, box.y1 - by, box.x2 + by, box.y2 + by};
    };
    // Of the points near the clip rectangle, only what the device shows is drawn, which at a high zoom is a
    // small part of the vector; a bar may reach into view from a point outside it.
    const tBox withinReach = widened(port.GetClipRect(), radius);
    const tBox visible = port.VisibleBox();
    // A negative width or height means that the device shows nothing of the page, and widening
    // such a box could make it look as if it did.
    if (visible.Width() < 0 || visible.Height() < 0) return;
    // A symbol's outline reaches half its width beyond the radius.
    const tBox inView = widened(visible, radius + brush.outline.width / 2.0f);
    for (const tDataPoint& point : points_) {
        const tPoint centre = axes.ValueToPage(point.x, point.y);
        // A point farther outside the clip rectangle than the symbol's radius is passed over along
        // with its error bars.
        if (!PointInBox(centre, withinReach)) continue;
        const bool near = PointInBox(centre, inView);
        if (near && Has(VEC_SYMBOLS)) port.Marker(centre.x, centre.y, radius, data_.symbolType, brush);
        // The cheap test of the centre comes first, and Touch is needed only for points whose
        // symbol is out of view. Each direction is tested by itself, as one bar may reach into
        // view without the other.
        if (near || xBars.Touch(centre, point.xError, visible)) xBars.Draw(port, centre, point.xError);
        if (near || yBars.Touch(centre, point.yError, visible)) yBars.Draw(port, centre, point.yError);
    }
}

// The corners follow the order of the points, and gaps between rows do not split the polygon.
void ChartVector::DrawPolygon(tGraphicsPort& port, const tAxes& axes) const {
    tPointList polygon;
    for (const tDataPoint& point : points_) polygon.points.push_back(axes.ValueToPage(point.x, point.y));
    port.FillPointList(polygon, GetBrush());
}

}  // namespace zp
