/*
 * Fills the package name from the settings and falls back to the default when reaching them throws
 * std::logic_error.
 */
#include "native_popups/store_page_settings.h"

#include <stdexcept>

void StorePageSettings::Read(NimboKit::SettingsReader& reader) {
  reader.Read("packageName", packageName);
}

std::string StorePageSettings::PackageName() {
  try {
    return i().packageName;
  } catch (const std::logic_error&) {
    return kDefaultPackageName;
  }
}
