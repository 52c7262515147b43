/*
 * Reads both logger switches by key; the keys differ in capitalisation.
 */
#include "kit/nimbo_logger_settings.h"

void NimboLoggerSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("isLog", isLog);
  reader.Read("IsLogSensitiveData", IsLogSensitiveData);
}
