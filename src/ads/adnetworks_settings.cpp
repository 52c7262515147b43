/*
 * Builds the ad configuration in code: identifiers for the three default units, one extra named
 * interstitial without an identifier, and the fixed interstitial delays.
 */
#include "ads/adnetworks_settings.h"

#include <memory>

AdnetworksSettings AdnetworksSettings::Authored() {
  AdnetworksSettings settings;
  settings.maxSdkKey = "sim-mediation-sdk-key";
  AdsSettings& units = settings.settingsDefault;
  units._bannerUnits._adUnit->identifierAndroid = "sim-banner-authored";
  units._interstitialUnits._adUnit->identifierAndroid = "sim-inter-authored";
  units._rewardedVideoUnits._adUnit->identifierAndroid = "sim-rewarded-authored";
  // "midgame" has no identifier of its own: it takes the interstitial's once they arrive.
  units._interstitialUnits._adUnitsCustom.push_back(
      std::make_shared<AdNetworks::InterstitialAdUnit>("midgame"));
  // Both delays are seconds and only fallbacks: the unit's intervals stay remote, so a configured
  // remote value replaces them.
  units._interstitialUnits._adUnit->intervals.intervals.delayBetweenAds = 90;
  units._interstitialUnits._adUnit->intervals.intervals.delayFirst = 60;
  return settings;
}
