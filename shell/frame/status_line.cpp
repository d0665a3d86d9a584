/*
 * Draws a text and a progress gauge side by side in a row of fixed height. Each pane keeps its own
 * state and asks for a repaint when that changes. The gauge needs its total before its positions,
 * because a position is held within the total.
 */
#include "shell/frame/status_line.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>

namespace zp {
namespace {

constexpr int kMaxStatusLength = 127;
constexpr int kTextIndent = 8;
constexpr int kTextShare = 5;  // against the gauge's one
constexpr int kPadding = 3;

void DrawPaneFrame(QPainter& painter, const QWidget& pane) {
    painter.fillRect(0, 0, pane.width(), 1, pane.palette().mid());
    // The pane at the left edge gets no side line, so the line only divides neighbours.
    if (pane.x() > 0) painter.fillRect(0, 0, 1, pane.height(), pane.palette().mid());
}

}  // namespace

void tStatusText::SetText(const QString& text) {
    text_ = text.left(kMaxStatusLength);
    update();
}

void tStatusText::Paint(QPainter& painter, const QRect& /*area*/) {
    painter.drawText(rect().adjusted(kTextIndent, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, text_);
    DrawPaneFrame(painter, *this);
}

void tProgressGauge::Start(std::int64_t total) {
    // A negative total becomes 0, which leaves the gauge empty whatever position follows.
    total_ = std::max<std::int64_t>(total, 0);
    position_ = 0;
    update();
}

void tProgressGauge::SetPosition(std::int64_t position) {
    const QRect before = FilledPart();
    position_ = std::clamp<std::int64_t>(position, 0, total_);
    // Repaints only if the bar changes by a pixel, so frequent small steps cost little.
    if (FilledPart() != before) update();
}

QRect tProgressGauge::FilledPart() const {
    QRect bar = rect().adjusted(kPadding + 1, kPadding + 1, -kPadding, -kPadding);
    // A total of 0 is caught before the division. The 1.0 keeps the fraction: 50 of 200 in 80
    // pixels fills 20.
    bar.setWidth(total_ == 0 ? 0 : qRound(1.0 * position_ / total_ * bar.width()));
    return bar;
}

void tProgressGauge::Paint(QPainter& painter, const QRect& /*area*/) {
    painter.fillRect(FilledPart(), Qt::red);
    DrawPaneFrame(painter, *this);
}

tStatusLine::tStatusLine() {
    setFont(StatusFont());
    setFixedHeight(fontMetrics().height() + 2 * kPadding);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    // The stretch factors divide the width 5 to 1: of 600 pixels the text gets 500.
    row->addWidget(text_, kTextShare);
    row->addWidget(gauge_, 1);
}

}  // namespace zp
