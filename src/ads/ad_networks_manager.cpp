/*
 * Starts the mediation service once the VPN check, the user id and consent are settled, then hands
 * show requests and service events to the banner, interstitial and rewarded units of the settings
 * in use. Service and pre-bid callbacks are queued to the main thread and look the manager up
 * through Current() when they run, instead of holding a pointer to it. Named units are found only
 * while _adsSettingsToUse is set, which the end of InitializeRoutine does and Reset undoes. Loads
 * and banner creation may first pass through a pre-bid request.
 */
#include "ads/ad_networks_manager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <utility>

#include "ads/ads_intervals.h"
#include "ads/ads_log.h"
#include "ads/loading_screen_popup.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/network.h"
#include "engine/player_prefs.h"
#include "engine/time.h"
#include "kit/scene_search.h"
#include "kit/threading/all_in_one_main_thread_dispatcher.h"
#include "native_popups/mobile_native_popups_controller.h"
#include "popups/player_texts.h"
#include "remote/firebase_remote_config_controller.h"

using AdNetworks::AdFormat;
using AdNetworks::AdsLog;
using AdNetworks::AdUnitType;
using AdNetworks::LoadStatus;
using AdNetworks::MediationEvent;
using AdNetworks::MediationEventType;

namespace {
constexpr const char* kAdsEnabledKey = "ALLINONE_ADS_ENABLED";

// An unset check answers with whenUnset, so each caller picks its own default: the startup waits
// pass true and are not held up, analytics consent passes false and sends nothing.
bool Ask(const std::function<bool()>& check, bool whenUnset) {
  return check ? check() : whenUnset;
}
}  // namespace

// Takes effect at the next awake, when next_ is copied into collaborators_; a manager already
// awake keeps what it had. The set must hold a mediation service, which awake uses at once.
void AdNetworksManager::SetCollaborators(AdsCollaborators collaborators) {
  next_ = std::move(collaborators);
}

void AdNetworksManager::AwakeSingleton() {
  live_ = this;
  collaborators_ = next_;
  AdsLog::_isLogging = collaborators_.settings.IsLog;
  AdsLog::Log("Awake Adnetworks");
  // Made here, on the main thread, before the service can post from its own.
  AdNetworks::AllInOneMainThreadDispatcher::instance();
  std::weak_ptr<bool> alive = alive_;
  // The event is copied into the queued task, because the reference is not kept past this call.
  // The manager may be gone by the time the task runs, hence the lookup there.
  collaborators_.mediation->SetListener([](const MediationEvent& event) {
    AdNetworks::AllInOneMainThreadDispatcher::Enqueue([event] {
      if (AdNetworksManager* manager = AdNetworksManager::Current()) manager->OnEvent(event);
    });
  });
  if (collaborators_.settings.autoInitialize && !IsInitialized) Initialize(true);
  if (showBannerOverlayNow()) SetBannerOverlay(true);
}

// A manager clears live_ only if it is the one registered, so a replacement that has already
// awoken stays registered. One that never got its collaborators has no mediation service, hence
// the null check.
void AdNetworksManager::OnDestroy() {
  if (live_ == this) live_ = nullptr;
  if (collaborators_.mediation) collaborators_.mediation->SetListener(nullptr);
  SingletonMono<AdNetworksManager>::OnDestroy();
}

// Placements are read at once if the remote configuration is already updated. Otherwise the read
// is left to the controller's callback, and with no active controller it does not happen here.
void AdNetworksManager::Start() {
  AdNetworks::AdsIntervals::CheckInit();
  if (FirebaseRemoteConfigController::IsUpdated()) {
    _placements.Retrieve();
    return;
  }
  if (auto* remote = NimboKit::FindActiveComponent<FirebaseRemoteConfigController>()) {
    // The callback can run after this manager is gone, so the weak pointer is checked before the
    // captured this is touched.
    std::weak_ptr<bool> alive = alive_;
    remote->ExecuteWhenInited([this, alive] {
      if (!alive.expired()) _placements.Retrieve();
    });
  }
}

// A missing key reads as 1, so a new player has ads on; any stored value other than 1 turns them
// off.
bool AdNetworksManager::AdsEnabled() const {
  return engine::PlayerPrefs::GetInt(kAdsEnabledKey, 1) == 1;
}

