// A line edit whose text must pass a check before it counts.
#pragma once

#include <functional>
#include <optional>

#include <QLineEdit>

namespace zp::dlg {

// Why an entry is refused, if it is. An empty text refuses it without a message.
using tProblem = std::optional<QString>;

class tCheckedEdit : public QLineEdit {
public:
    using tShow = std::function<QString()>;
    using tRead = std::function<tProblem(const QString&)>;

    // `show` gives the text of the value. `read` stores the value of a text, or else stores nothing.
    tCheckedEdit(tShow show, tRead read) : show_(std::move(show)), read_(std::move(read)) {}

    // A text that the user has left as it was shown is never read, so rounding for display loses nothing.
    bool IsChanged() const { return text() != accepted_; }
    tProblem Read();
    // Leaves a changed text alone.
    void ShowValue();

    // Keys for any other character are dropped with a beep.
    void AdmitOnly(const QString& characters) { admitted_ = characters; }

    // Called when the focus moves on to another control of the form.
    std::function<void()> onExit = [] {};

private:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    tShow show_;
    tRead read_;
    QString accepted_;
    std::optional<QString> admitted_;
};

}  // namespace zp::dlg
