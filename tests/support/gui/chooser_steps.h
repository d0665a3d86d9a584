// Steps of a modal script for Qt's own choosers.
#pragma once

#include <QColorDialog>

#include "tests/support/gui/modal_script.h"

namespace zp::test {

inline tModalScript::tStep PickColor(QColor color) {
    return [color](tFormDriver chooser) {
        dynamic_cast<QColorDialog&>(*chooser.Widget()).setCurrentColor(color);
        chooser.Ok();
    };
}

}  // namespace zp::test
