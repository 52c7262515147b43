#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "consent/consent_platform.h"
#include "consent/simulated_consent_platform_script.h"

namespace NimboUserConsent {

// Stands in for the consent-management platform: answers its initialisation as scripted,
// shows its own first layer in the window (accept all, deny all, or a choice per processor)
// and keeps the player's decisions in the preference store across runs.
class SimulatedConsentPlatform : public ConsentPlatform,
                                 public std::enable_shared_from_this<SimulatedConsentPlatform> {
 public:
  static constexpr const char* kStoreKey = "ucSimulatedConsents";

  explicit SimulatedConsentPlatform(SimulatedConsentPlatformScript script);

  void SetRulesetId(const std::string& rulesetId) override { rulesetId_ = rulesetId; }
  void Initialize(std::function<void(const PlatformReadyStatus&)> ready,
                  std::function<void(const std::string& message)> error) override;
  void ShowFirstLayer(FirstLayerLayout layout, OnConsents dismiss) override;
  void SubscribeConsentUpdates(OnConsents onUpdate) override { onUpdate_ = std::move(onUpdate); }
  bool IsInitialized() const override { return initialized_; }
  std::optional<UsPrivacyData> GetUSPData() const override;

  // The first layer's answers (its buttons call these).
  void AcceptAll();
  void DenyAll();
  void SaveChoices(const std::vector<bool>& statuses);

  // The ruleset with the stored decisions; all consented while none are stored.
  std::vector<ServiceConsent> CurrentConsents() const;
  // The stored decisions; nothing when none are stored or the store is damaged.
  std::optional<std::vector<ServiceConsent>> StoredConsents() const;

 private:
  void Decide(std::vector<ServiceConsent> consents);

  SimulatedConsentPlatformScript script_;
  std::vector<ServiceConsent> ruleset_;
  std::string rulesetId_;
  int initialisations_ = 0;
  bool initialized_ = false;
  OnConsents dismiss_;
  OnConsents onUpdate_;
};

}  // namespace NimboUserConsent
