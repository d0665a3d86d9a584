/*
 * Makes number fields that show a value through a validator and write it back only when the
 * validator accepts the entry.
 */
#include "shell/chart/dialogs/validated_fields.h"

#include "platform/qt_text.h"

namespace zp {
namespace {

template <class Value, class Validator>
QLineEdit* NewValidatingEdit(dlg::tForm& form, Value& value, Validator validator) {
    const auto show = [&value] { return ToQString(Validator::Text(value)); };
    // A refused entry returns its error and leaves value at the last accepted number. The value is
    // held by reference and must outlive the edit, while the validator is copied, so callers may
    // pass a temporary.
    const auto read = [&value, validator](const QString& text) -> dlg::tProblem {
        const tValidated<Value> entry = validator.Read(FromQString(text));
        if (!entry.value) return ToQString(entry.error);
        value = *entry.value;
        return std::nullopt;
    };
    dlg::tCheckedEdit* edit = form.CheckedEdit(show, read);
    edit->setMaxLength(Validator::kMaxLength);
    edit->AdmitOnly(ToQString(Validator::kValidCharacters));
    return edit;
}

}  // namespace

QLineEdit* NewIntegerEdit(dlg::tForm& form, int& value, tIntRangeValidator validator) {
    return NewValidatingEdit(form, value, validator);
}

QLineEdit* NewRealEdit(dlg::tForm& form, float& value, tRealValidator validator) {
    return NewValidatingEdit(form, value, validator);
}

}  // namespace zp
