/*
 * Tracks weekly subscriptions in one component that survives scene changes. Awake prepares the
 * entries, Start restores their flags and week starts from the preferences, and Update lets
 * CalculateTime compare the running timers with the clock. A due week goes through Pay or straight
 * to ResetTimer, which renews the stored start and its in-memory copy in oldDate. SetActive and
 * GrantPurchase bring in what the store reports; the Subactive preference they write, not
 * IsActive, decides whether a due week pays.
 */
#include "progress/shop/subscription_control.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/player_prefs.h"
#include "engine/render.h"
#include "engine/scene_manager.h"
#include "popups/popup.h"
#include "popups/scene_names.h"
#include "progress/shop/coin_grants.h"
#include "progress/shop/in_app_manager.h"
#include "progress/shop/packed_date_time.h"
#include "progress/shop/shop_log.h"
#include "progress/shop/shop_manager.h"
#include "progress/shop/shop_settings.h"

namespace progress::shop {

namespace {

engine::DateTime Now() {
  return engine::WallClock::Current().UtcNow();
}

}  // namespace

SubscriptionControl* SubscriptionControl::Instance() {
  return instance_.get();
}

void SubscriptionControl::Awake() {
  // A second copy, for example from a reloaded scene, removes itself. Start and Update also test
  // instance_, so the copy does nothing if they still run before it is gone.
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  DebugReward = ShopSettings::PaysWeekly();
  // Entries that are already present are kept; the catalogue fills an empty list only.
  if (AllSubscriptions.empty()) {
    int32_t index = 0;
    for (const CatalogueEntry& entry : ShopSettings::Catalogue()) {
      if (!entry.subscription) continue;
      SubscriptionDetails details(ShopSettings::ProductId(entry), fmt::format("{:.2f} /WEEK", entry.price),
                                  entry.coins, "");
      // Counts subscriptions, not catalogue entries: one that follows five consumables still gets
      // index 0.
      details.Index = index++;
      AllSubscriptions.push_back(std::move(details));
    }
  }
}

void SubscriptionControl::Start() {
  if (instance_.get() != this || started_) return;
  started_ = true;
  // Must come before the loop, because StartTimer uses currentDate as the week's start when none
  // is stored or the stored one does not read.
  currentDate = Now();
  for (SubscriptionDetails& entry : AllSubscriptions) {
    entry.IsActive = engine::PlayerPrefs::GetInt(SubactiveKey(entry.ID), 0) == 1;
    entry.TC.emplace(entry.ID, false);
    StartTimer(entry.ID);
  }
}

void SubscriptionControl::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

// The pointer leads into AllSubscriptions, so it must not be kept across a change to that vector.
SubscriptionDetails* SubscriptionControl::Find(std::string_view id) {
  for (SubscriptionDetails& entry : AllSubscriptions)
    if (entry.ID == id) return &entry;
  return nullptr;
}

void SubscriptionControl::BuySubClick(std::string_view id) {
  InAppManager* manager = InAppManager::instance();
  if (!manager) return;
  // SelectedPack is a position in AllSubscriptions; an unknown id leaves the former selection in
  // place.
  for (int32_t k = 0; k < static_cast<int32_t>(AllSubscriptions.size()); ++k)
    if (AllSubscriptions[static_cast<size_t>(k)].ID == id) manager->SelectedPack = k;
  manager->BuySubscription(id);
}

void SubscriptionControl::StartTimer(const std::string& ID) {
  Check = kWeekSeconds;
  // With nothing stored, the fallback start is used in memory but not written to the preferences.
  std::string stored = engine::PlayerPrefs::GetString(SysStringKey(ID), PackDateTime(currentDate));
  std::optional<engine::DateTime> start = UnpackDateTime(stored);
  if (!start) {
    ShopLog("The stored week start of " + ID + " does not read; the week starts now");
    start = currentDate;
  }
  // A start already in memory wins over the stored one. A caller that wants a new week, as
  // GrantPurchase does, must erase the old entry first.
  if (!oldDate.contains(ID)) oldDate[ID] = *start;
  Default = 0;
  if (SubscriptionDetails* entry = Find(ID); entry && entry->TC) entry->TC->CanTick = true;
}

// Sets the value without flushing the preferences; ResetTimer flushes them itself right after.
void SubscriptionControl::Save(const std::string& ID) {
  engine::PlayerPrefs::SetString(SysStringKey(ID), PackDateTime(Now()));
}

void SubscriptionControl::ResetTimer(TimeControlers& TC) {
  Save(TC.ID);
  engine::PlayerPrefs::Save();
  auto it = oldDate.find(TC.ID);
  if (it == oldDate.end()) {
    ShopLog("No time for this sub");
    return;
  }
  ShopLog("resetin timra: " + TC.ID);
  engine::DateTime start =
      UnpackDateTime(engine::PlayerPrefs::GetString(SysStringKey(TC.ID))).value_or(Now());
  // A positive offset delays the next payout once: with dayOffset 2 the start lies two days ahead,
  // so the week is up after nine days. It is cleared below and does not carry over to the next
  // reset.
  if (dayOffset >= 1) start = start.AddSeconds(dayOffset * 24 * 3600.0);
  it->second = start;
  dayOffset = 0;
  if (SubscriptionDetails* entry = Find(TC.ID); entry && entry->RewardScreen)
    entry->RewardScreen->SetActive(false);
  TC.CanTick = true;
}

void SubscriptionControl::ButtonResetTimer(std::string_view ID) {
  // The payout restarted the week already; closing the notice only hides it.
  if (SubscriptionDetails* entry = Find(ID); entry && entry->RewardScreen)
    entry->RewardScreen->SetActive(false);
}

void SubscriptionControl::CalculateTime(TimeControlers& TC) {
  if (!TC.CanTick) return;
  currentDate = Now();
  auto it = oldDate.find(TC.ID);
  if (it == oldDate.end()) {
    ShopLog("Dont have the old date for this sub");
    return;
  }
  // A clock moved backwards counts as no time passed.
  double elapsed = std::max(0.0, currentDate.SecondsSince(it->second));
  if (TC.DebugTimeText) TC.DebugTimeText->text = fmt::format("{:.0f}", std::max(0.0, Check - elapsed));
  // Without DebugReward the countdown text still updates, but nothing is paid or reset. The limit
  // must be passed, not just reached: at exactly 604800 seconds the timer waits for a later frame.
  if (!DebugReward || elapsed <= Check) return;
  // Paid only once the store has said this run whether the subscription is still active.
  if (InAppManager* manager = InAppManager::instance(); !manager || !manager->IsInitialized()) return;
  // Stopped while the due week is handled; ResetTimer turns it on again in both branches below. If
  // the entry is not found, the timer stays stopped.
  TC.CanTick = false;
  SubscriptionDetails* entry = Find(TC.ID);
  if (!entry) return;
  if (engine::PlayerPrefs::GetInt(SubactiveKey(TC.ID), 0) == 1) {
    Pay(*entry, TC, elapsed);
  } else {
    // A week that ran out while inactive is dropped without coins, so a later reactivation does
    // not collect it.
    ShopLog("Sub not active reseted timer: " + TC.ID);
    ResetTimer(TC);
  }
}

void SubscriptionControl::Pay(SubscriptionDetails& entry, TimeControlers& TC, double elapsed) {
  ShopLog("Received Reward");
  // Whole days first, then integer division by 7: 15.5 days give 15 / 7 = 2 weeks, so a CoinAmount
  // of 100 pays 200. The odd day and a half is not carried over, because the new week starts at
  // the payout.
  auto weeks = static_cast<int64_t>(std::floor(elapsed / (24 * 3600.0))) / 7;
  int64_t coins = static_cast<int64_t>(entry.CoinAmount) * weeks;
  // The callback below refers to this local by reference, so Grant has to run it before Pay
  // returns.
  const std::string id = TC.ID;
  CoinGrants::Grant("", coins, [this, &id] { Save(id); });
  lastPayout = coins;
  popups::PlayCue("CoinAddAudio");
  ShopManager::UpdateCoinAmountLabel();
  if (engine::SceneManager::activeSceneName() == popups::kMapScene) {
    if (entry.rewardText) entry.rewardText->text = fmt::format("Recieved Reward of {} coins", coins);
    ShopManager::ShowSubscriptionReward(coins);
  }
  // Brings oldDate in line with the newly saved start; until then the in-memory start is still the
  // old one and the same weeks would count as due.
  ResetTimer(TC);
}

double SubscriptionControl::SecondsToPayout(std::string_view id) const {
  auto it = oldDate.find(std::string(id));
  if (it == oldDate.end()) return 0;
  double elapsed = std::max(0.0, Now().SecondsSince(it->second));
  // Rounded up, so half a second left shows as 1, and clamped to 0 once the week has passed.
  return std::max(0.0, std::ceil(Check - elapsed));
}

// Leaves the week's start alone: an expired subscription keeps its timer, and the flag is looked
// at when the week is due. Unknown ids are ignored.
void SubscriptionControl::SetActive(std::string_view id, bool active) {
  SubscriptionDetails* entry = Find(id);
  if (!entry) return;
  entry->IsActive = active;
  engine::PlayerPrefs::SetInt(SubactiveKey(id), active ? 1 : 0);
  engine::PlayerPrefs::Save();
  ShopLog(active ? "Subscription for " + entry->ID + " still active"
                 : "Subscription for " + entry->ID + " has expired");
  ShopManager::RefreshSubscriptionButtons();
}

void SubscriptionControl::GrantPurchase(std::string_view id, std::string_view transactionID) {
  SubscriptionDetails* entry = Find(id);
  if (!entry) return;
  const std::string ID = entry->ID;
  entry->IsActive = true;
  // A renewal records its transaction with zero coins and sets the flags, but the running week
  // goes on, so renewing neither delays nor hastens the payout.
  if (engine::PlayerPrefs::GetInt(FirstSubscribedKey(ID), 0) == 1) {
    CoinGrants::Grant(transactionID, 0, [&ID] {
      engine::PlayerPrefs::SetInt(FirstSubscribedKey(ID), 1);
      engine::PlayerPrefs::SetInt(SubactiveKey(ID), 1);
    });
    return;
  }
  // The purchase, the first week's start and the coins are one grant.
  CoinGrants::Grant(transactionID, entry->CoinAmount, [this, &ID] {
    engine::PlayerPrefs::SetInt(FirstSubscribedKey(ID), 1);
    engine::PlayerPrefs::SetInt(SubactiveKey(ID), 1);
    Save(ID);
  });
  // StartTimer would keep an existing start, so it is erased to let the one saved in the grant be
  // read. The timer is replaced by a stopped one, which StartTimer sets running.
  oldDate.erase(ID);
  entry->TC.emplace(ID, false);
  StartTimer(ID);
  ShopManager::RefreshSubscriptionButtons();
}

// Each switch works once and clears itself. Where switches are not allowed, both are cleared
// unused.
void SubscriptionControl::RunMaintenanceSwitches() {
  if (!ShopSettings::AllowsDebugSwitches()) {
    ResetPlayerPrefs = ResetSubscription = false;
    return;
  }
  if (ResetPlayerPrefs) {
    ResetPlayerPrefs = false;
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
  }
  if (ResetSubscription) {
    ResetSubscription = false;
    // Removes just the active flags; FirstSubscribed and the week's start stay, so a later
    // purchase still counts as a renewal.
    for (const SubscriptionDetails& entry : AllSubscriptions)
      engine::PlayerPrefs::DeleteKey(SubactiveKey(entry.ID));
    engine::PlayerPrefs::Save();
  }
}

void SubscriptionControl::Update() {
  if (instance_.get() != this) return;
  // Runs before the timers, so a flag deleted here already counts as inactive for a week that
  // falls due in this frame.
  RunMaintenanceSwitches();
  for (SubscriptionDetails& entry : AllSubscriptions)
    if (entry.TC) CalculateTime(*entry.TC);
}

}  // namespace progress::shop
