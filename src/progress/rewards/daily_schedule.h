#pragma once

#include <cstdint>
#include <optional>

#include "engine/wall_clock.h"

namespace progress {

// Where the daily series stands at an instant, from what is stored.
struct DailyStanding {
  int32_t availableReward = 0;  // the day that can be claimed now, 0 = none
  int32_t lastReward = 0;       // the day claimed last in the running series, 0 = none
};

inline constexpr int64_t kDailyPeriodSeconds = 24 * 3600;

// `lastClaim` none (never claimed, or an unreadable time) or a stored day outside 1 ... days
// counts as never claimed: day 1. Otherwise whole days since the claim (a clock moved back
// counts as no time passed): 0 nothing; 1 the next day (day 1 after the last one); 2 or more
// day 1 again.
DailyStanding DailyStandingAt(std::optional<engine::DateTime> lastClaim, int32_t lastReward, int32_t days,
                              engine::DateTime now);

// Seconds until the next claim opens: 0 when one is open or nothing was ever claimed; at most a
// whole period, even with a clock moved back.
int64_t SecondsToNextDaily(std::optional<engine::DateTime> lastClaim, engine::DateTime now);

}  // namespace progress
