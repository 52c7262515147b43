/*
 * Runs the life shared by all ad formats: load, retry after failure, show, count, and load again
 * after closing. Initialize stores the manager and starts the first load; from then on mediation
 * events and the format's own code drive the status through SetLoadStatus. _RequestLoad and
 * _ShowAds do the format's part. Delayed work goes through the manager and holds the unit weakly,
 * and clearing the manager in Dispose turns pending retries into no-ops. Units must be owned by a
 * shared_ptr, since the delayed work and the waiting routine take references from the unit itself.
 */
#include "ads/ad_unit.h"

#include <fmt/format.h>

#include <utility>

#include "ads/ad_networks_manager.h"
#include "ads/ads_log.h"
#include "ads/loading_screen_popup.h"
#include "engine/debug.h"
#include "engine/network.h"
#include "engine/player_prefs.h"
#include "engine/time.h"

namespace AdNetworks {

const char* LoadStatusName(LoadStatus status) {
  switch (status) {
    case LoadStatus::none:
      return "none";
    case LoadStatus::loading:
      return "loading";
    case LoadStatus::loaded:
      return "loaded";
    case LoadStatus::showing:
      return "showing";
    case LoadStatus::failed:
      return "failed";
  }
  return "none";
}

AdUnit::AdUnit(std::string name, std::string identifier)
    : identifierAndroid(std::move(identifier)), _name(std::move(name)) {}

void AdUnit::Log(const std::string& message) const {
  if (_isInitialized) {
    if (caller) AdsLog::Log(_unitName + " " + _name + ": " + message);
  } else {
    AdsLog::Log("[NOT-INTIED] " + message);
  }
}

LoadStatus AdUnit::loadStatus() const {
  // The debug switch hides a loaded ad as still loading, so shows wait and no second load starts.
  // The stored status is untouched, so turning the switch off makes the ad available at once.
  if (_loadStatus == LoadStatus::loaded && isNotReadyDebug) return LoadStatus::loading;
  return _loadStatus;
}

std::string AdUnit::GetAdUnitPrefsIdentifier(const std::string& suffix) const {
  // Unit name "video" and name "main" give "c_video_main_show". The totals are stored under these
  // keys, so changing the pattern or either name starts them again from 0.
  return "c_" + _unitName + "_" + _name + "_" + suffix;
}

int AdUnit::counterShowTotal() const {
  return engine::PlayerPrefs::GetInt(GetAdUnitPrefsIdentifier("show"));
}
int AdUnit::counterClickTotal() const {
  return engine::PlayerPrefs::GetInt(GetAdUnitPrefsIdentifier("click"));
}

// Raises two counts: the caller's in-memory counter and the stored total. Saving at once keeps the
// total if the app is killed during the ad.
void AdUnit::CountUp(const std::string& suffix, int& counter) {
  ++counter;
  const std::string key = GetAdUnitPrefsIdentifier(suffix);
  engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key) + 1);
  engine::PlayerPrefs::Save();
}

void AdUnit::CountersReset(bool isTotal) {
  // An ad on screen was already counted when it began, so a reset leaves it as 1 instead of losing
  // it. The flag picks which count is reset; the other stays.
  const bool showing = loadStatus() == LoadStatus::showing;
  if (isTotal) {
    engine::PlayerPrefs::SetInt(GetAdUnitPrefsIdentifier("show"), showing ? 1 : 0);
    engine::PlayerPrefs::SetInt(GetAdUnitPrefsIdentifier("click"), 0);
    engine::PlayerPrefs::Save();
  } else {
    counterShow = showing ? 1 : 0;
    counterClick = 0;
  }
}

AdUnit* AdUnit::GetDefaultUnitSameType() const {
  return caller ? caller->DefaultUnit(_unitType) : nullptr;
}

void AdUnit::Initialize(bool GDPRConsent, AdNetworksManager* manager) {
  caller = manager;
  // Such a unit keeps its manager but stays uninitialized, so Load returns at once and no retry is
  // scheduled.
  if (identifierAndroid.empty()) {
    Log("No identifier on init. Skipping.");
    return;
  }
  GDPRConsentValue = GDPRConsent;
  _isInitialized = true;
  Log("AdUnit Initialized");
  Load();
}

void AdUnit::Dispose() {
  // Logged before the fields are cleared, while the line still carries the unit's name.
  Log("Unit Dispose");
  caller = nullptr;
  _isInitialized = false;
}

void AdUnit::SetLoadStatus(LoadStatus status) {
  // Repeating a status does nothing, so one show is counted once and the listener hears only real
  // changes.
  if (status == _loadStatus) return;
  if (status == LoadStatus::showing) {
    CountUp("show", counterShow);
    Log(fmt::format("Show++   {}", counterShow));
  }
  // Stored before the listener runs, so a listener that asks for the status gets the new one.
  _loadStatus = status;
  Log(std::string("Status changed: ") + LoadStatusName(status));
  if (onStatusChanged) onStatusChanged(status);
}

