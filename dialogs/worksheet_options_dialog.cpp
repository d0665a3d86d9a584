// The worksheet options dialog.

#include <QListWidget>

#include "dialogs/choosers.h"
#include "dialogs/color_grid.h"
#include "dialogs/form.h"

namespace zp::dlg {
namespace {

using tOptions = tWorksheetOptions;

// Each edits the colour pair of its index.
constexpr const char* kDisplayItems[] = {
    "Cell cursor",   "Marked Block",         "Grid lines",  "Cell info panel",  "Bar normal",
    "Bar cursor",    "Text cells",           "Error cells", "Calculated cells", "Number cells",
    "Formula cells", "Repeating text cells", "Empty cells",
};
// Display items from this index on are kinds of cell, and EditedPair treats them differently from
// the six before them. The order of kDisplayItems is therefore binding: an item inserted ahead of
// "Text cells" shifts both this limit and the colour pair that each later item edits.
constexpr int kFirstCellItem = 6;

// Three notebook pages edit record_, and the Display page adds displayItem_, a selection shared by
// the item list, the colour grid and the sample. The list changes it, EditedPair turns it into a
// colour pair, and the grid and the sample ask EditedPair anew whenever they need a colour.
class TWorksheetOptionsDlg : public tRecordForm<tOptions> {
public:
    explicit TWorksheetOptionsDlg(const tOptions& options)
        : tRecordForm(
              "Worksheet Options",
              "\"Apply to\" decides whether the worksheet settings also become the default. In the grid "
              "of colors the left button picks the foreground and the right button the background. The "
              "autosave interval is remembered, but a workbook is saved only when you save it.",
              options) {
        // Member initialisers run before the constructor's body, so displayItem_ is already 0 when
        // ItemList reads it from here.
        SetContent({Notebook({OptionsPage(), DisplayPage(), PrintingPage()})});
    }

private:
    tPage OptionsPage() {
        QGroupBox* worksheet =
            Group("Worksheet", {CheckBox("Display &formulae in cells", record_.displayFormulae),
                                CheckBox("Auto-&move after cell entry", record_.autoMove),
                                CheckBox("Auto-&recalculate after cell entry", record_.autoRecalculate),
                                CheckBox("Recalculate &constant formulae", record_.recalculateConstants),
                                Button("&Default cell format...", [this] { EditDefaultFormat(); })});
        QGroupBox* global = Group(
            "Global", {CheckBox("Warn if deleting whole sheet", record_.deleteWarning),
                       CheckBox("NaN for unavailable numbers", record_.nanForNotAvailable),
                       CheckBox("Restore desktop on startup", record_.restoreDesktop),
                       CheckBox("Backup files on saving", record_.backupFiles),
                       Fields({{"Autosave interval (min)", Spin(record_.autosaveMinutes, {.max = 120})}})});
        // The captions follow the values of applyTo: kApplyToThis is 0 and kApplyToAll is 1.
        return {"Options",
                {EvenRow({worksheet, global}),
                 ApplyToGroup("Apply to...", {"This &worksheet only", "Default for &all worksheets"},
                              record_.applyTo),
                 tStretch{}}};
    }

    void EditDefaultFormat() {
        // The function takes a plain std::uint16_t by reference, which the packed field cannot
        // supply. The local copy goes back only after a confirmed dialog.
        std::uint16_t format = record_.defaultFormat;
        if (DOCELLFORMATDLG(format, tString("Default Cell Display Format"))) record_.defaultFormat = format;
    }

    tPage DisplayPage() {
        QSpinBox* width = Spin(record_.defaultColumnWidth, {.min = 1, .max = 200});
        return {"Display",
                {EvenRow({Column({CheckBox("Show &Grid Lines", record_.showGridLines),
                                  CheckBox("&Syntax colors", record_.syntaxColors)}),
                          Group("Default column width", {Fields({{"Width", width}})})}),
                 EvenRow({Headed("Display Item", ItemList()), Column({ColorGrid(), ColorSample()})})}};
    }

    QListWidget* ItemList() {
        auto* list = new QListWidget;
        for (const char* item : kDisplayItems) list->addItem(item);
        // The row is chosen before the signal is connected, so this first selection does not call
        // Change while the page is still being built.
        list->setCurrentRow(displayItem_);
        // Qt reports row -1 when no item is current. Raising it to 0 keeps displayItem_ a valid
        // index into colorPairs.
        connect(list, &QListWidget::currentRowChanged, this,
                [this](int row) { Change([&] { displayItem_ = std::max(row, 0); }); });
        return list;
    }

    // Without syntax colours all kinds of cell share the last pair.
    tOptions::tColorPair& EditedPair() {
        // With syntax colours off, "Error cells" (item 7) edits pair 16, the last of the 17; with
        // them on, it edits pair 7. "Grid lines" (item 2) edits pair 2 either way.
        const bool hasOwnPair = displayItem_ < kFirstCellItem || record_.syntaxColors;
        return hasOwnPair ? record_.colorPairs[displayItem_] : record_.colorPairs.back();
    }

