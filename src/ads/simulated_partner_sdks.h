#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/partner_sdks.h"
#include "ads/sdk_thread.h"
#include "ads/simulated_social_script.h"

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

// The social SDK of this machine: initialises in the next frame, records what it is told, and
// answers logins and shares as the services script's "social" section says (or, in the window,
// as the person at the login sheet chooses). Its logged-in state lasts for the run.
class SimulatedSocialSdk : public SocialSdk {
 public:
  // Asks the person at the window how a login ends; `answer` is called once.
  using LoginSheet = std::function<void(std::function<void(SimulatedSocialScript::Outcome)> answer)>;

  explicit SimulatedSocialSdk(SimulatedSocialScript script = {}) : script_(std::move(script)) {}

  void Init(std::function<void()> onDone) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;
  void SetAdvertiserIdCollectionEnabled(bool enabled) override;
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) override;
  bool IsLoggedIn() const override { return loggedIn_; }
  void ShareLink(const SocialShareLink& link, ShareDone done) override;

  // Every later login of every simulated SDK asks the sheet instead of the script.
  static void UseLoginSheet(LoginSheet sheet);

 private:
  void FinishLogin(SimulatedSocialScript::Outcome outcome, const LoginDone& done);

  SimulatedSocialScript script_;
  bool initialized_ = false;
  bool loggedIn_ = false;
  int logins_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  static inline LoginSheet sheet_;
};

}  // namespace AdNetworks
