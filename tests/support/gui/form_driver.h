// Works a window's controls as a user would, finding them by the captions that the user sees.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QWidget>

namespace zp::test {

// Texts are UTF-8, and captions are given without their "&". A field is named by the label whose buddy it is,
// or by its accessible name. Only visible controls are found; one that is missing, or is worked while
// disabled, fails the test. Each action ends by handling the events that it caused.
class tFormDriver {
public:
    explicit tFormDriver(QWidget* scope) : scope_(scope) {}

    QWidget* Widget() const { return scope_; }
    std::string Title() const;
    bool IsOpen() const;

    // Turns to a tab, or narrows the search to a group box.
    tFormDriver Page(std::string_view caption) const;
    tFormDriver Group(std::string_view caption) const;

    QWidget* Find(std::string_view caption) const;
    template <class T>
    T* Find(std::string_view caption) const {
        return dynamic_cast<T*>(Find(caption));
    }

    bool IsEnabled(std::string_view caption) const;
    bool IsChecked(std::string_view caption) const;
    bool HasFocus(std::string_view caption) const;
    bool Shows(std::string_view labelText) const;
    // Of an edit, a spin box or a label; the selected item of a list or a drop-down list.
    std::string Text(std::string_view caption) const;
    std::vector<std::string> Items(std::string_view caption) const;

    void Click(std::string_view caption) const;
    // Replaces the text of an edit or a spin box, and stays in it.
    void Type(std::string_view caption, std::string_view text) const;
    // Presses a spin box's up arrow, or its down arrow for a negative count.
    void Step(std::string_view caption, int count) const;
    void Choose(std::string_view caption, std::string_view item) const;
    // Goes to the control that has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    void Ok() const { Click("OK"); }
    void Cancel() const { Click("Cancel"); }

private:
    QWidget* Enter(std::string_view caption) const;
    void Activate() const;

    QPointer<QWidget> scope_;
};

}  // namespace zp::test
