// The program's entry.

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include <QApplication>
#include <QScreen>

#include "engine/base/search_path.h"
#include "shell/frame/main_window.h"

int main(int argc, char** argv) {
    // Qt is not shown the arguments: it would take some of our switches, such as "-reverse", for its own.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    int qtArgumentCount = std::min(argc, 1);
    QApplication application(qtArgumentCount, argv);
    QApplication::setApplicationName("Zephyrplot");
    std::setlocale(LC_NUMERIC, "C");  // Qt has just set the user's locale

    zp::BuildSearchPath("ZPW");

    zp::tMainWindow window;
    // The window manager maximises the window only later, and its children are sized at once.
    window.resize(window.screen()->availableSize());
    window.showMaximized();
    window.SetupWindow(arguments);
    return QApplication::exec();
}
