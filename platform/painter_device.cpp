#include "platform/painter_device.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QPaintEngine>
#include <QPainterPath>

#include "chart/graphics/patterns.h"
#include "chart/graphics/shapes.h"
#include "chart/graphics/symbols.h"
#include "platform/line_coverage.h"
#include "platform/qt_graphics.h"

namespace zp {

namespace {

// The time to stroke a line grows steeply as it crosses itself, so a long one is drawn in sections, and a
// section whose steps are this many pixels on average is drawn step by step.
constexpr std::size_t kSectionPoints = 64;
constexpr double kLongStepPixels = 16;
// A line of more points is drawn through a mask of coverage, which costs a pass over the ground it spans but
// little for each step.
constexpr std::size_t kMaskPoints = 1000;
// The ends of a thinner line need not be round.
constexpr double kMinRoundPixels = 3;
// A symbol is drawn once into a stamp and copied to each point, which is cheap at every size, since a zoomed
// chart shows thousands of large ones; past this size in true pixels, the stamp would take more memory than
// the few symbols that the window can show are worth.
constexpr double kMaxStampPixels = 512;

QPointF ToQPoint(tDevicePoint point) {
    return {point.x, point.y};
}

QRectF ToQRect(const tDeviceRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

QPolygonF ToQPolygon(std::span<const tDevicePoint> points) {
    QPolygonF polygon;
    polygon.reserve(std::ssize(points));
    for (const tDevicePoint point : points) polygon.append(ToQPoint(point));
    return polygon;
}

bool IsLevelOrUpright(tDevicePoint a, tDevicePoint b) {
    constexpr double kTolerance = 1e-3;
    return std::abs(a.x - b.x) < kTolerance || std::abs(a.y - b.y) < kTolerance;
}

bool IsRectilinear(const tPolyline& line) {
    return std::ranges::adjacent_find(line, std::not_fn(IsLevelOrUpright)) == line.end();
}

double MeanStep(std::span<const tDevicePoint> line) {
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        length += std::abs(line[i].x - line[i - 1].x) + std::abs(line[i].y - line[i - 1].y);
    }
    return length / static_cast<double>(line.size());
}

// Of the successive points within a narrow column only the ends and the extremes can be seen.
tPolyline Thinned(const tPolyline& line, double columnWidth) {
    const auto columnOf = [columnWidth](tDevicePoint point) { return std::floor(point.x / columnWidth); };
    tPolyline kept;
    for (auto first = line.begin(); first != line.end();) {
        const auto end = std::find_if(
            first, line.end(), [&](tDevicePoint point) { return columnOf(point) != columnOf(*first); });
        const auto [top, bottom] = std::ranges::minmax_element(first, end, {}, &tDevicePoint::y);
        for (const auto point : {first, std::min(top, bottom), std::max(top, bottom), end - 1}) {
            if (kept.empty() || kept.back() != *point) kept.push_back(*point);
        }
        first = end;
    }
    return kept;
}

QBrush ToQBrush(const tDeviceBrush& brush) {
    if (brush.pattern == FILL_TRANSPARENT) return Qt::NoBrush;
    if (brush.pattern == FILL_SOLID) return ToQColor(brush.colour);
    QImage tile(brush.bits.data(), 8, 8, 1, QImage::Format_Mono);
    tile.setColorTable({ToQColor(brush.colour).rgb(), ToQColor(brush.background.value_or(kWhite)).rgb()});
    QBrush textured(tile.convertToFormat(QImage::Format_RGB32));
    textured.setTransform(QTransform::fromScale(brush.pixel, brush.pixel));
    return textured;
}

}  // namespace

tPainterDevice::tPainterDevice(QPainter& painter)
    : painter_(painter),
      isRaster_(painter.paintEngine()->type() == QPaintEngine::Raster),
      density_(painter.device()->devicePixelRatioF()) {
    Begin();
}

tPainterDevice::~tPainterDevice() {
    painter_.restore();
}

std::optional<tDeviceRect> tPainterDevice::VisibleArea() const {
    const QPaintDevice& target = *painter_.device();
    // A pixel more on each side, where the smoothing of an edge just beyond the device still shows.
    const QRectF area =
        painter_.transform().inverted().mapRect(QRectF(-1, -1, target.width() + 2, target.height() + 2));
    return tDeviceRect{area.left(), area.top(), area.right(), area.bottom()};
}

void tPainterDevice::Begin() {
    painter_.save();
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::LosslessImageRendering);
}

