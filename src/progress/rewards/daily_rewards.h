#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/wall_clock.h"
#include "kit/date_time_text.h"

namespace progress {

// The daily series: a fixed list of coin amounts, one per day claimed in a row. A claim opens the
// next day 24 hours later, for one day; after the last day the series starts again, and a gap of
// two days or more restarts it. Kept across scenes on the object "DailyRewards".
//
// The schedule reads the one wall clock (UTC), so time spent paused or away counts, and the
// claim time is stored as round-trip text ("LastRewardTime") with the day ("LastReward").
class DailyRewards : public engine::Component {
 public:
  static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
  static constexpr const char* LAST_REWARD = "LastReward";
  // The claim's coins while they are on their way into the progress store.
  static constexpr const char* kPendingGrantKey = "DailyRewardPendingGrant";

  // The one instance: found in the scene, else made on a kept object.
  static DailyRewards* instance();

  // The coins of day 1, day 2, ... of the series.
  static inline const std::vector<int32_t> kDefaultRewards = {20, 30, 40, 50, 60, 80, 150};
  std::vector<int32_t> rewards = kDefaultRewards;
  engine::DateTime lastRewardTime;  // the last claim; the minimum when none
  int32_t availableReward = 0;
  int32_t lastReward = 0;
  std::vector<std::function<void(int32_t)>> onClaimPrize, onPrizeAlreadyClaimed;
  bool isInitialized = false;

  // The schedule's clock: the wall clock, moved on by the test buttons.
  engine::DateTime timer() const;
  NimboKit::TimeSpan timeToReward() const;
  bool isRewardAwailable() const;

  void Initialize();
  void CheckRewards();
  void ClaimPrize(int32_t day);
  void Reset();
  // The test buttons' moves of the schedule's clock.
  void AdvanceTimer(int64_t seconds);

  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<engine::DateTime> StoredClaim() const;
  void RecordClaim(int32_t day);

  static inline engine::Ref<DailyRewards> instance_;
  int64_t testShiftSeconds_ = 0;
};

}  // namespace progress
