#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/files.h"
#include "engine/player_prefs.h"
#include "engine/wall_clock.h"
#include "engine/world.h"
#include "game/configure.h"
#include "support/scratch_folder.h"

namespace progress {

// A headless world on a scratch data folder, with a simulated wall clock that a test moves, and
// the configuration as the game starts it (5 lives, 30 minutes a life).
class LivesTest : public ::testing::Test {
 protected:
  static inline const engine::DateTime kStart =
      engine::DateTime::FromUnixSeconds(1'767'268'800);  // 2026-01-01 12:00

  LivesTest() {
    game::Configure::instance().Reset();
    engine::DataFolder::SetPath(folder_.path());
    engine::PlayerPrefs::LoadFrom(folder_.path());
    engine::WallClock::SetCurrent(clock_);
    world_.emplace();
  }
  ~LivesTest() override {
    world_.reset();
    engine::WallClock::SetCurrent(nullptr);
    engine::PlayerPrefs::LoadFrom(folder_.path());
    engine::DataFolder::SetPath({});
    game::Configure::instance().Reset();
  }

  // What a new process would read: the preference file as it is on disk now.
  void ReadStoreAgain() { engine::PlayerPrefs::LoadFrom(folder_.path()); }
  void Minutes(double minutes) { clock_->Advance(minutes * 60); }

  game::Configure& configure() { return game::Configure::instance(); }

  crumblix_test::ScratchFolder folder_;
  std::shared_ptr<engine::SimulatedWallClock> clock_ = std::make_shared<engine::SimulatedWallClock>(kStart);
  std::optional<engine::World> world_;
};

}  // namespace progress
