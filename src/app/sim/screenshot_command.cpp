#include "app/sim/screenshot_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "app/exit_codes.h"
#include "app/play/play_level.h"
#include "app/scene_names.h"
#include "app/scenes.h"
#include "engine/camera.h"
#include "engine/scene_manager.h"
#include "engine/world.h"

namespace app {

void ScreenshotCommand::Configure(CLI::App& command) {
  command.add_option("--scene", scene_, "Scene to show")->required();
  command.add_option("--out", out_, "PNG file to write")->required();
  command.add_option("--frames", frames_, "Frames to run before the picture (at the world's step rate)")
      ->check(CLI::Range(0, 1'000'000))
      ->capture_default_str();
  command.add_option("--width", width_, "Picture width in pixels")
      ->check(CLI::Range(1, 8192))
      ->capture_default_str();
  command.add_option("--height", height_, "Picture height in pixels")
      ->check(CLI::Range(1, 8192))
      ->capture_default_str();
  command.add_option("--level", level_, "Level the play scene shows (the debug level when omitted)")
      ->check(CLI::Range(1, 999999));
}

int ScreenshotCommand::Run(const SimHost& host) {
  RegisterScenes();
  if (!engine::SceneManager::HasScene(scene_)) {
    std::fprintf(stderr, "crumblix-sim screenshot: %s\n", UnknownSceneMessage(scene_).c_str());
    return kExitBadArguments;
  }
  if (!host.saveScreenshot) {
    std::fprintf(stderr, "crumblix-sim screenshot: this build cannot draw\n");
    return kExitFailure;
  }
  if (level_) {
    if (auto problem = LoadPlayLevel(*level_)) {
      std::fprintf(stderr, "crumblix-sim screenshot: level %d cannot be played: %s\n", *level_,
                   problem->c_str());
      return kExitBadArguments;
    }
  }
  engine::World world;
  engine::Screen::SetSize(width_, height_);
  engine::SceneManager::LoadSceneImmediately(scene_);
  world.StepFrames(frames_);

  std::filesystem::path file(out_);
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (auto failure = host.saveScreenshot(file, width_, height_)) {
    std::fprintf(stderr, "crumblix-sim screenshot: %s\n", failure->c_str());
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace app
