#include "dialogs/form.h"

#include <algorithm>
#include <clocale>
#include <optional>
#include <string>
#include <utility>

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWhatsThis>

#include "dialogs/choosers.h"
#include "dialogs/text_fields.h"
#include "platform/qt_text.h"

namespace zp::dlg {
namespace {

// For a caller that is no Qt program. The application lasts as long as the process.
void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    static char name[] = "zpwdlgs";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    const std::string callersLocale = std::setlocale(LC_ALL, nullptr);
    new QApplication(count, arguments);
    std::setlocale(LC_ALL, callersLocale.c_str());
}

// A typed number stands as typed while the field has the focus, even outside the range, and is brought to the
// nearest end of the range when the field is left. The base class would refuse a digit that leaves the range,
// so that 150 typed into a field that ends at 120 became 15.
class tSpinField : public QSpinBox {
protected:
    QValidator::State validate(QString& input, int& /*position*/) const override {
        const QStringView typed = QStringView(input).trimmed();
        if (typed.isEmpty() || typed == u"-" || typed == u"+") return QValidator::Intermediate;
        const std::optional<int> number = Number(typed);
        if (!number) return QValidator::Invalid;
        return *number >= minimum() && *number <= maximum() ? QValidator::Acceptable
                                                            : QValidator::Intermediate;
    }

    // A field that is left without a number keeps the one that it held: an emptied field is not a zero.
    void fixup(QString& input) const override {
        const std::optional<int> number = Number(QStringView(input).trimmed());
        input = textFromValue(number ? std::clamp(*number, minimum(), maximum()) : value());
    }

private:
    // A sign and at most nine digits, which no range of ours needs more of.
    static std::optional<int> Number(QStringView typed) {
        const QStringView digits = typed.startsWith(u'-') || typed.startsWith(u'+') ? typed.mid(1) : typed;
        constexpr qsizetype kMaxDigits = 9;
        if (digits.isEmpty() || digits.size() > kMaxDigits ||
            !std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        const int magnitude = digits.toInt();
        return typed.startsWith(u'-') ? -magnitude : magnitude;
    }
};

void TurnToPageOf(const QWidget& control) {
    for (QTabWidget* notebook : control.window()->findChildren<QTabWidget*>()) {
        for (int page = 0; page < notebook->count(); ++page) {
            if (notebook->widget(page)->isAncestorOf(&control)) notebook->setCurrentIndex(page);
        }
    }
}

}  // namespace

QWidget* OwnerWindow() {
    EnsureApplication();
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

QTabWidget* Notebook(const std::vector<tPage>& pages, int firstShown) {
    auto* notebook = new QTabWidget;
    notebook->setUsesScrollButtons(false);
    for (const tPage& page : pages) {
        auto* sheet = new QWidget;
        sheet->setLayout(Column(page.items));
        notebook->addTab(sheet, page.title);
    }
    notebook->setCurrentIndex(firstShown);
    return notebook;
}

void PlaceBesideItems(QGroupBox& radioGroup, int firstItem, const std::vector<tField>& fields) {
    auto* grid = static_cast<QGridLayout*>(radioGroup.layout());
    for (int row = firstItem; const tField& field : fields) {
        grid->addWidget(LabelFor(field.control, field.label), row, 1, Qt::AlignRight);
        grid->addWidget(field.control, row++, 2, Qt::AlignLeft);
    }
    grid->setColumnStretch(2, 1);
}

tForm::tForm(const QString& title, const QString& help, QDialogButtonBox::StandardButtons buttons)
    : QDialog(OwnerWindow()), buttons_(new QDialogButtonBox(buttons)) {
    setWindowTitle(title);
    connect(buttons_, &QDialogButtonBox::accepted, this, &tForm::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &tForm::reject);
    connect(buttons_, &QDialogButtonBox::helpRequested, this,
            [this, help] { QWhatsThis::showText(mapToGlobal(rect().center()), "<p>" + help + "</p>"); });
}

void tForm::SetContent(tLayoutItems items) {
    items.push_back(buttons_);
    setLayout(Column(items));
    if (QPushButton* ok = buttons_->button(QDialogButtonBox::Ok)) ok->setDefault(true);
}

bool tForm::Run() {
    Refresh();
    if (!focusWidget()) focusNextChild();  // as by Tab, so that typing replaces the text of a first edit
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
    return exec() == Accepted;
}

void tForm::Change(const std::function<void()>& change) {
    if (refreshing_) return;
    change();
    Refresh();
}

void tForm::Refresh() {
    const QScopedValueRollback guard(refreshing_, true);
    for (const auto& update : updates_) update();
}

QCheckBox* tForm::CheckBox(const QString& caption, const tBinding<bool>& value) {
    auto* box = new QCheckBox(caption);
    connect(box, &QCheckBox::toggled, this, [this, value](bool on) { Change([&] { value.set(on); }); });
    OnRefresh([box, value] { box->setChecked(value.get()); });
    return box;
}

QGroupBox* tForm::RadioGroup(const QString& title, const QStringList& items, const tBinding<int>& index,
                             int columns) {
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    grid->setAlignment(Qt::AlignTop);
    auto* buttons = new QButtonGroup(group);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i]);
        buttons->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }

    // Tab leads into the group at its checked item, and the arrows move within it.
    const auto keepTabOnChoice = [buttons] {
        QAbstractButton* checked = buttons->checkedButton();
        for (QAbstractButton* button : buttons->buttons()) {
            const bool inTabChain = checked ? button == checked : button == buttons->buttons().front();
            button->setFocusPolicy(inTabChain ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    keepTabOnChoice();
    connect(buttons, &QButtonGroup::idToggled, this, [this, index, keepTabOnChoice](int id, bool on) {
        keepTabOnChoice();
        if (on) Change([&] { index.set(id); });
    });
    OnRefresh([buttons, index] {
        if (QAbstractButton* button = buttons->button(index.get())) button->setChecked(true);
    });
    return group;
}

QGroupBox* tForm::ApplyToGroup(const QString& title, const QStringList& items, tInteger& applyTo) {
    QGroupBox* group = RadioGroup(title, items, applyTo);
    if (applyTo < 0) {
        applyTo = kApplyToAll;
        group->setEnabled(false);
    }
    return group;
}

QSpinBox* tForm::Spin(const tBinding<int>& value, tSpinRange range) {
    auto* spin = new tSpinField;
    spin->setRange(range.min, range.max);
    spin->setSingleStep(range.step);
    spin->setAccelerated(true);
    spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);

    connect(spin, &QSpinBox::valueChanged, this, [this, value](int number) {
        if (number != value.get()) Change([&] { value.set(number); });
    });
    OnRefresh([spin, value] {
        const int number = value.get();
        if (number == spin->value()) return;
        spin->setRange(std::min(spin->minimum(), number), std::max(spin->maximum(), number));
        spin->setValue(number);
    });
    return spin;
}

QLineEdit* tForm::TextEdit(const tBinding<std::string>& text, std::size_t maxLength) {
    auto* edit = new QLineEdit(ShownText(text.get(), tTextKind::Chart));
    const std::size_t limit = std::max(maxLength, text.get().size());
    edit->setMaxLength(static_cast<int>(limit));
    HoldToStoredText(*edit, tTextKind::Chart, limit);
    connect(edit, &QLineEdit::textChanged, this, [text](const QString& typed) {
        text.set(StoredText(typed, tTextKind::Chart).value_or(FromQString(typed)));
    });
    return edit;
}

QLineEdit* tForm::TextEdit(tString& text) {
    return TextEdit(
        {[&text] { return std::string(text.View()); }, [&text](std::string typed) { text = typed; }},
        tString::kCapacity);
}

tCheckedEdit* tForm::CheckedEdit(tCheckedEdit::tShow show, tCheckedEdit::tRead read) {
    auto* edit = new tCheckedEdit(std::move(show), std::move(read));
    edit->onExit = [this, edit] {
        if (isVisible() && focusWidget() != buttons_->button(QDialogButtonBox::Cancel)) Check(*edit);
    };
    checkedEdits_.push_back(edit);
    OnRefresh([edit] { edit->ShowValue(); });
    return edit;
}

QPushButton* tForm::Button(const QString& caption, std::function<void()> action) {
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] { Change(action); });
    return button;
}

