/*
 * Declares the options that describe a simulated device screen and puts the parsed values on the
 * engine's global screen state. Apply works from general to specific: it clears old values, takes
 * the named shape, then lets the single options replace parts of it. Add has to run on the command
 * before parsing, and Apply after it.
 */
#include "app/sim/screen_options.h"

#include <CLI/CLI.hpp>

#include "engine/application.h"
#include "engine/camera.h"
#include "kit/screen/scale_for_tablet.h"
#include "kit/screen_shapes.h"

namespace app {

namespace {

// An empty name, meaning the option was not given, yields no orientation, just as an unknown one
// does.
std::optional<engine::ScreenOrientation> OrientationNamed(const std::string& name) {
  if (name == "portrait") return engine::ScreenOrientation::Portrait;
  if (name == "portrait-upside-down") return engine::ScreenOrientation::PortraitUpsideDown;
  if (name == "landscape-left") return engine::ScreenOrientation::LandscapeLeft;
  if (name == "landscape-right") return engine::ScreenOrientation::LandscapeRight;
  return std::nullopt;
}

}  // namespace

void ScreenOptions::Add(CLI::App& command) {
  command.add_option(
      "--shape", shape_,
      "Device screen to simulate (" + NimboKit::ScreenShapeNames() + "): size, safe area, density, model");
  command
      .add_option(
          "--safe-area", safeArea_,
          "Pixels the cut-outs take at the TOP,BOTTOM,LEFT,RIGHT edges (a notch: --safe-area 132,0,0,0)")
      ->delimiter(',')
      ->expected(4)
      ->check(CLI::Range(0.0f, 8192.0f));
  command.add_option("--dpi", dpi_, "Screen density in dots per inch")->check(CLI::Range(1.0f, 2000.0f));
  command.add_option("--model", model_, "Device model name (\"iPhone15,2\")");
  command
      .add_option(
          "--orientation", orientation_,
          "portrait, portrait-upside-down, landscape-left or landscape-right (default: from the shape)")
      ->check(CLI::IsMember({"portrait", "portrait-upside-down", "landscape-left", "landscape-right"}));
}

std::optional<std::string> ScreenOptions::Apply(CLI::App& command, int& width, int& height) const {
  // The screen state is global, so insets and density left by an earlier run are cleared before
  // new ones are applied.
  engine::Screen::SetSafeAreaInsets({});
  engine::Screen::SetDpi(0);
  if (!shape_.empty()) {
    const NimboKit::ScreenShape* shape = NimboKit::FindScreenShape(shape_);
    if (!shape) return "no screen shape '" + shape_ + "' (known: " + NimboKit::ScreenShapeNames() + ")";
    // The option count tells a size typed by the user from a default, which the value alone
    // cannot. The command therefore has to define --width and --height itself.
    if (command.count("--width") == 0) width = shape->width;
    if (command.count("--height") == 0) height = shape->height;
    NimboKit::UseScreenShape(*shape);
  }
  // Set after the shape has had its say, so a typed width or height wins over the shape's.
  engine::Screen::SetSize(width, height);
  if (safeArea_.size() == 4) {
    engine::ScreenInsets insets{
        .top = safeArea_[0], .bottom = safeArea_[1], .left = safeArea_[2], .right = safeArea_[3]};
    // Insets that meet or cross are refused: on a height of 960, top 500 and bottom 460 add up to
    // 960 and leave no row.
    if (insets.top + insets.bottom >= static_cast<float>(height) ||
        insets.left + insets.right >= static_cast<float>(width))
      return "the safe area leaves nothing of the " + std::to_string(width) + "x" + std::to_string(height) +
             " screen";
    engine::Screen::SetSafeAreaInsets(insets);
  }
  // Density and model come after the shape so that a typed value has the last word.
  if (dpi_) engine::Screen::SetDpi(*dpi_);
  if (model_) engine::Application::SetDeviceModel(*model_);
  engine::Screen::SetOrientation(OrientationNamed(orientation_));
  NimboKit::ScaleForTablet::ForgetTablet();
  return std::nullopt;
}

}  // namespace app