void AdNetworksManager::SetAdsEnabled(bool enabled) {
  engine::PlayerPrefs::SetInt(kAdsEnabledKey, enabled ? 1 : 0);
  engine::PlayerPrefs::Save();
}

// The flag stops later interstitials and banners, but not a banner already on screen, so that one
// is hidden here. ShowRewardedVideo does not read the flag.
void AdNetworksManager::DisableAds() {
  SetAdsEnabled(false);
  HideBanner();
}

void AdNetworksManager::AddAdsAllowChecker(std::function<bool()> check) {
  _isAdsAllowed.push_back(std::move(check));
}

// With no checks added the answer is true, and an empty function is skipped as if it had not been
// added.
bool AdNetworksManager::IsAdsAllowed() const {
  // Every check must pass: a later one never overrules an earlier refusal.
  for (const std::function<bool()>& check : _isAdsAllowed)
    if (check && !check()) return false;
  return true;
}

// Without a handler only the first log line is written, so the second one tells that the handler
// was really called.
void AdNetworksManager::TriggerPauseForAds() {
  AdsLog::Log("Trigger paause for ads");
  if (!onPauseForAds) return;
  AdsLog::Log("Triggered paause for ads OK");
  onPauseForAds();
}

void AdNetworksManager::Initialize(bool GDPRConsent) {
  Initialize(nullptr, GDPRConsent);
}

// A call during a running start or after a finished one is ignored, along with its settings and
// consent. The settings are kept by pointer and used long after this call returns, so the caller's
// object must outlive that use; nullptr selects the default settings.
void AdNetworksManager::Initialize(AdsSettings* settings, bool GDPRConsent) {
  if (IsInitialized || isWaitInit) return;
  _settingsRequested = settings ? settings : &collaborators_.settings.settingsDefault;
  engine::Routine routine = InitializeRoutine(GDPRConsent);
  StartCoroutine(std::move(routine));
}

// Waits in a fixed order: VPN check, identifiers, consent, then the service itself. The first two
// give up after their time limits and the start goes on. The last two have no limit, so a consent
// that never comes leaves isWaitInit set and the units uninitialized.
engine::Routine AdNetworksManager::InitializeRoutine(bool GDPRConsent) {
  isWaitInit = true;
  if (collaborators_.audienceNetwork) collaborators_.audienceNetwork->SetDataProcessingOptions("LDU", 0, 0);
  // Unscaled time keeps running when the time scale is zero, so a paused game cannot stretch the
  // limit.
  const float vpnStart = engine::Time::unscaledTime();
  while (!Ask(collaborators_.isVpnPassed, true) &&
         engine::Time::unscaledTime() - vpnStart < kVpnWaitSeconds) {
    AdsLog::Log("wait for vpn check...");
    co_await engine::NextFrame{};
  }
  // This limit starts only now, so the two waits together can take kVpnWaitSeconds plus
  // kUserIdWaitSeconds.
  const float idStart = engine::Time::unscaledTime();
  while (!Ask(collaborators_.isIdentifiersReady, true) &&
         engine::Time::unscaledTime() - idStart < kUserIdWaitSeconds) {
    AdsLog::Log("wait for userId...");
    co_await engine::NextFrame{};
  }
  // Read after the wait, to pick up an id that arrived during it. An id still empty is no error:
  // the start goes on without one.
  const std::string userId = collaborators_.userId ? collaborators_.userId() : std::string();
  if (userId.empty()) {
    AdsLog::Log("init without UserId");
  } else {
    AdsLog::Log("###AdNetworks Set MaxSdk UserId: " + userId, true);
    collaborators_.mediation->SetUserId(userId);
  }
  // The service collects data once started: never before consent is set.
  while (!Ask(collaborators_.isConsentSet, true)) co_await engine::NextFrame{};
  // Consent and key are handed over before InitializeSdk, so the service has them from its first
  // moment.
  AdNetworks::MediationService& service = *collaborators_.mediation;
  service.SetVerboseLogging(collaborators_.settings.IsMediationDebug);
  service.SetHasUserConsent(GDPRConsent);
  service.SetSdkKey(collaborators_.settings.maxSdkKey);
  service.InitializeSdk();
  while (!service.IsInitialized()) co_await engine::NextFrame{};
  AdsLog::Log("MAX Sdk INITED");
  AdsLog::Log("INIT Adnetworks...");
  // Kept for ForceInitIfAllowed, which starts again with the same consent after a Reset.
  _gdprConcent = GDPRConsent;
  isInitAllowed = true;
  AdsLog::Log("MaxSdk initialized! Init AdUnits...");
  isWaitInit = false;
  IsInitialized = true;
  // secondsAfterInit and ActionDelayedMaxDepends count from this moment.
  _initTime = engine::Time::time();
  AdsLog::Log("AdUnits Inited!");
  if (_adsSettingsToUse) Reset();
  // From here on, lookups by name and mediation events reach the units of these settings.
  _adsSettingsToUse = _settingsRequested;
  _adsSettingsToUse->SetNotReadyDebug(collaborators_.settings.isNotReadyDebug);
  _adsSettingsToUse->_bannerUnits.Initialize(GDPRConsent, this);
  _adsSettingsToUse->_interstitialUnits.Initialize(GDPRConsent, this);
  _adsSettingsToUse->_rewardedVideoUnits.Initialize(GDPRConsent, this);
  if (collaborators_.settings.IsMediationDebug) {
    std::weak_ptr<bool> alive = alive_;
    // The debugger opens once by itself shortly after the start, and the gesture watch begins with
    // it. The flag keeps a second initialization from starting a second watch, which would open
    // the debugger twice.
    ActionDelayed(
        [this, alive] {
          if (alive.expired()) return;
          if (!isDebuggerGestureWatched_) {
            isDebuggerGestureWatched_ = true;
            engine::Routine watch = WatchDebuggerGesture();
            StartCoroutine(std::move(watch));
          }
          collaborators_.mediation->ShowMediationDebugger();
        },
        0.1f);
  }
}

