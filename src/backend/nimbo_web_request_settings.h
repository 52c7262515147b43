#pragma once

#include <string>

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

// The web requests' settings, from the bundle section "nimboWebRequestSettings": the
// backend's credentials, scrambled (CryptographyHelper::UselessEncode), and the time-outs
// every transfer gets.
class NimboWebRequestSettings : public SerializableSettings<NimboWebRequestSettings> {
 public:
  static constexpr const char* kFieldName = "nimboWebRequestSettings";

  std::string authNameE;
  std::string authPassE;
  double connectTimeoutSeconds = 10;
  double stallTimeoutSeconds = 15;

  void Read(NimboKit::SettingsReader& reader) {
    reader.Read("authNameE", authNameE);
    reader.Read("authPassE", authPassE);
    reader.Read("connectTimeoutSeconds", connectTimeoutSeconds);
    reader.Read("stallTimeoutSeconds", stallTimeoutSeconds);
  }
};