bool AdUnit::isCanLoad() {
  const LoadStatus status = loadStatus();
  if (status == LoadStatus::loading) {
    Log("Already loading");
    return false;
  }
  if (status == LoadStatus::loaded) {
    Log("Already loaded");
    return false;
  }
  if (!caller) return false;
  // The player's ads flag stops loading for interstitials alone; rewarded videos and banners pass
  // this check.
  if (_unitType == AdUnitType::interstitial && !caller->AdsEnabled()) {
    Log("Not load! Ads disabled!");
    return false;
  }
  if (!caller->IsAdsAllowed()) {
    Log("Ads not allowed!");
    return false;
  }
  return true;
}

void AdUnit::Load() {
  if (!_isInitialized) return;
  if (isCanLoad()) {
    // Set before the request, so an answer that arrives inside the call is not overwritten with
    // "loading".
    SetLoadStatus(LoadStatus::loading);
    _RequestLoad();
    return;
  }
  RetryLoadAfter();
}

void AdUnit::RetryLoadAfter() {
  const LoadStatus status = loadStatus();
  // A unit that is loading or loaded needs no retry; without this check, each extra Load call on
  // it would start another timer.
  if (status == LoadStatus::loading || status == LoadStatus::loaded || !caller) return;
  Log("Retry Load after a 2 seconds...");
  // Load comes back here when refused again, so the unit keeps asking until ads are allowed or it
  // is disposed.
  After(kRetryRefusedSeconds, [](AdUnit& unit) { unit.Load(); });
}

void AdUnit::After(float seconds, std::function<void(AdUnit&)> action) {
  if (!caller) return;
  std::weak_ptr<AdUnit> weak = weak_from_this();
  caller->ActionDelayed(
      [weak, action = std::move(action)] {
        std::shared_ptr<AdUnit> unit = weak.lock();
        // The unit may still exist but have been disposed during the delay; then the action is
        // dropped.
        if (unit && unit->caller) action(*unit);
      },
      seconds);
}

void AdUnit::OnLoaded() {
  Log(std::string("Loaded ") + LoadStatusName(_loadStatus));
  SetLoadStatus(LoadStatus::loaded);
}

void AdUnit::OnLoadingFailed() {
  Log(std::string("Load failed ") + LoadStatusName(_loadStatus));
  SetLoadStatus(LoadStatus::failed);
  // With a connection the next try is timed; without one, timed tries would be wasted, so the load
  // waits for the network to return.
  if (engine::Network::IsReachable()) {
    Log("Retry after 5s...");
    After(kRetryFailedSeconds, [](AdUnit& unit) { unit.Load(); });
    return;
  }
  Log("NO INTERNET - waiting");
  if (caller) {
    std::weak_ptr<AdUnit> weak = weak_from_this();
    caller->WaitInternetConnection([weak] {
      std::shared_ptr<AdUnit> unit = weak.lock();
      if (unit && unit->caller) unit->Load();
    });
  }
}

void AdUnit::OnShowFailed() {
  Log("Show Failed - Retry after 5s...");
  SetLoadStatus(LoadStatus::failed);
  After(kRetryFailedSeconds, [](AdUnit& unit) { unit.Load(); });
}

void AdUnit::_OnClosed() {
  Log(std::string("Closed ") + LoadStatusName(_loadStatus));
  // The status is cleared before the listener runs, so a listener may ask for a new show straight
  // away. If that already started a load, the Load below finds the unit loading and does nothing.
  SetLoadStatus(LoadStatus::none);
  if (OnClosed) OnClosed();
  Load();
}

void AdUnit::_OnAdsShowTrigger() {
  if (OnShowed) OnShowed();
  if (OnAdsTypeShowed) OnAdsTypeShowed(_unitType);
}

void AdUnit::OnMediationEvent(const MediationEvent& event) {
  switch (event.type) {
    case MediationEventType::Loaded:
      OnLoaded();
      break;
    case MediationEventType::LoadFailed:
      OnLoadingFailed();
      break;
    case MediationEventType::Clicked:
      CountUp("click", counterClick);
      break;
    default:
      break;
  }
}

void AdUnit::Show(bool isForced) {
  // One waiting routine at a time: a second request is dropped before it can change the time stamp
  // the first one relies on.
  if (isWaitForShowing) {
    Log("Show skip, cuz unit already waiting for showing!");
    return;
  }
  Log(fmt::format("Show {}  {}", LoadStatusName(loadStatus()), engine::Time::time()));
  if (_unitType != AdUnitType::rewarded_video && caller && !caller->AdsEnabled()) {
    Log("Ads is disabled!");
    return;
  }
  _isNeedToShow = true;
  // This time identifies the request; RepeatShow compares it to tell whether a newer one has taken
  // over.
  _timeShowWait = engine::Time::time();
  const LoadStatus status = loadStatus();
  if (status == LoadStatus::loaded) {
    Log("Status OK - Showing");
    SetLoadStatus(LoadStatus::showing);
    _ShowAds();
    return;
  }
  // A failed unit is not loaded here, because its failure handler has already arranged the next
  // try.
  if (status == LoadStatus::none) {
    Log("Trying to show but not loaded and non loading - Load.");
    Load();
  }
  // A forced request waits for the load in a routine run by the manager. An unforced one, or one
  // with no network, goes straight to the not-shown handler.
  if (engine::Network::IsReachable() && isForced && caller) {
    Log("Forced showing!");
    engine::Routine wait = WaitForShowing(_timeShowWait);
    caller->StartCoroutine(std::move(wait));
    return;
  }
  _AdsNotShowedHandler();
}

