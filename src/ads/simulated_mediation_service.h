#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "ads/mediation_service.h"
#include "ads/sdk_thread.h"
#include "ads/simulated_ads_script.h"

namespace AdNetworks {

// The mediation service of this machine: loads take the script's time and outcome, shows are
// watched, closed early or fail as scripted, and every event comes from the service's own
// thread. Each call is written to the service trace. Main thread, except the events.
class SimulatedMediationService : public MediationService,
                                  public std::enable_shared_from_this<SimulatedMediationService> {
 public:
  // Shows a full-screen ad to a person (the window's stand-in) for `seconds` and says whether it
  // was watched to the end. Without one a show ends as the script says, after its game seconds.
  using FullScreenPresenter =
      std::function<void(AdFormat format, double seconds, std::function<void(bool watched)> done)>;
  // Draws the banner (the window's strip): shown or not, at the top or the bottom, its height.
  using BannerPresenter = std::function<void(bool visible, bool atTop, float height)>;

  explicit SimulatedMediationService(SimulatedAdsScript script);

  void SetFullScreenPresenter(FullScreenPresenter presenter) { presenter_ = std::move(presenter); }
  void SetBannerPresenter(BannerPresenter presenter) { bannerPresenter_ = std::move(presenter); }

  void SetHasUserConsent(bool hasUserConsent) override;
  void SetDoNotSell(bool doNotSell) override;
  void SetListener(Listener listener) override { listener_ = std::move(listener); }
  void SetUserId(const std::string& userId) override;
  void SetVerboseLogging(bool enabled) override;
  void SetSdkKey(const std::string& sdkKey) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  void SetLocalExtraParameter(const std::string& adUnitIdentifier, const std::string& key,
                              const std::string& value) override;
  void LoadInterstitial(const std::string& adUnitIdentifier) override;
  void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement) override;
  void LoadRewardedAd(const std::string& adUnitIdentifier) override;
  void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement) override;
  void CreateBanner(const std::string& adUnitIdentifier, bool atTop, float width) override;
  void SetBannerPlacement(const std::string& adUnitIdentifier, const std::string& placement) override;
  void ShowBanner(const std::string& adUnitIdentifier) override;
  void HideBanner(const std::string& adUnitIdentifier) override;
  void DestroyBanner(const std::string& adUnitIdentifier) override;
  float AdaptiveBannerHeight(float width) const override { return width >= 728 ? 90.0f : 50.0f; }
  float ScreenDensity() const override { return 1.0f; }
  // Writes the service's state to the log (this machine's stand-in for the debugger screen).
  void ShowMediationDebugger() override;

  bool hasUserConsent() const { return hasUserConsent_; }
  bool doNotSell() const { return doNotSell_; }
  const std::string& userId() const { return userId_; }
  const SimulatedAdsScript& script() const { return script_; }
  int mediationDebuggerShows() const { return debuggerShows_; }

 private:
  void Load(AdFormat format, const std::string& adUnitIdentifier);
  void Show(AdFormat format, const std::string& adUnitIdentifier, const std::string& placement);
  void EndShow(AdFormat format, const std::string& adUnitIdentifier, bool watched);
  // Sends `event` from the service's thread.
  void Emit(MediationEvent event);
  void Trace(const char* call, const std::string& adUnitIdentifier);
  SimulatedAdsScript::Format& Script(AdFormat format);

  SimulatedAdsScript script_;
  Listener listener_;
  FullScreenPresenter presenter_;
  BannerPresenter bannerPresenter_;
  std::map<std::string, bool> bannerAtTop_;
  bool hasUserConsent_ = false;
  bool doNotSell_ = false;
  bool initialized_ = false;
  bool initializing_ = false;
  int debuggerShows_ = 0;
  std::string userId_;
  std::set<std::string> loaded_;
  std::map<std::string, std::map<std::string, std::string>> extras_;
  SdkThread thread_;  // last: stopped first, while what its jobs use still exists
};

}  // namespace AdNetworks
