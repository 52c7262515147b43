#pragma once

#include <string>

#include "ads/ad_units.h"
#include "ads/banner_ad_unit.h"
#include "ads/interstitial_ad_unit.h"
#include "ads/rewarded_ad_unit.h"

using AdUnitsBanners = AdNetworks::AdUnits<AdNetworks::BannerAdUnit>;
using AdUnitsInterstitials = AdNetworks::AdUnits<AdNetworks::InterstitialAdUnit>;
using AdUnitsRewardeds = AdNetworks::AdUnits<AdNetworks::RewardedAdUnit>;

// The unit set the manager uses.
struct AdsSettings {
  AdUnitsBanners _bannerUnits;
  AdUnitsInterstitials _interstitialUnits;
  AdUnitsRewardeds _rewardedVideoUnits;
  bool _isDebug = false;

  void SetNotReadyDebug(bool value) {
    _isDebug = value;
    _bannerUnits.SetNotReadyDebug(value);
    _interstitialUnits.SetNotReadyDebug(value);
    _rewardedVideoUnits.SetNotReadyDebug(value);
  }
};

// The manager's settings. The authored unit identifiers stand until the installation's own
// arrive from the backend.
struct AdnetworksSettings {
  std::string maxSdkKey;
  AdsSettings settingsDefault;
  // Starting the service on creation would start it before consent: the manager waits for
  // consent whatever this says.
  bool autoInitialize = false;
  bool isShowBannerOverlay = true;
  bool isShowBannerOverlayAlways = true;
  bool isSendImpressionEvent = true;
  bool isNotReadyDebug = false;
  bool IsMediationDebug = false;
  bool IsLog = false;

  // The game's authored set: a default unit per format and the "midgame" interstitial.
  static AdnetworksSettings Authored();
};

// The pre-bid service's settings.
struct AmazonIntergatorSettings {
  std::string amazonAppId = "sim-prebid-app";
  std::string amazonBannerSlotId = "sim-prebid-banner";
  std::string amazonInterstitialSlotId = "sim-prebid-inter";
  std::string amazonRewardedVideoSlotId = "sim-prebid-rewarded";
  bool isTestingEnable = false;
  bool isLog = false;
};