void AdUnit::ShowWithCountdown(bool isForced) {
  LoadingScreenPopup* popup = LoadingScreenPopup::Live();
  // Without a loading screen set for ad breaks this is the plain show.
  if (!popup || !popup->isAdsBreak) {
    AdUnit::Show(isForced);
    return;
  }
  // An unforced show must not put up the spinner for an ad that isn't there, so it ends before the
  // popup opens.
  if (!isForced && !IsLoaded()) {
    Log("Can't show with spinner (not loaded)");
    _AdsNotShowedHandler();
    return;
  }
  Log("Show with spinner...");
  std::weak_ptr<AdUnit> weak = weak_from_this();
  popup->Show(
      weak,
      [weak] {
        std::shared_ptr<AdUnit> unit = weak.lock();
        if (!unit || !unit->caller) return;
        unit->Log("SHOW AFTER spinner");
        unit->SetLoadStatus(LoadStatus::showing);
        unit->_ShowAds();
      },
      [weak] {
        std::shared_ptr<AdUnit> unit = weak.lock();
        // Unlike the success callback, this one doesn't require a manager, so a unit disposed
        // behind the spinner still runs its not-shown handler.
        if (!unit) return;
        unit->Log("Can't show AFTER spinner");
        unit->_AdsNotShowedHandler();
      });
}

engine::Routine AdUnit::WaitForShowing(float stamp) {
  // Held for the whole wait: the unit outlives a manager reset while its routine runs.
  std::shared_ptr<AdUnit> self = shared_from_this();
  if (identifierAndroid.empty()) {
    Log("No identifier. Skip.");
    // Without an identifier nothing will ever load: the caller hears that nothing was shown.
    _ForcedShowFailed();
    co_return;
  }
  Log("Wait initAndLoad");
  isWaitForShowing = true;
  float timer = 0;
  // Checked once a frame until the ad is loaded or the limit is reached. An uninitialized unit is
  // waited for too, since Initialize may come during the wait.
  while ((!_isInitialized || loadStatus() != LoadStatus::loaded) && timer < _TIME_TO_WAIT) {
    co_await engine::NextFrame{};
    timer += engine::Time::deltaTime();
  }
  if (timer <= _TIME_TO_WAIT) {
    Log("Wait OK!");
    // Other code can end the wait in two ways: clearing _isNeedToShow dismisses the show, and
    // clearing isWaitForShowing cancels it. Either way nothing is shown from here.
    if (!_isNeedToShow) {
      Log("Show dismissed!");
    } else if (isWaitForShowing) {
      Log("SHOWING after waiting");
      // Must be cleared before RepeatShow, as Show refuses while a wait is marked.
      isWaitForShowing = false;
      RepeatShow(stamp);
    } else {
      Log("Cancelled by NoWaiting!");
    }
  } else {
    Log(fmt::format("Wait FAIL ({})", timer));
    isWaitForShowing = false;
    _ForcedShowFailed();
  }
  isWaitForShowing = false;
}

void AdUnit::RepeatShow(float stamp) {
  // Exact float comparison works because the stamp is a copy, not a calculation. A stamp of 12.5
  // against 12.5 shows; if a later request stored 14.0, this one is dropped.
  if (stamp == _timeShowWait) {
    engine::Debug::Log(fmt::format("SHOW  {} {}", stamp, _timeShowWait));
    // The plain show, not a format's own: that would start a new request and drop the
    // callbacks the waiting caller gave.
    AdUnit::Show(false);
  } else {
    engine::Debug::Log(fmt::format("Not show! : {} {}", stamp, _timeShowWait));
  }
}

void AdUnit::RequestLoadAfterServices(AdFormat format) {
  if (!caller) return;
  std::weak_ptr<AdUnit> weak = weak_from_this();
  // The unit can be disposed or destroyed while the services get ready, so both are checked again
  // when the action runs. The manager is also looked up then, not captured, since it may have gone
  // in the meantime.
  caller->ActionDelayedMaxDepends([weak, format] {
    std::shared_ptr<AdUnit> unit = weak.lock();
    if (!unit || !unit->isInitialized()) return;
    if (AdNetworksManager* manager = AdNetworksManager::Current())
      manager->PreBidThenLoad(format, unit->identifier());
  });
}

}  // namespace AdNetworks
