/*
 * Fills the settings from a reader and hands out a copy of them, falling back to defaults when the
 * settings object cannot be had.
 */
#include "identity/score_sender_settings.h"

#include <stdexcept>

namespace identity {

void ScoreSenderSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("_cooldown", _cooldown);
  reader.Read("_isIgnoreOnCooldown", _isIgnoreOnCooldown);
  reader.Read("throttleTime", throttleTime);
  reader.Read("isLog", isLog);
}

ScoreSenderSettings::Values ScoreSenderSettings::Current() {
  try {
    const ScoreSenderSettings& settings = i();
    // Filled by position, so the order must match the fields of Values.
    return {settings._cooldown, settings._isIgnoreOnCooldown, settings.throttleTime, settings.isLog};
  } catch (const std::logic_error&) {
    return {};
  }
}

}  // namespace identity
