#pragma once

#include <functional>

#include "ads/ad_networks_manager.h"
#include "kit/singleton_mono.h"

// The manager's companion: shows the default banner after start (10 s later, or at the remote
// update, whichever comes first) and offers the popups their rewarded video.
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

 private:
  void ShowBannerOnce();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
