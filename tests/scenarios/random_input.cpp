/*
 * Turns throws of the dice into mouse, wheel and key events. RandomPart finds a widget to act on,
 * and the mouse functions then draw a point in its visible area. Clicks and drags go to the
 * top-level QWindow in window coordinates, while wheel events go straight to widgets and climb
 * from child to parent. AnswerPopups runs on its own and also from a timer during a right click,
 * where the click itself may be waiting for a menu to close.
 */
#include "tests/scenarios/random_input.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace zp::test {
namespace {

constexpr int kDragReach = 150;
constexpr int kDragMoves = 3;
// Qt counts wheel turns in eighths of a degree, and a usual notch is 15 degrees: 15 * 8 = 120.
constexpr int kWheelNotch = 120;

// In the coordinates of the widget's window.
QPoint PointIn(tDice& dice, const QWidget& widget) {
    // Keeps to the part that is not scrolled away or clipped, so that the point can be hit. With
    // nothing visible the widget's centre serves instead.
    const QRect area = widget.visibleRegion().boundingRect();
    if (area.isEmpty()) return widget.mapTo(widget.window(), widget.rect().center());
    return widget.mapTo(widget.window(), QPoint{dice.Between(area.left(), area.right()),
                                                dice.Between(area.top(), area.bottom())});
}

Qt::KeyboardModifiers HeldKeys(tDice& dice) {
    // Two times in three no key is held. Shift alone comes up in one throw of six, Ctrl alone and
    // both together in one of twelve each.
    if (!dice.OneIn(3)) return {};
    return dice.Pick<Qt::KeyboardModifiers>(
        {Qt::ShiftModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::ShiftModifier | Qt::ControlModifier});
}

// Qt takes the origin to mean the centre, and warns of points outside the window.
QPoint Inside(const QWindow& window, QPoint point) {
    // In a window 200 wide, x = 0 becomes 1 and x = 350 becomes 199. The window must be at least 2
    // by 2, as std::clamp needs its lower bound not to exceed the upper.
    return {std::clamp(point.x(), 1, window.width() - 1), std::clamp(point.y(), 1, window.height() - 1)};
}

// Some of Qt's controls do not return until their menu has closed.
void RightClick(tDice& dice, QWindow& window, QPoint point) {
    // Context of the timer below: when this function returns it is destroyed, and a shot that has
    // not fired yet is dropped instead of answering some later pop-up.
    const QObject duringClick;
    QTimer::singleShot(0, &duringClick, [&dice] { AnswerPopups(dice); });
    QTest::mouseClick(&window, Qt::RightButton, {}, point);
}

}  // namespace

QWidget& RandomPart(tDice& dice, QWidget& scope) {
    QList<QWidget*> parts = scope.findChildren<QWidget*>();
    // findChildren also yields dialogs and menus that are windows of their own, hence the
    // comparison of windows.
    parts.removeIf([&](const QWidget* part) {
        return part->window() != scope.window() || !part->isEnabled() || part->visibleRegion().isEmpty();
    });
    return parts.isEmpty() ? scope : *dice.Pick(parts);
}

void ClickIn(tDice& dice, QWidget& widget) {
    QWindow* window = widget.window()->windowHandle();
    const QPoint point = Inside(*window, PointIn(dice, widget));
    const Qt::KeyboardModifiers keys = HeldKeys(dice);
    // One click in four is a right click, one a double click, and the other two are plain. The
    // held keys are thrown in every case, though a right click does not use them.
    switch (dice.Below(4)) {
    case 0: return RightClick(dice, *window, point);
    case 1: return QTest::mouseDClick(window, Qt::LeftButton, keys, point);
    default: return QTest::mouseClick(window, Qt::LeftButton, keys, point);
    }
}

void DragFrom(tDice& dice, QWidget& widget) {
    QWindow* window = widget.window()->windowHandle();
    QPoint point = Inside(*window, PointIn(dice, widget));
    const Qt::KeyboardModifiers keys = HeldKeys(dice);
    QTest::mousePress(window, Qt::LeftButton, keys, point);
    for (int move = 0; move < kDragMoves; ++move) {
        const QPoint by{dice.Between(-kDragReach, kDragReach), dice.Between(-kDragReach, kDragReach)};
        // Steps add up from the last clamped point, so the drag may leave the widget but not the
        // window.
        point = Inside(*window, point + by);
        QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, keys, point);
        if (dice.OneIn(10)) PressAnyKey(dice);
    }
    // The release always follows, at the last point, so that no button stays down for the next
    // action.
    QTest::mouseRelease(window, Qt::LeftButton, keys, point);
}

void TurnWheelIn(tDice& dice, QWidget& widget) {
    const QPoint point = widget.mapFrom(widget.window(), PointIn(dice, widget));
    // From five notches one way to five the other, zero included. One time in four the axes are
    // swapped, so (0, 240) becomes (240, 0) and scrolls sideways.
    const QPoint turn(0, kWheelNotch * dice.Between(-5, 5));
    const QPoint angle = dice.OneIn(4) ? turn.transposed() : turn;
    const Qt::KeyboardModifiers keys = HeldKeys(dice);
    // Qt hands on to the parent only the wheel events that it has made itself.
    for (QWidget* target = &widget; target; target = target->parentWidget()) {
        // Made anew for each target, since the local position must be in that widget's
        // coordinates. The global one stays the same.
        QWheelEvent event(widget.mapTo(target, point), widget.mapToGlobal(point), {}, angle, Qt::NoButton,
                          keys, Qt::NoScrollPhase, false);
        if (QApplication::sendEvent(target, &event) && event.isAccepted()) return;
    }
}

void PressAnyKey(tDice& dice) {
    const Qt::Key key =
        dice.Pick({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                   Qt::Key_Home, Qt::Key_End, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete,
                   Qt::Key_Backspace, Qt::Key_Insert, Qt::Key_Space, Qt::Key_F2, Qt::Key_F7});
    const Qt::KeyboardModifiers keys = HeldKeys(dice);
    // The key and modifiers are thrown before this test, so the dice move on equally with or
    // without a focused window.
    if (QWindow* window = QGuiApplication::focusWindow()) QTest::keyClick(window, key, keys);
}

void AnswerPopups(tDice& dice) {
    // Loops because an action may open a further pop-up. The QPointer turns null if the action
    // destroys this one.
    while (const QPointer<QWidget> popup = QApplication::activePopupWidget()) {
        auto* menu = qobject_cast<QMenu*>(popup);
        QAction* item = menu && !menu->isEmpty() ? dice.Pick(menu->actions()) : nullptr;
        // Separators, submenus and items that are disabled or hidden are not chosen. The menu is
        // then merely closed, as is a pop-up that is no QMenu.
        if (item && item->isEnabled() && item->isVisible() && !item->isSeparator() && !item->menu()) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
        }
        if (popup) popup->close();
    }
}

}  // namespace zp::test
