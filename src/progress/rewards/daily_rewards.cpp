/*
 * Runs the daily reward series over the stored claim. CheckRewards derives the public standing
 * from the stored day and time and the shifted clock, and ClaimPrize pays a day only when it
 * matches that standing, then tells the listeners and derives it again. The preferences hold the
 * lasting state; the fields are a copy that goes stale until the next check.
 */
#include "progress/rewards/daily_rewards.h"

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "kit/nimbo_logger.h"
#include "popups/popup.h"
#include "progress/rewards/daily_schedule.h"
#include "progress/rewards/reward_grant.h"
#include "progress/rewards/reward_time_forms.h"

namespace progress {

DailyRewards* DailyRewards::instance() {
  // The kept component is passed over once its object is destroyed, and the lookup below starts
  // again.
  if (DailyRewards* kept = instance_.get(); kept && !kept->gameObject()->isDestroyed()) return kept;
  engine::GameObject* object = engine::GameObject::Find("DailyRewards");
  auto* found = object ? object->GetComponent<DailyRewards>() : nullptr;
  if (!found) {
    object = engine::GameObject::Create("DailyRewards");
    engine::GameObject::DontDestroyOnLoad(object);
    found = object->AddComponent<DailyRewards>();
  }
  instance_ = found;
  return found;
}

void DailyRewards::Awake() {
  // The first instance to wake stays registered; a later one does not replace it.
  if (!instance_.get()) instance_ = this;
}

void DailyRewards::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

engine::DateTime DailyRewards::timer() const {
  return engine::WallClock::Current().UtcNow().AddSeconds(static_cast<double>(testShiftSeconds_));
}

NimboKit::TimeSpan DailyRewards::timeToReward() const {
  std::optional<engine::DateTime> claim = StoredClaim();
  // The schedule answers in seconds while the time span counts ticks, hence the factor.
  return NimboKit::TimeSpan(SecondsToNextDaily(claim, timer()) * engine::DateTime::kTicksPerSecond);
}

bool DailyRewards::isRewardAwailable() const {
  return timeToReward().count() <= 0;
}

void DailyRewards::Initialize() {
  isInitialized = true;
  // A claim whose coins a crash kept from the progress store is paid now, once.
  RecoverPendingGrant(kPendingGrantKey);
}

std::optional<engine::DateTime> DailyRewards::StoredClaim() const {
  if (!engine::PlayerPrefs::HasKey(LAST_REWARD_TIME)) return std::nullopt;
  return ParseRoundTrip(engine::PlayerPrefs::GetString(LAST_REWARD_TIME));
}

void DailyRewards::CheckRewards() {
  if (!isInitialized) Initialize();
  std::optional<engine::DateTime> claim = StoredClaim();
  if (engine::PlayerPrefs::HasKey(LAST_REWARD_TIME) && !claim)
    NimboLogger::Log("DailyRewards: the stored claim time cannot be read; counted as never claimed");
  // The default date stands for no claim here, while the schedule gets the optional itself and can
  // tell the two apart.
  lastRewardTime = claim.value_or(engine::DateTime{});
  DailyStanding standing = DailyStandingAt(claim, engine::PlayerPrefs::GetInt(LAST_REWARD, 0),
                                           static_cast<int32_t>(rewards.size()), timer());
  availableReward = standing.availableReward;
  lastReward = standing.lastReward;
}

void DailyRewards::ClaimPrize(int32_t day) {
  if (!isInitialized) CheckRewards();
  // Day 0, which means nothing is due, fails both branches, so a claim with no open day pays
  // nothing and calls no handler.
  if (day >= 1 && day == availableReward && day <= static_cast<int32_t>(rewards.size())) {
    RecordClaim(day);
    popups::PlayCue("CoinAddAudio");
    // Handlers run over a copy of the list, so one that adds or removes handlers does not break
    // the loop.
    for (const auto& handler : std::vector(onClaimPrize)) handler(day);
  } else if (day >= 1 && lastReward >= day) {
    for (const auto& handler : std::vector(onPrizeAlreadyClaimed)) handler(day);
  }
  // Now that the claim is stored, this sets availableReward to 0, so a second click cannot claim
  // the same day.
  CheckRewards();
}

// The claim and its coins are on record in one save of the preferences before the coins go into
// the progress store, so a crash between the two pays them at the next start instead of losing
// them, and never twice.
void DailyRewards::RecordClaim(int32_t day) {
  engine::PlayerPrefs::SetInt(LAST_REWARD, day);
  engine::PlayerPrefs::SetString(LAST_REWARD_TIME, FormatRoundTrip(timer()));
  RecordPendingGrant(kPendingGrantKey,
                     {.counter = GrantedCounter::Coins, .amount = rewards[day - 1], .before = 0});
  engine::PlayerPrefs::Save();
  CompletePendingGrant(kPendingGrantKey);
}

void DailyRewards::Reset() {
  engine::PlayerPrefs::DeleteKey(LAST_REWARD);
  engine::PlayerPrefs::DeleteKey(LAST_REWARD_TIME);
  engine::PlayerPrefs::Save();
}

// The shift is held in memory only, but a claim made under it is stored with the shifted time.
// After a restart that claim can lie ahead of the clock, which the schedule counts as no time
// passed.
void DailyRewards::AdvanceTimer(int64_t seconds) {
  testShiftSeconds_ += seconds;
}

}  // namespace progress