    tColorGrid* ColorGrid() {
        // The pointer to member lets one lambda serve both halves of a pair. Both accessors call
        // EditedPair at the time of use; a reference taken here would stay on the pair selected at
        // construction and miss later changes of item or of the syntax colours box.
        const auto bind = [this](tInteger tOptions::tColorPair::*part) {
            return tBinding<int>([this, part] { return EditedPair().*part; },
                                 [this, part](int index) {
                                     Change([&] { EditedPair().*part = static_cast<std::int16_t>(index); });
                                 });
        };
        auto* grid =
            new tColorGrid(bind(&tOptions::tColorPair::foreground), bind(&tOptions::tColorPair::background));
        // The grid was given bindings instead of fixed colours, so a repaint is enough to show
        // another pair.
        OnRefresh([grid] { grid->update(); });
        return grid;
    }

    QLabel* ColorSample() {
        constexpr int kPadding = 6;
        auto* sample = new QLabel;
        sample->setAlignment(Qt::AlignCenter);
        sample->setFrameShape(QFrame::StyledPanel);
        sample->setMargin(kPadding);
        // A label does not fill its own background by default, and the chosen background colour
        // would not show.
        sample->setAutoFillBackground(true);
        // Another item, another colour or a switch of syntax colours can each alter the edited
        // pair, so both indices are read again at every refresh.
        OnRefresh([this, sample] {
            const int foreground = EditedPair().foreground;
            const int background = EditedPair().background;
            // Starting from the dialog's palette keeps its other roles. The label is asked for its
            // two roles, so the colours land on those it paints with.
            QPalette colors = palette();
            colors.setColor(sample->foregroundRole(), SheetColor(foreground));
            colors.setColor(sample->backgroundRole(), SheetColor(background));
            sample->setPalette(colors);
            sample->setText(QString("FG %1   BG %2").arg(foreground).arg(background));
        });
        return sample;
    }

    tPage PrintingPage() {
        // The five options share the word printFlags, one bit each: clipping rows and printing the
        // grid together give 0x01 | 0x04 = 0x05.
        const auto option = [this](const QString& caption, std::uint16_t bit) {
            return CheckBox(caption, Flag(record_.printFlags, bit));
        };
        const auto margin = [this](tInteger& field) { return Spin(field, {.max = 100}); };
        QLayout* options = Column({option("Clip empty margin rows", tOptions::kClipRows),
                                   option("Clip empty margin columns", tOptions::kClipColumns),
                                   option("Centre page horizontally", tOptions::kCentreHorizontally),
                                   option("Centre page vertically", tOptions::kCentreVertically),
                                   option("Print cell grid lines", tOptions::kPrintGrid), tStretch{}});
        QGroupBox* margins = Group(
            "Margins (mm)",
            {EvenRow(
                {Fields({{"Left", margin(record_.leftMargin)}, {"Right", margin(record_.rightMargin)}}),
                 Fields({{"Top", margin(record_.topMargin)}, {"Bottom", margin(record_.bottomMargin)}})})});
        QPushButton* font = Button("&Font...", [this] { EditFont(this, record_.printerFont); });
        return {"Printing",
                {EvenRow({TitleLineGroup("Header", record_.headerFlags),
                          TitleLineGroup("Footer", record_.footerFlags)}),
                 EvenRow({options, Column({margins, Row({tStretch{}, font}), tStretch{}})}), tStretch{}}};
    }

    // Header and footer words have the same layout, so one method builds both groups: the low byte
    // says what is printed, the high byte how it is aligned. A right-aligned line with page number
    // and filename is 0x2000 | 0x0001 | 0x0004 = 0x2005.
    QGroupBox* TitleLineGroup(const QString& title, tWord& flags) {
        constexpr std::uint16_t kHighByte = 0xFF00;
        // The values must stand in the order of the radio captions below: Left, Centred, Right.
        // Left has no bit of its own; it is the zero choice.
        const auto alignment =
            FlagChoice(flags, {0, tOptions::kAlignCentre, tOptions::kAlignRight}, kHighByte);
        return Group(title, {EvenRow({Column({CheckBox("Page No.", Flag(flags, tOptions::kPageNumber)),
                                              CheckBox("Sheet Name", Flag(flags, tOptions::kSheetName)),
                                              CheckBox("Filename", Flag(flags, tOptions::kFileName)),
                                              CheckBox("Date", Flag(flags, tOptions::kDate))}),
                                      RadioGroup("Alignment", {"Left", "Centred", "Right"}, alignment)})});
    }

    // The row selected in the item list, from 0 to 12. It belongs to the dialog alone and is not
    // part of the record.
    int displayItem_ = 0;
};

}  // namespace
}  // namespace zp::dlg

// The record is passed twice: the constructor reads the starting values, and Edit receives the
// record that a confirmed dialog rewrites. The temporary dialog lives until Edit has returned.
bool DOWORKSHEETOPTIONSDLG(zp::dlg::tWorksheetOptions& options) {
    return zp::dlg::TWorksheetOptionsDlg(options).Edit(options);
}
