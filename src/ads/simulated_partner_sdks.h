#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/partner_sdks.h"
#include "ads/sdk_thread.h"

namespace AdNetworks {

// The pre-bid service of this machine: every bid answers with a response from its own thread;
// the caller moves the answer to the main thread. Calls go to the service trace.
class SimulatedPreBidService : public PreBidService {
 public:
  void Initialize(const std::string& appId) override;
  void SetConsentStatus(ConsentStatus status) override;
  void EnableTesting(bool enabled) override { testMode_ = enabled; }
  bool IsTestMode() const override { return testMode_; }
  void SetMediationNetwork(const std::string& network) override;
  void RequestBid(AdKind kind, int width, int height, const std::string& slotId, BidCallback done) override;

 private:
  bool testMode_ = false;
  SdkThread thread_;
};

class SimulatedAudienceNetworkOptions : public AudienceNetworkOptions {
 public:
  void SetDataProcessingOptions(const std::string& option, int country, int state) override;
};

// The social SDK of this machine: initialises in the next frame and records what it is told.
class SimulatedSocialSdk : public SocialSdk {
 public:
  void Init(std::function<void()> onDone) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;
  void SetAdvertiserIdCollectionEnabled(bool enabled) override;

 private:
  bool initialized_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace AdNetworks
