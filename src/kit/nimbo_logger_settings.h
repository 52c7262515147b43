#pragma once

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

// Switches of the kit logger, from the bundle section "nimboLoggerSettings".
class NimboLoggerSettings : public SerializableSettings<NimboLoggerSettings> {
 public:
  static constexpr const char* kFieldName = "nimboLoggerSettings";
  // Also what the logger goes by while no bundle can be loaded.
  static constexpr bool kDefaultIsLog = true;
  static constexpr bool kDefaultIsLogSensitiveData = false;

  bool isLog = kDefaultIsLog;                            // normal logging on
  bool IsLogSensitiveData = kDefaultIsLogSensitiveData;  // lines marked sensitive may be written

  void Read(NimboKit::SettingsReader& reader);
};
