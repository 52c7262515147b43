#pragma once

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

// Switches of the remote configuration controller, from the bundle section
// "firebaseRemoteConfigControllerSettings".
class FirebaseRemoteConfigControllerSettings
    : public SerializableSettings<FirebaseRemoteConfigControllerSettings> {
 public:
  static constexpr const char* kFieldName = "firebaseRemoteConfigControllerSettings";
  // Also what the controller goes by while no bundle can be loaded.
  static constexpr bool kDefaultIsLog = true;

  bool isLog = kDefaultIsLog;  // the controller's lines go to the kit logger

  void Read(NimboKit::SettingsReader& reader);
};
