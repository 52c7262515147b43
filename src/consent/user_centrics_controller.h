#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "consent/consent_platform.h"
#include "consent/data_providers.h"
#include "kit/singleton_mono.h"

namespace NimboUserConsent {

// Runs the consent-management platform for the game: starts it when a privacy regime applies
// (else everything counts as consented), shows its first layer, takes its consent lists and
// answers per processor. Kept across scenes as the object "Usercentrics".
class UserCentricsController : public SingletonMono<UserCentricsController> {
 public:
  static constexpr const char* kName = "Usercentrics";
  static constexpr float kRetrySeconds = 1.0f;
  // A platform that has not answered its initialisation by then counts as failed.
  static constexpr float kInitTimeoutSeconds = 10.0f;

  // The platform the next controller uses (set before the first instance()).
  static void SetPlatform(std::shared_ptr<ConsentPlatform> platform);

  std::string RulesetIDAndroid;
  std::string RulesetIDIos;
  std::function<void()> _onSet;
  std::function<void()> _onChanged;
  std::optional<PlatformReadyStatus> readyStatus;
  bool isSubscribed = false;
  bool IsUpdated = false;
  bool IsAcceptAll = false;
  std::optional<std::vector<ServiceConsent>> Consents;

  void InitializeController();
  void ShowFirstLayer();
  void UpdateServices(const std::vector<ServiceConsent>& list);
  void UpdateServices(bool acceptAll);

  bool IsConsentSet() const { return Consents.has_value() || IsAcceptAll; }
  bool IsConsentAdsCustom();
  bool IsConsentTallyrun();
  bool IsConsentFacebook();
  bool IsConsentFirebase();
  bool IsConsentAmazon();
  bool IsConsentAnalytics();
  bool IsCPPAOptedOut();
  bool GetConsentByName(const std::string& name);
  // The table entry that stands for a consent (exact name, template, name fragment, else the
  // advertising default).
  static const DataProvider& GetDataProvider(const ServiceConsent& consent);

  ConsentPlatform* platform() const { return platform_.get(); }

 protected:
  void AwakeSingleton() override;

 private:
  void StartPlatform();
  void Subscribe();
  void ServicesUpdated();
  std::optional<bool> ConsentOf(const std::string& name);

  std::shared_ptr<ConsentPlatform> platform_;
  uint64_t attempt_ = 0;  // the initialisation whose answer counts
  std::optional<bool> _isConsentAdsCustom, _isConsentFacebook, _isConsentTallyrunGmbh, _isConsentFirebase;
};

}  // namespace NimboUserConsent
