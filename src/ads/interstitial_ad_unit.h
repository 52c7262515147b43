#pragma once

#include <functional>
#include <string>

#include "ads/ad_unit.h"
#include "ads/ads_intervals.h"

namespace AdNetworks {

// An interstitial at the mediation service, rationed by its intervals.
class InterstitialAdUnit : public AdUnit {
 public:
  using AdUnit::AdUnit;

  IntervalsSettings intervals;

  void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;
  void Show() override { Show(nullptr, false, false); }
  void Show(bool isForced) override { Show(nullptr, isForced, false); }
  // `onClosed` runs once after the ad was shown and closed. Not allowed by the intervals it
  // never runs; a forced show that never loaded runs it once, so the caller goes on.
  void Show(std::function<void()> onClosed, bool isForced, bool isSkipTimerCheck);
  void OnMediationEvent(const MediationEvent& event) override;

  float GetDelayCurrent() { return intervals.DelayCurrent(); }
  bool IsShowAllowed() { return intervals.isAdsAllowed(); }
  bool IsReady() { return IsLoaded() && IsShowAllowed(); }

 protected:
  void _RequestLoad() override;
  void _ShowAds() override;
  void _AdsNotShowedHandler() override;
  void _ForcedShowFailed() override;

 private:
  void OnHidden();
  void TakeAndRunClosed();

  std::function<void()> _onClosedCurrent;
  bool _isSkipTimeCheck = false;
  float tstamp = 0;
};

}  // namespace AdNetworks
