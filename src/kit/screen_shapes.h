#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/camera.h"

namespace NimboKit {

// A device screen the game is fitted to and tested on: its size in pixels, the insets of its
// cut-outs, its density and model name.
struct ScreenShape {
  std::string_view name;
  int width = 0;
  int height = 0;
  engine::ScreenInsets safeArea;
  float dpi = 0;
  std::string_view deviceModel;
};

// The plain 9:16 phone.
inline constexpr ScreenShape kPhoneScreen{"phone-9x16", 1080, 1920, {}, 420, "Crumblix Phone"};
// The tall 9:19.5 phone with a notch at the top and a gesture bar at the bottom.
inline constexpr ScreenShape kNotchPhoneScreen{
    "phone-9x19.5-notch", 1080, 2340, {.top = 132, .bottom = 48, .left = 0, .right = 0}, 440,
    "Crumblix Phone Tall"};
// The 3:4 tablet, below the density at which a tablet-shaped screen counts as a tablet.
inline constexpr ScreenShape kTabletScreen{"tablet-3x4", 1536, 2048, {}, 264, "Crumblix Tablet"};

inline constexpr std::array<ScreenShape, 3> kScreenShapes{kPhoneScreen, kNotchPhoneScreen, kTabletScreen};

// The shape of that name, or nullptr.
const ScreenShape* FindScreenShape(std::string_view name);
// The names of every shape, for messages ("phone-9x16, phone-9x19.5-notch, tablet-3x4").
std::string ScreenShapeNames();

// Puts the shape on the engine's screen: size, safe area, density and device model.
void UseScreenShape(const ScreenShape& shape);

}  // namespace NimboKit
