/*
 * Reads the switch that decides whether the controller's log lines are written.
 */
#include "remote/firebase_remote_config_controller_settings.h"

void FirebaseRemoteConfigControllerSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("isLog", isLog);
}
