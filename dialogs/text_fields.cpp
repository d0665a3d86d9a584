#include "dialogs/text_fields.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

#include "chart/graphics/symbol_encoding.h"
#include "chart/graphics/text_runs.h"
#include "engine/base/encoding.h"

namespace zp::dlg {
namespace {

// Character by character: a letter outside the basic plane is two halves, neither of which can be kept.
std::optional<char> CommonCharacter(QChar character) {
    return character.isSurrogate() ? std::nullopt : FromUnicode(character.unicode());
}

class tStoredTextValidator : public QValidator {
public:
    tStoredTextValidator(QObject* parent, tTextKind kind, std::size_t maxLength)
        : QValidator(parent), kind_(kind), maxLength_(maxLength) {}

    State validate(QString& input, int& /*position*/) const override {
        const std::optional<std::string> stored = StoredText(input, kind_);
        refused_ = !stored ? FirstUnstorable(input, kind_) : std::nullopt;
        if (refused_) refusedCharacter_ = input[*refused_];
        return stored && stored->size() <= maxLength_ ? Acceptable : Invalid;
    }

    // Why the last entry was turned away; empty when it was too long. Asked once for each refusal.
    QString TakeObjection() {
        const QString objection = refused_ ? UnstorableMessage(refusedCharacter_, kind_) : QString();
        refused_.reset();
        return objection;
    }

private:
    tTextKind kind_;
    std::size_t maxLength_;
    mutable std::optional<qsizetype> refused_;
    mutable QChar refusedCharacter_;
};

}  // namespace

// A typed text holds the escapes as the stored one does, and Greek letters besides. Outside the face "Symbol"
// each run of letters becomes their codes between two "\S" escapes. A backslash that stands for itself is
// doubled before such a run, or it would pair with the run's escape.
std::optional<std::string> StoredText(const QString& typed, tTextKind kind) {
    const auto greekAt = [&typed, kind](qsizetype at) -> char {
        if (kind != tTextKind::Chart || at >= typed.size() || CommonCharacter(typed[at])) return 0;
        return GreekInSymbol(typed[at].unicode());
    };
    std::string stored;
    bool inSymbol = false;  // switched on by the typed text itself
    for (qsizetype at = 0; at < typed.size();) {
        const std::optional<char> common = CommonCharacter(typed[at]);
        if (kind == tTextKind::Chart && common == kTextEscape) {
            const std::optional<char> next =
                at + 1 < typed.size() ? CommonCharacter(typed[at + 1]) : std::nullopt;
            if (next && (*next == kTextEscape || IsTextCommand(*next))) {
                stored += {kTextEscape, *next};
                if (*next == 'S' || *next == 's') inSymbol = !inSymbol;
                at += 2;
            } else {
                stored += greekAt(at + 1) ? std::string(2, kTextEscape) : std::string(1, kTextEscape);
                ++at;
            }
            continue;
        }
        if (common) {
            stored += *common;
            if (IsLineBreak(*common)) inSymbol = false;
            ++at;
            continue;
        }
        if (!greekAt(at)) return std::nullopt;
        if (!inSymbol) stored += {kTextEscape, 'S'};
        for (; greekAt(at); ++at) stored += greekAt(at);
        if (!inSymbol) stored += {kTextEscape, 'S'};
    }
    return stored;
}

// A run of the face "Symbol" that holds letters only shows them as the Greek letters that they stand for; all
// else shows as it is stored.
QString ShownText(std::string_view stored, tTextKind kind) {
    QString shown;
    bool inSymbol = false;
    for (std::size_t at = 0; at < stored.size();) {
        const tTextToken token = FirstTextToken(stored.substr(at));
        if (kind == tTextKind::Chart && token.command == 'S' && !inSymbol) {
            std::size_t end = at + token.length;
            QString letters;
            while (end < stored.size() && SymbolLetter(stored[end]) != 0)
                letters += QChar(SymbolLetter(stored[end++]));
            if (!letters.isEmpty() && end < stored.size() &&
                FirstTextToken(stored.substr(end)).command == 'S') {
                shown += letters;
                at = end + token.length;
                continue;
            }
        }
        if (kind == tTextKind::Chart && token.command == 'S') inSymbol = !inSymbol;
        if (!token.command && IsLineBreak(token.character)) inSymbol = false;
        for (const char c : stored.substr(at, token.length)) shown += QChar(ToUnicode(c));
        at += token.length;
    }
    return shown;
}

std::optional<qsizetype> FirstUnstorable(const QString& typed, tTextKind kind) {
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (!StoredText(typed[i], kind)) return i;
    }
    return std::nullopt;
}

QString UnstorableMessage(QChar character, tTextKind kind) {
    const QString shown =
        character.isSurrogate() ? QString("This character") : QString("\"%1\"").arg(character);
    return kind == tTextKind::Chart
               ? shown +
                     " cannot be kept: a chart text holds Western European characters and Greek letters only."
               : shown + " cannot be kept: the text holds Western European characters only.";
}

void RefuseTyping(QWidget& field, QPoint cursor, const QString& message) {
    QApplication::beep();
    if (!message.isEmpty()) QToolTip::showText(field.mapToGlobal(cursor), message, &field);
}

void HoldToStoredText(QLineEdit& edit, tTextKind kind, std::size_t maxLength) {
    auto* validator = new tStoredTextValidator(&edit, kind, maxLength);
    edit.setValidator(validator);
    QObject::connect(&edit, &QLineEdit::inputRejected, &edit, [&edit, validator] {
        RefuseTyping(edit, edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft(),
                     validator->TakeObjection());
    });
}

}  // namespace zp::dlg
