// The vector options dialog.

#include <QComboBox>

#include "dialogs/cell_entry.h"
#include "dialogs/choosers.h"
#include "dialogs/item_list.h"
#include "dialogs/real_text.h"
#include "dialogs/vector_samples.h"

namespace zp::dlg {
namespace {

// The pages bind their fields to members of record_, and the conditions and samples read those
// same members whenever they are evaluated. A choice on one page can therefore affect another, as
// the border color on the symbols page does with the line color.
class TVectorOptionsDlg : public tRecordForm<tVectorOptions> {
public:
    explicit TVectorOptionsDlg(const tVectorOptions& options)
        : tRecordForm(
              "Vector Options",
              "A vector plots two columns of a worksheet against each other. Give the columns by their "
              "letters and the rows as in 1..20. Border and line widths are in 0.01 mm.",
              options) {
        SetContent(
            {Notebook({DataPage(), SymbolsPage(), FittingPage(), LinePage(),
                       ErrorsPage("X-Errors", record_.xErrors), ErrorsPage("Y-Errors", record_.yErrors)})});
    }

private:
    tPage DataPage() {
        // Axis names are read as chart texts, in which escapes have a meaning, and worksheet names
        // as plain ones.
        return {"Data",
                {Fields({{"X-Column", ColumnEdit(*this, record_.xColumn)},
                         {"Y-Column", ColumnEdit(*this, record_.yColumn)},
                         {"Row Range", RowRangeEdit(*this, record_.firstRow, record_.lastRow)},
                         {"Worksheet", DropDownList(record_.sheetList, tTextKind::Plain, record_.sheetIndex)},
                         {"X-Axis", DropDownList(record_.xAxisList, tTextKind::Chart, record_.xAxisIndex)},
                         {"Y-Axis", DropDownList(record_.yAxisList, tTextKind::Chart, record_.yAxisIndex)},
                         {"Legend label", TextEdit(record_.legendLabel)}}),
                 tStretch{}}};
    }

    // Where there is nothing to choose it is only a disabled text.
    QWidget* DropDownList(tItemList list, tTextKind kind, tInteger& index) {
        const QStringList items = ReadItemList(list, kind);
        if (items.size() < 2) {
            // An index outside the list gives an empty text here, so an empty list is shown as an
            // empty field. The index itself is left alone.
            auto* text = new QLineEdit(items.value(index));
            text->setEnabled(false);
            return text;
        }
        auto* combo = new QComboBox;
        // Sizes the box by a minimum length instead of by its longest item, so that a long name
        // does not widen the page.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->addItems(items);
        combo->setCurrentIndex(index);
        // Only a choice by the user emits this signal, so filling the box above writes nothing.
        // The index is a member of record_, which is why the reference may be kept after this
        // method has returned.
        connect(combo, &QComboBox::activated, this,
                [&index](int row) { index = static_cast<std::int16_t>(row); });
        return combo;
    }

    tPage SymbolsPage() {
        // The order must match kSymbols in vector_samples.cpp, which symbolType indexes. A type
        // added here needs its entry there at the same place.
        const QStringList types = {
            "&Circle",    "&Square",   "&Diamond",       "&Triangle",     "&Inverted triangle",
            "C&ross (X)", "&Plus (+)", "Circle + cross", "Circle + plus", "Circle + dot"};
        const auto hasSymbols = [this] { return record_.useSymbols != 0; };
        // A polygon has a border too, so the border settings stay enabled for it when the symbols
        // are off.
        const auto hasBorder = [this] { return record_.useSymbols || record_.polygon; };
        // Each condition includes the one before it, which it captures by value because it
        // outlives this method. The plain cross and the plus have no outline and so nothing to
        // fill.
        const auto hasFill = [this, hasBorder] { return hasBorder() && CanBeFilled(record_.symbolType); };
        const auto hasFillColor = [this, hasFill] { return hasFill() && record_.fillStyle == kFillSolid; };
        // A line color that is tied to the border has to change along with it.
        const auto borderColor = tBinding<tRgb>(record_.borderColor).Then([this] { FollowBorderColor(); });
        const auto paint = [this](QPainter& painter, QSize size) {
            PaintSymbolSample(painter, size, record_);
        };

        QSpinBox* size = Spin(record_.symbolSize, {.min = 2, .max = 200, .step = 2});
        QSpinBox* border = Spin(record_.borderWidth, {.max = 200, .step = 5});
        QLayout* attributes = Column({
            Fields({{"Relative Size", EnabledWhen(hasSymbols, size)},
                    {"Border width", EnabledWhen(hasBorder, border)}}),
            EnabledWhen(hasBorder, ColorButton("&Border color...", borderColor)),
            EnabledWhen(hasFill,
                        RadioGroup("Fill", {"Transparent", "Background", "Solid fill"}, record_.fillStyle)),
            EnabledWhen(hasFillColor, ColorButton("&Fill Color...", record_.fillColor)),
            tStretch{},
        });
        return {"Symbols",
                {CheckBox("Symbol at each point", record_.useSymbols),
                 Row({EnabledWhen(hasSymbols, RadioGroup("Type", types, record_.symbolType)), attributes,
                      Preview({220, 230}, paint)})}};
    }

