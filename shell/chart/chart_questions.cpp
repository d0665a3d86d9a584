/*
 * Asks the user for an axis type, a zoom factor or an angle, and turns the answer into a value or
 * nothing. The axis question has its own form of radio buttons, so a confirmed answer needs no
 * check. The other two share a text dialog, and check the text after it closes.
 */
#include "shell/chart/chart_questions.h"

#include "dialogs/form.h"
#include "engine/base/host.h"
#include "engine/base/number_format.h"
#include "engine/base/text.h"
#include "platform/qt_text.h"
#include "shell/chart/dialogs/text_dialogs.h"

namespace zp {
namespace {

constexpr std::size_t kZoomLength = 31;
constexpr tCellFormat kZoomFormat{6};
constexpr std::size_t kAngleLength = 7;

class tAxisTypeDialog : public dlg::tForm {
public:
    tAxisTypeDialog()
        : tForm(
              "Insert Axis",
              "A pair has a second axis, without labels, on the opposite side of the plot area. A copy gives "
              "such a partner to an axis that the chart already has.") {
        SetContent({dlg::Row({
            RadioGroup("Direction", {"&Horizontal", "&Vertical"}, direction_),
            RadioGroup("Axis type", {"New Single Axis", "New Pair of axes", "Copy existing axis"}, kind_),
        })});
    }

    // The button indices become the request: 1 in the first group is vertical, and the second
    // index is cast straight to tKind. The order of the "Axis type" buttons must therefore match
    // the order of its enumerators.
    tAxisRequest Request() const { return {.vertical = direction_ == 1, .kind = tAxisRequest::tKind{kind_}}; }

private:
    int direction_ = 0;
    int kind_ = 0;
};

}  // namespace

std::optional<tAxisRequest> AskAxisType() {
    tAxisTypeDialog dialog;
    return dialog.Run() ? std::optional(dialog.Request()) : std::nullopt;
}

// A refusal stands in the status line until the question is asked again.
std::optional<float> AskZoom(float zoom) {
    ClearStatus();
    std::string text = FormatNumber(zoom, 0, kZoomFormat);
    if (!RunInputDialog("Zoom Factor", "Enter new value:", text, kZoomLength)) return std::nullopt;
    // Text that is no number and a number outside the usable range are refused alike.
    if (const auto typed = StrToSingle(text); typed && IsUsableZoom(*typed)) return typed;
    ShowStatus("The zoom is unchanged: that is not a usable zoom factor.");
    return std::nullopt;
}

std::optional<int> AskAngle() {
    ClearStatus();
    std::string text = "0";
    if (!RunInputDialog("Rotate object", "Enter angle of rotation:", text, kAngleLength)) return std::nullopt;
    bool isWhole = false;
    // toInt() accepts the text only as a whole: "-90" gives -90, while "12.5" or an empty text is
    // refused.
    if (const int degrees = ToQString(text).toInt(&isWhole); isWhole) return degrees;
    ShowStatus("Nothing was rotated: the angle must be a whole number of degrees.");
    return std::nullopt;
}

}  // namespace zp
