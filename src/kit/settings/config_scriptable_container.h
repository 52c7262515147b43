#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>

#include "kit/settings/config_scriptable.h"
#include "kit/settings/settings_registry.h"

// The one configuration bundle: the only text resource in the resources folder "Configs"
// (resources/Configs/ConfigScriptableContainer.json), a JSON object with one section per
// settings field name, e.g. "nimboLoggerSettings": {"isLog": true}. Loading builds every
// registered settings class from its section; a class registered later is built from the
// kept bundle when first asked for. Sections of classes that this program does not link are
// ignored, since subsystems above the kit register their own.
class ConfigScriptableContainer {
 public:
  ~ConfigScriptableContainer();

  ConfigScriptable configScriptable;

  // The loaded container, loading it on first use; none (with the error logged) when the
  // folder holds no bundle or several. Until one loads, every call searches again.
  static ConfigScriptableContainer* instance();
  // Set at the first load attempt, whatever its outcome.
  static inline bool IsLoaded = false;

  // Forgets the container and every settings object it built (tests and tools; the game
  // keeps the container for the whole run).
  static void Unload();

  // The text resource the bundle came from, e.g. "Configs/ConfigScriptableContainer".
  const std::string& resourceName() const { return resourceName_; }

 private:
  friend class ConfigScriptable;
  ConfigScriptableContainer(std::string resourceName, std::unique_ptr<nlohmann::json> bundle);

  // The bundle's object for `type`, building it when its class is registered; else null.
  NimboKit::SettingsBase* Provide(std::type_index type);
  NimboKit::SettingsBase* Build(const NimboKit::SettingsRegistry::Entry& entry);

  std::string resourceName_;
  std::unique_ptr<nlohmann::json> bundle_;
};