    tPage FittingPage() {
        // Makes one row of the grid: a check box, and a labelled number that is enabled only while
        // the box is checked. `used` refers to a member of record_, so the condition may hold on
        // to it after the row is built.
        const auto fit = [this](const QString& caption, tBoolean& used, const QString& parameter,
                                QSpinBox* spin) {
            EnabledWhen([&used] { return used != 0; }, spin);
            return tLayoutItems{CheckBox(caption, used), LabelFor(spin, parameter), spin, tStretch{}};
        };
        QLayout* fits = Grid({
            {CheckBox("&Join points with line segments", record_.joinPoints)},
            {CheckBox("Link gaps in data", record_.linkGaps)},
            {CheckBox("&Cubic spline curve", record_.splines)},
            fit("Polynomial &regression", record_.regression, "Order", Spin(record_.regressionOrder, {0, 9})),
            fit("&Moving average", record_.movingAverage, "Loops", Spin(record_.movingAverageLoops, {1, 20})),
            fit("&Fast Fourier transform", record_.fftSmoothing, "Window (%)",
                Spin(record_.fftWindow, {1, 99})),
            fit("&Locally-weighted regression", record_.lowess, "Steps", Spin(record_.lowessSteps, {2, 10})),
            {CheckBox("Polygon outline", record_.polygon)},
        });
        return {"Curve Fitting", {fits, tStretch{}}};
    }

    tPage LinePage() {
        // The style goes to GetDashPattern as a number, so the order of these names matters.
        const QStringList styles = {"&Solid",         "Close &dots", "&Spaced dots", "Close d&ashes",
                                    "S&paced dashes", "Das&h-dot",   "Dash-do&t-dot"};
        const auto color = tBinding<tRgb>(record_.lineColor).Then([this] {
            // Picking a line color other than the border's unties the two, or the next change of
            // the border color would overwrite the pick. Picking the same color leaves the tie as
            // it was.
            if (record_.lineColor != record_.borderColor) sameColor_ = false;
        });
        const auto paint = [this](QPainter& painter, QSize size) {
            PaintVectorLineSample(painter, size, record_);
        };
        QLayout* attributes = Column({
            Fields({{"Width", Spin(record_.lineWidth, {.max = 400, .step = 5})}}),
            ColorButton("&Color...", color),
            CheckBox("Same color as symbol border",
                     tBinding<bool>(sameColor_).Then([this] { FollowBorderColor(); })),
            tStretch{},
        });
        return {"Linestyle",
                {EvenRow({RadioGroup("Style", styles, record_.lineStyle), attributes}),
                 Preview({240, 60}, paint)}};
    }

    void FollowBorderColor() {
        // The tie works in one direction: the line takes the border's color, never the reverse.
        if (sameColor_) record_.lineColor = record_.borderColor;
    }

    tPage ErrorsPage(const QString& title, tErrorBarOptions& errors) {
        // `errors` is the record's xErrors or yErrors, so the two pages that share this method
        // stay independent. A field is enabled only while its own kind of error is chosen.
        const auto forKind = [this, &errors](int kind, QWidget* field) {
            return EnabledWhen([&errors, kind] { return errors.kind == kind; }, field);
        };
        QGroupBox* kinds = RadioGroup(
            "Type", {"&None", "Fixed &absolute error", "Fixed &percent error", "Errors in &column"},
            errors.kind);
        // The fields are listed in the order of the last three radio items. "None" has no field.
        PlaceBesideItems(
            *kinds, tErrorBarOptions::kAbsolute,
            {{"Value", forKind(tErrorBarOptions::kAbsolute, RealEdit(errors.absolute))},
             {"Value", forKind(tErrorBarOptions::kPercent, RealEdit(errors.percent))},
             {"Column", forKind(tErrorBarOptions::kInColumn, ColumnEdit(*this, errors.column))}});
        return {title,
                {kinds,
                 EnabledWhen([&errors] { return errors.kind != tErrorBarOptions::kNone; },
                             CheckBox("Bars across each end", errors.bars)),
                 tStretch{}}};
    }

    tCheckedEdit* RealEdit(tDouble& field) {
        // The field is written only once the whole text has been read as a finite number. Texts
        // such as "abc" or "1e400" return the message and leave the old value in place.
        const auto read = [&field](const QString& text) -> tProblem {
            const std::optional<double> value = ReadReal(text);
            if (!value) return QString("'%1' is not a valid floating point value").arg(text);
            field = *value;
            return std::nullopt;
        };
        // Shows eight significant digits, so a third appears as 0.33333333.
        return CheckedEdit([&field] { return GeneralText(field, kEditDigits); }, read);
    }

    // The tie is not stored in the options but worked out from them, so colors that are equal on
    // opening count as tied. This initializer runs after the base class has set up record_ and
    // before the constructor's body builds the pages that use it.
    bool sameColor_ = record_.lineColor == record_.borderColor;
};

}  // namespace
}  // namespace zp::dlg

bool DOVECTOROPTIONSDLG(zp::dlg::tVectorOptions& options, zp::dlg::tCustomColors& colors) {
    // A named object that is declared first, so that it lasts for the whole life of the dialog
    // created in the next statement.
    const zp::dlg::tCustomColorScope customColors(colors);
    return zp::dlg::TVectorOptionsDlg(options).Edit(options);
}
