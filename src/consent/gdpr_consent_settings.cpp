/*
 * Fills the company details from a settings reader and checks the company name, whatever its
 * letter case, for one publisher.
 */
#include "consent/gdpr_consent_settings.h"

#include <algorithm>
#include <cctype>

namespace NimboUserConsent {

bool GdprConsentSettings::IsParvel() const {
  std::string lower = companyName;
  // std::tolower is undefined for negative values, so each byte passes through unsigned char
  // first.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("parvel") != std::string::npos;
}

void GdprConsentSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("companyName", companyName);
  reader.Read("dataProtectionEmail", dataProtectionEmail);
  reader.Read("companyPrivacyPolicy", companyPrivacyPolicy);
  reader.Read("partnerPrivacyPolicies", partnerPrivacyPolicies);
}

}  // namespace NimboUserConsent