void tPainterDevice::SetClip(const std::optional<tDeviceClip>& clip) {
    painter_.restore();
    Begin();
    if (!clip) return;
    painter_.setClipRect(ToQRect(clip->bounds), Qt::IntersectClip);
    for (const tDeviceRect& hole : clip->holes) {
        QPainterPath around;
        around.addRect(ToQRect(clip->bounds));
        around.addRect(ToQRect(hole));
        painter_.setClipPath(around, Qt::IntersectClip);
    }
}

double tPainterDevice::WholePixels(double width) const {
    return std::max(std::round(width * density_), 1.0) / density_;
}

// The nearest place at which a line of this width covers whole pixels.
tDevicePoint tPainterDevice::Snapped(tDevicePoint point, double lineWidth) const {
    const auto snap = [&](double position) {
        return std::round((position - lineWidth / 2) * density_) / density_ + lineWidth / 2;
    };
    return {snap(point.x), snap(point.y)};
}

void tPainterDevice::SetPen(tRgb colour, double width, Qt::PenCapStyle cap) {
    painter_.setPen(QPen(ToQColor(colour), width, Qt::SolidLine, cap, Qt::RoundJoin));
}

void tPainterDevice::SetStyle(const tShapeStyle& style) {
    painter_.setBrush(ToQBrush(style.brush));
    painter_.setPen(Qt::NoPen);
    if (style.outline) SetPen(style.outline->colour, style.outline->width);
}

void tPainterDevice::DrawLines(std::span<const tPolyline> lines, const tDevicePen& pen) {
    if (isRaster_) {
        std::vector<tPolyline> longLines;
        for (const tPolyline& line : lines) {
            if (line.size() > kMaskPoints && painter_.transform().isIdentity()) {
                longLines.push_back(line);
            } else {
                DrawRasterLine(line, pen);
            }
        }
        if (!longLines.empty()) DrawLongLines(longLines, pen);
        return;
    }
    DrawPaperLines(lines, pen);
}

