#pragma once

#include <string>

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

namespace NimboUserConsent {

// Switches of the consent flow, from the bundle section "userConsentSettings". The forced
// values stand in for the geo answers (testing a regime from anywhere).
class UserConsentSettings : public SerializableSettings<UserConsentSettings> {
 public:
  static constexpr const char* kFieldName = "userConsentSettings";

  bool IsLog = false;
  bool isForceCaliforniaRequest = false;  // ask the California endpoint even when GDPR applies
  bool isForceCaliforniaSet = false;      // do not ask California; use isForceCaliforniaValue
  bool isForceCaliforniaValue = false;
  bool isForceGdprSet = false;  // do not ask the GDPR endpoint; use isForceGdprValue
  bool isForceGdprValue = false;
  // Which provider collects consent: "Usercentrics" (the consent platform) or
  // "TallyrunGdprConsent" (the in-house dialog). Anything else means the platform.
  std::string provider = "Usercentrics";

  void Read(NimboKit::SettingsReader& reader);
};

}  // namespace NimboUserConsent
