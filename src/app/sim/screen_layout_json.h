#pragma once

#include <nlohmann/json.hpp>

namespace app {

// What the screen shows, as rectangles in picture pixels (origin top left, y down): the
// screen and its safe area, every active interface element with its path, kind and whether
// it takes taps, and the rectangle covered by the board's cells (null without a board).
// Tests read it to check that nothing lies in a cut-out or off screen.
nlohmann::json ScreenLayoutJson();

}  // namespace app
