#pragma once

// The map with the daily rewards and the lucky wheel on a scratch data folder, a simulated wall
// clock and taps through the pointer.

#include <string>
#include <string_view>

#include "engine/player_prefs.h"
#include "engine/random.h"
#include "progress/game_data.h"
#include "progress/map/map_fixture.h"
#include "progress/rewards/daily_rewards.h"
#include "progress/rewards/fortune_wheel_manager.h"
#include "progress/rewards/free_spin_schedule.h"

namespace progress {

class RewardsTest : public MapTest {
 protected:
  static constexpr const char* kDaily = "Canvas/DailyRewardsPopup(Clone)/";
  static constexpr const char* kWheel = "Canvas/LuckySpinPopup(Clone)/";

  int32_t Coins() { return game::TheGameData().GetPlayerCoin(); }
  // The clock moves on while the game is closed; the map opens again on the stored data.
  void ComeBackAfter(double seconds) {
    engine::PlayerPrefs::Save();
    world_.reset();
    clock_->Advance(seconds);
    engine::PlayerPrefs::LoadFrom(folder_.path());
    OpenMap();
    Settle();
  }
  void OpenDaily() {
    Tap("DailyRewardsButton");
    ASSERT_TRUE(IsOpen("DailyRewardsPopup"));
  }
  FortuneWheelManager& OpenWheel() {
    Tap("LuckySpinButton");
    EXPECT_TRUE(IsOpen("LuckySpinPopup"));
    return *Get<FortuneWheelManager>("LuckySpinPopup(Clone)");
  }
  static bool Shown(std::string_view path) { return Find(path) != nullptr; }
};

}  // namespace progress
