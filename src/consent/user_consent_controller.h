#pragma once

#include <functional>
#include <memory>
#include <string>

#include "consent/consent_changed_event.h"
#include "consent/consent_panels.h"
#include "consent/consent_requirements.h"
#include "consent/i_consent_provider.h"
#include "consent/partner_adapters.h"
#include "kit/routines/condition_wait_action_queue.h"
#include "kit/singleton_mono.h"

namespace NimboUserConsent {

// What the controller hands its provider and tells of every change.
struct ConsentCollaborators {
  std::shared_ptr<MediationConsentAdapter> mediation;
  std::shared_ptr<AnalyticsEventsAdapter> analytics;
  std::shared_ptr<ConsentPanels> panels;  // the in-house provider's dialogs
};

// Owns the one consent provider of the run: asks which regimes apply, initialises the
// provider with the answer, tells the mediation service of every change and holds work
// until consent is set. Every question made before it exists answers false.
class UserConsentController : public SingletonMono<UserConsentController> {
 public:
  static constexpr const char* kName = "UserConsentController";

  // What the next controller is built with (set before the first instance()).
  static void SetCollaborators(ConsentCollaborators collaborators);

  ConsentProviderType provider = ConsentProviderType::Usercentrics;
  static inline std::unique_ptr<IConsentProvider> cp;
  ConsentChangedEvent OnConsentChanged;

  static bool IsConsentSet() { return cp && cp->IsConsentSet(); }
  static bool IsConsentAds() { return cp && cp->IsConsentAds(); }
  static bool IsConsentAnalytics() { return cp && cp->IsConsentAnalytics(); }
  static bool IsConsentFacebook() { return cp && cp->IsConsentFacebook(); }
  static bool IsConsentAmazon() { return cp && cp->IsConsentAmazon(); }
  static bool IsConsentTallyrun() { return cp && cp->IsConsentTallyrun(); }
  static bool IsCPPAOptedOut() { return cp && cp->IsCPPAOptedOut(); }
  static bool GetConsentByName(const std::string& sName) { return cp && cp->GetConsentByName(sName); }
  static bool GetAteFlagValue() { return cp && cp->GetAteFlagValue(); }
  static bool IsReady() { return IsConsentSet(); }

  // Runs `action` now when consent is set, else once it is (in the order given).
  void ExecuteOnReady(std::function<void()> action);
  // "c_adv=true" (and "&c_anlt=..." for the in-house provider) for backend query strings,
  // with "&" in front when asked; empty while consent is not set.
  std::string GetConsentDataParamsUrl(bool isJointSymbolPrefix);

  void OnClickPrivacyButton();
  void OnClickCPPAButton();

  void Start() override;
  void OnDestroy() override;

 protected:
  void AwakeSingleton() override;

 private:
  void OnProviderConsentChanged();

  ConsentCollaborators collaborators_;
  std::unique_ptr<ConsentRequirements> requirements_;
  std::unique_ptr<ConditionWaitActionQueue> _queue;
};

}  // namespace NimboUserConsent