QPushButton* tForm::ColorButton(const QString& caption, const tBinding<tRgb>& color) {
    QPushButton* button = Button(caption, [this, color] {
        if (const auto chosen = ChooseColor(this, color.get())) color.set(*chosen);
    });
    OnRefresh([button, color] { ShowSwatch(*button, color.get()); });
    return button;
}

tPreview* tForm::Preview(QSize leastSize, tPreview::tPaint paint) {
    auto* preview = new tPreview(leastSize, std::move(paint));
    OnRefresh([preview] { preview->update(); });
    return preview;
}

void tForm::accept() {
    if (std::ranges::all_of(checkedEdits_, [this](tCheckedEdit* edit) { return Check(*edit); }))
        QDialog::accept();
}

// A disabled edit is passed over, as the user could not correct it.
bool tForm::Check(tCheckedEdit& edit) {
    if (!edit.IsChanged() || !edit.isEnabled()) return true;
    tProblem problem;
    Change([&] { problem = edit.Read(); });
    if (problem) Refuse(edit, *problem);
    return !problem;
}

// The message waits until the key or click at hand has been dealt with: a box that opens in the middle of a
// change of focus confuses the controls involved, and a click on OK would report the entry twice.
void tForm::Refuse(tCheckedEdit& edit, const QString& message) {
    if (refusal_) return;
    refusal_ = tRefusal{&edit, message};
    QTimer::singleShot(0, this, &tForm::ShowRefusal);
}

void tForm::ShowRefusal() {
    if (isVisible()) ReturnTo(*refusal_->edit, refusal_->message);
    // Only now: the edit that has just lost the focus may be bad too, and the two would take it in turns.
    refusal_.reset();
}

void tForm::ReturnTo(tCheckedEdit& edit, const QString& message) {
    TurnToPageOf(edit);
    edit.setFocus();
    edit.selectAll();
    if (message.isEmpty()) {
        QApplication::beep();
        return;
    }
    QMessageBox box(QMessageBox::Critical, "Error", WithLongWordsShortened(message), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace zp::dlg
