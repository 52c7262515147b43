#pragma once

#include <string>

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

// The key phrase of the credentials scrambler, from the bundle section
// "cryptographyHelperSettings".
class CryptographyHelperSettings : public SerializableSettings<CryptographyHelperSettings> {
 public:
  static constexpr const char* kFieldName = "cryptographyHelperSettings";
  static constexpr const char* kDefaultUselessKeyPhrase = "Crumbl1xK1t!";

  std::string uselessKeyPhrase = kDefaultUselessKeyPhrase;  // 12 characters

  void Read(NimboKit::SettingsReader& reader) { reader.Read("uselessKeyPhrase", uselessKeyPhrase); }
};
