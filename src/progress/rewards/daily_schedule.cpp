/*
 * Works out the state of the daily series purely from its arguments, without a clock or storage of
 * its own. Both functions agree on the boundary: the wait reaches 0 at the very tick a full day
 * has passed.
 */
#include "progress/rewards/daily_schedule.h"

#include <algorithm>

namespace progress {

namespace {

// Whole seconds since the claim, never below zero.
int64_t SecondsSince(engine::DateTime claim, engine::DateTime now) {
  return std::max<int64_t>(0, (now.ticks - claim.ticks) / engine::DateTime::kTicksPerSecond);
}

}  // namespace

DailyStanding DailyStandingAt(std::optional<engine::DateTime> lastClaim, int32_t lastReward, int32_t days,
                              engine::DateTime now) {
  // A stored day 7 against a list cut to 5 days lands here and starts over.
  if (!lastClaim || lastReward < 1 || lastReward > days) return {.availableReward = 1, .lastReward = 0};
  int64_t wholeDays = SecondsSince(*lastClaim, now) / kDailyPeriodSeconds;
  if (wholeDays == 0) return {.availableReward = 0, .lastReward = lastReward};
  // With 7 days, day 3 claimed 25 hours ago makes day 4 due; day 7 claimed 25 hours ago falls
  // through to day 1.
  if (wholeDays == 1 && lastReward < days)
    return {.availableReward = lastReward + 1, .lastReward = lastReward};
  return {.availableReward = 1, .lastReward = 0};
}

int64_t SecondsToNextDaily(std::optional<engine::DateTime> lastClaim, engine::DateTime now) {
  if (!lastClaim) return 0;
  int64_t sinceTicks = std::max<int64_t>(0, now.ticks - lastClaim->ticks);
  int64_t leftTicks = kDailyPeriodSeconds * engine::DateTime::kTicksPerSecond - sinceTicks;
  if (leftTicks <= 0) return 0;
  // Rounded up: the last fraction of a second still shows as one second.
  return (leftTicks + engine::DateTime::kTicksPerSecond - 1) / engine::DateTime::kTicksPerSecond;
}

}  // namespace progress
