#pragma once

#include <functional>
#include <map>
#include <string>

#include "consent/partner_adapters.h"

namespace AdNetworks {

enum class AdFormat { Banner, Interstitial, Rewarded };

// What the mediation service reports about one ad. Every event names the placement identifier
// it belongs to; units react only to their own.
enum class MediationEventType {
  SdkInitialized,
  Loaded,
  LoadFailed,
  Displayed,
  DisplayFailed,
  Hidden,
  Clicked,
  RewardReceived,
  PaidRevenue,
};

struct AdRevenueInfo {
  std::string networkName;
  std::string adFormat;  // "INTER", "REWARDED", "BANNER"
  double revenue = 0;
  std::string revenuePrecision;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
};

struct MediationEvent {
  MediationEventType type = MediationEventType::Loaded;
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitIdentifier;
  std::string error;  // LoadFailed, DisplayFailed
  AdRevenueInfo revenue;
};

// The ad mediation service, as the ad units and the manager use it. Its events arrive on the
// service's own thread; whoever listens moves them to the main thread.
class MediationService : public NimboUserConsent::MediationConsentAdapter {
 public:
  using Listener = std::function<void(const MediationEvent& event)>;

  // Main thread; the listener is called on the service's thread.
  virtual void SetListener(Listener listener) = 0;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;

  // Local extra parameters go with the next request for that identifier (pre-bid answers).
  virtual void SetLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                                      const std::string& value) = 0;
  virtual void LoadInterstitial(const std::string& adUnitIdentifier) = 0;
  virtual void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitIdentifier) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement) = 0;

  // Banners: made at a position (true = top) with a width, then shown and hidden.
  virtual void CreateBanner(const std::string& adUnitIdentifier, bool atTop, float width) = 0;
  virtual void SetBannerPlacement(const std::string& adUnitIdentifier, const std::string& placement) = 0;
  virtual void ShowBanner(const std::string& adUnitIdentifier) = 0;
  virtual void HideBanner(const std::string& adUnitIdentifier) = 0;
  virtual void DestroyBanner(const std::string& adUnitIdentifier) = 0;
  // The adaptive banner height for a width, in device-independent units.
  virtual float AdaptiveBannerHeight(float width) const = 0;
  virtual float ScreenDensity() const = 0;
  // Opens the service's own screen of its networks and ad units, for testers.
  virtual void ShowMediationDebugger() = 0;
};

}  // namespace AdNetworks
