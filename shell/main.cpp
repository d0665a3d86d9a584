// The program's entry.

#include <clocale>
#include <string>
#include <vector>

#include <QApplication>
#include <QScreen>

#include "engine/base/search_path.h"
#include "engine/numerics/random.h"
#include "shell/frame/main_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Zephyrplot");
    std::setlocale(LC_NUMERIC, "C");  // Qt has just set the user's locale

    zp::BuildSearchPath("ZPW");
    zp::InitRandom();

    zp::tMainWindow window;
    // The window manager maximises the window only later, and its children are sized at once.
    window.resize(window.screen()->availableSize());
    window.showMaximized();
    window.SetupWindow(std::vector<std::string>(argv + 1, argv + argc));
    return QApplication::exec();
}
