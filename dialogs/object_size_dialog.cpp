// The dialog for the position and size of a chart object.

#include <limits>

#include "dialogs/form.h"

namespace zp::dlg {
namespace {

int Saturated(std::int64_t value) {
    using tLimits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, tLimits::min(), tLimits::max()));
}

class TObjectSizeDlg : public tRecordForm<tObjectSize> {
public:
    explicit TObjectSizeDlg(const tObjectSize& size)
        : tRecordForm(
              "Position Object",
              "Set the lower left corner and the size of the object, in millimetres, with the arrows.",
              size) {
        const tSpan across = Span(record_.left, record_.width, record_.maxX);
        const tSpan up = Span(record_.bottom, record_.height, record_.maxY);
        across.start->setEnabled(record_.flags & tObjectSize::kLeft);
        up.start->setEnabled(record_.flags & tObjectSize::kBottom);
        across.length->setEnabled(record_.flags & tObjectSize::kWidth);
        up.length->setEnabled(record_.flags & tObjectSize::kHeight);
        SetContent({Fields({{"Left corner", across.start},
                            {"Bottom corner", up.start},
                            {"Width", across.length},
                            {"Height", up.length}})});
    }

private:
    struct tSpan {
        QSpinBox* start;
        QSpinBox* length;
    };

    // The length gives way when the start moves towards the limit. An object that already reaches beyond the
    // limit is not cut down: its far edge becomes the limit.
    tSpan Span(tLongint& start, tLongint& length, std::int64_t givenLimit) {
        const std::int64_t limit = std::max(givenLimit, std::int64_t{start} + std::max<int>(length, 1));
        const auto room = [&start, limit] { return Saturated(limit - start); };
        const auto fitLength = [&length, room] { length = std::min<int>(length, room()); };

        const tSpan span = {
            Spin(tBinding<int>(start).Then(fitLength), {.max = Saturated(limit - 1)}),
            Spin(length, {.min = 1, .max = room()}),
        };
        OnRefresh([span, room] { span.length->setMaximum(room()); });
        return span;
    }
};

}  // namespace
}  // namespace zp::dlg

bool DOOBJECTSIZEDLG(zp::dlg::tObjectSize& size) {
    return zp::dlg::TObjectSizeDlg(size).Edit(size);
}