// Looks once a second at how many fingers are down. Fingers held over four looks arm, open, arm
// and open again. A look with too few fingers leaves isArmed as it was, so the arming look and the
// opening look need not follow each other.
engine::Routine AdNetworksManager::WatchDebuggerGesture() {
  bool isArmed = false;
  while (true) {
    co_await engine::WaitForSeconds{1};
    if (engine::Input::touchCount() < kDebuggerFingers) continue;
    // The first look with the fingers down arms; the next one opens.
    isArmed = !isArmed;
    if (isArmed) continue;
    AdsLog::Log("Show mediation debugger");
    collaborators_.mediation->ShowMediationDebugger();
  }
}

// Does something only after a start has finished and Reset has cleared it, since InitializeRoutine
// sets isInitAllowed near its end. True means that a new start was requested, not that units are
// ready.
bool AdNetworksManager::ForceInitIfAllowed() {
  if (IsInitialized || !isInitAllowed || isWaitInit) return false;
  AdsLog::Log("###FORCE INIT11");
  Initialize(_settingsRequested, _gdprConcent);
  return true;
}

// HideBanner must come first, because it returns early once IsInitialized or the settings in use
// are cleared. isInitAllowed stays set, which is what lets ForceInitIfAllowed start again later.
void AdNetworksManager::Reset() {
  AdsLog::Log("Reset");
  HideBanner();
  if (_adsSettingsToUse) {
    _adsSettingsToUse->_bannerUnits.Dispose();
    _adsSettingsToUse->_interstitialUnits.Dispose();
    _adsSettingsToUse->_rewardedVideoUnits.Dispose();
  }
  _adsSettingsToUse = nullptr;
  IsInitialized = false;
}

// While no settings are in use the default settings answer, so the unit returned may not be
// initialized yet. The result can be null.
AdNetworks::AdUnit* AdNetworksManager::DefaultUnit(AdUnitType type) {
  AdsSettings& set = _adsSettingsToUse ? *_adsSettingsToUse : collaborators_.settings.settingsDefault;
  switch (type) {
    case AdUnitType::banner:
      return set._bannerUnits._adUnit.get();
    case AdUnitType::interstitial:
      return set._interstitialUnits._adUnit.get();
    case AdUnitType::rewarded_video:
      return set._rewardedVideoUnits._adUnit.get();
    case AdUnitType::none:
      break;
  }
  return nullptr;
}

// Unlike the interstitial and rewarded lookups, this one does not force a new start.
AdNetworks::BannerAdUnit* AdNetworksManager::GetBanner(const std::string& name) {
  return _adsSettingsToUse ? _adsSettingsToUse->_bannerUnits.GetAdUnit(name) : nullptr;
}

