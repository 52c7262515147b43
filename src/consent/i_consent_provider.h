#pragma once

#include <cstdint>
#include <string>

#include "consent/consent_changed_event.h"

namespace NimboUserConsent {

enum class ConsentProviderType : int32_t { TallyrunGdprConsent = 0, Usercentrics = 1 };

// What every consent provider answers. IsConsentSet is the gate for everything that uses
// personal data; the other answers are false until it holds.
class IConsentProvider {
 public:
  virtual ~IConsentProvider() = default;

  // Starts collecting consent; called once, after the requirements are known.
  virtual void Initialize() = 0;
  virtual bool GetAteFlagValue() = 0;
  virtual bool IsConsentSet() = 0;
  virtual bool IsConsentAds() = 0;
  virtual bool IsConsentAnalytics() = 0;
  virtual bool IsConsentFacebook() = 0;
  virtual bool IsConsentTallyrun() = 0;
  virtual bool IsConsentAmazon() = 0;
  virtual bool IsCPPAOptedOut() = 0;
  virtual bool GetConsentByName(const std::string& name) = 0;
  ConsentChangedEvent::Subscription AddOnConsentChanged(ConsentChangedEvent::Handler handler) {
    return OnConsentChanged.Add(std::move(handler));
  }
  void RemoveOnConsentChanged(ConsentChangedEvent::Subscription subscription) {
    OnConsentChanged.Remove(subscription);
  }
  virtual void OnClickPrivacyButton() = 0;
  virtual void OnClickCPPAButton() = 0;

 protected:
  ConsentChangedEvent OnConsentChanged;
};

}  // namespace NimboUserConsent
