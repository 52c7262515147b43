#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_unit.h"
#include "ads/adnetworks_settings.h"
#include "ads/banner_overlay.h"
#include "ads/mediation_service.h"
#include "ads/partner_sdks.h"
#include "ads/placements.h"
#include "consent/partner_adapters.h"
#include "kit/singleton_mono.h"

// What the manager is made with: the services behind our adapters and the gates it waits for.
struct AdsCollaborators {
  std::shared_ptr<AdNetworks::MediationService> mediation;
  std::shared_ptr<AdNetworks::PreBidService> preBid;
  std::shared_ptr<AdNetworks::AudienceNetworkOptions> audienceNetwork;
  // Gets the paid-impression event (sent only with analytics consent).
  std::shared_ptr<NimboUserConsent::AnalyticsEventsAdapter> analytics;
  std::function<bool()> isVpnPassed;         // empty: no VPN check, passed
  std::function<bool()> isIdentifiersReady;  // empty: collected, all empty
  std::function<std::string()> userId;       // empty: none
  std::function<bool()> isConsentSet;        // empty: set
  std::function<bool()> isConsentAnalytics;  // empty: no consent
  AdnetworksSettings settings = AdnetworksSettings::Authored();
};

// The one way the game shows ads: starts the mediation service once the start-up chain allows
// it, owns the units and routes the game's requests to them by unit name, with the player's
// ads flag and the allow-checks on the way. The service's events come to the main thread,
// in the order the service sent them, before any unit sees them.
class AdNetworksManager : public SingletonMono<AdNetworksManager> {
 public:
  static constexpr const char* kName = "AdNetworksManager";
  static constexpr const char* MESSAGE_ADS_NOT_READY = "Ads are not ready. Please wait and try again.";
  static constexpr float kVpnWaitSeconds = 30;
  static constexpr float kUserIdWaitSeconds = 1;
  // With the mediation-debug setting: this many fingers held on the screen at two of the
  // once-a-second looks open the service's debugger.
  static constexpr int kDebuggerFingers = 5;

  // What the next manager is made with (set before the first instance()).
  static void SetCollaborators(AdsCollaborators collaborators);
  // The live manager, or none (never makes one).
  static AdNetworksManager* Current() { return live_; }

  void Initialize(bool GDPRConsent);
  void Initialize(AdsSettings* settings, bool GDPRConsent);
  bool IsInitialized = false;
  bool isWaitInit = false;
  bool isInitAllowed = false;

  // The player's ads flag ("ALLINONE_ADS_ENABLED", 1 unless set).
  bool AdsEnabled() const;
  void SetAdsEnabled(bool enabled);
  void DisableAds();
  void AddAdsAllowChecker(std::function<bool()> check);
  bool IsAdsAllowed() const;
  void TriggerPauseForAds();
  std::function<void()> onPauseForAds;

  void ShowInterstitial(const std::string& name = "") { ShowInterstitial(nullptr, name, false, false); }
  void ShowInterstitial(std::function<void()> onAdClosed, const std::string& identifier,
                        bool isForced = false, bool isSkipTimersCheck = false);
  void ShowInterstitialNoTimers(const std::string& identifier);
  // `onRewardVideoWatched` is told once whether the reward was earned; when no video can show
  // the player sees the not-ready message and the answer is false.
  void ShowRewardedVideo(std::function<void(bool)> onRewardVideoWatched, const std::string& identifier = "",
                         bool isForced = true, const std::string& placement = "",
                         std::function<void()> onShowingError = nullptr);
  bool IsInterstitialLoaded(const std::string& name);
  bool IsInterstitialLoadedAndReady(const std::string& identifier);
  bool IsRewardedVideoReady(const std::string& name) { return RewardedVideoLoaded(name); }
  bool RewardedVideoLoaded(const std::string& name);
  void ShowBanner(const std::string& unitName = "", const std::string& placement = "", bool isForced = false);
  void HideBanner();
  bool IsBannerShowing() const;
  bool IsShowingInterstitial() const;
  bool IsShowingRewardedVideo() const;
  void Reset();

  AdNetworks::BannerAdUnit* GetBanner(const std::string& name);
  AdNetworks::InterstitialAdUnit* GetInterstitial(const std::string& name);
  AdNetworks::RewardedAdUnit* GetRewardedVideo(const std::string& name);
  AdsSettings& SettingsDefault() { return collaborators_.settings.settingsDefault; }
  // The unit set in use since the service started, or null.
  AdsSettings* ActiveUnits() const { return _adsSettingsToUse; }

  // For the units.
  AdNetworks::AdUnit* DefaultUnit(AdNetworks::AdUnitType type);
  AdNetworks::MediationService& mediation() { return *collaborators_.mediation; }
  Placements& placements() { return _placements; }
  void ActionDelayed(std::function<void()> action, float realSeconds);
  void ActionDelayedMaxDepends(std::function<void()> action);
  void WaitInternetConnection(std::function<void()> action);
  void PreBidThenLoad(AdNetworks::AdFormat format, const std::string& identifier);
  void PreBidThenCreateBanner(const std::string& identifier, bool atTop, float width);
  // Shows the dark strip behind banners (made on first need) or hides it; nothing unless the
  // settings ask for the strip.
  void SetBannerOverlay(bool isBannerShowing);
  // Both overlay switches are on: the strip shows from the start, banner or not.
  bool showBannerOverlayNow() const {
    return collaborators_.settings.isShowBannerOverlay && collaborators_.settings.isShowBannerOverlayAlways;
  }
  AdNetworks::BannerOverlay* bannerOverlay() const { return _bannerOverlay.get(); }
  void HideLoadingScreen();
  float secondsAfterInit() const;

  void Start() override;
  void OnDestroy() override;

 protected:
  void AwakeSingleton() override;

 private:
  engine::Routine InitializeRoutine(bool GDPRConsent);
  engine::Routine WatchDebuggerGesture();
  engine::Routine WaitThenShowBanner(std::string unitName, std::string placement, bool isForced);
  void OnEvent(const AdNetworks::MediationEvent& event);
  void SendImpression(const AdNetworks::MediationEvent& event);
  void ShowNotReady(std::function<void(bool)> onRewardVideoWatched);
  // Hands the loading screen the unit's countdown switch and timings before a request.
  static void PrepareLoadingScreen(const AdNetworks::AdUnit& unit);
  bool ForceInitIfAllowed();
  void RequestBid(AdNetworks::AdFormat format, const std::string& identifier, std::function<void()> then);

  AdsCollaborators collaborators_;
  AdsSettings* _adsSettingsToUse = nullptr;
  AdsSettings* _settingsRequested = nullptr;
  std::vector<std::function<bool()>> _isAdsAllowed;
  Placements _placements;
  engine::Ref<AdNetworks::BannerOverlay> _bannerOverlay;
  bool _gdprConcent = false;
  float _initTime = 0;
  bool isDebuggerGestureWatched_ = false;
  bool preBidDoneInterstitial_ = false;
  bool preBidDoneRewarded_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  static inline AdsCollaborators next_;
  static inline AdNetworksManager* live_ = nullptr;
};
