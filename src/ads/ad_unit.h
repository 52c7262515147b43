#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/ads_loading_screen_timings.h"
#include "ads/mediation_service.h"
#include "engine/routine.h"

class AdNetworksManager;

namespace AdNetworks {

enum class AdUnitType : int32_t { none = 0, banner = 1, interstitial = 2, rewarded_video = 3 };
enum class LoadStatus : int32_t { none = 0, loading = 1, loaded = 2, showing = 3, failed = 4 };

const char* LoadStatusName(LoadStatus status);

// One placement identifier at the mediation service for one format: keeps its load state,
// loads after initialisation and after every close or failure, waits for a load when a show is
// forced, and counts its shows and clicks. Main thread only: the manager hands it the service's
// events there.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  static constexpr float _TIME_TO_WAIT = 90;
  static constexpr float kRetryRefusedSeconds = 2;
  static constexpr float kRetryFailedSeconds = 5;
  static constexpr float kNetworkPollSeconds = 5;

  explicit AdUnit(std::string name = "", std::string identifier = "");
  virtual ~AdUnit() = default;

  virtual void CountersReset(bool isTotal);
  virtual void Initialize(bool GDPRConsent, AdNetworksManager* caller);
  virtual void Show() { Show(false); }
  virtual void Show(bool isForced);
  virtual void Dispose();
  virtual void Load();
  // The service's event for this unit's identifier.
  virtual void OnMediationEvent(const MediationEvent& event);

  LoadStatus loadStatus() const;
  bool IsLoaded() const { return loadStatus() == LoadStatus::loaded; }
  bool isIdentifierValid() const { return !identifierAndroid.empty(); }
  bool isInitialized() const { return _isInitialized; }
  const std::string& name() const { return _name; }
  const std::string& identifier() const { return identifierAndroid; }
  AdUnitType unitType() const { return _unitType; }
  bool isWaitingForShowing() const { return isWaitForShowing; }
  int counterShowTotal() const;
  int counterClickTotal() const;
  // The manager's default unit of the same format (this one when it is the default).
  AdUnit* GetDefaultUnitSameType() const;
  std::string GetAdUnitPrefsIdentifier(const std::string& suffix) const;

  std::string identifierAndroid;
  std::string identifierIos;
  // The loading screen's countdown before a show, with this unit's own timings when set.
  bool _isShowAdsBreakPopup = false;
  bool _isAdsBreakCustomTimings = false;
  AdsLoadingScreenTimings _adsBreakTimings;
  std::optional<AdsLoadingScreenTimings> adsBreakingTimingsCurrent() const {
    if (!_isAdsBreakCustomTimings) return std::nullopt;
    return _adsBreakTimings;
  }
  bool isNotReadyDebug = false;
  int counterShow = 0;
  int counterClick = 0;
  std::function<void()> OnClosed;
  std::function<void(LoadStatus)> onStatusChanged;
  std::function<void()> OnShowed;
  static inline std::function<void(AdUnitType)> OnAdsTypeShowed;

 protected:
  // Asks the network for an ad; the status is `loading` already.
  virtual void _RequestLoad() = 0;
  // Pre-bid, then a load of this unit, once the services it depends on have started; nothing
  // if the unit is gone or reset by then.
  void RequestLoadAfterServices(AdFormat format);
  virtual void _ShowAds() = 0;
  virtual void _AdsNotShowedHandler() = 0;
  // A forced show waited 90 seconds for a load in vain.
  virtual void _ForcedShowFailed() {}
  virtual void OnLoaded();
  virtual void OnLoadingFailed();
  virtual void OnShowFailed();
  virtual void _OnClosed();
  void _OnAdsShowTrigger();
  // The show behind the loading screen's countdown when it is in ad-break mode, else the plain one.
  void ShowWithCountdown(bool isForced);

  void SetLoadStatus(LoadStatus status);
  bool isCanLoad();
  void RetryLoadAfter();
  void CountUp(const std::string& suffix, int& counter);
  void Log(const std::string& message) const;
  // Runs `action` on this unit after `seconds` of real time, unless the unit is gone by then.
  void After(float seconds, std::function<void(AdUnit&)> action);

  std::string _unitName;
  AdUnitType _unitType = AdUnitType::none;
  AdNetworksManager* caller = nullptr;
  bool GDPRConsentValue = false;
  std::string _name;
  bool _isInitialized = false;
  LoadStatus _loadStatus = LoadStatus::none;
  bool _isNeedToShow = false;
  float _timeShowWait = 0;
  bool isWaitForShowing = false;

 private:
  engine::Routine WaitForShowing(float stamp);
  void RepeatShow(float stamp);
};

}  // namespace AdNetworks
