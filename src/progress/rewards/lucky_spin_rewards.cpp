/*
 * Maps the wheel's prizes to names, counters and pictures, and resting angles to sectors. The
 * enumerator's value serves as the table index, with coin prizes at 0 to 3 and boosters from 4 on.
 * The enum and the tables must therefore keep the same order.
 */
#include "progress/rewards/lucky_spin_rewards.h"

namespace progress {

namespace {

constexpr std::array<std::string_view, 12> kNames = {
    "FIVE_COINS_REWARD",     "TEN_COINS_REWARD",       "TWENTY_COINS_REWARD",  "THIRTY_COINS_REWARD",
    "SINGLE_BREAKER_REWARD", "ROW_BREAKER_REWARD",     "COL_BREAKER_REWARD",   "RAINBOW_BREAKER_REWARD",
    "OVEN_BREAKER_REWARD",   "BEGIN_FIVE_MOVE_REWARD", "BEGIN_RAINBOW_REWARD", "BEGIN_BOMB_BREAKER_REWARD",
};

constexpr std::array<int32_t, 4> kCoinPrizes = {5, 10, 20, 30};

constexpr std::array<GrantedCounter, 8> kBoosterStocks = {
    GrantedCounter::SingleBreaker,  GrantedCounter::RowBreaker,       GrantedCounter::ColumnBreaker,
    GrantedCounter::RainbowBreaker, GrantedCounter::OvenBreaker,      GrantedCounter::BeginFiveMoves,
    GrantedCounter::BeginRainbow,   GrantedCounter::BeginBombBreaker,
};

}  // namespace

std::string_view ToName(LUCKY_SPIN_REWARDS prize) {
  auto index = static_cast<size_t>(prize);
  return index < kNames.size() ? kNames[index] : "UNKNOWN";
}

std::optional<LUCKY_SPIN_REWARDS> LuckySpinRewardFromName(std::string_view name) {
  for (size_t k = 0; k < kNames.size(); ++k)
    if (kNames[k] == name) return static_cast<LUCKY_SPIN_REWARDS>(k);
  return std::nullopt;
}

std::optional<int> SectorAtAngle(int32_t wholeAngle) {
  // Zero is handled apart because the formula below would give 12, one past the last index; -330
  // gives 12 - 11 = 1.
  if (wholeAngle == 0) return 0;
  // -330 is Sector2, -300 Sector3, ... -30 Sector12.
  if (wholeAngle < 0 && wholeAngle > -360 && wholeAngle % 30 == 0) return 12 + wholeAngle / 30;
  return std::nullopt;
}

bool IsCoinPrize(LUCKY_SPIN_REWARDS prize) {
  return static_cast<size_t>(prize) < kCoinPrizes.size();
}

PendingGrant PrizeGrant(LUCKY_SPIN_REWARDS prize, int32_t boosterCount) {
  auto index = static_cast<size_t>(prize);
  if (index < kCoinPrizes.size())
    return {.counter = GrantedCounter::Coins, .amount = kCoinPrizes[index], .before = 0};
  // Prize 4 takes the first stock and 11 the last. `prize` must be one of the twelve enumerators,
  // as the index is not checked.
  return {.counter = kBoosterStocks[index - kCoinPrizes.size()], .amount = boosterCount, .before = 0};
}

int AwardImageIndex(LUCKY_SPIN_REWARDS prize) {
  int index = static_cast<int>(prize);
  // Prize 4 gives picture 1 and prize 11 gives picture 8.
  return index < 4 ? 0 : index - 3;
}

}  // namespace progress
