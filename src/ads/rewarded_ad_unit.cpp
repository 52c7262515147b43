/*
 * Turns one request for a rewarded video into a yes or no answer. Show stores the result callback
 * and starts the countdown; from there the mediation events drive the unit: Displayed resets the
 * reward flag, RewardReceived sets it and Hidden reports it through InvokeAndClear. Refusals end
 * in the same method with false. Both callbacks are good for one request, so the error callback
 * has to be set again before the next Show.
 */
#include "ads/rewarded_ad_unit.h"

#include <fmt/format.h>

#include <utility>

#include "ads/ad_networks_manager.h"
#include "ads/ads_intervals.h"
#include "engine/player_prefs.h"

namespace AdNetworks {

void RewardedAdUnit::Initialize(bool GDPRConsent, AdNetworksManager* manager) {
  _unitName = "rewarded";
  _unitType = AdUnitType::rewarded_video;
  AdUnit::Initialize(GDPRConsent, manager);
  if (!isIdentifierValid()) Log("No identifier - skip");
}

int RewardedAdUnit::counterRewardTotal() const {
  return engine::PlayerPrefs::GetInt(GetAdUnitPrefsIdentifier("rew"));
}

void RewardedAdUnit::CountersReset(bool isTotal) {
  AdUnit::CountersReset(isTotal);
  if (isTotal) {
    engine::PlayerPrefs::SetInt(GetAdUnitPrefsIdentifier("rew"), 0);
    engine::PlayerPrefs::Save();
  } else {
    counterReward = 0;
  }
}

// The unnamed second argument has no effect here: the countdown is started forced either way. A
// unit without an identifier stores nothing and passes the request to the default unit.
void RewardedAdUnit::Show(std::function<void(bool)> onRewardVideoWatched, bool) {
  if (!caller || !caller->IsAdsAllowed()) {
    Log("MaxRewarded NotAllowed");
    if (onRewardVideoWatched) onRewardVideoWatched(false);
    return;
  }
  if (!isIdentifierValid()) {
    Log("(default_identifier) intervals is OK - show default ads");
    auto* fallback = dynamic_cast<RewardedAdUnit*>(GetDefaultUnitSameType());
    // The default unit may be this very unit; without that check it would call itself again and
    // again.
    if (fallback && fallback != this && fallback->isIdentifierValid()) {
      // The error callback travels with the request, since the default unit is the one that will
      // get the display failure.
      fallback->SetOnErrorCallback(std::move(_onError));
      _onError = nullptr;
      fallback->Show(std::move(onRewardVideoWatched), true);
    } else if (onRewardVideoWatched) {
      // No unit of this format can ever load.
      onRewardVideoWatched(false);
    }
    return;
  }
  _onRewardVideoWatchedCurrent = std::move(onRewardVideoWatched);
  _isRewarded = false;
  ShowWithCountdown(true);
}

void RewardedAdUnit::InvokeAndClear(bool result) {
  Log(fmt::format("!! InvokeAndClear  {}", result));
  // Taken before it runs: a callback that asks for the next video sets one that must stay.
  std::function<void(bool)> callback = std::move(_onRewardVideoWatchedCurrent);
  _onRewardVideoWatchedCurrent = nullptr;
  _onError = nullptr;
  _isRewarded = false;
  if (callback) {
    Log("INVOKE ");
    callback(result);
  }
  if (OnRewardVideoWatched) OnRewardVideoWatched(result);
}

void RewardedAdUnit::_RequestLoad() {
  RequestLoadAfterServices(AdFormat::Rewarded);
}

void RewardedAdUnit::_ShowAds() {
  if (!caller || !caller->IsAdsAllowed()) {
    Log("MaxRewarded_ NotAllowed");
    // The mediation service was not called, so the ad is not used up and counts as loaded again.
    _loadStatus = LoadStatus::loaded;
    InvokeAndClear(false);
    return;
  }
  caller->TriggerPauseForAds();
  const std::string placement = caller->placements().Get();
  Log("Show with placements: " + placement);
  caller->mediation().ShowRewardedAd(identifierAndroid, placement);
}

void RewardedAdUnit::_AdsNotShowedHandler() {
  Log("Not showed! OnReward(false)");
  InvokeAndClear(false);
}

void RewardedAdUnit::_ForcedShowFailed() {
  InvokeAndClear(false);
}

void RewardedAdUnit::OnDisplayFailed(const std::string& error) {
  Log("OnRewardedAdFailedToDisplayEvent error: " + error);
  OnShowFailed();
  if (caller) caller->HideLoadingScreen();
  if (_onError) {
    Log("ErrorCallback - EXIST.");
    std::function<void()> onError = std::move(_onError);
    // Cleared before the call, so that onError can ask for another video and its new callbacks
    // stay. The result callback is dropped without being run.
    _onError = nullptr;
    _onRewardVideoWatchedCurrent = nullptr;
    _isRewarded = false;
    onError();
    return;
  }
  Log("NO ErrorCallback - Invoke&Clear");
  InvokeAndClear(false);
}

void RewardedAdUnit::OnMediationEvent(const MediationEvent& event) {
  switch (event.type) {
    case MediationEventType::Displayed:
      Log("OnRewardedAdDisplayedEvent");
      CountUp("rew", counterReward);
      Log(fmt::format("rew++  {}", counterReward));
      _isRewarded = false;
      _OnAdsShowTrigger();
      break;
    case MediationEventType::RewardReceived:
      Log("OnRewardedAdReceivedRewardEvent");
      _isRewarded = true;
      break;
    case MediationEventType::Hidden:
      Log("OnRewardedAdHiddenEvent");
      // Displayed, RewardReceived, Hidden answers true; Displayed, Hidden answers false. The
      // answer waits for Hidden so that the callback runs when the ad is gone.
      InvokeAndClear(_isRewarded);
      Log("_Closed! (add cooldown) HideSpinner");
      if (caller) caller->HideLoadingScreen();
      AdsIntervals::OnAdsWatch();
      _OnClosed();
      break;
    case MediationEventType::DisplayFailed:
      OnDisplayFailed(event.error);
      break;
    default:
      AdUnit::OnMediationEvent(event);
  }
}

}  // namespace AdNetworks
