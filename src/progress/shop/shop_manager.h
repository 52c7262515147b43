#pragma once

// The buttons of the shop popups: buying a pack or a subscription (all buttons of a shop share
// a one-second lock), coins for a rewarded video, coins for a social login (once per device),
// and the coin labels of whatever is shown.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/component.h"
#include "engine/routine.h"

namespace popups {
class RewardedVideoSource;
}

namespace progress::shop {

class ShopManager : public engine::Component {
 public:
  static constexpr const char* kFbLoginGrantedKey = "FBLoginCoinGranted";
  static constexpr float kLockSeconds = 1.0f;

  static ShopManager* instance();

  bool clicking = false;
  std::shared_ptr<popups::RewardedVideoSource> rewardedVideo;  // the default source when unset

  void BuyButtonClick(int32_t product);
  void SetSelectedPack(int32_t product);
  void BuySubClick(std::string_view id);
  void WatchVideoForCoinButtonClick();
  void OnReward(bool isReward);
  void ShowSubscriptionPopup() {}

  // These work without a shop open: a login or a subscription week may end anywhere.
  // FBLoginCoin coins the first time on this device; false (nothing added) afterwards.
  static bool FbLoginPlusCoin();
  static void SubRewardPlusCoin(int64_t amount);
  static void UpdateCoinAmountLabel();
  // The map shop's subscription button and the notice of a weekly payout, where they are shown.
  static void RefreshSubscriptionButtons();
  static void ShowSubscriptionReward(int64_t coins);

  void Awake() override;
  void OnDestroy() override;

 private:
  // True (and the lock taken) when a tap may act now.
  bool TakeLock();
  engine::Routine ReleaseLock();
  static inline engine::Ref<ShopManager> instance_;
};

}  // namespace progress::shop
