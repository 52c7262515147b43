#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

// The simulated device screen of a headless run: a named shape, or a safe area (a notch),
// density, model name and orientation given one by one (each overrides the shape's).
class ScreenOptions {
 public:
  // Adds --shape, --safe-area, --dpi, --model and --orientation to the command.
  void Add(CLI::App& command);
  // Puts the screen on the engine. `width` and `height` are the command's picture size; a
  // shape sets them unless they were given on the command line. A message for bad values.
  std::optional<std::string> Apply(CLI::App& command, int& width, int& height) const;

 private:
  std::string shape_;
  std::vector<float> safeArea_;
  std::optional<float> dpi_;
  std::optional<std::string> model_;
  std::string orientation_;
};

}  // namespace app
