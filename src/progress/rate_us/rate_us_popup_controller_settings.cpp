/*
 * Fills the review prompt's settings from the bundle and gives callers one place to read them,
 * whether or not a bundle could be loaded.
 */
#include "progress/rate_us/rate_us_popup_controller_settings.h"

#include <stdexcept>

void RateUsPopupControllerSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("secondsToNextShowing", secondsToNextShowing);
  reader.Read("showAfterEventCounted", showAfterEventCounted);
  reader.Read("isSaveEventCountingBetweenSessions", isSaveEventCountingBetweenSessions);
  reader.Read("isTriggerOnStart", isTriggerOnStart);
  reader.Read("appStoreId", appStoreId);
  reader.Read("showNativeAfterHours", showNativeAfterHours);
  reader.Read("showNativeEnabled", showNativeEnabled);
  reader.Read("isDebug", isDebug);
  reader.Read("isLog", isLog);
}

const RateUsPopupControllerSettings& RateUsPopupControllerSettings::Current() {
  try {
    return i();
  } catch (const std::logic_error&) {
    // Built once and kept for the life of the program, so the returned reference stays valid, with
    // every field at its in-class default.
    static const RateUsPopupControllerSettings kDefaults;
    return kDefaults;
  }
}
