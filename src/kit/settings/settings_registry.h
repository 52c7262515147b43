#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "kit/settings/settings_base.h"
#include "kit/settings/settings_reader.h"

namespace NimboKit {

// A class the configuration bundle can fill: its field name in the bundle and a reader.
//   class AdnetworksSettings : public SerializableSettings<AdnetworksSettings> {
//    public:
//     static constexpr const char* kFieldName = "adnetworksSettings";
//     void Read(NimboKit::SettingsReader& reader) { reader.Read("isLog", isLog); ... }
//   };
template <class T>
concept BundleSettings = std::derived_from<T, SettingsBase> && std::default_initializable<T> &&
    requires(T& settings, SettingsReader& reader) {
  { T::kFieldName } -> std::convertible_to<const char*>;
  settings.Read(reader);
};

// The settings classes the bundle knows, each with its field name and how to build it.
// Classes register themselves (SerializableSettings does it for every class derived from
// it), so the kit never includes the subsystems above it.
class SettingsRegistry {
 public:
  // Builds a settings object with its defaults, then lets the reader fill it (no reader:
  // the bundle has no section for it).
  using Builder = std::function<std::unique_ptr<SettingsBase>(SettingsReader* section)>;
  struct Entry {
    std::type_index type;
    std::string fieldName;
    Builder build;
  };

  // Registers T once; later calls are free. False when another class already claimed the
  // field name (logged).
  template <BundleSettings T>
  static bool Register() {
    static const bool registered = Add(typeid(T), T::kFieldName, [](SettingsReader* section) {
      auto settings = std::make_unique<T>();
      if (section) settings->Read(*section);
      return std::unique_ptr<SettingsBase>(std::move(settings));
    });
    return registered;
  }

  static const Entry* Find(std::type_index type);
  static const std::deque<Entry>& Entries();

 private:
  static bool Add(std::type_index type, std::string fieldName, Builder build);
};

}  // namespace NimboKit
