#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The social network's access token of a login. The token is a secret: it is never logged,
// shown or stored.
struct SocialAccessToken {
  std::string userId;
  std::string token;
};

// The answer to a login: a token, or none with the cancel flag or an error.
struct SocialLoginResult {
  std::optional<SocialAccessToken> accessToken;
  bool cancelled = false;
  std::string error;
};

// A link to share, with the texts the share sheet shows around it.
struct SocialShareLink {
  std::string contentAddress;
  std::string title;
  std::string description;
  std::string pictureAddress;  // empty: none
};

// The answer to a share: an error, or the SDK's raw result text.
struct SocialShareResult {
  std::string error;  // empty: no error
  std::string rawResult;
};

// The social SDK: its start and app activation report, the login with read permissions and
// link sharing. Answers arrive on the main thread.
class SocialSdk {
 public:
  using LoginDone = std::function<void(const SocialLoginResult&)>;
  using ShareDone = std::function<void(const SocialShareResult&)>;

  virtual ~SocialSdk() = default;
  // `onDone` (may be empty) runs on the main thread once the SDK is initialised.
  virtual void Init(std::function<void()> onDone) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
  virtual void SetAdvertiserIdCollectionEnabled(bool enabled) = 0;
  // Each call ends in exactly one call of `done`.
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginDone done) = 0;
  // The SDK's own logged-in state (of this run).
  virtual bool IsLoggedIn() const = 0;
  virtual void ShareLink(const SocialShareLink& link, ShareDone done) = 0;
};

const char* ConsentStatusName(PreBidService::ConsentStatus status);

}  // namespace AdNetworks
