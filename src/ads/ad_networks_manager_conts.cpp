/*
 * Puts the default banner on screen without the game asking, and gives popups a rewarded-video
 * call that answers even when nothing can be shown. Start subscribes to the remote update and sets
 * a timer; both lead to ShowDefaultBanner, and a shared flag keeps the timer quiet once the update
 * has come.
 */
#include "ads/ad_networks_manager_conts.h"

#include <utility>

#include "ads/ads_log.h"
#include "kit/routines/coroutines.h"
#include "kit/scene_search.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "popups/player_texts.h"
#include "remote/firebase_remote_config_controller.h"

void AdNetworksManagerConts::ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched) {
  // The callback is moved only on the path that hands it to the manager, so the fallback below
  // still holds it and can answer false.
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
  // Both callbacks can fire after this object is gone, so they test this token before touching a
  // member.
  std::weak_ptr<bool> alive = alive_;
  // The remote update shows the banner whenever it comes, even after the timer showed it.
  if (auto* remote = NimboKit::FindActiveComponent<FirebaseRemoteConfigController>()) {
    remote_ = remote;
    updatedToken_ = remote->onUpdated.Add([this, alive] {
      if (alive.expired() || !isShowBannerOnStart) return;
      // An update at 4 s sets this, so the timer at 10 s finds it and returns.
      isBannerAutoShowed = true;
      ShowDefaultBanner();
    });
  }
  if (!isShowBannerOnStart) return;
  Coroutines::ActionDelayed(
      [this, alive] {
        if (alive.expired() || isBannerAutoShowed) return;
        ShowDefaultBanner();
      },
      kBannerDelaySeconds);
}

void AdNetworksManagerConts::OnDestroy() {
  SingletonMono<AdNetworksManagerConts>::OnDestroy();
  // Empty when Start found no controller; the token then belongs to no subscription.
  if (remote_) remote_->onUpdated.Remove(updatedToken_);
}

void AdNetworksManagerConts::ShowDefaultBanner() {
  if (AdNetworksManager* manager = AdNetworksManager::Current()) manager->ShowBanner();
}
