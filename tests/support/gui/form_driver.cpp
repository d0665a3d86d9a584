/*
 * Finds the controls of a window by caption and works them with the events and signals that a user
 * would cause. Lookups go through Find(), which reports a missing control as a test failure and
 * returns null, so callers only have to stop. Click, Type, Step and Choose first pass through
 * Enter(), which refuses disabled controls, activates the window and moves the focus; they end in
 * Settle(), so that the test sees the results. The scope is a guarded pointer: once its widget is
 * deleted, Title() is empty, IsOpen() is false and searches find nothing.
 */
#include "tests/support/gui/form_driver.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace zp::test {
namespace {

// Drops each mnemonic mark but keeps the character after it, so "&Save && close" reads "Save &
// close". The caption is taken by value because replace() changes it in place.
bool Reads(QString caption, std::string_view wanted) {
    static const QRegularExpression kMnemonic("&(.)");
    return caption.replace(kMnemonic, "\\1").trimmed().toStdString() == wanted;
}

// Visibility is judged relative to the scope, so controls on a tab page that is not in front are
// left out, even if the window itself is not shown. A null scope gives an empty list.
template <class T>
QList<T*> VisibleChildren(const QWidget* scope) {
    QList<T*> children = scope ? scope->findChildren<T*>() : QList<T*>();
    children.removeIf([scope](const T* child) { return !child->isVisibleTo(scope); });
    return children;
}

// The control that `widget` gives that name to, if any.
QWidget* Named(QWidget* widget, std::string_view caption) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && Reads(button->text(), caption)) {
        return button;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && Reads(label->text(), caption)) {
        // This is null for a label without a buddy, and Find() then goes on to the next widget.
        return label->buddy();
    }
    return Reads(widget->accessibleName(), caption) ? widget : nullptr;
}

// The second round is for what the first one posts.
void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

}  // namespace

std::string tFormDriver::Title() const {
    return scope_ ? scope_->window()->windowTitle().toStdString() : "";
}

bool tFormDriver::IsOpen() const {
    return scope_ && scope_->window()->isVisible();
}

// The scope stays the same: turning the tab is enough, since it hides the controls of the other
// pages from the search.
tFormDriver tFormDriver::Page(std::string_view caption) const {
    Activate();
    for (QTabWidget* tabs : VisibleChildren<QTabWidget>(scope_)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!Reads(tabs->tabText(i), caption)) continue;
            tabs->setCurrentIndex(i);
            Settle();
            return *this;
        }
    }
    ADD_FAILURE() << "no page \"" << caption << '"';
    return *this;
}

tFormDriver tFormDriver::Group(std::string_view caption) const {
    for (QGroupBox* group : VisibleChildren<QGroupBox>(scope_)) {
        if (Reads(group->title(), caption)) return tFormDriver(group);
    }
    ADD_FAILURE() << "no group \"" << caption << '"';
    // With a null scope, later lookups through this driver fail too, instead of finding a control
    // of the same name outside the group.
    return tFormDriver(nullptr);
}

QWidget* tFormDriver::Find(std::string_view caption) const {
    for (QWidget* widget : VisibleChildren<QWidget>(scope_)) {
        if (QWidget* control = Named(widget, caption)) return control;
    }
    ADD_FAILURE() << "no control \"" << caption << "\" in \"" << Title() << '"';
    return nullptr;
}

bool tFormDriver::IsEnabled(std::string_view caption) const {
    const QWidget* control = Find(caption);
    return control && control->isEnabled();
}

bool tFormDriver::IsChecked(std::string_view caption) const {
    const auto* button = Find<QAbstractButton>(caption);
    return button && button->isChecked();
}

bool tFormDriver::HasFocus(std::string_view caption) const {
    const QWidget* control = Find(caption);
    // Asks for the focus within the window, which holds even while the window is not the active
    // one.
    return control && control->window()->focusWidget() == control;
}