// On paper the lines go out as one path, whose dashes the printer or the PDF reader draws: a line of many
// thousand dashes would otherwise be as many paths. Each line begins with a dash, as a path's part does.
void tPainterDevice::DrawPaperLines(std::span<const tPolyline> lines, const tDevicePen& pen) {
    if (pen.style < LS_SOLID || pen.style >= kLineStyleCount) return;
    QPen stroke(ToQColor(pen.colour), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (pen.style != LS_SOLID) {
        if (!(pen.width > 0)) {
            SetPen(pen.colour, pen.width);
            for (const tPolyline& dash : Dashes(lines, pen)) painter_.drawPolyline(ToQPolygon(dash));
            return;
        }
        QList<qreal> pattern;
        for (const double length : DashLengths(pen)) pattern.push_back(length / pen.width);
        stroke.setDashPattern(pattern);
    }
    QPainterPath path;
    for (const tPolyline& line : lines) {
        if (line.size() < 2) continue;
        path.moveTo(ToQPoint(line.front()));
        for (std::size_t i = 1; i < line.size(); ++i) path.lineTo(ToQPoint(line[i]));
    }
    painter_.setPen(stroke);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void tPainterDevice::DrawRasterLine(tPolyline line, const tDevicePen& pen) {
    double width = pen.width;
    const bool isLong = line.size() > kSectionPoints;
    if (isLong) {
        line = Thinned(line, std::max(1 / density_, width / 2));
    } else if (IsRectilinear(line)) {
        width = WholePixels(width);
        for (tDevicePoint& point : line) point = Snapped(point, width);
    }
    // Round ends are dear, so a long line does not get them sooner on a denser screen.
    const bool isRound = width * (isLong ? 1 : density_) >= kMinRoundPixels;
    SetPen(pen.colour, width, isRound ? Qt::RoundCap : Qt::SquareCap);
    for (const tPolyline& dash : Dashes({&line, 1}, pen)) {
        for (const auto section : Sections(dash, kSectionPoints)) {
            const bool isPlainDash = section.size() == 2 && !isRound;
            if (isLong && (isPlainDash || MeanStep(section) * density_ > kLongStepPixels)) {
                DrawSteps(ToQPolygon(section));
            } else {
                painter_.drawPolyline(ToQPolygon(section));
            }
        }
    }
}

// A long line is thinned, and its steps, or its dashes, are drawn into a mask that is laid on the picture at
// once.
void tPainterDevice::DrawLongLines(std::vector<tPolyline>& lines, const tDevicePen& pen) {
    if (pen.style < LS_SOLID || pen.style >= kLineStyleCount) return;
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (tPolyline& line : lines) {
        line = Thinned(line, std::max(1 / density_, pen.width / 2));
        for (tDevicePoint& point : line) {
            point = point * density_;
            left = std::min(left, point.x);
            top = std::min(top, point.y);
            right = std::max(right, point.x);
            bottom = std::max(bottom, point.y);
        }
    }
    const double width = pen.width * density_;
    const double margin = width / 2 + 2;
    const QSize size = QSize(painter_.device()->width(), painter_.device()->height()) * density_;
    const auto within = [](double position, int limit) {
        return static_cast<int>(std::clamp(position, 0.0, 1.0 * limit));
    };
    const int x1 = within(std::floor(left - margin), size.width());
    const int y1 = within(std::floor(top - margin), size.height());
    const int x2 = within(std::ceil(right + margin), size.width());
    const int y2 = within(std::ceil(bottom + margin), size.height());
    if (x2 <= x1 || y2 <= y1) return;

    tLineCoverage coverage(x1, y1, x2 - x1, y2 - y1);
    if (pen.width < kMinRoundPixels) {
        std::vector<double> dashes = DashLengths(pen);
        for (double& length : dashes) length *= density_;
        for (const tPolyline& line : lines) coverage.AddLine(line, width, tLineCap::Square, dashes);
    } else {
        // Round ends are drawn on each dash. Such dashes are long, so they are few.
        tDevicePen scaled = pen;
        scaled.width *= density_;
        scaled.pixel *= density_;
        ForEachDash(lines, scaled, [&](std::span<const tDevicePoint> dash) {
            coverage.AddLine(dash, width, tLineCap::Round);
        });
    }

    const QRgb colour = ToQColor(pen.colour).rgb();
    QImage mask(coverage.Width(), coverage.Height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < coverage.Height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(mask.scanLine(y));
        const std::span<const std::uint8_t> row = coverage.Row(y);
        for (int x = 0; x < coverage.Width(); ++x) {
            const int alpha = row[x];
            pixels[x] = qRgba(qRed(colour) * alpha / 255, qGreen(colour) * alpha / 255,
                              qBlue(colour) * alpha / 255, alpha);
        }
    }
    mask.setDevicePixelRatio(density_);
    painter_.drawImage(QPointF(x1 / density_, y1 / density_), mask);
}

// Single lines without round ends take Qt's quick way.
void tPainterDevice::DrawSteps(const QPolygonF& points) {
    const QPen pen = painter_.pen();
    if (pen.capStyle() == Qt::RoundCap) {
        for (const QPointF& joint : points) painter_.drawPoint(joint);
        SetPen(FromQColor(pen.color()), pen.widthF(), Qt::FlatCap);
    }
    for (qsizetype i = 1; i < points.size(); ++i) painter_.drawLine(points[i - 1], points[i]);
    painter_.setPen(pen);
}

void tPainterDevice::DrawPolygons(std::span<const tPolyline> polygons, const tShapeStyle& style) {
    if (style.brush.IsHatch()) return DrawPatterned(*this, polygons, style);

    tShapeStyle shown = style;
    std::vector<tPolyline> contours(polygons.begin(), polygons.end());
    if (isRaster_ && style.outline && contours.size() == 1 && contours[0].size() == 4 &&
        IsRectilinear(contours[0])) {
        shown.outline->width = WholePixels(style.outline->width);
        for (tDevicePoint& corner : contours[0]) corner = Snapped(corner, shown.outline->width);
    }
    QPainterPath path;
    path.setFillRule(style.winding ? Qt::WindingFill : Qt::OddEvenFill);
    for (const tPolyline& contour : contours) {
        path.addPolygon(ToQPolygon(contour));
        path.closeSubpath();
    }
    SetStyle(shown);
    painter_.drawPath(path);
}

void tPainterDevice::DrawEllipse(const tDeviceRect& bounds, const tShapeStyle& style) {
    if (style.brush.IsHatch()) return DrawPatterned(*this, std::array{EllipsePolygon(bounds)}, style);
    SetStyle(style);
    painter_.drawEllipse(ToQRect(bounds));
}

void tPainterDevice::MakeStamp(const tSymbol& symbol, double lineWidth) {
    const double reach = kSymbolReach * symbol.size + lineWidth + 1;
    const int side = static_cast<int>(2 * reach * density_) + 2;
    stamp_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    stamp_.setDevicePixelRatio(density_);
    stamp_.fill(Qt::transparent);
    stampCentre_ = Snapped({reach, reach}, lineWidth);
    stampSymbol_ = symbol;

    {
        QPainter painter(&stamp_);
        tPainterDevice(painter).tDevice::DrawSymbol(stampCentre_, symbol);
    }
    stamp_.setDevicePixelRatio(1);

    // The square that holds any symbol leaves the corners of a circle empty, and each copy would blend them.
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(stamp_.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            if (qAlpha(pixels[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) {
        stamp_ = QImage();
        return;
    }
    stampOffset_ = {left, top};
    stamp_ = stamp_.copy(left, top, right - left + 1, bottom - top + 1);
}

void tPainterDevice::DrawSymbol(tDevicePoint centre, const tSymbol& symbol) {
    if (!isRaster_) return DrawPaperSymbol(centre, symbol);
    const double lineWidth = WholePixels(symbol.style.outline ? symbol.style.outline->width : 0);
    if ((symbol.size + lineWidth) * density_ > kMaxStampPixels) return tDevice::DrawSymbol(centre, symbol);
    if (symbol != stampSymbol_) MakeStamp(symbol, lineWidth);
    if (stamp_.isNull()) return;
    // Only when it is given true pixels does Qt copy them without resampling.
    const QPointF corner = ToQPoint(Snapped(centre, lineWidth) - stampCentre_) * density_;
    const QTransform before = painter_.transform();
    if (density_ != 1) painter_.scale(1 / density_, 1 / density_);
    painter_.drawImage(corner.toPoint() + stampOffset_, stamp_);
    if (density_ != 1) painter_.setTransform(before);
}

// On paper a symbol is drawn round the origin and moved to its place, so that its path is written the same
// for every point of the vector and only the move differs: a PDF then compresses thousands of them quickly
// and into little. A pattern keeps to the page, so a patterned symbol is drawn where it stands.
void tPainterDevice::DrawPaperSymbol(tDevicePoint centre, const tSymbol& symbol) {
    if (symbol.style.brush.pattern > FILL_SOLID) return tDevice::DrawSymbol(centre, symbol);
    const QTransform before = painter_.transform();
    painter_.translate(ToQPoint(centre));
    tDevice::DrawSymbol({0, 0}, symbol);
    painter_.setTransform(before);
}

void tPainterDevice::DrawText(tDevicePoint start, std::string_view text, const tDeviceFont& font) {
    const tScalableFont& scalable = tScalableFont::Of(font);
    const double scale = scalable.ScaleFor(font.height);
    const QTransform before = painter_.transform();
    painter_.translate(ToQPoint(start));
    painter_.rotate(-font.angle);
    painter_.scale(scale, scale);
    painter_.setFont(scalable.Font());
    painter_.setPen(ToQColor(font.colour));
    painter_.drawText(QPointF(), scalable.Characters(text));
    painter_.setTransform(before);
}

void tPainterDevice::DrawPixels(const tDeviceRect& bounds, const tPixels& pixels) {
    QImage image = ToQImage(pixels);
    const QRectF target = ToQRect(bounds);
    const QSizeF size = target.size() * density_;
    // Drawing alone would skip pixels where it should average them.
    if (isRaster_ && size.width() < image.width() && size.height() < image.height()) {
        image =
            image.scaled(size.toSize().expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(target, image);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

}  // namespace zp