// May ask for a new start, but that can take many frames, so this same call can still return null.
AdNetworks::InterstitialAdUnit* AdNetworksManager::GetInterstitial(const std::string& name) {
  if (!IsInitialized) ForceInitIfAllowed();
  return _adsSettingsToUse ? _adsSettingsToUse->_interstitialUnits.GetAdUnit(name) : nullptr;
}

AdNetworks::RewardedAdUnit* AdNetworksManager::GetRewardedVideo(const std::string& name) {
  if (!IsInitialized) ForceInitIfAllowed();
  return _adsSettingsToUse ? _adsSettingsToUse->_rewardedVideoUnits.GetAdUnit(name) : nullptr;
}

bool AdNetworksManager::IsShowingInterstitial() const {
  return _adsSettingsToUse && _adsSettingsToUse->_interstitialUnits.isShowing();
}

bool AdNetworksManager::IsShowingRewardedVideo() const {
  return _adsSettingsToUse && _adsSettingsToUse->_rewardedVideoUnits.isShowing();
}

bool AdNetworksManager::IsBannerShowing() const {
  return _adsSettingsToUse && _adsSettingsToUse->_bannerUnits.isShowing();
}

// The request is dropped when ads are off, the units are not initialized, a rewarded video is
// showing or no unit has this name. In these cases onAdClosed is not called, so a caller must not
// rely on it to continue.
void AdNetworksManager::ShowInterstitial(std::function<void()> onAdClosed, const std::string& identifier,
                                         bool isForced, bool isSkipTimersCheck) {
  AdsLog::Log("Show Interstitial ...");
  if (!AdsEnabled()) {
    AdsLog::Log("NoAds");
    return;
  }
  if (!IsInitialized) {
    // This only prepares a later request; the current one is dropped even if a new start begins.
    ForceInitIfAllowed();
    AdsLog::Log("Not initialized!");
    return;
  }
  if (IsShowingRewardedVideo()) {
    AdsLog::Log("Not showing interstitial! (Rewarded is showing now!)");
    return;
  }
  if (AdNetworks::InterstitialAdUnit* unit = GetInterstitial(identifier)) {
    PrepareLoadingScreen(*unit);
    unit->Show(std::move(onAdClosed), isForced, isSkipTimersCheck);
  }
}

void AdNetworksManager::ShowInterstitialNoTimers(const std::string& identifier) {
  ShowInterstitial(nullptr, identifier, false, true);
}

// Ends in one of two ways. A loaded unit takes over both callbacks; otherwise the player sees a
// message and onRewardVideoWatched gets false. onShowingError is not called on the second way.
void AdNetworksManager::ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched,
                                          const std::string& identifier, bool isForced, const std::string&,
                                          std::function<void()> onShowingError) {
  AdsLog::Log("Show RewardedVideo...");
  AdNetworks::RewardedAdUnit* unit = IsInitialized ? GetRewardedVideo(identifier) : nullptr;
  if (unit) PrepareLoadingScreen(*unit);
  if (unit && unit->loadStatus() == LoadStatus::loaded) {
    // Set before Show, so that an error raised while showing already finds the callback.
    unit->SetOnErrorCallback(std::move(onShowingError));
    unit->Show(std::move(onRewardVideoWatched), isForced);
    return;
  }
  if (!IsInitialized) ForceInitIfAllowed();
  ShowNotReady(std::move(onRewardVideoWatched));
}

// Without a popup controller the message is skipped, but the callback still runs.
void AdNetworksManager::ShowNotReady(std::function<void(bool)> onRewardVideoWatched) {
  if (native_popups::MobileNativePopupsController* popups =
          native_popups::MobileNativePopupsController::instance())
    popups->ShowMessage("", popups::PlayerText("txt_ads_not_ready"), popups::PlayerText("txt_ads_ok"),
                        nullptr, nullptr);
  // The message is all the player gets; the caller hears once that nothing was earned.
  if (onRewardVideoWatched) onRewardVideoWatched(false);
}

// Only looks: IsInitialized is tested first, so the lookup never gets to force a new start. It
// asks for the load status alone, while IsInterstitialLoadedAndReady leaves the verdict to the
// unit's IsReady.
bool AdNetworksManager::IsInterstitialLoaded(const std::string& name) {
  AdNetworks::InterstitialAdUnit* unit = IsInitialized ? GetInterstitial(name) : nullptr;
  return unit && unit->loadStatus() == LoadStatus::loaded;
}

