/*
 * Looks up a device screen by name, hands it to the kit and derives a window 960 points high with
 * the same proportions.
 */
#include "app/game/window_shape.h"

#include <cmath>

#include "engine/camera.h"
#include "kit/screen_shapes.h"

namespace app {

namespace {
constexpr float kWindowHeight = 960;
}  // namespace

std::optional<WindowSize> UseWindowShape(const std::string& name) {
  const NimboKit::ScreenShape* shape = NimboKit::FindScreenShape(name);
  if (!shape) return std::nullopt;
  NimboKit::UseScreenShape(*shape);
  // One factor serves width and insets alike. A screen of 1170 x 2532 gives about 0.379, so the
  // window becomes 444 x 960 and a top inset of 141 becomes about 53.
  float scale = kWindowHeight / static_cast<float>(shape->height);
  const engine::ScreenInsets& insets = shape->safeArea;
  engine::Screen::SetSafeAreaInsets({.top = insets.top * scale,
                                     .bottom = insets.bottom * scale,
                                     .left = insets.left * scale,
                                     .right = insets.right * scale});
  return WindowSize{static_cast<int>(std::lround(static_cast<float>(shape->width) * scale)),
                    static_cast<int>(kWindowHeight)};
}

}  // namespace app
