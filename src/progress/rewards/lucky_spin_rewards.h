#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "progress/rewards/reward_grant.h"

// The prizes of the lucky wheel's sectors.
enum class LUCKY_SPIN_REWARDS : int32_t {
  FIVE_COINS_REWARD = 0,
  TEN_COINS_REWARD = 1,
  TWENTY_COINS_REWARD = 2,
  THIRTY_COINS_REWARD = 3,
  SINGLE_BREAKER_REWARD = 4,
  ROW_BREAKER_REWARD = 5,
  COL_BREAKER_REWARD = 6,
  RAINBOW_BREAKER_REWARD = 7,
  OVEN_BREAKER_REWARD = 8,
  BEGIN_FIVE_MOVE_REWARD = 9,
  BEGIN_RAINBOW_REWARD = 10,
  BEGIN_BOMB_BREAKER_REWARD = 11,
};

namespace progress {

using WheelSectors = std::array<LUCKY_SPIN_REWARDS, 12>;

// Sector1 ... Sector12 as the wheel is drawn.
inline constexpr WheelSectors kDefaultSectors = {
    LUCKY_SPIN_REWARDS::THIRTY_COINS_REWARD,    LUCKY_SPIN_REWARDS::SINGLE_BREAKER_REWARD,
    LUCKY_SPIN_REWARDS::ROW_BREAKER_REWARD,     LUCKY_SPIN_REWARDS::TEN_COINS_REWARD,
    LUCKY_SPIN_REWARDS::COL_BREAKER_REWARD,     LUCKY_SPIN_REWARDS::RAINBOW_BREAKER_REWARD,
    LUCKY_SPIN_REWARDS::TWENTY_COINS_REWARD,    LUCKY_SPIN_REWARDS::OVEN_BREAKER_REWARD,
    LUCKY_SPIN_REWARDS::BEGIN_FIVE_MOVE_REWARD, LUCKY_SPIN_REWARDS::FIVE_COINS_REWARD,
    LUCKY_SPIN_REWARDS::BEGIN_RAINBOW_REWARD,   LUCKY_SPIN_REWARDS::BEGIN_BOMB_BREAKER_REWARD,
};

std::string_view ToName(LUCKY_SPIN_REWARDS prize);
std::optional<LUCKY_SPIN_REWARDS> LuckySpinRewardFromName(std::string_view name);

// The sector index (0 for Sector1 ... 11 for Sector12) of a resting angle: the whole part of
// the wheel's angle, which lies in (-360, 0] after a spin; none for an angle between sectors.
std::optional<int> SectorAtAngle(int32_t wholeAngle);

// What a prize adds: coins for the coin prizes, `boosterCount` of a stock for the others.
PendingGrant PrizeGrant(LUCKY_SPIN_REWARDS prize, int32_t boosterCount);
bool IsCoinPrize(LUCKY_SPIN_REWARDS prize);
// The picture of the prize in the wheel's award pictures: 0 coin, 1 single ... 8 start bomb.
int AwardImageIndex(LUCKY_SPIN_REWARDS prize);

}  // namespace progress
