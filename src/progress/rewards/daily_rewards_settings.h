#pragma once

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

// The daily rewards' settings, from the bundle section "dailyRewardsSettings".
class DailyRewardsSettings : public SerializableSettings<DailyRewardsSettings> {
 public:
  static constexpr const char* kFieldName = "dailyRewardsSettings";

  // The popup's test buttons (reset, a day on, an hour on): for developers only, off in the
  // shipped bundle.
  bool showTestButtons = false;

  void Read(NimboKit::SettingsReader& reader);
  // The setting, or off when no bundle can be loaded.
  static bool TestButtonsShown();
};
