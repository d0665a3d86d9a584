// Where a window of the main window stands, and in what state.
#pragma once

#include <cstdint>

#include <QRect>

namespace zp {

// The desktop file holds these numbers.
enum class tWindowState : std::uint8_t { Normal = 0, Minimised = 1, Maximised = 2, Hidden = 3 };

struct tWindowPlace {
    tWindowState state = tWindowState::Normal;
    QRect geometry = {};  // in the normal state, whatever the present one
};

}  // namespace zp
