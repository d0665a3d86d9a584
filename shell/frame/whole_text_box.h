// A question whose text must be read whole before it is answered, such as the one before another program
// runs: nothing in it is shortened, a long text scrolls within a box that fits the screen, and No is the
// default, so that Enter alone agrees to nothing.
#pragma once

#include <QDialog>

namespace zp {

class tWholeTextBox : public QDialog {
public:
    // The text is plain. It is also the property "messageText", as a message box's text would be.
    tWholeTextBox(const QString& caption, const QString& text, QWidget* parent);
};

}  // namespace zp
