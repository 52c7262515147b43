#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "engine/wall_clock.h"
#include "engine/world.h"
#include "kit/routines/helper_mono.h"
#include "kit/services_script.h"
#include "remote/firebase_initializer.h"
#include "remote/firebase_remote_config_controller.h"
#include "remote/remote_config_start.h"
#include "remote/simulated_remote_config_service.h"
#include "support/scratch_folder.h"

namespace remote_test {

// The internet as the controller sees it.
inline FirebaseRemoteConfigController::WaitForInternet Online() {
  return [](std::function<void()> action) { action(); };
}
inline FirebaseRemoteConfigController::WaitForInternet Offline() {
  return [](std::function<void()>) {};
}

inline NimboKit::ServicesScript Script(std::string_view text) {
  std::string error;
  std::optional<NimboKit::ServicesScript> script = NimboKit::ServicesScript::Parse(text, "test", &error);
  if (!script) ADD_FAILURE() << error;
  return script.value_or(NimboKit::ServicesScript());
}

// A data folder and preference store per test, a simulated wall clock, and every log line.
// Each run of the game is a world of its own (NewRun), as a new process would have, sharing
// the data folder.
class RemoteTest : public ::testing::Test {
 protected:
  RemoteTest() {
    engine::DataFolder::SetPath(data_.path());
    engine::PlayerPrefs::LoadFrom(data_.path());
    engine::WallClock::SetCurrent(
        std::make_shared<engine::SimulatedWallClock>(engine::DateTime::FromUnixSeconds(1'700'000'000)));
    FirebaseRemoteConfigController::ClearLocalOverrides();
  }
  ~RemoteTest() override {
    world_.reset();
    FirebaseRemoteConfigController::ClearLocalOverrides();
    engine::WallClock::SetCurrent(nullptr);
    engine::DataFolder::SetPath({});
  }

  // Ends the run there is (its preferences saved, as when the game quits) and begins a new one.
  engine::World& NewRun() {
    if (world_) {
      world_->SendApplicationQuit();
      engine::PlayerPrefs::Save();
      world_.reset();
      engine::PlayerPrefs::LoadFrom(data_.path());
    }
    // A singleton destroyed with the last world would otherwise not be made again at the same time.
    FirebaseRemoteConfigController::_destroyedTime = -1;
    FirebaseInitializer::_destroyedTime = -1;
    HelperMono::_destroyedTime = -1;
    world_.emplace();
    return *world_;
  }

  // A run with the simulated service of `script`, started as the game starts it.
  FirebaseRemoteConfigController& StartRun(std::string_view script,
                                           FirebaseRemoteConfigController::WaitForInternet internet) {
    NewRun();
    StartRemoteConfig(std::make_shared<SimulatedRemoteConfigService>(Script(script)), std::move(internet));
    return *FirebaseRemoteConfigController::instance();
  }

  // Steps until `done` holds or `seconds` of game time have passed; whether it holds.
  bool StepUntil(const std::function<bool()>& done, double seconds = 30) {
    int64_t until = engine::Time::unscaledTicks() + engine::SecondsToTicks(seconds);
    while (!done()) {
      if (engine::Time::unscaledTicks() >= until) return false;
      world_->Step();
    }
    return true;
  }
  void StepFor(double seconds) {
    StepUntil([] { return false; }, seconds);
  }

  // The controller's lines, without the logger's and the controller's prefixes.
  std::vector<std::string> ControllerLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log_.lines()) {
      size_t at = line.text.find(FirebaseRemoteConfigController::kLogPrefix);
      if (at != std::string::npos)
        lines.push_back(line.text.substr(at + FirebaseRemoteConfigController::kLogPrefix.size()));
    }
    return lines;
  }
  size_t CountLines(std::string_view text) const {
    size_t count = 0;
    for (const auto& line : log_.lines()) count += line.text == text ? 1 : 0;
    return count;
  }

  crumblix_test::ScratchFolder data_;
  engine::LogCapture log_;
  std::optional<engine::World> world_;
};

}  // namespace remote_test
