#pragma once

#include <optional>
#include <string>

namespace app {

// The window's starting size in points.
struct WindowSize {
  int width = 0;
  int height = 0;
};

// Simulates a named device screen in the window: the window takes the device's shape at a
// height that fits a desktop display, and its safe area (scaled alike), density and model go
// to the engine. Nothing for an unknown name.
std::optional<WindowSize> UseWindowShape(const std::string& name);

}  // namespace app
