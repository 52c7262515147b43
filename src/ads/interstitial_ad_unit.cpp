/*
 * Carries an interstitial from the show request to the closed callback. Show checks the intervals,
 * stores the callback and passes to the base class's countdown; _ShowAds then asks the mediation
 * service. Its events return through OnMediationEvent, where Hidden runs the callback and loads
 * the next ad. One callback is held at a time, in _onClosedCurrent.
 */
#include "ads/interstitial_ad_unit.h"

#include <fmt/format.h>

#include <utility>

#include "ads/ad_networks_manager.h"
#include "engine/time.h"

namespace AdNetworks {

void InterstitialAdUnit::Initialize(bool GDPRConsent, AdNetworksManager* manager) {
  _unitName = "interstitial";
  _unitType = AdUnitType::interstitial;
  AdUnit::Initialize(GDPRConsent, manager);
}

void InterstitialAdUnit::Show(std::function<void()> onClosed, bool isForced, bool isSkipTimerCheck) {
  if (!isSkipTimerCheck) {
    const bool allowed = IsShowAllowed();
    // The wrapper is never empty, so the show is also recorded at closing when the caller gave no
    // callback. Displayed records it a first time.
    onClosed = [inner = std::move(onClosed)] {
      IntervalsSettings::SetAdsShowed();
      if (inner) inner();
    };
    if (!allowed) {
      Log("Showing NOT ALLOWED BY INTERVALS");
      return;
    }
  }
  _isSkipTimeCheck = isSkipTimerCheck;
  if (!isIdentifierValid()) {
    Log("(default_identifier) intervals is OK - show default ads");
    auto* fallback = dynamic_cast<InterstitialAdUnit*>(GetDefaultUnitSameType());
    // The fallback must have a valid identifier itself, so it can't delegate again. It skips the
    // interval check, which was made or waived here, and so doesn't wrap the callback twice.
    if (fallback && fallback != this && fallback->isIdentifierValid()) {
      fallback->Show(std::move(onClosed), isForced, true);
    } else if (isForced && onClosed) {
      // No unit of this format can ever load: a forced caller is told at once.
      onClosed();
    }
    return;
  }
  _onClosedCurrent = std::move(onClosed);
  ShowWithCountdown(isForced);
}

void InterstitialAdUnit::_RequestLoad() {
  Log("LOAD Inter max");
  RequestLoadAfterServices(AdFormat::Interstitial);
}

void InterstitialAdUnit::_ShowAds() {
  // Checked before the pause is triggered, so a refused show doesn't pause the game.
  if (!caller || !caller->IsAdsAllowed()) {
    Log("MaxInter NotAllowed");
    // Not shown after all: back to loaded, so the unit is not stuck "showing".
    _loadStatus = LoadStatus::loaded;
    return;
  }
  caller->TriggerPauseForAds();
  tstamp = engine::Time::time();
  const std::string placement = caller->placements().Get();
  Log("Show with placements: " + placement);
  caller->mediation().ShowInterstitial(identifierAndroid, placement);
}

void InterstitialAdUnit::_AdsNotShowedHandler() {
  Log("not showed!");
}

void InterstitialAdUnit::_ForcedShowFailed() {
  TakeAndRunClosed();
}

void InterstitialAdUnit::TakeAndRunClosed() {
  // Taken before it runs: a callback that asks for the next ad sets a new one that must stay.
  std::function<void()> closed = std::move(_onClosedCurrent);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly; otherwise a
  // later call might run the old callback again.
  _onClosedCurrent = nullptr;
  if (closed) closed();
}

void InterstitialAdUnit::OnHidden() {
  Log(fmt::format("Hidden at {} after {}s", engine::Time::time(), engine::Time::time() - tstamp));
  Log("_Closed! (add cooldown) HideSpinner");
  if (caller) caller->HideLoadingScreen();
  AdsIntervals::OnAdsWatch();
  _OnClosed();
  TakeAndRunClosed();
  Load();
}

// The three cases here are handled without the base class; other events go on to it.
void InterstitialAdUnit::OnMediationEvent(const MediationEvent& event) {
  switch (event.type) {
    case MediationEventType::Displayed:
      IntervalsSettings::SetAdsShowed();
      AdsIntervals::OnAdsWatch();
      _OnAdsShowTrigger();
      break;
    case MediationEventType::Hidden:
      OnHidden();
      break;
    case MediationEventType::DisplayFailed:
      OnShowFailed();
      if (caller) caller->HideLoadingScreen();
      break;
    default:
      AdUnit::OnMediationEvent(event);
  }
}

}  // namespace AdNetworks
