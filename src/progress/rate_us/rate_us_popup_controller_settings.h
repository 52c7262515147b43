#pragma once

#include <string>

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

// The review prompt's defaults, from the bundle section "rateUsPopupControllerSettings"; the
// remote values override the delays, the events needed and the native-review switch.
class RateUsPopupControllerSettings : public SerializableSettings<RateUsPopupControllerSettings> {
 public:
  static constexpr const char* kFieldName = "rateUsPopupControllerSettings";

  int secondsToNextShowing = 90;
  int showAfterEventCounted = 0;
  bool isSaveEventCountingBetweenSessions = false;
  bool isTriggerOnStart = false;
  std::string appStoreId;
  int showNativeAfterHours = 96;
  bool showNativeEnabled = false;
  // Debug: every player is sampled in and the native review is always due. Off in the shipped
  // bundle.
  bool isDebug = false;
  bool isLog = false;

  void Read(NimboKit::SettingsReader& reader);
  // The bundle's settings, or these defaults while no bundle can be loaded.
  static const RateUsPopupControllerSettings& Current();
};
