/*
 * Works out where the daily series and the lucky wheel stand, without opening a popup or writing
 * anything. Both functions take the stored preferences and a current time, pass them to the
 * schedule functions, and copy the result into a plain struct. A live scene object is used when
 * there is one and has a fallback otherwise.
 */
#include "progress/rewards/rewards_standing.h"

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "progress/rewards/daily_rewards.h"
#include "progress/rewards/daily_schedule.h"
#include "progress/rewards/fortune_wheel_manager.h"
#include "progress/rewards/free_spin_schedule.h"
#include "progress/rewards/reward_time_forms.h"

namespace progress {

namespace {
constexpr int64_t kStandingWeekSeconds = 7 * 24 * 3600;
}

DailyRewardsStanding DailyRewardsNow() {
  engine::GameObject* object = engine::GameObject::Find("DailyRewards");
  auto* rewards = object ? object->GetComponent<DailyRewards>() : nullptr;
  DailyRewardsStanding standing;
  standing.series = rewards ? rewards->rewards : DailyRewards::kDefaultRewards;
  // A live DailyRewards supplies both the series and the clock, so the answer follows the
  // component's own time. Without it the default series and the wall clock are used.
  engine::DateTime now = rewards ? rewards->timer() : engine::WallClock::Current().UtcNow();
  std::optional<engine::DateTime> claim;
  // A missing key and a text that does not parse both leave `claim` empty.
  if (engine::PlayerPrefs::HasKey(DailyRewards::LAST_REWARD_TIME))
    claim = ParseRoundTrip(engine::PlayerPrefs::GetString(DailyRewards::LAST_REWARD_TIME));
  DailyStanding day = DailyStandingAt(claim, engine::PlayerPrefs::GetInt(DailyRewards::LAST_REWARD, 0),
                                      static_cast<int32_t>(standing.series.size()), now);
  standing.dayDue = day.availableReward;
  standing.lastClaimed = day.lastReward;
  standing.secondsLeft = SecondsToNextDaily(claim, now);
  return standing;
}

LuckySpinStanding LuckySpinNow() {
  engine::DateTime now = engine::WallClock::Current().UtcNow();
  // With no stored spin, the last one is taken to be seven days ago, far beyond the 24 hours
  // passed to NextFreeTurnTime below.
  engine::DateTime last = LastFreeTurnTime().value_or(now.AddSeconds(-static_cast<double>(kStandingWeekSeconds)));
  LuckySpinStanding standing;
  standing.secondsLeft = SecondsUntil(NextFreeTurnTime(last, now, 24 * 3600), now);
  standing.freeSpinDue = standing.secondsLeft == 0;
  standing.lastPrize =
      LuckySpinRewardFromName(engine::PlayerPrefs::GetString(FortuneWheelManager::kLastPrizeKey));
  // The wheel is looked up under the name of an instantiated popup. If none is found, `spinning`
  // is false.
  engine::GameObject* popup = engine::GameObject::Find("LuckySpinPopup(Clone)");
  auto* wheel = popup ? popup->GetComponent<FortuneWheelManager>() : nullptr;
  standing.spinning = wheel && wheel->_isStarted;
  return standing;
}

}  // namespace progress
