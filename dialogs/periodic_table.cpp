// The periodic table of elements.

#include <QClipboard>
#include <QGuiApplication>

#include "dialogs/element_grid.h"
#include "dialogs/form.h"
#include "dialogs/real_text.h"

namespace zp::dlg {
namespace {

// Keeps no record: the grid holds the selected element, and both the info line and the copied
// formula are read from it.
class TPeriodicTable : public tForm {
public:
    explicit TPeriodicTable(int element)
        : tForm("Periodic Table of Elements",
                "Select an element to see its relative atomic mass. Copy puts a formula for that mass on the "
                "clipboard, ready to be pasted into a cell.",
                QDialogButtonBox::Close | QDialogButtonBox::Help) {
        constexpr int kPadding = 6;
        info_->setFrameShape(QFrame::StyledPanel);
        info_->setBackgroundRole(QPalette::Base);
        // A label does not paint its background role unless it is told to fill it.
        info_->setAutoFillBackground(true);
        info_->setAlignment(Qt::AlignCenter);
        info_->setMargin(kPadding);

        grid_->SetElement(element);
        // The handler is attached after the starting element is set, so the first text is written
        // by the direct call below.
        grid_->OnChange = [this] { ShowElementInfo(); };
        ShowElementInfo();

        SetContent({grid_, info_});
        // The action role keeps the form open when the button is pressed.
        Buttons().addButton(Button("Copy", [this] { CopyFormula(); }), QDialogButtonBox::ActionRole);
    }

private:
    void ShowElementInfo() {
        constexpr int kMassDigits = 6;
        info_->setText(QString("%1.    %2    MM = %3")
                           .arg(grid_->Element())
                           .arg(grid_->Data().name, GeneralText(grid_->Data().mass, kMassDigits)));
    }

    void CopyFormula() const {
        QGuiApplication::clipboard()->setText(QString("RMM(%1)").arg(grid_->Data().symbol));
    }

    tElementGrid* grid_ = new tElementGrid;
    QLabel* info_ = new QLabel;
};

}  // namespace
}  // namespace zp::dlg

void SHOWPERIODICTABLE(std::int16_t& element) {
    zp::dlg::TPeriodicTable(element).Run();
}