bool AdNetworksManager::IsInterstitialLoadedAndReady(const std::string& identifier) {
  AdNetworks::InterstitialAdUnit* unit = IsInitialized ? GetInterstitial(identifier) : nullptr;
  return unit && unit->IsReady();
}

// Before initialization this asks for a new start and answers false, so a caller that polls it can
// get the units going again after a Reset.
bool AdNetworksManager::RewardedVideoLoaded(const std::string& name) {
  if (!IsInitialized) {
    ForceInitIfAllowed();
    return false;
  }
  AdNetworks::RewardedAdUnit* unit = GetRewardedVideo(name);
  // A unit without a valid identifier is replaced by the default rewarded one, so the answer may
  // speak for another unit than the one named. The cast holds because DefaultUnit takes this type
  // from _rewardedVideoUnits.
  if (unit && !unit->isIdentifierValid())
    unit = static_cast<AdNetworks::RewardedAdUnit*>(DefaultUnit(AdUnitType::rewarded_video));
  return unit && unit->IsLoaded();
}

// Before initialization the request is parked in a coroutine and comes back here afterwards, so
// ads switched off in the meantime are still noticed. The placement is only logged; the unit does
// not get it.
void AdNetworksManager::ShowBanner(const std::string& unitName, const std::string& placement, bool isForced) {
  AdsLog::Log(fmt::format("Show Banner (s) {} {} {}", unitName, placement, engine::Time::time()));
  if (!IsInitialized) {
    engine::Routine wait = WaitThenShowBanner(unitName, placement, isForced);
    StartCoroutine(std::move(wait));
    return;
  }
  if (!AdsEnabled()) {
    AdsLog::Log("#ADS: Calling banner but ads are not enabled");
    return;
  }
  if (AdNetworks::BannerAdUnit* unit = GetBanner(unitName)) unit->Show(isForced);
}

// Takes its strings by value, because the coroutine frame keeps them across the wait; references
// could point at strings the caller has already destroyed.
engine::Routine AdNetworksManager::WaitThenShowBanner(std::string unitName, std::string placement,
                                                      bool isForced) {
  AdsLog::Log("Waiting for init");
  co_await engine::WaitUntil{[this] { return IsInitialized; }};
  AdsLog::Log("Show Banner after waitInit ");
  ShowBanner(unitName, placement, isForced);
}

// Hides every banner unit of the settings in use, not just the default one. Before initialization
// only the log line is written.
void AdNetworksManager::HideBanner() {
  AdsLog::Log(fmt::format("Hide Banner ? {}", IsInitialized));
  if (!IsInitialized || !_adsSettingsToUse) return;
  _adsSettingsToUse->_bannerUnits.ForEach([](AdNetworks::BannerAdUnit& unit) { unit.Hide(); });
  if (!collaborators_.settings.isShowBannerOverlayAlways) SetBannerOverlay(false);
}

// Creates the overlay when it is first asked to show, and after that only switches its object on
// and off. Hiding before the first show creates nothing.
void AdNetworksManager::SetBannerOverlay(bool isBannerShowing) {
  if (!collaborators_.settings.isShowBannerOverlay) return;
  if (isBannerShowing && !_bannerOverlay) {
    engine::GameObject* object = engine::GameObject::Create(AdNetworks::BannerOverlay::kName, &transform());
    _bannerOverlay = object->AddComponent<AdNetworks::BannerOverlay>();
    _bannerOverlay->isAlways = collaborators_.settings.isShowBannerOverlayAlways;
    // The overlay asks through these functions whenever it needs a value, so it sees the current
    // state and not a copy from the time it was made.
    _bannerOverlay->sources = {
        .isReady = [this] { return IsInitialized; },
        .isBannerShowing = [this] { return IsBannerShowing(); },
        .bannerHeight =
            [this] {
              // An adaptive height of 50 at a screen density of 2 gives 100.
              AdNetworks::MediationService& service = *collaborators_.mediation;
              return service.AdaptiveBannerHeight(AdNetworks::BannerAdUnit::kWidth) * service.ScreenDensity();
            },
        .atTop =
            [this] {
              auto* banner = static_cast<AdNetworks::BannerAdUnit*>(DefaultUnit(AdUnitType::banner));
              return banner && banner->adPosition == AdNetworks::BannerAdUnit::Position::Top;
            }};
  }
  if (_bannerOverlay) _bannerOverlay->gameObject()->SetActive(isBannerShowing);
}

