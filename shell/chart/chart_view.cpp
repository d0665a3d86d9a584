/*
 * Shows the active page from a stored image that is redrawn only when it is stale or the view's
 * size or pixel density has changed. Paint() first brings that image up to date, then puts the
 * selection and the guides over it. A selected vector is shown by a second image with the vector
 * highlighted, other objects by an outline. Page drawing and overlays go through DrawWith(), so
 * both use the same mapping.
 */
#include "shell/chart/chart_view.h"

#include <cmath>
#include <utility>

#include <QPainter>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/chart_vector.h"
#include "engine/base/host.h"
#include "platform/painter_device.h"

namespace zp {
namespace {

// Whatever the theme, both the paper and a black text that has strayed from it must show on the desk.
constexpr QColor kDeskColour(168, 172, 178);
constexpr QColor kShadowColour(0, 0, 0, 48);
constexpr double kShadowOffset = 3;
constexpr QColor kGuideColour(0, 110, 220);

}  // namespace

tChartView::tChartView(tChartSelection& selection, tActions actions)
    : selection_(selection), actions_(std::move(actions)) {
    // Qt then leaves out erasing the background, so Paint() has to cover the whole view, which the
    // picture does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over a handle.
    setMouseTracking(true);
}

tMapping tChartView::Mapping() const {
    // Works on a copy, so asking for the mapping leaves the page's settings alone. DrawPage() is
    // where they are stored.
    tPageSettings settings = Page().Settings();
    return ScreenMapping(settings, width(), height());
}

void tChartView::MarkStale() {
    stale_ = true;
    update();
}

void tChartView::BringUpToDate() {
    const qreal density = devicePixelRatio();
    // The image is held in physical pixels: a view of 800 by 600 at density 1.5 needs 1200 by 900.
    // The minimum of one pixel avoids a null image, on which QPainter cannot paint.
    const QSize pixels = (size() * density).expandedTo({1, 1});
    if (picture_.size() != pixels || picture_.devicePixelRatio() != density) {
        picture_ = QImage(pixels, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(density);
        stale_ = true;
    }
    // The flag is cleared before drawing, so a MarkStale() during the drawing still counts for the
    // next time.
    if (std::exchange(stale_, false)) DrawPage();
}

void tChartView::DrawPage() {
    tPageSettings settings = Page().Settings();
    const tMapping mapping = ScreenMapping(settings, width(), height());
    Page().SetSettings(settings);  // a fitted page learns its zoom

    const tPoint paper = GetPaperSize(settings.flags);
    const tDeviceRect sheet = mapping.PageToDevice(tBox{0, 0, paper.x, paper.y});
    picture_.fill(kDeskColour);
    QPainter painter(&picture_);
    painter.fillRect(
        QRectF(sheet.left + kShadowOffset, sheet.top + kShadowOffset, sheet.Width(), sheet.Height()),
        kShadowColour);
    DrawWith(painter, [this](tGraphicsPort& port) {
        port.DrawPaper();
        Page().Draw(port);
    });
    // The highlighted copy was made from the old picture, and must be made anew even for the same
    // vector.
    highlighted_ = nullptr;
    if (actions_.drawn) actions_.drawn();
}

// A selected vector is drawn once more, which takes too long to do for every move of a guide.
const QImage& tChartView::PictureWithHighlight(tChartObject& vector) {
    if (highlighted_ != &vector) {
        highlighted_ = &vector;
        // QImage shares its pixels until one copy is painted on, so picture_ itself stays without
        // the highlight.
        highlightedPicture_ = picture_;
        QPainter painter(&highlightedPicture_);
        DrawWith(painter, [&](tGraphicsPort& port) {
            port.SetHighlighting(true);
            vector.Draw(port);
        });
    }
    return highlightedPicture_;
}

void tChartView::DrawWith(QPainter& painter, const std::function<void(tGraphicsPort&)>& draw) const {
    tPainterDevice device(painter);
    tGraphicsPort port(Page().Settings(), device, Mapping());
    draw(port);
}

void tChartView::Paint(QPainter& painter, const QRect& /*area*/) {
    // This comes before the outline, as OutlineBox() depends on the object having been drawn.
    BringUpToDate();
    tChartObject* selected = selection_.Selected();
    const bool isVector = selected && selected->As<ChartVector>();
    painter.drawImage(QPoint(), isVector ? PictureWithHighlight(*selected) : picture_);
    if (selected && !isVector) {
        DrawWith(painter, [&](tGraphicsPort& port) {
            port.XorRectangle(selected->OutlineBox(), selected->IsResizable());
        });
    }
    DrawGuide(painter, Qt::Vertical);
    DrawGuide(painter, Qt::Horizontal);
}

void tChartView::SetGuide(Qt::Orientation ruler, std::optional<int> position) {
    guides_[ruler == Qt::Vertical] = position;
    update();
    RequestCommandRefresh();
}

void tChartView::DrawGuide(QPainter& painter, Qt::Orientation ruler) const {
    const std::optional<int> guide = Guide(ruler);
    if (!guide) return;
    // The position serves as both coordinates, since the line uses just one: x for the horizontal
    // ruler, y for the vertical one.
    const tDevicePoint place = Mapping().PageToDevice(*guide, *guide);
    const double x = std::round(place.x);
    const double y = std::round(place.y);
    const QLineF line = ruler == Qt::Horizontal ? QLineF(x, 0, x, height()) : QLineF(0, y, width(), y);
    // The white between the dots shows on a dark page.
    for (const QPen& pen : {QPen(Qt::white), QPen(kGuideColour, 1, Qt::DotLine)}) {
        painter.setPen(pen);
        painter.drawLine(line);
    }
}

}  // namespace zp
