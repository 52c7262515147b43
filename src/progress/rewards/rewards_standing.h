#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "progress/rewards/lucky_spin_rewards.h"

namespace progress {

// Where the daily series and the wheel stand now, from what is stored and the wall clock (the
// same answers the popups give), for tools that show the game's state.
struct DailyRewardsStanding {
  int32_t dayDue = 0;       // the day that can be claimed now, 0 = none
  int32_t lastClaimed = 0;  // the last day claimed in the running series
  int64_t secondsLeft = 0;  // until the next day opens
  std::vector<int32_t> series;
};
struct LuckySpinStanding {
  bool freeSpinDue = false;
  int64_t secondsLeft = 0;  // until the next free spin
  std::optional<LUCKY_SPIN_REWARDS> lastPrize;
  bool spinning = false;
};

DailyRewardsStanding DailyRewardsNow();
LuckySpinStanding LuckySpinNow();

}  // namespace progress
