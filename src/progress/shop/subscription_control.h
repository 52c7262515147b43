#pragma once

// The subscriptions' bookkeeping, kept across scenes: which are active, the first purchase's
// reward, and the weekly payout of CoinAmount for each whole week since the week's start
// (ID + "sysString"), which then restarts from the payout.
//
// The payout is credited and the week restarted together through CoinGrants, at once in every
// scene (the map only shows a notice), so neither a closed shop nor a restart loses or repeats
// it. A clock moved backwards counts as no time passed.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/wall_clock.h"
#include "progress/shop/subscription_details.h"

namespace progress::shop {

class SubscriptionControl : public engine::Component {
 public:
  static constexpr double kWeekSeconds = 7 * 24 * 3600.0;

  static SubscriptionControl* Instance();

  std::vector<SubscriptionDetails> AllSubscriptions;
  engine::DateTime currentDate;
  std::map<std::string, engine::DateTime> oldDate;
  double Check = kWeekSeconds;  // seconds
  double Default = 0;
  int32_t dayOffset = 0;
  bool clicking = false;
  bool DebugReward = true;
  // Maintenance switches, honoured only when the shop settings allow them (debug bundles).
  bool ResetSubscription = false;
  bool ResetPlayerPrefs = false;
  // The last weekly payout of this run (for the notice and the sim's state).
  int64_t lastPayout = 0;

  // Preference keys of one subscription.
  static std::string FirstSubscribedKey(std::string_view id) { return std::string(id) + "FirstSubscribed"; }
  static std::string SubactiveKey(std::string_view id) { return std::string(id) + "Subactive"; }
  static std::string SysStringKey(std::string_view id) { return std::string(id) + "sysString"; }

  SubscriptionDetails* Find(std::string_view id);
  void BuySubClick(std::string_view id);
  void StartTimer(const std::string& ID);
  void ResetTimer(TimeControlers& TC);
  void ButtonResetTimer(std::string_view ID);
  void Save(const std::string& ID);
  void CalculateTime(TimeControlers& TC);
  // What the store's receipt says of the subscription.
  void SetActive(std::string_view id, bool active);
  // A delivered purchase of the subscription, not granted before: the first one pays CoinAmount
  // and starts the week; later ones pay nothing.
  void GrantPurchase(std::string_view id, std::string_view transactionID);
  // Whole seconds until the next payout of an entry; 0 when due or not running.
  double SecondsToPayout(std::string_view id) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Pay(SubscriptionDetails& entry, TimeControlers& TC, double elapsed);
  void RunMaintenanceSwitches();
  static inline engine::Ref<SubscriptionControl> instance_;
  bool started_ = false;
};

}  // namespace progress::shop
