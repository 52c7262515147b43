#pragma once

#include <functional>

#include "ads/ad_networks_manager.h"
#include "kit/singleton_mono.h"
#include "remote/firebase_remote_config_controller.h"

// The manager's companion: shows the default banner 10 s of game time after it starts unless the
// remote update showed it first, and at the remote update in any case; and offers the popups
// their rewarded video.
class AdNetworksManagerConts : public SingletonMono<AdNetworksManagerConts> {
 public:
  static constexpr const char* kName = "AdNetworksManagerConts";
  static constexpr float kBannerDelaySeconds = 10;

  bool isShowBannerOnStart = true;
  bool isBannerAutoShowed = false;

  // The default rewarded video when it has loaded; else the "check your internet" message, and
  // the caller hears false once.
  static void ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched);

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowDefaultBanner();
  engine::Ref<FirebaseRemoteConfigController> remote_;
  ActionEvent::Token updatedToken_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
