#include "dialogs/text_fields.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>

#include "chart/graphics/greek_letters.h"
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

std::optional<std::string> StoredText(const QString& typed, tTextKind kind) {
    constexpr std::string_view kSymbolEscape = "\\S";
    std::string stored;
    bool inSymbol = false;
    for (const QChar character : typed) {
        const std::optional<char> common = CommonCharacter(character);
        const char greek = kind == tTextKind::Chart && !common ? GreekInSymbol(character.unicode()) : 0;
        if (!common && greek == 0) return std::nullopt;
        if (inSymbol != (greek != 0)) stored += kSymbolEscape;
        inSymbol = greek != 0;
        stored += common.value_or(greek);
    }
    if (inSymbol) stored += kSymbolEscape;
    return stored;
}

QString ShownText(std::string_view stored, tTextKind kind) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto isSymbolEscape = [&stored](std::size_t at) {
        return at + 1 < stored.size() && stored[at] == '\\' &&
               (stored[at + 1] == 'S' || stored[at + 1] == 's');
    };
    QString shown;
    bool inSymbol = false;  // a run that is shown as it stands
    for (std::size_t at = 0; at < stored.size();) {
        if (stored.substr(at, 2) == "\\\\") {
            shown += "\\\\";
            at += 2;
            continue;
        }
        if (kind == tTextKind::Chart && !inSymbol && isSymbolEscape(at)) {
            std::size_t end = at + 2;
            while (end < stored.size() && isLetter(stored[end])) ++end;
            if (end > at + 2 && isSymbolEscape(end)) {
                for (const char c : stored.substr(at + 2, end - at - 2)) {
                    shown += QChar(c <= 'Z' ? kSymbolCapitals[c - 'A'] : kSymbolSmallLetters[c - 'a']);
                }
                at = end + 2;
                continue;
            }
        }
        if (isSymbolEscape(at)) {
            inSymbol = !inSymbol;
            shown += QChar('\\');
            shown += QChar(stored[at + 1]);
            at += 2;
            continue;
        }
        shown += QChar(ToUnicode(stored[at++]));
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
