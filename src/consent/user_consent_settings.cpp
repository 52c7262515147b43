/*
 * Loads the consent switches through a settings reader, one call per field; each key is spelled
 * exactly like its field, including the capital in "IsLog".
 */
#include "consent/user_consent_settings.h"

namespace NimboUserConsent {

void UserConsentSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("IsLog", IsLog);
  reader.Read("isForceCaliforniaRequest", isForceCaliforniaRequest);
  reader.Read("isForceCaliforniaSet", isForceCaliforniaSet);
  reader.Read("isForceCaliforniaValue", isForceCaliforniaValue);
  reader.Read("isForceGdprSet", isForceGdprSet);
  reader.Read("isForceGdprValue", isForceGdprValue);
  reader.Read("provider", provider);
}

}  // namespace NimboUserConsent
