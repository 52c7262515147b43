/*
 * Turns the daily reward and lucky wheel standings into JSON for the session state. Each function
 * takes one standing and builds its fields from it, so the seconds and the clock text agree.
 */
#include "app/sim/session_rewards_state.h"

#include <fmt/format.h>

#include <string>

#include "progress/rewards/rewards_standing.h"

namespace app {

namespace {

// Hours are not wrapped into days: 93784 seconds gives "26:03:04". Expects a count that is not
// negative.
std::string Clock(int64_t seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

nlohmann::ordered_json DailyRewardsStateJson() {
  progress::DailyRewardsStanding daily = progress::DailyRewardsNow();
  return {{"dayDue", daily.dayDue},
          {"lastClaimed", daily.lastClaimed},
          {"secondsLeft", daily.secondsLeft},
          {"timeLeft", Clock(daily.secondsLeft)},
          {"series", daily.series}};
}

nlohmann::ordered_json LuckySpinStateJson() {
  progress::LuckySpinStanding wheel = progress::LuckySpinNow();
  nlohmann::ordered_json prize = nullptr;
  if (wheel.lastPrize) prize = std::string(progress::ToName(*wheel.lastPrize));
  return {{"freeSpinDue", wheel.freeSpinDue},
          {"secondsLeft", wheel.secondsLeft},
          {"timeLeft", Clock(wheel.secondsLeft)},
          {"lastPrize", prize},
          {"spinning", wheel.spinning}};
}

}  // namespace app
