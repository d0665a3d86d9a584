// The axis options dialog.

#include "dialogs/chart_samples.h"
#include "dialogs/choosers.h"
#include "dialogs/form.h"
#include "dialogs/real_text.h"
#include "dialogs/scale_editor.h"

namespace zp::dlg {
namespace {

using tOptions = tAxisOptions;

// Most controls are bound straight to fields or flag bits of record_. Those that affect the scale
// go through scale_, or notify it after the change, so that the values depending on one another
// can be brought into line.
class TAxisOptionsDlg : public tRecordForm<tOptions> {
public:
    explicit TAxisOptionsDlg(const tOptions& options)
        : tRecordForm(
              "Chart Axis Options",
              "With auto scaling the range follows the data; changing the range switches it off. The range "
              "of a logarithmic scale is given as powers of ten. Line widths are in 0.01 mm.",
              options) {
        // Counts from 0 in the list of pages below, where 4 is the Scaling page. It has to change
        // along with their order.
        constexpr int kScalingPage = 4;
        SetContent(
            {Notebook({CaptionPage(), LabelsPage(), LinePage(), PositionPage(), ScalingPage(), TicksPage()},
                      kScalingPage)});
    }

private:
    // The binding reads the whole flag word and writes it back with one bit altered, so boxes and
    // radio groups can share record_.flags without disturbing each other.
    QCheckBox* Option(const QString& caption, std::uint32_t flag) {
        return CheckBox(caption, Flag(record_.flags, flag));
    }

    // Both lambdas keep a reference to `font`, so it must be a field of record_ and not a local.
    // Sharing it also lets the preview paint what the font dialog has stored.
    QLayout* FontControls(const QString& caption, tFontSpec& font) {
        QPushButton* button = Button(caption, [this, &font] { EditFont(this, font); });
        const auto paint = [&font](QPainter& painter, QSize size) { PaintFontSample(painter, size, font); };
        return Row({Column({button, tStretch{}}), Preview({240, 64}, paint)});
    }

    tPage CaptionPage() {
        // The 0 stands for the centre, which has no bit of its own. With neither end's bit set the
        // choice is 1, and picking choice 1 clears both bits.
        const auto position =
            FlagChoice(record_.flags, {tOptions::kCaptionAtMinimum, 0, tOptions::kCaptionAtMaximum});
        return {
            "Caption",
            {Fields({{"Caption text", TextEdit(record_.caption)}}),
             RadioGroup("Positioned at", {"Axis mi&nimum ", "&Centre of axis", "Axis ma&ximum"}, position),
             FontControls("&Font...", record_.captionFont)}};
    }

    tPage LabelsPage() {
        // The record holds one less than the number shown: 0 is a label at every tick, and 4 is
        // shown as 5. The range of 1 to 255 is thus stored as 0 to 254, which fits the 16 bits and
        // never goes negative.
        const tBinding<int> every(
            [this] { return record_.labelEvery + 1; },
            [this](int count) { record_.labelEvery = static_cast<std::int16_t>(count - 1); });
        QSpinBox* spin = Spin(every, {.min = 1, .max = 255});
        QGroupBox* labels = Group(
            "Label styles", {CheckBox("&Label the axis", record_.labelAxis),
                             Option("&Invert about axis", tOptions::kInvertLabels),
                             Row({LabelFor(spin, "Label every"), spin, LabelFor(spin, "tick"), tStretch{}})});
        QGroupBox* arrows = Group("Axis arrows", {Option("At mi&nimum", tOptions::kArrowAtMinimum),
                                                  Option("At ma&ximum", tOptions::kArrowAtMaximum)});
        return {"Labels && arrows",
                {EvenRow({labels, arrows}), FontControls("Labels &Font...", record_.labelFont)}};
    }

    tPage LinePage() {
        // Widths are in units of 0.01 mm, so the limits of 300 and 200 stand for 3 mm and 2 mm,
        // and one step is 0.05 mm.
        const auto width = [this](tInteger& field, int max) { return Spin(field, {.max = max, .step = 5}); };
        const auto paint = [this](QPainter& painter, QSize size) {
            PaintAxisLineSample(painter, size, record_);
        };
        QGroupBox* widths =
            Group("Line widths", {Fields({{"Axis line ", width(record_.axisWidth, 300)},
                                          {"Major ticks", width(record_.majorTickWidth, 300)},
                                          {"Minor ticks", width(record_.minorTickWidth, 200)}})});
        QPushButton* color = ColorButton("&Color...", record_.axisColor);
        return {"Linestyle", {widths, Row({Column({color, tStretch{}}), Preview({240, 64}, paint)})}};
    }

    tPage PositionPage() {
        // Here the axis minimum is the choice without a bit, so a word with neither of the other
        // two set reads as choice 0.
        const auto crossing =
            FlagChoice(record_.flags, {0, tOptions::kCrossAtCentre, tOptions::kCrossAtMaximum});
        return {"Position",
                {RadioGroup("Crosses other axis at", {"Axis mi&nimum", "Axis &centre", "Axis ma&ximum"},
                            crossing),
                 tStretch{}}};
    }

