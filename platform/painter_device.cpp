#include "platform/painter_device.h"

#include <algorithm>
#include <cmath>

#include <QPaintEngine>
#include <QPainterPath>

#include "chart/graphics/patterns.h"
#include "chart/graphics/shapes.h"
#include "chart/graphics/symbols.h"
#include "platform/qt_graphics.h"

namespace zp {

namespace {

// Filling the outline of a long line that crosses itself is very slow, so such a line is drawn piece by
// piece.
constexpr std::size_t kMaxStrokedPoints = 128;
// The pieces of a thinner line need no round joints.
constexpr double kMinJointPixels = 3;
constexpr double kMaxStampPixels = 128;
// Qt's rasteriser works in 16 bits.
constexpr double kMaxImagePixels = 30000;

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

bool IsHatch(const tDeviceBrush& brush) {
    return brush.pattern > FILL_SOLID && brush.pattern < FILL_BITMAP1;
}

// Of the successive points within one column of pixels only the ends and the extremes can be seen.
tPolyline Thinned(const tPolyline& line, double density) {
    tPolyline kept;
    for (auto first = line.begin(); first != line.end();) {
        const double column = std::floor(first->x * density);
        const auto end = std::find_if(first, line.end(),
                                      [&](tDevicePoint p) { return std::floor(p.x * density) != column; });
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

void tPainterDevice::Stroke(std::span<const tDevicePoint> line) {
    painter_.drawPolyline(ToQPolygon(line));
}

void tPainterDevice::DrawLines(std::span<const tPolyline> lines, const tDevicePen& pen) {
    if (isRaster_) {
        for (const tPolyline& line : lines) DrawRasterLine(line, pen);
        return;
    }
    SetPen(pen.colour, pen.width);
    for (const tPolyline& dash : Dashes(lines, pen)) Stroke(dash);
}

void tPainterDevice::DrawRasterLine(const tPolyline& line, const tDevicePen& pen) {
    const bool isLong = line.size() > kMaxStrokedPoints;
    tPolyline shown = isLong ? Thinned(line, density_) : line;
    double width = pen.width;
    if (!isLong && IsRectilinear(line)) {
        width = WholePixels(width);
        for (tDevicePoint& point : shown) point = Snapped(point, width);
    }
    const bool isThin = width * density_ < kMinJointPixels;
    const std::vector<tPolyline> dashes = Dashes({&shown, 1}, pen);
    if (!isLong || width * density_ <= 1) {
        SetPen(pen.colour, width, isThin ? Qt::SquareCap : Qt::RoundCap);
        for (const tPolyline& dash : dashes) Stroke(dash);
        return;
    }

    QList<QLineF> pieces;
    for (const tPolyline& dash : dashes) {
        for (std::size_t i = 1; i < dash.size(); ++i)
            pieces.append({ToQPoint(dash[i - 1]), ToQPoint(dash[i])});
    }
    SetPen(pen.colour, width, isThin ? Qt::SquareCap : Qt::RoundCap);
    painter_.drawLines(pieces);
}

void tPainterDevice::DrawPolygons(std::span<const tPolyline> polygons, const tShapeStyle& style) {
    if (IsHatch(style.brush)) return DrawPatterned(*this, polygons, style);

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
    if (IsHatch(style.brush)) return DrawPatterned(*this, std::array{EllipsePolygon(bounds)}, style);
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

    QPainter painter(&stamp_);
    tPainterDevice(painter).tDevice::DrawSymbol(stampCentre_, symbol);
}

void tPainterDevice::DrawSymbol(tDevicePoint centre, const tSymbol& symbol) {
    const double lineWidth = WholePixels(symbol.style.outline ? symbol.style.outline->width : 0);
    if (!isRaster_ || symbol.size + lineWidth > kMaxStampPixels) return tDevice::DrawSymbol(centre, symbol);
    if (symbol != stampSymbol_) MakeStamp(symbol, lineWidth);
    painter_.drawImage(ToQPoint(Snapped(centre, lineWidth) - stampCentre_), stamp_);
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
    if (isRaster_ && std::max(size.width(), size.height()) > kMaxImagePixels) return;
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
