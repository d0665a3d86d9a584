/*
 * Builds a modal question with an icon, a scrolling text and the buttons Yes and No. The text is
 * laid out once in a separate document to learn its height, and the view is then fixed at that
 * size or at a share of the screen. The dialog takes its own size from its contents, and its
 * result is Accepted only through Yes.
 */
#include "shell/frame/whole_text_box.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace zp {
namespace {

constexpr int kTextColumns = 64;      // average characters in a line of the text
constexpr double kScreenShare = 0.6;  // of the screen's height, at most, for the text

// Read-only, without a frame, and broken anywhere: a word longer than the line is not cut off.
QPlainTextEdit* TextView(const QString& text, QWidget& box) {
    auto* view = new QPlainTextEdit(text, &box);
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab passes the text by and moves between the buttons; a click still lets the user select and
    // scroll.
    view->setFocusPolicy(Qt::ClickFocus);
    view->viewport()->setAutoFillBackground(false);
    view->setBackgroundVisible(false);

    const QFontMetrics metrics(view->font());
    const int width = metrics.averageCharWidth() * kTextColumns;
    // A plain text view measures its document's height in lines, not pixels, so this one is laid
    // out for the pixels. Font, margin, wrapping and width must match the view's, or the height
    // comes out wrong.
    QTextDocument probe;
    probe.setDefaultFont(view->font());
    probe.setDocumentMargin(view->document()->documentMargin());
    probe.setDefaultTextOption(QTextOption(Qt::AlignLeft));
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    probe.setDefaultTextOption(wrap);
    probe.setPlainText(text);
    probe.setTextWidth(width);

    // Without a screen a height of 600 is assumed, which allows 360 for the text.
    const QScreen* screen = box.screen();
    const int tallest =
        static_cast<int>((screen ? screen->availableGeometry().height() : 600) * kScreenShare);
    // Room for the scroll bar is added whether or not it appears, so that it does not narrow the
    // lines below the measured width.
    const int scrollBar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view->setFixedSize(width + scrollBar, std::min(tallest, static_cast<int>(probe.size().height()) + 2));
    return view;
}

}  // namespace

tWholeTextBox::tWholeTextBox(const QString& caption, const QString& text, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    setProperty("messageText", text);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, this);
    QPushButton* no = buttons->button(QDialogButtonBox::No);
    // An auto-default button becomes the default while it has the focus. With that off, Enter
    // presses No even when the focus is on Yes.
    buttons->button(QDialogButtonBox::Yes)->setAutoDefault(false);
    no->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Escape and closing the window reject the dialog as well, so they count as No.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(TextView(text, *this), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The user cannot resize the dialog; it keeps the size that its contents ask for.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Space presses the focused button, so it too answers No at first.
    no->setFocus();
}

}  // namespace zp
