/*
 * Turns typed column letters and row ranges into numbers that count from 0, and words the
 * complaint when an entry will not do. A column is checked twice: while it is typed, as soon as
 * another letter could no longer help, and again when it is read, where the caller's own check
 * comes last. A row range is parsed from front to back, each helper cutting what it has taken off
 * the view. Neither edit stores anything until the whole entry has passed.
 */
#include "dialogs/cell_entry.h"

#include <QValidator>

namespace zp::dlg {
namespace {

constexpr int kLetterCount = 26;
constexpr int kMaxLetters = 2;

class tUpperCaseLetters : public QValidator {
public:
    using QValidator::QValidator;

private:
    State validate(QString& text, int&) const override {
        // Changing the text in place lets users type small letters. An empty text is acceptable,
        // so the field can be cleared.
        text = text.toUpper();
        return std::ranges::all_of(text, [](QChar c) { return c >= 'A' && c <= 'Z'; }) ? Acceptable : Invalid;
    }
};

// Good for 0 to 701, that is A to ZZ. Column 27 gives 'A' + 27 / 26 - 1 = A and 'A' + 27 % 26 = B,
// so "AB".
QString ColumnLetters(int column) {
    const QChar last('A' + column % kLetterCount);
    return column < kLetterCount ? QString(last) : QString(QChar('A' + column / kLetterCount - 1)) + last;
}

// For what tUpperCaseLetters admits; kNoColumn for no letters.
int ParseColumnLetters(const QString& letters) {
    int number = 0;
    // The letters count as digits from 1 to 26, without a zero: "AB" is 1 * 26 + 2 = 28, less 1 is
    // 27.
    for (const QChar letter : letters) number = number * kLetterCount + (letter.unicode() - 'A' + 1);
    return number - 1;
}

tProblem ProblemOfColumnEntry(const QString& letters, const tColumnRules& rules) {
    if (letters.isEmpty()) return rules.emptyAllowed ? tProblem() : "Column entry cannot be empty.";

    const int column = ParseColumnLetters(letters);
    if (column > kLastColumn) return QString("\"%1\" is not a valid column name.").arg(letters);
    if (column < rules.first || column > rules.last) {
        return QString("Column coordinates \"%1\" are outside the selected column range \"%2..%3\".")
            .arg(letters, ColumnLetters(rules.first), ColumnLetters(rules.last));
    }
    return std::nullopt;
}

// Whether another letter could still bring the entry into range, as "A" needs for a block from AA to AF.
bool IsUnfinished(const QString& letters, const tColumnRules& rules) {
    // For AA to AF, columns 26 to 31, "B" is finished: BA is already 52, so the complaint can come
    // at once.
    return letters.isEmpty() ||
           (letters.size() < kMaxLetters && ParseColumnLetters(letters + 'A') <= rules.last &&
            ParseColumnLetters(letters + 'Z') >= rules.first);
}

// Takes the number off the front of the text.
tProblem ReadRowNumber(QStringView& text, int& row) {
    // An empty QString is a problem without words; success is std::nullopt.
    if (text.isEmpty()) return QString();
    const auto end = std::ranges::find_if(text, [](QChar c) { return c < '0' || c > '9'; });
    const QStringView digits(text.begin(), end);
    text = text.sliced(digits.size());

    bool isNumber = false;
    const int number = digits.toInt(&isNumber);
    // Reached when the text does not start with a digit, or when the number is too large for an
    // int.
    if (!isNumber) return QString("'%1' is not a valid integer value").arg(digits);
    if (number < 1 || number > kRowCount) return QString("Invalid row coordinate (.%1).").arg(number);
    row = number - 1;
    return std::nullopt;
}

bool SkipText(QStringView& text, QStringView literal) {
    // The text stays as it was on a mismatch, so the caller can try another literal.
    if (!text.startsWith(literal)) return false;
    text = text.sliced(literal.size());
    return true;
}

tProblem ReadRowRange(QStringView text, tInteger& firstRow, tInteger& lastRow) {
    // Kept in locals so that a bad second number leaves both fields untouched.
    int first = 0;
    int last = 0;
    if (tProblem problem = ReadRowNumber(text, first)) return problem;
    if (!SkipText(text, u"..") && !SkipText(text, u":")) return QString();
    if (tProblem problem = ReadRowNumber(text, last)) return problem;
    if (last < first) return "Invalid row range coordinates.";

    firstRow = static_cast<std::int16_t>(first);
    lastRow = static_cast<std::int16_t>(last);
    return std::nullopt;
}

}  // namespace

tCheckedEdit* ColumnEdit(tForm& form, const tBinding<int>& column, const tColumnRules& rules) {
    const auto show = [=] {
        const int shown = column.get();
        // The lower bound of 0 keeps kNoColumn from being spelled out, even if the rules start
        // below 0.
        return shown >= std::max(rules.first, 0) && shown <= std::min(rules.last, kLastColumn)
                   ? ColumnLetters(shown)
                   : QString();
    };
    const auto read = [=](const QString& letters) {
        tProblem problem = ProblemOfColumnEntry(letters, rules);
        // An empty entry that is allowed arrives here as kNoColumn, so a check has to cope with
        // it.
        if (!problem) problem = rules.check(ParseColumnLetters(letters));
        if (!problem) column.set(ParseColumnLetters(letters));
        return problem;
    };

    tCheckedEdit* edit = form.CheckedEdit(show, read);
    edit->setMaxLength(kMaxLetters);
    edit->setValidator(new tUpperCaseLetters(edit));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("WWWW"));
    // textEdited is emitted for typing but not for setText, so text put in by the program is not
    // checked here.
    QObject::connect(edit, &QLineEdit::textEdited, &form, [&form, edit, rules](const QString& letters) {
        if (IsUnfinished(letters, rules)) return;
        if (const tProblem problem = ProblemOfColumnEntry(letters, rules)) form.Refuse(*edit, *problem);
    });
    return edit;
}

tCheckedEdit* RowRangeEdit(tForm& form, tInteger& firstRow, tInteger& lastRow) {
    // Both functions hold on to the caller's two fields, which must outlive the edit.
    tCheckedEdit* edit =
        form.CheckedEdit([&] { return QString("%1..%2").arg(firstRow + 1).arg(lastRow + 1); },
                         [&](const QString& text) { return ReadRowRange(text, firstRow, lastRow); });
    edit->AdmitOnly("0123456789.");
    return edit;
}

}  // namespace zp::dlg
