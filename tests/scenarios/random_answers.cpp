/*
 * Answers whatever dialog is open with random input. AnswerDialog sorts the dialog by its Qt
 * class: a known kind gets one ready-made answer, and one of no known kind goes to Fiddle, which
 * works it control by control. Each round of Fiddle draws a part of the window, passes it to Work
 * and then clears the pop-ups that this left open. Since any control may close or destroy its
 * window, the form is asked whether it is still open before the window is touched again.
 */
#include "tests/scenarios/random_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "tests/scenarios/random_input.h"
#include "tests/scenarios/random_texts.h"
#include "tests/support/gui/chooser_steps.h"
#include "tests/support/shell/program_test.h"

namespace zp::test {
namespace {

constexpr int kMostEdits = 16;
constexpr int kMostPrintedPages = 2;
constexpr int kColourCount = 0x1000000;

// Selects all and deletes by keys, as a user would, so that the field's own key handling takes
// part. The old text only steers what kind of text comes next.
void Retype(tDice& dice, QWidget& field, const QString& present) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    // The whole text goes in one key event, because QTest::keyClicks reduces its characters to
    // Latin-1 and would lose a word such as "Ω水". With an empty text the field just stays cleared.
    const QString text = QString::fromStdString(RandomFieldText(dice, present.toStdString()));
    if (!text.isEmpty()) QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, text, {});
}

void ChooseAnyItem(tDice& dice, QComboBox& list) {
    if (list.count() == 0) return;
    list.setCurrentIndex(dice.Below(list.count()));
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so slots that listen
    // for it would otherwise hear nothing.
    Q_EMIT list.activated(list.currentIndex());
}

void Work(tDice& dice, QWidget& control) {
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) return Retype(dice, *edit, edit->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&control)) return Retype(dice, *edit, edit->toPlainText());
    if (auto* list = qobject_cast<QComboBox*>(&control)) return ChooseAnyItem(dice, *list);
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setFocus();
        return button->click();
    }
    // ClickIn stands twice in the list, so two controls in three get a click and the third the
    // wheel.
    dice.Pick({ClickIn, ClickIn, TurnWheelIn})(dice, control);
}

// Labels and frames get their turn too, but seldom.
QWidget& RandomControl(tDice& dice, QWidget& window) {
    constexpr int kTries = 5;
    QWidget* part = &RandomPart(dice, window);
    // The first throw is made above, so at most four more follow. The fifth part is taken even if
    // it accepts no focus.
    for (int tries = 1; tries < kTries && part->focusPolicy() == Qt::NoFocus; ++tries)
        part = &RandomPart(dice, window);
    return *part;
}

// Compares without the mnemonic mark, so "&OK" matches "OK". Gives the first match, or null when
// there is none.
QPushButton* ButtonOf(const QWidget& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().remove('&') == caption) return button;
    }
    return nullptr;
}

// Few names, so that what one command writes another reads; now and then as the wrong type.
void ChooseAnyFile(tDice& dice, QFileDialog& chooser, const tPath& directory) {
    const QString filter = dice.Pick(chooser.nameFilters());
    chooser.selectNameFilter(filter);
    // Takes three letters after the first "*.": "Sheets (*.zp3 *.csv)" gives "ZP3". A filter
    // without "*.", such as "All files (*)", gives nothing and falls through to the list below.
    std::string extension = filter.section("*.", 1, 1).left(3).toUpper().toStdString();
    if (extension.empty() || dice.OneIn(10)) extension = dice.Pick({"ZP3", "CSV", "WMF", "BMP"});
    const std::string name = dice.OneIn(5) ? "other." : "sample.";
    ChoosesFile(directory / (name + extension))(tFormDriver(&chooser));
}

void PrintFirstPages(QPrintDialog& dialog, const tPath& directory) {
    PrintsTo(directory / "printout.pdf")(tFormDriver(&dialog));
    // Set after PrintsTo has handled the dialog, so that this range is the one the printer keeps.
    dialog.printer()->setPrintRange(QPrinter::PageRange);
    dialog.printer()->setFromTo(1, kMostPrintedPages);
}

}  // namespace

void Fiddle(tDice& dice, tFormDriver form) {
    // Below leaves out its bound, so there are 0 to 15 rounds.
    for (int left = dice.Below(kMostEdits); left > 0 && form.IsOpen(); --left) {
        QWidget& window = *form.Widget();
        window.activateWindow();
        auto* pages = window.findChild<QTabWidget*>();
        // Controls on a hidden page have no visible region, so RandomPart reaches them only after
        // the page is turned.
        if (pages && dice.OneIn(3)) pages->setCurrentIndex(dice.Below(pages->count()));
        // Lets a newly shown page be laid out before visible regions are measured.
        QApplication::processEvents();

        QWidget& control = RandomControl(dice, window);
        // Cancel would throw away what earlier rounds entered. Without such a button ButtonOf
        // gives null, which equals no control.
        if (&control != ButtonOf(window, "Cancel")) Work(dice, control);
        AnswerPopups(dice);
    }
}

void AnswerDialog(tDice& dice, tFormDriver form, const tPath& directory) {
    QWidget* dialog = form.Widget();
    // It appears or not by the clock, so it must not cost a throw of the dice.
    if (qobject_cast<QProgressDialog*>(dialog)) return;

    if (auto* box = qobject_cast<QMessageBox*>(dialog)) return dice.Pick(box->buttons())->click();

    // Qt's own dialogs are not ours to test, and their controls lead out of the directory.
    const bool confirms = !dice.OneIn(6);
    if (auto* chooser = qobject_cast<QFileDialog*>(dialog)) {
        if (confirms) ChooseAnyFile(dice, *chooser, directory);
    } else if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
        if (confirms) PrintFirstPages(*print, directory);
    } else if (auto* setup = qobject_cast<QPageSetupDialog*>(dialog)) {
        if (confirms) setup->accept();
    } else if (qobject_cast<QColorDialog*>(dialog)) {
        // The bound is 2^24, so the throw covers all 24-bit RGB values. QColor ignores the missing
        // alpha and makes the colour opaque.
        if (confirms) PickColor(QColor(QRgb(dice.Below(kColourCount))))(form);
    } else {
        Fiddle(dice, form);
        // Fiddle may have closed the dialog, and the pointer may then dangle, so IsOpen comes
        // first.
        QPushButton* ok = form.IsOpen() ? ButtonOf(*dialog, "OK") : nullptr;
        if (ok && confirms) ok->click();
    }
}

}  // namespace zp::test