// Asks Live() and not instance(), so that hiding does not make a popup just to hide it.
void AdNetworksManager::HideLoadingScreen() {
  if (AdNetworks::LoadingScreenPopup* popup = AdNetworks::LoadingScreenPopup::Live()) popup->Hide();
}

void AdNetworksManager::PrepareLoadingScreen(const AdNetworks::AdUnit& unit) {
  // Made on the first ad request and kept; a unit without the ad break still shows plainly.
  AdNetworks::LoadingScreenPopup* popup = AdNetworks::LoadingScreenPopup::instance();
  if (!popup) return;
  // One popup serves all units, so both values are replaced on each request, before the unit's
  // Show; otherwise those of the previous unit would remain.
  popup->isAdsBreak = unit._isShowAdsBreakPopup;
  popup->_timingsCurrent = unit.adsBreakingTimingsCurrent();
}

// Has a meaning only after initialization, since _initTime is set near the end of
// InitializeRoutine.
float AdNetworksManager::secondsAfterInit() const {
  return engine::Time::time() - _initTime;
}

// Run is a static function with value parameters because a coroutine keeps its parameters in its
// own frame. The captures of a lambda coroutine would be lost with the lambda when this call
// returns.
void AdNetworksManager::ActionDelayed(std::function<void()> action, float realSeconds) {
  struct Local {
    static engine::Routine Run(std::function<void()> action, float seconds) {
      co_await engine::WaitForSecondsRealtime{seconds};
      action();
    }
  };
  engine::Routine routine = Local::Run(std::move(action), realSeconds);
  StartCoroutine(std::move(routine));
}

// Within the first second after initialization the action waits a full second, later almost
// nothing: 0.4 seconds after it the delay is 1, 3 seconds after it the delay is 0.01.
void AdNetworksManager::ActionDelayedMaxDepends(std::function<void()> action) {
  const bool justStarted = engine::Time::time() - _initTime < 1;
  ActionDelayed(std::move(action), justStarted ? 1.0f : 0.01f);
}

// With a connection the action runs without a wait. Otherwise the connection is looked at again
// every 5 seconds, with no limit on the number of tries.
void AdNetworksManager::WaitInternetConnection(std::function<void()> action) {
  struct Local {
    static engine::Routine Run(std::function<void()> action) {
      while (!engine::Network::IsReachable()) co_await engine::WaitForSeconds{5};
      action();
    }
  };
  engine::Routine routine = Local::Run(std::move(action));
  StartCoroutine(std::move(routine));
}

// Asks for a bid, gives the answer to the mediation service under the ad unit's identifier, then
// runs the continuation. A failed bid takes the same path under another parameter name, so it does
// not stop the load. collaborators_.preBid must be set, which both callers check.
void AdNetworksManager::RequestBid(AdFormat format, const std::string& identifier,
                                   std::function<void()> then) {
  const char* prefix = format == AdFormat::Banner         ? "amazon_banner"
                       : format == AdFormat::Interstitial ? "amazon_inter"
                                                          : "amazon_rewarded";
  // Where the remote configuration has no value, a banner asks for 320 by 50 and the other two
  // formats for 320 by 480. A rewarded request looks up amazon_rewarded_width and
  // amazon_rewarded_height.
  const int defaultHeight = format == AdFormat::Banner ? 50 : 480;
  const int width = FirebaseRemoteConfigController::GetValue<int32_t>(std::string(prefix) + "_width", 320);
  const int height =
      FirebaseRemoteConfigController::GetValue<int32_t>(std::string(prefix) + "_height", defaultHeight);
  AmazonIntergatorSettings slots;
  const std::string slot = format == AdFormat::Banner         ? slots.amazonBannerSlotId
                           : format == AdFormat::Interstitial ? slots.amazonInterstitialSlotId
                                                              : slots.amazonRewardedVideoSlotId;
  const AdNetworks::PreBidService::AdKind kind = format == AdFormat::Banner
                                                     ? AdNetworks::PreBidService::AdKind::Banner
                                                     : AdNetworks::PreBidService::AdKind::Video;
  collaborators_.preBid->RequestBid(
      kind, width, height, slot, [identifier, then = std::move(then)](bool ok, const std::string& answer) {
        // The pre-bid answer comes on its service's thread.
        AdNetworks::AllInOneMainThreadDispatcher::Enqueue([identifier, then, ok, answer] {
          AdNetworksManager* manager = AdNetworksManager::Current();
          if (!manager) return;
          // Must come before the continuation, which starts the load this parameter is meant for.
          manager->mediation().SetLocalExtraParameter(identifier,
                                                      ok ? "amazon_ad_response" : "amazon_ad_error", answer);
          then();
        });
      });
}

