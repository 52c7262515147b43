/*
 * Holds one builder callback for the whole program, empty until it is set and replaced by each
 * later set, and runs it with the caller's panel when one is present.
 */
#include "popups/settings_extras.h"

namespace popups {

namespace {
SettingsExtrasBuilder& Builder() {
  static SettingsExtrasBuilder builder;
  return builder;
}
}  // namespace

void SetSettingsExtras(SettingsExtrasBuilder builder) {
  Builder() = std::move(builder);
}

void AddSettingsExtras(engine::Transform& panel, engine::Vector2 panelSize, engine::Vector2 rowCentre) {
  if (Builder()) Builder()(panel, panelSize, rowCentre);
}

}  // namespace popups
