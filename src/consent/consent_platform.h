#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace NimboUserConsent {

// One service's consent as the consent-management platform reports it.
struct ServiceConsent {
  std::string dataProcessor;
  std::string templateId;
  bool status = false;
  bool isEssential = false;
};

struct PlatformReadyStatus {
  bool shouldCollectConsent = false;
  std::vector<ServiceConsent> consents;
};

// The US privacy data: the privacy string ("1YNN") and whether the player opted out of sale.
struct UsPrivacyData {
  std::string uspString;
  bool optedOut = false;
};

enum class FirstLayerLayout { Sheet, Popup, Full };

// The consent-management platform, as the game uses it. A real client library plugs in
// behind this; SimulatedConsentPlatform stands in for it. Callbacks come on the main thread.
class ConsentPlatform {
 public:
  using OnConsents = std::function<void(const std::vector<ServiceConsent>& consents)>;

  virtual ~ConsentPlatform() = default;
  virtual void SetRulesetId(const std::string& rulesetId) = 0;
  // Ends in `ready` or `error`, once (a platform that never answers calls neither).
  virtual void Initialize(std::function<void(const PlatformReadyStatus&)> ready,
                          std::function<void(const std::string& message)> error) = 0;
  // Shows the platform's own first layer; `dismiss` with the player's choices.
  virtual void ShowFirstLayer(FirstLayerLayout layout, OnConsents dismiss) = 0;
  // Every later change of the consents.
  virtual void SubscribeConsentUpdates(OnConsents onUpdate) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::optional<UsPrivacyData> GetUSPData() const = 0;
};

}  // namespace NimboUserConsent
