// The dialog for the display format of cells.

#include "dialogs/form.h"
#include "dialogs/real_text.h"
#include "engine/base/cell_format.h"
#include "platform/qt_text.h"

namespace zp::dlg {
namespace {

// The bits that the controls below can change. Others in the caller's word are masked off before
// the record is set up.
constexpr std::uint16_t kFormatBits = tCellFormat::kDigitsMask | tCellFormat::kStyleMask |
                                      tCellFormat::kNumberAlignMask | tCellFormat::kTextAlignMask;

// Digits() counts decimals for the fixed style, so 2 gives 1234.57. General and significant
// figures share the default case and look alike in the sample.
QString SampleNumber(tCellFormat format) {
    constexpr double kSample = 1234.56789;
    switch (format.Style()) {
    case tNumberStyle::Fixed: return QString::number(kSample, 'f', format.Digits());
    case tNumberStyle::Scientific: return ScientificText(kSample, format.Digits());
    default: return GeneralText(kSample, format.Digits());
    }
}

// The record is a single word, and each control works on its own bits of it. Changing the
// alignment of numbers therefore leaves that of text, the style and the precision alone.
class TCellFormatDlg : public tRecordForm<std::uint16_t> {
public:
    TCellFormatDlg(const QString& caption, std::uint16_t format)
        : tRecordForm(caption,
                      "The precision counts decimals in the fixed point format, and digits in the others. It "
                      "changes only how numbers are shown, never their values.",
                      format & kFormatBits) {
        SetContent({Notebook({NumberPage(), TextPage()})});
    }

private:
    tPage NumberPage() {
        // One binding serves both the radio group and the sample, so the sample moves with the
        // choice.
        const tBinding<int> alignment = BitField(record_, tCellFormat::kNumberAlignMask);
        QLabel* sample = Sample(alignment);
        // The text has to be made anew at each refresh, as it depends on both the style and the
        // precision.
        OnRefresh([this, sample] { sample->setText(SampleNumber(tCellFormat{record_})); });
        QSpinBox* precision =
            Spin(BitField(record_, tCellFormat::kDigitsMask), {.max = tCellFormat::kMaxDigits});
        return {
            "Number cells",
            {
                EvenRow(
                    {RadioGroup("Alignment", {"&Left", "&Right", "&Centred", "On &decimal point"}, alignment),
                     RadioGroup("Format",
                                {"&General", "&Fixed point", "&Scientific notation", "Si&gnificant figures"},
                                BitField(record_, tCellFormat::kStyleMask))}),
                Row({Fields({{"Precision", precision}}), tStretch{}}),
                tStretch{},
                Group("Sample", {sample}),
            }};
    }

    tPage TextPage() {
        const tBinding<int> alignment = BitField(record_, tCellFormat::kTextAlignMask);
        QLabel* sample = Sample(alignment);
        // Set once, since nothing on this page alters the text; only its alignment is refreshed.
        sample->setText(" A text string ");
        return {"Text cells",
                {RadioGroup("Alignment", {"&Left", "&Right", "&Centred over columns"}, alignment), tStretch{},
                 Group("Sample", {sample})}};
    }

    QLabel* Sample(const tBinding<int>& alignment) {
        // Indexed by the number in the alignment bits, so it must keep the order of the radio
        // buttons. Choice 3, the decimal point, has no counterpart in Qt and is shown centred like
        // choice 2. Being static, the table outlives this call, as the refresh function needs.
        static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                        Qt::AlignHCenter};
        auto* sample = new QLabel;
        OnRefresh([sample, alignment] { sample->setAlignment(kAlignments[alignment.get()]); });
        return sample;
    }
};

}  // namespace
}  // namespace zp::dlg

bool DOCELLFORMATDLG(std::uint16_t& format, const zp::dlg::tString& caption) {
    // The dialog gets the format by value and works on its own record; the caller's variable is
    // handed only to Edit.
    return zp::dlg::TCellFormatDlg(zp::ToQString(caption.View()), format).Edit(format);
}
