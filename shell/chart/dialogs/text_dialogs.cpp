/*
 * Builds and runs the dialogs for a line of text, a text of several lines and a callout. Their
 * fields are bound to a working copy, either a local string or the form's record_, and change it
 * while the user types; the caller's value is replaced only on confirmation. Text passes through
 * two forms on the way: ShownText for what the field displays, and StoredText for what the chart
 * keeps.
 */
#include "shell/chart/dialogs/text_dialogs.h"

#include <algorithm>

#include <QComboBox>

#include "chart/graphics/graphics_port.h"
#include "dialogs/form.h"
#include "dialogs/text_fields.h"
#include "platform/qt_text.h"
#include "shell/chart/dialogs/lines_edit.h"
#include "shell/chart/dialogs/validated_fields.h"

namespace zp {
namespace {

using dlg::Fields;
using dlg::Headed;

QWidget* Widened(QWidget* edit) {
    constexpr int kVisibleCharacters = 44;
    // Measured in the edit's own font, so the width follows the font: at an average of 7 pixels a
    // character it is 44 * 7 = 308 pixels. It is a minimum only, and limits neither the text nor
    // the growth of the field.
    edit->setMinimumWidth(kVisibleCharacters * edit->fontMetrics().averageCharWidth());
    return edit;
}

class tInputDialog : public dlg::tForm {
public:
    // The field is bound to text by reference, so the string must outlive the dialog.
    tInputDialog(const QString& caption, const QString& prompt, std::string& text, std::size_t maxLength)
        : tForm(caption, {}, QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
        SetContent({Headed(prompt, Widened(TextEdit(text, maxLength))), dlg::tStretch{}});
    }
};

class tTextDialog : public dlg::tRecordForm<tTextOptions> {
public:
    explicit tTextDialog(const tTextOptions& options)
        : tRecordForm(
              "Edit Text",
              "Type the text; Enter begins a new line. The line spacing is a multiple of the height of "
              "the text.",
              options) {
        constexpr int kColumns = 3;
        // The flags stand in the order of the button labels below, since the choice is matched by
        // position; reorder both or neither.
        const auto alignment = dlg::FlagChoice(record_.alignment, {TXA_LEFT, TXA_CENTRE, TXA_RIGHT});
        SetContent({
            Headed("&Text", Widened(new tLinesEdit(record_.text, tTextOptions::kMaxLength))),
            RadioGroup("Alignment", {"&Left", "&Centre", "&Right"}, alignment, kColumns),
            Fields({{"Line &spacing", NewRealEdit(*this, record_.lineSpacing, {.allowNegative = false})}}),
        });
    }
};

class tCalloutDialog : public dlg::tRecordForm<tCalloutOptions> {
public:
    explicit tCalloutDialog(const tCalloutOptions& options)
        : tRecordForm(
              "Vector Callout",
              "A callout points from its text to one data point. Choose the vector, and the number of "
              "the point.",
              options) {
        SetContent({
            Fields({
                {"&Text", Widened(TextEdit(record_.text, tCalloutOptions::kMaxLength))},
                {"&Vector name", VectorNames()},
                {"Link to &point #", NewIntegerEdit(*this, record_.pointNumber, {})},
            }),
            CheckBox("&Arrow pointer", record_.arrow),
            dlg::tStretch{},
        });
    }

private:
    // Every name on offer fits the field, however long it is.
    QComboBox* VectorNames() {
        auto* names = new QComboBox;
        names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        names->setEditable(true);
        // Without this, Enter would add the typed text to the list, whose positions must stay
        // those of record_.vectorNames.
        names->setInsertPolicy(QComboBox::NoInsert);
        // An editable combo box completes what is typed from its list by default, which would turn
        // a short new name into a longer listed one.
        names->setCompleter(nullptr);

        // The limit grows to the longest name present, including the current one. If the usual
        // limit were 40 and a vector's name had 50 characters, the field would admit 50, so that
        // choosing the name does not cut it.
        std::size_t maxLength = std::max(tCalloutOptions::kMaxLength, record_.vectorName.size());
        for (const std::string& name : record_.vectorNames) {
            names->addItem(dlg::ShownText(name, dlg::tTextKind::Chart));
            maxLength = std::max(maxLength, name.size());
        }
        names->lineEdit()->setMaxLength(static_cast<int>(maxLength));
        dlg::HoldToStoredText(*names->lineEdit(), dlg::tTextKind::Chart, maxLength);
        const QString shown = dlg::ShownText(record_.vectorName, dlg::tTextKind::Chart);
        // findText answers -1 for a name that is not listed, and selecting -1 empties the field.
        // The text is therefore set afterwards, and both steps come before the connection, so that
        // filling the field does not rewrite the record.
        names->setCurrentIndex(names->findText(shown));
        names->setEditText(shown);
        // A name chosen from the list is the vector's own, even where typing it would keep it otherwise.
        connect(names, &QComboBox::editTextChanged, this, [this, names](const QString& name) {
            // Items were added in the order of vectorNames, so the position found serves for both.
            // Of two names that look the same in the list, the first is taken.
            const int listed = names->findText(name);
            record_.vectorName =
                listed >= 0 ? record_.vectorNames[listed]
                            : dlg::StoredText(name, dlg::tTextKind::Chart).value_or(FromQString(name));
        });
        return names;
    }
};

}  // namespace

bool RunInputDialog(std::string_view caption, std::string_view prompt, std::string& text,
                    std::size_t maxLength) {
    // The dialog writes to its string while it is still open, so it gets a copy and a cancelled
    // entry leaves text untouched.
    std::string typed = text;
    if (!tInputDialog(ToQString(caption), ToQString(prompt), typed, maxLength).Run()) return false;
    text = typed;
    return true;
}

bool RunTextDialog(tTextOptions& options) {
    return tTextDialog(options).Edit(options);
}

bool RunCalloutDialog(tCalloutOptions& options) {
    return tCalloutDialog(options).Edit(options);
}

}  // namespace zp
