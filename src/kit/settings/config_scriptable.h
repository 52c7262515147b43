#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "kit/settings/settings_base.h"
#include "kit/settings/settings_registry.h"

template <class T>
class SerializableSettings;
class ConfigScriptableContainer;

// The settings objects of the configuration bundle, and the shared map from settings type
// to the object registered for it (every settings object registers itself when built).
class ConfigScriptable {
 public:
  // Registers `settings` under T, replacing an earlier entry. Not owning: the object must
  // outlive its entry (a settings object removes its own entry when destroyed).
  template <std::derived_from<NimboKit::SettingsBase> T>
  static void Add(T* settings) {
    AddEntry(typeid(T), settings);
  }

  // The object registered under T. When there is none, the bundle is loaded (if it is not
  // yet) and asked for T. Throws std::logic_error when no container could be loaded or the
  // bundle has no settings of type T: a programming error, nothing is made up.
  template <std::derived_from<NimboKit::SettingsBase> T>
  static T& Get() {
    if constexpr (NimboKit::BundleSettings<T>) {
      NimboKit::SettingsRegistry::Register<T>();
      return *static_cast<T*>(Resolve(typeid(T), T::kFieldName));
    } else {
      return *static_cast<T*>(Resolve(typeid(T), typeid(T).name()));
    }
  }

 private:
  friend class ConfigScriptableContainer;
  template <class T>
  friend class SerializableSettings;

  using Map = std::unordered_map<std::type_index, NimboKit::SettingsBase*>;
  // None until the first object registers.
  static std::optional<Map>& _configs();
  static void AddEntry(std::type_index type, NimboKit::SettingsBase* settings);
  static void RemoveEntry(std::type_index type, const NimboKit::SettingsBase* settings);
  static NimboKit::SettingsBase* FindEntry(std::type_index type);
  static NimboKit::SettingsBase* Resolve(std::type_index type, std::string_view name);

  // The bundle's own objects, in the order they were built.
  std::vector<std::unique_ptr<NimboKit::SettingsBase>> owned_;
  std::unordered_map<std::type_index, NimboKit::SettingsBase*> byType_;
};
