#include "ads/ad_networks_manager_conts.h"

#include <utility>

#include "ads/ads_log.h"
#include "kit/routines/coroutines.h"
#include "kit/scene_search.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "popups/player_texts.h"
#include "remote/firebase_remote_config_controller.h"

void AdNetworksManagerConts::ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched) {
  AdNetworksManager* manager = AdNetworksManager::Current();
  if (manager && manager->RewardedVideoLoaded("")) {
    manager->ShowRewardedVideo(std::move(onRewardVideoWatched));
    return;
  }
  AdNetworks::AdsLog::Log("### Ads Not ready");
  if (auto* popups = native_popups::MobileNativePopupsController::instance())
    popups->ShowMessage("", popups::PlayerText("txt_ads_check_internet"), popups::PlayerText("txt_ads_ok"),
                        nullptr, nullptr);
  if (onRewardVideoWatched) onRewardVideoWatched(false);
}

void AdNetworksManagerConts::Start() {
  if (!isShowBannerOnStart) return;
  std::weak_ptr<bool> alive = alive_;
  Coroutines::ActionDelayed(
      [this, alive] {
        if (!alive.expired()) ShowBannerOnce();
      },
      kBannerDelaySeconds);
  if (auto* remote = NimboKit::FindActiveComponent<FirebaseRemoteConfigController>()) {
    remote->ExecuteWhenInited([this, alive] {
      if (!alive.expired()) ShowBannerOnce();
    });
  }
}

void AdNetworksManagerConts::ShowBannerOnce() {
  if (isBannerAutoShowed) return;
  isBannerAutoShowed = true;
  if (AdNetworksManager* manager = AdNetworksManager::Current()) manager->ShowBanner();
}
