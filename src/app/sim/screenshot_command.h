#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/sim/screen_options.h"
#include "app/sim/sim_command.h"

namespace CLI {
class App;
}

namespace app {

// `screenshot`: builds a scene, runs it for some frames on the simulated clock (no waiting)
// and writes what the screen shows as a PNG. With --level the play scene shows that level (and
// the level popup that level's entry); --popup opens a popup of the scene ("LevelPopup",
// "LifePopup", "WinPopup", "LosePopup", "SettingsPopup") and runs it for more frames, --stars
// gives the played board that many stars first, and --lives sets the player's lives. Without a
// --data-dir the scene reads a fresh, empty data folder. --shape (or --safe-area, --dpi,
// --model, --orientation) simulates a device's screen, and --layout writes the rectangles the
// screen shows as JSON.
class ScreenshotCommand : public SimCommand {
 public:
  std::string name() const override { return "screenshot"; }
  std::string description() const override { return "Render a scene after some frames to a PNG file"; }
  void Configure(CLI::App& command) override;
  int Run(const SimHost& host) override;

 private:
  std::string scene_;
  std::string out_;
  int frames_ = 30;
  int width_ = 540;
  int height_ = 960;
  std::optional<int32_t> level_;
  std::string popup_;
  int popupFrames_ = 60;
  std::optional<int32_t> stars_;
  std::optional<int32_t> lives_;
  ScreenOptions screen_;
  std::string layout_;
  CLI::App* command_ = nullptr;
};

}  // namespace app
