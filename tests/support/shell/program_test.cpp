/*
 * Runs the real main window inside the test process and works it through its actions, synthetic
 * keys and pop-up menus. The constructor saves the configuration and current directory, turns to
 * the scratch directory and starts the window; the destructor takes the window down before it puts
 * both back. The input methods settle the event queue before they return, so a test can look at
 * the result at once. The functions at the end build steps that answer file and print dialogs
 * while these are open.
 */
#include "tests/support/shell/program_test.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

#include "engine/base/out_stream.h"
#include "engine/base/search_path.h"
#include "platform/qt_text.h"
#include "shell/document/configuration.h"
#include "shell/frame/message_window.h"
#include "shell/frame/status_line.h"

namespace zp::test {
namespace {

constexpr QSize kWindowSize(1200, 800);
constexpr int kSettlingPasses = 4;  // handling an event can post another

// Looked up anew for each key, since the key before may have moved the focus.
QWidget* KeyTarget(QWidget& main) {
    return QApplication::focusWidget() ? QApplication::focusWidget() : &main;
}

}  // namespace

tProgramTest::tProgramTest() : previousDirectory_(std::filesystem::current_path()) {
    tOutStream settings;
    StoreConfig(settings);
    previousSettings_ = settings.Bytes();

    std::filesystem::current_path(directory.Path());
    // The variables are set before the search path is built and the window is created, so that
    // both find the scratch directory.
    qputenv("XDG_CONFIG_HOME", directory.Path().c_str());
    qputenv("ZPW", directory.Path().c_str());
    BuildSearchPath("ZPW");
    QGuiApplication::clipboard()->clear();
    Start({});
}

tProgramTest::~tProgramTest() {
    // The window goes first, so that nothing it does while closing can follow the restored
    // settings.
    main_.reset();
    std::filesystem::current_path(previousDirectory_);
    tInStream settings(previousSettings_);
    LoadConfig(settings);
}

void tProgramTest::Restart(const std::vector<std::string>& arguments) {
    // Without this the assignment in Start would build the new window while the old one still
    // existed.
    main_.reset();
    Start(arguments);
}

void tProgramTest::Start(const std::vector<std::string>& arguments) {
    main_ = std::make_unique<tMainWindow>();
    main_->resize(kWindowSize);
    main_->show();
    main_->SetupWindow(arguments);
    Settle();
}

void tProgramTest::Choose(tCommand command) {
    Settle();
    // Triggering a disabled action does nothing, so without this check the test would go on as if
    // the command had run.
    EXPECT_TRUE(IsEnabled(command)) << main_->Action(command)->toolTip().toStdString() << " is disabled";
    main_->Action(command)->trigger();
    Settle();
}

void tProgramTest::Press(const char* keys) {
    Settle();
    for (const QString& name : QString(keys).split(", ")) {
        // Each name is one key with its modifiers: "Shift+Down, Ctrl+D" is split into two
        // sequences, and the first key of each is pressed.
        const QKeyCombination key = QKeySequence(name)[0];
        ASSERT_NE(key.key(), Qt::Key_unknown) << keys;
        QTest::keyClick(KeyTarget(*main_), key.key(), key.keyboardModifiers());
        Settle();
    }
}

void tProgramTest::Type(std::string_view text) {
    Settle();
    for (const QChar c : QString::fromUtf8(text.data(), std::ssize(text))) {
        if (c == '\n') {
            Press("Return");
        } else {
            // For letters and digits Qt's key code is the upper case character, so "a" is sent as
            // the A key with the text "a".
            QTest::sendKeyEvent(QTest::Click, KeyTarget(*main_), Qt::Key(c.toUpper().unicode()), c, {});
        }
    }
    Settle();
}

void tProgramTest::ChooseFromPopup(std::string_view text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "no pop-up menu is open";
    for (QAction* item : menu->actions()) {
        // The text is a copy, so "&Copy" compares as "Copy" while the item keeps its mnemonic.
        if (item->text().remove('&').toStdString() != text) continue;
        EXPECT_TRUE(item->isEnabled()) << text << " is disabled";
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
        return Settle();
    }
    // An open pop-up would go on taking the input of later steps.
    menu->close();
    ADD_FAILURE() << "the pop-up menu has no item " << text;
}

void tProgramTest::Settle() {
    for (int pass = 0; pass < kSettlingPasses; ++pass) {
        // Offscreen, no window manager hands the focus back when a dialog closes.
        if (!QApplication::activeWindow() && main_->isVisible()) main_->activateWindow();
        QCoreApplication::processEvents();
        // processEvents leaves objects given to deleteLater alone when no event loop is running,
        // so their deletion is sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool tProgramTest::IsEnabled(tCommand command) const {
    return main_->Action(command)->isEnabled();
}

bool tProgramTest::IsChecked(tCommand command) const {
    return main_->Action(command)->isChecked();
}

std::string tProgramTest::StatusText() const {
    return main_->StatusLine().Text().Text().toStdString();
}

std::vector<std::string> tProgramTest::LoggedLines() const {
    std::vector<std::string> lines;
    for (const QString& line : main_->Messages().Lines()) lines.push_back(line.toStdString());
    return lines;
}

tModalScript::tStep ChoosesFile(const tPath& name) {
    return [name](tFormDriver form) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(form.Widget())) << form.Title();
        form.Widget()->findChild<QLineEdit*>("fileNameEdit")->setText(PathToQString(name));
        // accept is protected in QFileDialog but public in QDialog; the virtual call still reaches
        // the file dialog's own version.
        static_cast<QDialog*>(form.Widget())->accept();
    };
}

tModalScript::tStep PrintsTo(const tPath& pdf) {
    return [pdf](tFormDriver form) {
        auto* dialog = qobject_cast<QPrintDialog*>(form.Widget());
        ASSERT_TRUE(dialog) << form.Title();
        dialog->accept();
        // Set after accept, which applies the dialog's own choices to the printer and could
        // replace the name.
        dialog->printer()->setOutputFileName(PathToQString(pdf));
    };
}

}  // namespace zp::test
