#pragma once

#include <string>
#include <vector>

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

namespace NimboUserConsent {

// The publishing company's details the in-house dialog shows, from the bundle section
// "gdprConsentSettings": its name picks the dialog texts' host, its e-mail address ends the
// default main text, and the privacy-policy addresses fill the default partner links.
class GdprConsentSettings : public SerializableSettings<GdprConsentSettings> {
 public:
  static constexpr const char* kFieldName = "gdprConsentSettings";

  std::string companyName = "Tumblewick";
  std::string dataProtectionEmail = "privacy@tumblewick.example";
  std::string companyPrivacyPolicy = "https://tumblewick.example/privacy";
  std::vector<std::string> partnerPrivacyPolicies = {
      "https://www.applovin.com/privacy/",
      "https://policies.google.com/privacy",
      "https://www.digitalturbine.com/privacy-policy/",
      "https://www.facebook.com/about/privacy/",
      "https://firebase.google.com/terms/analytics",
      "https://www.adcolony.com/privacy-policy/",
      "https://www.inmobi.com/privacy-policy/",
      "https://vungle.com/privacy/",
      "https://developers.is.com/ironsource-mobile/air/ironsource-mobile-privacy-policy/",
  };

  // The company name in lower case contains "parvel".
  bool IsParvel() const;

  void Read(NimboKit::SettingsReader& reader);
};

}  // namespace NimboUserConsent
