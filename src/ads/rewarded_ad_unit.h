#pragma once

#include <functional>

#include "ads/ad_unit.h"

namespace AdNetworks {

// A rewarded video at the mediation service. Every request ends in exactly one answer: the
// result callback with whether the reward was earned, or, for a display failure while an
// error callback is set, that error callback alone.
class RewardedAdUnit : public AdUnit {
 public:
  using AdUnit::AdUnit;

  void Initialize(bool GDPRConsent, AdNetworksManager* caller) override;
  // Rewarded videos always show forced.
  void Show() override { AdUnit::Show(true); }
  void Show(bool) override { AdUnit::Show(true); }
  void Show(std::function<void(bool)> onRewardVideoWatched, bool isForced);
  void SetOnErrorCallback(std::function<void()> onError) { _onError = std::move(onError); }
  void OnMediationEvent(const MediationEvent& event) override;
  void CountersReset(bool isTotal) override;

  int counterRewardTotal() const;
  int counterReward = 0;
  std::function<void(bool)> OnRewardVideoWatched;

 protected:
  void _RequestLoad() override;
  void _ShowAds() override;
  void _AdsNotShowedHandler() override;
  void _ForcedShowFailed() override;

 private:
  void InvokeAndClear(bool result);
  void OnDisplayFailed(const std::string& error);

  std::function<void(bool)> _onRewardVideoWatchedCurrent;
  std::function<void()> _onError;
  bool _isRewarded = false;
};

}  // namespace AdNetworks
