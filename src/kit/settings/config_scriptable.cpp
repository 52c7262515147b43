/*
 * Keeps the process-wide map from settings type to registered object, and finds an object for a
 * type on request. Settings add and remove themselves from their constructors and destructors, and
 * Resolve brings in the bundle only when the map has no entry. The map holds plain pointers, so
 * ownership stays elsewhere.
 */
#include "kit/settings/config_scriptable.h"

#include <stdexcept>

#include "kit/settings/config_scriptable_container.h"

std::optional<ConfigScriptable::Map>& ConfigScriptable::_configs() {
  // Never freed: settings objects unregister from their destructors, also at exit.
  static auto* configs = new std::optional<Map>();
  return *configs;
}

void ConfigScriptable::AddEntry(std::type_index type, NimboKit::SettingsBase* settings) {
  auto& configs = _configs();
  if (!configs) configs.emplace();
  (*configs)[type] = settings;
}

void ConfigScriptable::RemoveEntry(std::type_index type, const NimboKit::SettingsBase* settings) {
  auto& configs = _configs();
  if (!configs) return;
  auto it = configs->find(type);
  // Compares the object too: destroying an older settings object must not remove the entry of the
  // one that replaced it.
  if (it != configs->end() && it->second == settings) configs->erase(it);
}

NimboKit::SettingsBase* ConfigScriptable::FindEntry(std::type_index type) {
  auto& configs = _configs();
  if (!configs) return nullptr;
  auto it = configs->find(type);
  return it == configs->end() ? nullptr : it->second;
}

NimboKit::SettingsBase* ConfigScriptable::Resolve(std::type_index type, std::string_view name) {
  if (auto* found = FindEntry(type)) return found;
  ConfigScriptableContainer* container = ConfigScriptableContainer::instance();
  if (!container)
    throw std::logic_error(
        "ConfigScriptable: no configuration container is loaded, so there are no settings " +
        std::string(name));
  // Loading the container builds the registered classes, whose constructors may just have added
  // this entry.
  if (auto* found = FindEntry(type)) return found;
  if (auto* provided = container->Provide(type)) return provided;
  throw std::logic_error("ConfigScriptable: the configuration bundle holds no settings " + std::string(name));
}
