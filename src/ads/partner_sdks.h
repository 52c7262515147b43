#pragma once

#include <functional>
#include <string>

namespace AdNetworks {

// The pre-bid service asked before mediation loads. Answers arrive on its own thread.
class PreBidService {
 public:
  enum class ConsentStatus { Unknown, NotDefined, ExplicitYes, ExplicitNo };
  enum class AdKind { Banner, Video };
  // ok: `answer` is the bid response; else it is the error.
  using BidCallback = std::function<void(bool ok, const std::string& answer)>;

  virtual ~PreBidService() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual void SetConsentStatus(ConsentStatus status) = 0;
  virtual void EnableTesting(bool enabled) = 0;
  virtual bool IsTestMode() const = 0;
  virtual void SetMediationNetwork(const std::string& network) = 0;
  virtual void RequestBid(AdKind kind, int width, int height, const std::string& slotId,
                          BidCallback done) = 0;
};

// The audience network adapter's data-processing option (limited data use).
class AudienceNetworkOptions {
 public:
  virtual ~AudienceNetworkOptions() = default;
  virtual void SetDataProcessingOptions(const std::string& option, int country, int state) = 0;
};

// The social SDK's start and its app activation report.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  // `onDone` (may be empty) runs on the main thread once the SDK is initialised.
  virtual void Init(std::function<void()> onDone) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
  virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
};

const char* ConsentStatusName(PreBidService::ConsentStatus status);

}  // namespace AdNetworks