// Compares the label's raw text, with mnemonic marks and spaces kept, and does not fail the test
// when nothing matches.
bool tFormDriver::Shows(std::string_view labelText) const {
    return std::ranges::any_of(VisibleChildren<QLabel>(scope_),
                               [&](const QLabel* label) { return label->text().toStdString() == labelText; });
}

std::string tFormDriver::Text(std::string_view caption) const {
    QWidget* control = Find(caption);
    if (const auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText().toStdString();
    if (const auto* list = qobject_cast<QListWidget*>(control)) {
        return list->selectedItems().isEmpty() ? "" : list->selectedItems().front()->text().toStdString();
    }
    // Edits, spin boxes, labels and buttons all have a "text" property; a control without one
    // gives an empty string.
    return control ? control->property("text").toString().toStdString() : "";
}

std::vector<std::string> tFormDriver::Items(std::string_view caption) const {
    QWidget* control = Find(caption);
    const QAbstractItemModel* model = nullptr;
    if (const auto* combo = qobject_cast<QComboBox*>(control)) model = combo->model();
    if (const auto* list = qobject_cast<QListWidget*>(control)) model = list->model();

    std::vector<std::string> items;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        items.push_back(model->index(row, 0).data().toString().toStdString());
    }
    return items;
}

void tFormDriver::Click(std::string_view caption) const {
    // The click may close the window or run a whole modal dialog before it returns, so nothing
    // after it uses the control or the scope.
    if (auto* button = qobject_cast<QAbstractButton*>(Enter(caption))) button->click();
    Settle();
}

void tFormDriver::Type(std::string_view caption, std::string_view text) const {
    QWidget* field = Enter(caption);
    if (!field) return;
    // Keys are sent one by one, so validators and change signals see each stage: "1.5" passes
    // through "1" and "1.".
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar c : QString::fromUtf8(text.data(), std::ssize(text))) {
        // The character travels as the event's text, so it may be one that has no key code of its
        // own.
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Settle();
}

void tFormDriver::Step(std::string_view caption, int count) const {
    QWidget* spin = Enter(caption);
    // A count of -2 presses Down twice; 0 only moves the focus to the box.
    for (int i = 0; spin && i < std::abs(count); ++i)
        QTest::keyClick(spin, count > 0 ? Qt::Key_Up : Qt::Key_Down);
    Settle();
}

void tFormDriver::Choose(std::string_view caption, std::string_view item) const {
    const std::vector<std::string> items = Items(caption);
    const int row = static_cast<int>(std::ranges::find(items, item) - items.begin());
    // find() gives the end when the item is missing, so row equals the number of items. A missing
    // control gives no items and stops here as well, with 0 < 0.
    ASSERT_LT(row, std::ssize(items)) << "no item \"" << item << "\" in \"" << caption << '"';

    QWidget* control = Enter(caption);
    if (auto* list = qobject_cast<QListWidget*>(control)) list->setCurrentRow(row);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(row);
        // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so
        // handlers of that signal need it sent by hand.
        Q_EMIT combo->activated(row);
    }
    Settle();
}

void tFormDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    if (!scope_) return;
    Activate();
    QWidget* focus = scope_->window()->focusWidget();
    // Without a focus widget the key goes to the window itself, where a dialog handles Escape and
    // Return.
    QTest::keyClick(focus ? focus : scope_->window(), key, modifiers);
    Settle();
}

QWidget* tFormDriver::Enter(std::string_view caption) const {
    QWidget* control = Find(caption);
    if (!control) return nullptr;
    if (!control->isEnabled()) {
        ADD_FAILURE() << '"' << caption << "\" is disabled";
        return nullptr;
    }
    Activate();
    // Taking the focus makes the previous field finish its editing before the action, as a mouse
    // click would. A control that takes no focus leaves it where it was.
    if (control->focusPolicy() != Qt::NoFocus) control->setFocus(Qt::MouseFocusReason);
    return control;
}

// Offscreen, no window is active after a message box has closed, and focus events would not be sent.
void tFormDriver::Activate() const {
    if (!IsOpen() || scope_->isActiveWindow()) return;
    scope_->activateWindow();
    Settle();
}

}  // namespace zp::test
