// The about box.

#include "dialogs/form.h"
#include "platform/qt_text.h"

namespace zp::dlg {
namespace {

QLabel* PlainLabel(const QString& text) {
    auto* label = new QLabel(text);
    // Qt would otherwise guess the format, and a text that looks like markup would be rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* ProductName() {
    constexpr double kEnlargement = 1.5;
    QLabel* label = PlainLabel("Zephyrplot for Windows");
    QFont font = label->font();
    font.setBold(true);
    // QFontInfo gives the size in points even for a font set in pixels, for which QFont itself
    // answers -1. A 10 point font becomes 15 points.
    font.setPointSizeF(QFontInfo(font).pointSizeF() * kEnlargement);
    label->setFont(font);
    return label;
}

QLabel* IconLabel(const QIcon& icon) {
    constexpr int kSize = 64;
    auto* label = new QLabel;
    label->setPixmap(icon.pixmap(kSize));
    return label;
}

class TAboutBox : public tForm {
public:
    explicit TAboutBox(const QString& version) : tForm("About Zephyrplot", {}, QDialogButtonBox::Ok) {
        constexpr int kPadding = 16;
        auto* panel = new QFrame;
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setLayout(Row({
            IconLabel(windowIcon()),  // inherited from the caller's window
            Column({ProductName(), PlainLabel("The Spreadsheet and Charting Tool for Scientists"),
                    PlainLabel(version), PlainLabel("Copyright © the Zephyrplot authors")}),
        }));
        // Has to follow setLayout, since the panel has no layout to ask for before that.
        panel->layout()->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
        SetContent({panel});
    }
};

}  // namespace
}  // namespace zp::dlg

void DOABOUTBOX(const zp::dlg::tString& version) {
    // The box is a temporary, which lives until Run has returned.
    zp::dlg::TAboutBox(zp::ToQString(version.View())).Run();
}
