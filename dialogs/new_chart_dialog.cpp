// The dialog that asks which axes a new chart is to have.

#include <QRandomGenerator>

#include "dialogs/form.h"

namespace zp::dlg {
namespace {

struct tArrangement {
    const char* caption;
    Qt::Edges axes;
};

// The position in this table is the arrangement number that callers pass and get back, and also
// the radio item's index. Changing the order changes the meaning of those numbers.
constexpr tArrangement kArrangements[] = {
    {"&Box (all 4 axes)", Qt::LeftEdge | Qt::RightEdge | Qt::TopEdge | Qt::BottomEdge},
    {"&Left-Bottom axes", Qt::LeftEdge | Qt::BottomEdge},
    {"Left-&Top axes", Qt::LeftEdge | Qt::TopEdge},
    {"&Right-Bottom axes", Qt::RightEdge | Qt::BottomEdge},
    {"Right-To&p axes", Qt::RightEdge | Qt::TopEdge},
};

// Each tick reaches `reach` to either side of the axis.
void DrawAxis(QPainter& painter, QPoint start, QPoint length, int ticks, QPoint reach) {
    painter.drawLine(start, start + length);
    // The ticks cut the axis into ticks + 1 equal parts and leave its ends bare: 4 ticks on a
    // length of 100 stand at 20, 40, 60 and 80.
    for (int i = 1; i <= ticks; ++i) {
        const QPoint tick = start + length * i / (ticks + 1);
        painter.drawLine(tick - reach, tick + reach);
    }
}

// A loose diagonal band, different each time.
void DrawDots(QPainter& painter, const QRect& plot) {
    constexpr int kDots = 12;
    constexpr int kRadius = 3;
    QRandomGenerator& random = *QRandomGenerator::global();
    painter.setBrush(Qt::red);
    for (int i = 1; i <= kDots; ++i) {
        // The centres stay inside the plot: at i = 12 the offset is at most 12/20 + 1/5 of the
        // width and 12/20 + 1/3 of the height. In a plot of 188 by 128 that is below 149 and 118.
        const QPoint offset(plot.width() * i / 20 + random.bounded(plot.width() / 5),
                            plot.height() * i / 20 + random.bounded(plot.height() / 3));
        painter.drawEllipse(plot.topLeft() + offset, kRadius, kRadius);
    }
}

void PaintSample(QPainter& painter, QSize size, Qt::Edges axes) {
    constexpr int kMargin = 16;
    // The margin leaves room for the ticks, which reach up to 5 pixels outside the plot. A sample
    // of 220 by 160 has a plot of 188 by 128.
    const QRect plot = QRect({}, size).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QPoint across(plot.width(), 0);
    const QPoint down(0, plot.height());
    const auto drawVertical = [&](QPoint start) { DrawAxis(painter, start, down, 4, {4, 0}); };
    const auto drawHorizontal = [&](QPoint start) { DrawAxis(painter, start, across, 6, {0, 5}); };

    // The paper has to come first, as it would cover anything drawn before it.
    FillPaper(painter, kWhitePaper, MakeRgb(0, 0, 0));
    painter.setPen(Qt::black);
    if (axes.testFlag(Qt::LeftEdge)) drawVertical(plot.topLeft());
    if (axes.testFlag(Qt::RightEdge)) drawVertical(plot.topLeft() + across);
    if (axes.testFlag(Qt::TopEdge)) drawHorizontal(plot.topLeft());
    if (axes.testFlag(Qt::BottomEdge)) drawHorizontal(plot.topLeft() + down);
    DrawDots(painter, plot);
}

class TNewChartTypeDlg : public tRecordForm<std::int16_t> {
public:
    explicit TNewChartTypeDlg(std::int16_t arrangement)
        : tRecordForm("Create new chart", "Choose the sides of the plot area that get an axis.",
                      arrangement) {
        QStringList captions;
        for (const tArrangement& choice : kArrangements) captions += choice.caption;
        // Reads the record at each painting, so the sample follows the radio group once the form
        // refreshes. The record must be a valid index into the table, as it is used unchecked.
        const auto paint = [this](QPainter& painter, QSize size) {
            PaintSample(painter, size, kArrangements[record_].axes);
        };
        SetContent({Row({RadioGroup("Axis Arrangement", captions, record_), Preview({220, 160}, paint)})});
    }
};

}  // namespace
}  // namespace zp::dlg

bool DONEWCHARTDLG(std::int16_t& arrangement) {
    using namespace zp::dlg;
    // Makes the number valid for the table before the form paints from it. The caller's variable
    // is set here already, so a 7 becomes 0 even if the form is then cancelled.
    if (arrangement < 0 || arrangement >= std::ssize(kArrangements)) arrangement = 0;
    return TNewChartTypeDlg(arrangement).Edit(arrangement);
}
