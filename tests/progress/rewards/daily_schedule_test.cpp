// Where the daily series stands after a claim, as the wall clock moves on (or back).
#include <gtest/gtest.h>

#include <optional>

#include "progress/rewards/daily_schedule.h"

namespace progress {
namespace {

// The length of the series is handed to the schedule as an argument, so these tests do not depend
// on the rewards in use.
constexpr int32_t kDays = 7;
const engine::DateTime kClaim = engine::DateTime::FromUnixSeconds(1'767'261'600);  // 2026-01-01 10:00

TEST(DailySchedule, StandingAfterAClaim) {
  struct Case {
    const char* what;
    std::optional<engine::DateTime> claim;
    int32_t lastReward;
    double hoursLater;
    DailyStanding expected;
  };
  // The expected pair is the day that can be claimed now, 0 for none, and the last day claimed. A
  // day opens at exactly 24 hours and is lost at exactly 48: after day 1, 24 hours give {2, 1},
  // while after day 3, 48 hours give {1, 0}. Wrapping after day 7 also sets the last day back to
  // 0.
  const Case cases[] = {
      {"never claimed", std::nullopt, 0, 0, {1, 0}},
      {"a day stored without its time", std::nullopt, 3, 0, {1, 0}},
      {"just claimed", kClaim, 1, 0, {0, 1}},
      {"a minute before the next day", kClaim, 1, 24 - 1.0 / 60, {0, 1}},
      {"the next day opens", kClaim, 1, 24, {2, 1}},
      {"the next day's last minute", kClaim, 1, 48 - 1.0 / 60, {2, 1}},
      {"a missed day restarts the series", kClaim, 3, 48, {1, 0}},
      {"long away", kClaim, 5, 24 * 40, {1, 0}},
      {"the last day wraps to the first", kClaim, kDays, 30, {1, 0}},
      {"the last day, claimed today", kClaim, kDays, 2, {0, kDays}},
      {"a clock moved back opens nothing", kClaim, 2, -72, {0, 2}},
      {"a day beyond the series counts as never claimed", kClaim, kDays + 3, 2, {1, 0}},
      {"a negative day counts as never claimed", kClaim, -4, 2, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DailyStanding standing =
        DailyStandingAt(c.claim, c.lastReward, kDays, kClaim.AddSeconds(c.hoursLater * 3600));
    EXPECT_EQ(standing.availableReward, c.expected.availableReward);
    EXPECT_EQ(standing.lastReward, c.expected.lastReward);
  }
}

TEST(DailySchedule, TimeLeftRunsDownFromADayAndNeverGrowsBeyondIt) {
  struct Case {
    double secondsLater;
    int64_t left;
  };
  // Started seconds are rounded up: after 86,399.5 seconds half a second is left and counts as 1.
  // The result stays between 0 and a full day, so a clock an hour behind the claim gives 86,400
  // and not 90,000.
  for (const Case& c : {Case{0, 86'400}, Case{0.5, 86'400}, Case{1, 86'399}, Case{86'399.5, 1},
                        Case{86'400, 0}, Case{200'000, 0}, Case{-3'600, 86'400}}) {
    SCOPED_TRACE(c.secondsLater);
    EXPECT_EQ(SecondsToNextDaily(kClaim, kClaim.AddSeconds(c.secondsLater)), c.left);
  }
  // Without a claim there is nothing to wait for.
  EXPECT_EQ(SecondsToNextDaily(std::nullopt, kClaim), 0);
}

}  // namespace
}  // namespace progress
