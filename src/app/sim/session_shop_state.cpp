/*
 * Builds the shop section of the session state from three sources: the purchase manager, the store
 * behind it and the subscription control. Subscription flags and week starts are read from the
 * player prefs, while payout times are asked of the control. Parts that cannot be read become
 * null, so the keys stay the same from one dump to the next.
 */
#include "app/sim/session_shop_state.h"

#include "engine/player_prefs.h"
#include "kit/date_time_text.h"
#include "progress/shop/in_app_manager.h"
#include "progress/shop/packed_date_time.h"
#include "progress/shop/shop_manager.h"
#include "progress/shop/store/simulated_store.h"
#include "progress/shop/subscription_control.h"

namespace app {

namespace {

using nlohmann::ordered_json;
using progress::shop::SubscriptionControl;

ordered_json StoreState() {
  // Null when the store in use is not the simulated one; the attempts and unfinished purchases
  // come from that type.
  auto store =
      std::dynamic_pointer_cast<progress::shop::SimulatedStore>(progress::shop::InAppManager::Store());
  if (!store) return nullptr;
  ordered_json unfinished = ordered_json::array();
  for (const auto& item : store->unfinished())
    unfinished.push_back({{"product", item.productId}, {"waiting", item.waiting}});
  return {
      {"attempts", store->attempts()}, {"inFlight", store->purchaseInFlight()}, {"unfinished", unfinished}};
}

ordered_json Subscriptions(SubscriptionControl& control) {
  ordered_json list = ordered_json::array();
  for (const auto& entry : control.AllSubscriptions) {
    ordered_json item = {
        {"id", entry.ID},
        {"coinAmount", entry.CoinAmount},
        {"active", engine::PlayerPrefs::GetInt(SubscriptionControl::SubactiveKey(entry.ID), 0) == 1},
        {"firstSubscribed",
         engine::PlayerPrefs::GetInt(SubscriptionControl::FirstSubscribedKey(entry.ID), 0) == 1}};
    // The week's start is stored as packed text; if it does not unpack to a date, the field is
    // null.
    auto start = progress::shop::UnpackDateTime(
        engine::PlayerPrefs::GetString(SubscriptionControl::SysStringKey(entry.ID)));
    item["weekStart"] = start ? ordered_json(NimboKit::FormatDateTime(*start)) : ordered_json(nullptr);
    item["secondsToPayout"] = control.SecondsToPayout(entry.ID);
    list.push_back(item);
  }
  return list;
}

}  // namespace

ordered_json ShopStateJson() {
  progress::shop::InAppManager* manager = progress::shop::InAppManager::instance();
  SubscriptionControl* control = SubscriptionControl::Instance();
  // Both objects are needed below, so the whole section is null if either is absent.
  if (!manager || !control) return nullptr;
  return {{"initialized", manager->IsInitialized()},
          {"selectedPack", manager->SelectedPack},
          {"store", StoreState()},
          {"subscriptions", Subscriptions(*control)},
          {"debugReward", control->DebugReward},
          {"lastPayout", control->lastPayout},
          {"loginCoinsGiven",
           engine::PlayerPrefs::GetInt(progress::shop::ShopManager::kFbLoginGrantedKey, 0) == 1}};
}

}  // namespace app
