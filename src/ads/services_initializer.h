#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ads/ads_initializers.h"
#include "ads/partner_sdks.h"
#include "ads/remote_ad_units_initializer.h"
#include "engine/routine.h"
#include "kit/singleton_mono.h"

namespace AdNetworks {

// Runs the service start-up chain once per run, strictly in order: the VPN check, consent,
// this installation's ad-unit identifiers; then the pre-bid service, the ad manager and the
// social SDK's activation.
class ServicesInitializer : public SingletonMono<ServicesInitializer> {
 public:
  static constexpr const char* kName = "ServicesInitializer";

  // The social and pre-bid SDKs the next chain uses (set before the first instance()).
  static void SetSdks(std::shared_ptr<SocialSdk> social, std::shared_ptr<PreBidService> preBid);

  bool isFbActivated = false;
  static bool IsConsent();
  void FacebookActivateApp();
  void SetFbConsent();
  // Runs `action` once the chain has started the social SDK (at once when it has): the social
  // SDK starts after the mediation service, with consent set.
  void ExecuteWhenSocialStarted(std::function<void()> action);
  bool isSocialStarted() const { return socialStarted_; }

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  engine::Routine Chain();
  engine::Routine WaitForFacebookRequirements();
  void InitializeAmazon();
  void ApplyAmazonConsent();
  static void Log(const std::string& message);

  std::unique_ptr<AdNetworksManagerVpnInitializer> vpn_;
  std::unique_ptr<AdNetworksGDPRInitializer> consent_;
  std::unique_ptr<RemoteAdUnitsInitializer> adUnits_;
  bool waitingForFacebook_ = false;
  bool socialStarted_ = false;
  std::vector<std::function<void()>> whenSocialStarted_;
  uint64_t consentSubscription_ = 0;
  bool subscribed_ = false;
  static inline std::shared_ptr<SocialSdk> social_;
  static inline std::shared_ptr<PreBidService> preBid_;
};

}  // namespace AdNetworks