// For each of the two formats, only the first load of this manager goes through a bid. The flags
// are kept per format and not per identifier, so a second unit of the same format loads directly.
void AdNetworksManager::PreBidThenLoad(AdFormat format, const std::string& identifier) {
  bool& done = format == AdFormat::Interstitial ? preBidDoneInterstitial_ : preBidDoneRewarded_;
  // Captures values only, since it may run long after this call, when the bid answer arrives.
  auto load = [format, identifier] {
    AdNetworksManager* manager = AdNetworksManager::Current();
    if (!manager) return;
    if (format == AdFormat::Interstitial) {
      manager->mediation().LoadInterstitial(identifier);
    } else {
      manager->mediation().LoadRewardedAd(identifier);
    }
  };
  if (done || !collaborators_.preBid) {
    load();
    return;
  }
  // Set before the answer is there, so another load requested meanwhile goes straight through and
  // starts no second bid.
  done = true;
  RequestBid(format, identifier, load);
}

// Has no done flag, so each banner creation asks for a new bid when the pre-bid service is
// present.
void AdNetworksManager::PreBidThenCreateBanner(const std::string& identifier, bool atTop, float width) {
  auto create = [identifier, atTop, width] {
    if (AdNetworksManager* manager = AdNetworksManager::Current())
      manager->mediation().CreateBanner(identifier, atTop, width);
  };
  if (!collaborators_.preBid) {
    create();
    return;
  }
  RequestBid(AdFormat::Banner, identifier, create);
}

// SdkInitialized is ignored because InitializeRoutine polls the service for that. Revenue is
// handled before the settings are looked at, so it is still reported after a Reset.
void AdNetworksManager::OnEvent(const MediationEvent& event) {
  if (event.type == MediationEventType::SdkInitialized) return;
  if (event.type == MediationEventType::PaidRevenue) {
    SendImpression(event);
    return;
  }
  if (!_adsSettingsToUse || event.adUnitIdentifier.empty()) return;
  // A unit matches when its identifier occurs anywhere in the event's: an event for "abc_1"
  // reaches the unit "abc". All matching units of the format get the event, not just the first.
  auto route = [&](AdNetworks::AdUnit& unit) {
    if (unit.isInitialized() && unit.isIdentifierValid() &&
        event.adUnitIdentifier.find(unit.identifier()) != std::string::npos)
      unit.OnMediationEvent(event);
  };
  switch (event.format) {
    case AdFormat::Banner:
      _adsSettingsToUse->_bannerUnits.ForEach(route);
      break;
    case AdFormat::Interstitial:
      _adsSettingsToUse->_interstitialUnits.ForEach(route);
      break;
    case AdFormat::Rewarded:
      _adsSettingsToUse->_rewardedVideoUnits.ForEach(route);
      break;
  }
}

// Needs the setting, an analytics service and a consent check that says yes; a missing check
// counts as a refusal.
void AdNetworksManager::SendImpression(const MediationEvent& event) {
  if (!collaborators_.settings.isSendImpressionEvent || !collaborators_.analytics) return;
  // Analytics events go out only with analytics consent.
  if (!Ask(collaborators_.isConsentAnalytics, false)) return;
  AdsLog::Log("Send ad_impression");
  const AdNetworks::AdRevenueInfo& info = event.revenue;
  // The ordered JSON type keeps the parameters in the order written here, where the plain one
  // would sort them by key.
  nlohmann::ordered_json parameters = {{"ad_platform", "MaxAds"},
                                       {"ad_source", info.networkName},
                                       {"ad_unit_name", event.adUnitIdentifier},
                                       {"ad_format", info.adFormat},
                                       {"value", info.revenue},
                                       {"currency", "USD"},
                                       {"precision", info.revenuePrecision},
                                       {"NetworkPlacement", info.networkPlacement},
                                       {"Placement", info.placement},
                                       {"CreativeIdentifier", info.creativeIdentifier},
                                       {"CalledFrom", ""}};
  collaborators_.analytics->LogEvent("ad_impression", parameters);
}
