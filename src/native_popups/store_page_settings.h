#pragma once

#include <string>

#include "kit/settings/serializable_settings.h"
#include "kit/settings/settings_reader.h"

// The game's identity in the stores, from the bundle section "storePageSettings".
class StorePageSettings : public SerializableSettings<StorePageSettings> {
 public:
  static constexpr const char* kFieldName = "storePageSettings";
  static constexpr const char* kDefaultPackageName = "com.tumblewick.crumblix";

  std::string packageName = kDefaultPackageName;

  void Read(NimboKit::SettingsReader& reader);
  // The bundle's package name, or the default while no bundle can be loaded.
  static std::string PackageName();
};
