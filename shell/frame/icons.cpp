/*
 * Draws the command icons from a table of small outlines. CommandIcon looks for the command in
 * kShapes and, if it has shapes there, wraps it in a tOutlineIcon. That engine's pixmap method
 * scales the grid to the size asked for and passes the command's shapes to Draw, which has
 * ParseOutline build the path and ColourOf pick the colour. The engine stores nothing but the
 * command, so outlines are parsed and the palette is consulted anew for each picture.
 */
#include "shell/frame/icons.h"

#include <algorithm>

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTextStream>

namespace zp {
namespace {

enum tInk { Ink, Paper, White, Blue, Amber, Red, Green };
enum tStroke { Fill, Thin, Bold, Sheet };  // a sheet is paper with a thin edge

// An outline is a series of: M x y (move), L x y (line), Q cx cy x y (curve), Z (close), R x y w h
// (rectangle), O x y r (circle) and A x y r start sweep (arc, in degrees).
struct tShape {
    // Several entries may share a command; together they make up its picture.
    tCommand command;
    tInk ink;
    tStroke stroke;
    const char* outline;
};

using enum tCommand;

// Entries of one command are painted in table order, so later ones cover earlier ones. Coordinates
// run from 0 to kIconSize, with y pointing down. Thin edges lie on halves to fill whole grid
// cells: the left edge of "R 1.5 2.5 17 15" is one unit wide and covers x from 1 to 2.
constexpr tShape kShapes[] = {
    {TopicSearch, Blue, Fill, "O 10 10 9"},
    {TopicSearch, White, Bold, "A 10 7.6 2.8 175 -225 M 11.8 9.75 Q 10 10.6 10 12"},
    {TopicSearch, White, Fill, "O 10 15.2 1.25"},

    {Open, Ink, Sheet, "M 1.5 16.5 L 1.5 3.5 L 7 3.5 L 9 5.5 L 16.5 5.5 L 16.5 16.5 Z"},
    {Open, Amber, Fill, "M 1 17 L 4.5 8 L 20 8 L 17 17 Z"},

    {Save, Blue, Fill, "M 2 2 L 15 2 L 18 5 L 18 18 L 2 18 Z"},
    {Save, White, Fill, "R 6 3 7 4 R 5 11 10 6"},
    {Save, Blue, Fill, "R 10 3 2 3 R 7 13 6 1 R 7 15 6 1"},

    {Print, Ink, Sheet, "R 5.5 2.5 9 5"},
    {Print, Ink, Fill, "R 2 7 16 8"},
    {Print, Ink, Sheet, "R 5.5 11.5 9 6"},
    {Print, Blue, Fill, "R 7 13 6 1 R 7 15 6 1"},
    {Print, Green, Fill, "O 15.5 9.2 1"},

    {FocusMessages, Ink, Sheet,
     "M 1.5 2.5 L 18.5 2.5 L 18.5 14.5 L 9 14.5 L 4.5 18.5 L 4.5 14.5 L 1.5 14.5 Z"},
    {FocusMessages, Red, Fill, "R 4 5 2 4 R 4 10 2 2"},
    {FocusMessages, Ink, Fill, "R 8 5 8 1 R 8 8 8 1 R 8 11 5 1"},

    {FocusSheet, Ink, Sheet, "R 1.5 2.5 17 15"},
    {FocusSheet, Ink, Fill, "R 7 6 1 11 R 13 6 1 11"},
    {FocusSheet, Ink, Thin, "M 2 9.5 L 18 9.5 M 2 13.5 L 18 13.5"},
    {FocusSheet, Green, Fill, "R 1 2 18 4"},

    {FocusChart, Ink, Sheet, "R 1.5 2.5 17 15"},
    {FocusChart, Blue, Bold, "M 5 14 L 8.5 8.5 L 11.5 11.5 L 15 6"},
    {FocusChart, Red, Fill, "O 5 14 1.5 O 8.5 8.5 1.5 O 11.5 11.5 1.5 O 15 6 1.5"},

    {Cut, Ink, Bold, "M 6 2 L 12.5 12.5 M 14 2 L 7.5 12.5"},
    {Cut, Blue, Bold, "O 5.5 15 2.6 O 14.5 15 2.6"},

    {Copy, Ink, Sheet, "R 2.5 1.5 10 12"},
    {Copy, Ink, Sheet, "R 7.5 6.5 10 12"},
    {Copy, Blue, Fill, "R 10 9 5 1 R 10 12 5 1 R 10 15 5 1"},

    {Paste, Amber, Fill, "R 2 3 13 14"},
    {Paste, Ink, Fill, "R 5 2 7 3 R 7 1 3 1"},
    {Paste, Ink, Sheet, "R 8.5 7.5 9 11"},
    {Paste, Blue, Fill, "R 11 10 4 1 R 11 13 4 1 R 11 16 4 1"},

    {AlignTextLeft, Ink, Fill, "R 2 3 16 2 R 2 7 10 2 R 2 11 16 2 R 2 15 10 2"},
    {AlignTextCentre, Ink, Fill, "R 2 3 16 2 R 5 7 10 2 R 2 11 16 2 R 5 15 10 2"},
    {AlignTextRight, Ink, Fill, "R 2 3 16 2 R 8 7 10 2 R 2 11 16 2 R 8 15 10 2"},

    {MoreDecimals, Ink, Fill, "R 2 16 2 2"},
    {MoreDecimals, Ink, Thin, "A 8 12 2.5 0 180 L 5.5 15 A 8 15 2.5 180 180 L 10.5 12"},
    {MoreDecimals, Ink, Thin, "A 15 12 2.5 0 180 L 12.5 15 A 15 15 2.5 180 180 L 17.5 12"},
    {MoreDecimals, Green, Bold, "M 12 4 L 18 4 M 15 1 L 15 7"},

    {FewerDecimals, Ink, Fill, "R 2 16 2 2"},
    {FewerDecimals, Ink, Thin, "A 8 12 2.5 0 180 L 5.5 15 A 8 15 2.5 180 180 L 10.5 12"},
    {FewerDecimals, Red, Bold, "M 12 4 L 18 4"},

    {RecalcCells, Ink, Sheet, "R 1.5 4.5 17 11"},
    {RecalcCells, Blue, Fill, "R 6 7 8 2 R 6 11 8 2"},

    {RecalcAll, Green, Bold, "A 10 10 8 20 310"},
    {RecalcAll, Green, Fill, "M 14.2 7.2 L 20 5.2 L 18.6 11 Z"},
    {RecalcAll, Blue, Fill, "R 6 7 7 2 R 6 11 7 2"},

    {Grow, Ink, Sheet, "R 2.5 10.5 7 7"},
    {Grow, Blue, Bold, "M 10.5 9.5 L 17 3 M 11 3 L 17 3 L 17 9"},

    {Shrink, Ink, Sheet, "R 2.5 13.5 4 4"},
    {Shrink, Blue, Bold, "M 17 3 L 9 11 M 9 5 L 9 11 L 15 11"},

    {EditFonts, Ink, Bold, "M 2 17 L 7 3 L 12 17 M 4 12 L 10 12"},
    {EditFonts, Blue, Bold, "O 15.2 14.2 2.6 M 18 11 L 18 17"},

    {EditColour, Red, Fill, "O 10 5.8 4.4"},
    {EditColour, Green, Fill, "O 5.3 13.8 4.4"},
    {EditColour, Blue, Fill, "O 14.7 13.8 4.4"},

    {NextObject, Ink, Sheet, "R 2.5 6.5 7 7"},
    {NextObject, Ink, Fill, "R 1 5 3 3 R 8 5 3 3 R 1 12 3 3 R 8 12 3 3"},
    {NextObject, Blue, Fill, "M 13 4 L 19 10 L 13 16 Z"},

    {PreviousObject, Ink, Sheet, "R 10.5 6.5 7 7"},
    {PreviousObject, Ink, Fill, "R 9 5 3 3 R 16 5 3 3 R 9 12 3 3 R 16 12 3 3"},
    {PreviousObject, Blue, Fill, "M 7 4 L 1 10 L 7 16 Z"},

    {About, Blue, Fill, "M 5 1 L 15 1 Q 19 1 19 5 L 19 15 Q 19 19 15 19 L 5 19 Q 1 19 1 15 L 1 5 Q 1 1 5 1"},
    {About, White, Bold, "M 5.5 6 L 14.5 6 L 5.5 14 L 14.5 14"},
    {About, Amber, Fill, "O 5.5 6 1.8 O 14.5 6 1.8 O 5.5 14 1.8 O 14.5 14 1.8"},
};

constexpr double kDisabledOpacity = 0.35;

// Each letter is followed by a fixed count of numbers, which the branches below take from the
// stream. A character that matches no letter takes none and is passed over.
QPainterPath ParseOutline(const char* outline) {
    QTextStream in{QByteArray(outline)};
    const auto number = [&in] {
        double value = 0;
        in >> value;
        return value;
    };
    // Braces make x be read before y; the rectangle below depends on the same rule for its four
    // numbers.
    const auto point = [&number] { return QPointF{number(), number()}; };
    const auto circle = [&] {
        const QPointF centre = point();
        const double radius = number();
        // Qt wants the bounding box: centre 10 10 with radius 9 gives a box at 1 1 that is 18 wide
        // and high.
        return QRectF(centre - QPointF(radius, radius), 2 * QSizeF(radius, radius));
    };

    QPainterPath path;
    for (char step = 0; !in.atEnd();) {
        in >> step;
        if (step == 'M') path.moveTo(point());
        if (step == 'L') path.lineTo(point());
        if (step == 'Z') path.closeSubpath();
        if (step == 'R') path.addRect(QRectF{number(), number(), number(), number()});
        if (step == 'O') path.addEllipse(circle());
        if (step == 'Q') {
            // The control point is read in a statement of its own, because the order in which two
            // call arguments are evaluated is not fixed.
            const QPointF control = point();
            path.quadTo(control, point());
        }
        if (step == 'A') {
            const QRectF bounds = circle();
            const double start = number();
            // Moving to the start of the arc first keeps Qt from joining it to the previous point
            // with a line. Angles run counter-clockwise from three o'clock: "20 310" goes from 20
            // to 330 degrees and leaves a gap of 50 at the right.
            path.arcMoveTo(bounds, start);
            path.arcTo(bounds, start, number());
        }
    }
    return path;
}

// The colours are of middle lightness, to stand out on light and dark bars alike.
QColor ColourOf(tInk ink) {
    const QPalette palette = QGuiApplication::palette();
    switch (ink) {
    case Paper: return palette.color(QPalette::Base);
    case White: return Qt::white;
    // QColor ignores the alpha part of a QRgb, so these values are opaque without one.
    case Blue: return QRgb{0x2F7FD6};
    case Amber: return QRgb{0xE8A838};
    case Red: return QRgb{0xE0483E};
    case Green: return QRgb{0x34A058};
    default: {
        const QColor text = palette.color(QPalette::WindowText);
        // When the theme's text is darker than its window, a fixed dark grey replaces it; on a
        // dark theme the text colour itself is used. Text of lightness 255 on a window of 50 stays
        // as it is.
        return text.lightness() < palette.color(QPalette::Window).lightness() ? QColor(QRgb{0x3C434C}) : text;
    }
    }
}

void Draw(QPainter& painter, const tShape& shape) {
    const QPainterPath path = ParseOutline(shape.outline);
    const QColor colour = ColourOf(shape.ink);
    if (shape.stroke == Fill) return painter.fillPath(path, colour);
    if (shape.stroke == Bold) {
        return painter.strokePath(path, QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // A sheet is filled first and then goes on to the thin line below, so that its edge lies on
    // top of the paper.
    if (shape.stroke == Sheet) painter.fillPath(path, ColourOf(Paper));
    painter.strokePath(path, QPen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

class tOutlineIcon : public QIconEngine {
public:
    explicit tOutlineIcon(tCommand command) : command_(command) {}

    QIconEngine* clone() const override { return new tOutlineIcon(command_); }

    // These sizes are what the icon reports to Qt; pixmap draws other sizes just as well.
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {{16, 16}, {32, 32}, {64, 64}, {128, 128}};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // The rectangle is in logical units, so the picture is made larger by the device's pixel
        // ratio to stay sharp. At a ratio of 1.5, a 20 by 20 rectangle gets a picture of 30 by 30
        // pixels.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        // A side of at least 1 avoids a null pixmap, on which a painter cannot work.
        const int side = std::max(1, std::min(size.width(), size.height()));
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);

        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The factor 1.0 prevents integer division: a side of 16 gives a scale of 0.8 instead of
        // 0. From here on, all drawing is in grid units.
        painter.scale(1.0 * side / kIconSize, 1.0 * side / kIconSize);
        for (const tShape& shape : kShapes) {
            if (shape.command == command_) Draw(painter, shape);
        }
        if (mode == QIcon::Disabled) {
            // This mode keeps the picture and multiplies its opacity by that of the fill, whose
            // black therefore never shows. It comes after all the shapes, so that overlapping ones
            // fade as one picture.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.fillRect(0, 0, kIconSize, kIconSize, QColor::fromRgbF(0, 0, 0, kDisabledOpacity));
        }
        // The painter has to let go of the pixmap before the pixmap is handed out.
        painter.end();
        return picture;
    }

private:
    tCommand command_;
};

}  // namespace

QIcon CommandIcon(tCommand command) {
    const bool drawn = std::ranges::find(kShapes, command, &tShape::command) != std::end(kShapes);
    // The QIcon takes ownership of the engine.
    return drawn ? QIcon(new tOutlineIcon(command)) : QIcon();
}

QIcon ProgramIcon() {
    // This depends on About having entries in kShapes; without them the program's icon would be
    // null.
    return CommandIcon(About);
}

}  // namespace zp
