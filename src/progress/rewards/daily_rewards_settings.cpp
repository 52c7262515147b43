/*
 * Reads the switch for the popup's test buttons and keeps them hidden when the settings cannot be
 * had.
 */
#include "progress/rewards/daily_rewards_settings.h"

#include <stdexcept>

void DailyRewardsSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("showTestButtons", showTestButtons);
}

bool DailyRewardsSettings::TestButtonsShown() {
  try {
    return i().showTestButtons;
  } catch (const std::logic_error&) {
    return false;
  }
}
