#pragma once

#include "consent/i_consent_provider.h"
#include "consent/user_centrics_controller.h"

namespace NimboUserConsent {

// The consent-platform provider: the platform collects and stores the player's decisions;
// this turns its per-processor list into the provider's answers.
class UserCentricsConsentProvider : public IConsentProvider {
 public:
  UserCentricsConsentProvider();
  ~UserCentricsConsentProvider() override;

  void Initialize() override { uc()->InitializeController(); }
  bool GetAteFlagValue() override { return uc()->GetConsentByName("Facebook Audience Network"); }
  bool IsConsentSet() override { return uc()->IsConsentSet(); }
  bool IsConsentAds() override { return uc()->IsConsentAdsCustom(); }
  // The consent of the ruleset's analytics processors (everything when no regime applies).
  bool IsConsentAnalytics() override { return uc()->IsConsentAnalytics(); }
  bool IsConsentFacebook() override { return uc()->IsConsentFacebook(); }
  bool IsConsentTallyrun() override { return uc()->IsConsentTallyrun(); }
  bool IsConsentAmazon() override { return uc()->IsConsentAmazon(); }
  bool IsCPPAOptedOut() override { return uc()->IsCPPAOptedOut(); }
  bool GetConsentByName(const std::string& name) override { return uc()->GetConsentByName(name); }
  void OnClickPrivacyButton() override { uc()->ShowFirstLayer(); }
  void OnClickCPPAButton() override { uc()->ShowFirstLayer(); }

 private:
  UserCentricsController* uc();
  engine::Ref<UserCentricsController> uc_;
};

}  // namespace NimboUserConsent