    tPage TicksPage() {
        // Each box has its own bit, so ticks can point inside and outside at once, or not be drawn
        // on either side.
        QGroupBox* boxes = Group("Tick Marks", {Option("&Inside plot area", tOptions::kTicksInside),
                                                Option("&Outside plot area", tOptions::kTicksOutside),
                                                Option("At axis mi&nimum", tOptions::kTickAtMinimum),
                                                Option("At axis ma&ximum", tOptions::kTickAtMaximum),
                                                Option("M&ajor grid lines", tOptions::kMajorGrid),
                                                Option("M&inor grid lines", tOptions::kMinorGrid)});
        return {"Tick Marks", {boxes, tStretch{}}};
    }

    tPage ScalingPage() {
        // The type's bit is stored before OnTypeChanged runs, so scale_ finds the new type in the
        // record. Going from logarithmic to latitude clears the one bit and sets the other in a
        // single write.
        const auto type =
            FlagChoice(record_.flags, {0, tOptions::kLogarithmic, tOptions::kLatitude, tOptions::kLongitude})
                .Then([this] { scale_.OnTypeChanged(); });
        // Automatic scaling is asked of scale_ and set through it, instead of being bound to a
        // flag here.
        const tBinding<bool> automatic([this] { return scale_.IsAutomatic(); },
                                       [this](bool on) { scale_.SetAutomatic(on); });
        QLayout* kind = Column({
            RadioGroup("Type", {"&Linear", "Lo&garithmic", "L&atitude (deg)", "L&ongitude (deg)"}, type),
            CheckBox("&Auto scaling", automatic),
            Option("&Invert scale", tOptions::kInvertScale),
            tStretch{},
        });
        return {"Scaling", {EvenRow({kind, Column({RangeGroup(), MinorTicksGroup(), tStretch{}})})}};
    }

    QGroupBox* RangeGroup() {
        // The new count is in the record by the time scale_ hears of it.
        const auto ticks = tBinding<int>(record_.majorTicks).Then([this] { scale_.OnMajorTicksChanged(); });
        // Minimum and maximum are read from the record but set through scale_, whose answer
        // decides whether the entry is accepted. The interval is both read from scale_ and set
        // through it, and it alone has a message of its own for zero.
        QLayout* fields = Fields({
            {"Minimum", RealEdit([this] { return record_.minimum; },
                                 [this](double value) { return scale_.SetMinimum(value); })},
            {"Maximum", RealEdit([this] { return record_.maximum; },
                                 [this](double value) { return scale_.SetMaximum(value); })},
            {"Interval", RealEdit([this] { return scale_.MajorInterval(); },
                                  [this](double value) { return scale_.SetMajorInterval(value); },
                                  "The axis major tick interval must be non-zero.")},
            {"Major ticks", Spin(ticks, {.max = tScaleEditor::kMaxMajorTicks})},
        });
        // The condition is a function, not a value, because the type can change while the dialog
        // is open.
        return EnabledWhen([this] { return !scale_.IsLatitude(); }, Group("Range", {fields}));
    }

    QGroupBox* MinorTicksGroup() {
        const auto ticks = tBinding<int>(record_.minorTicks).Then([this] { scale_.OnMinorTicksChanged(); });
        // RealEdit expects a verdict from its setter. For this interval it is always true, so
        // whatever reads as a real number is accepted.
        const auto setInterval = [this](double value) {
            scale_.SetMinorInterval(value);
            return true;
        };
        QLayout* fields = Fields({
            {"Number", Spin(ticks, {.max = tScaleEditor::kMaxMinorTicks})},
            {"Interval", RealEdit([this] { return scale_.MinorInterval(); }, setInterval)},
        });
        // Stricter than for the range: a logarithmic scale keeps its range fields but not these.
        return EnabledWhen([this] { return !scale_.IsLatitude() && !scale_.IsLogarithmic(); },
                           Group("Minor ticks", {fields}));
    }

    // `set` is called only for a new value, and may turn it down.
    tCheckedEdit* RealEdit(const std::function<double()>& get, const std::function<bool(double)>& set,
                           const tProblem& problemOfZero = std::nullopt) {
        // A text that is no number gives an empty optional, which does not equal 0.0 and so falls
        // through to the last message. A value that `set` turns down ends there too. Zero is
        // tested before `set`, so a field with a message for zero never passes a zero on.
        const auto read = [=](const QString& text) -> tProblem {
            const std::optional<double> value = ReadReal(text);
            if (value == 0.0 && problemOfZero) return problemOfZero;
            // Leaving a field with its value unchanged must not count as an edit, as setting the
            // range would switch auto scaling off.
            if (value && (*value == get() || set(*value))) return std::nullopt;
            return QString("Input is not a valid real number \"%1\".").arg(text);
        };
        return CheckedEdit([get] { return GeneralText(get(), kEditDigits); }, read);
    }

    // Initialised once the base class has set up record_, and before the constructor's body builds
    // the pages that use it.
    tScaleEditor scale_{record_};
};

}  // namespace
}  // namespace zp::dlg

bool DOAXISOPTIONSDLG(zp::dlg::tAxisOptions& options, zp::dlg::tCustomColors& colors) {
    // Named so that it lasts until the function returns; an unnamed one would be gone before the
    // dialog opens.
    const zp::dlg::tCustomColorScope customColors(colors);
    return zp::dlg::TAxisOptionsDlg(options).Edit(options);
}
