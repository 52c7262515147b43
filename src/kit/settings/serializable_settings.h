#pragma once

#include <typeinfo>

#include "kit/settings/config_scriptable.h"
#include "kit/settings/settings_base.h"
#include "kit/settings/settings_registry.h"

// Base of a service's settings class T, filled from T's section of the configuration
// bundle. T names its section and reads its fields (see NimboKit::BundleSettings):
//   static constexpr const char* kFieldName = "nimboLoggerSettings";
//   void Read(NimboKit::SettingsReader& reader);
// T registers itself with the bundle loader just by deriving from this class, so a
// subsystem adds settings without touching the kit. Every constructed object registers
// itself as T's settings, replacing the one before (the bundle's, or one made by a test).
template <class T>
class SerializableSettings : public NimboKit::SettingsBase {
 public:
  // The settings object of T from the bundle; the same object for the rest of the run.
  // Throws std::logic_error when the bundle cannot provide one (see ConfigScriptable::Get).
  static T& i() {
    if (!_i) _i = &ConfigScriptable::Get<T>();
    return *static_cast<T*>(_i);
  }

 protected:
  SerializableSettings() {
    static_cast<void>(kRegistered);
    ConfigScriptable::AddEntry(typeid(T), this);
  }
  ~SerializableSettings() override {
    if (_i == this) _i = nullptr;
    ConfigScriptable::RemoveEntry(typeid(T), this);
  }

 private:
  // Kept as the base: T is not fully built or already gone when the base sees itself.
  static inline NimboKit::SettingsBase* _i = nullptr;
  // Registers T at start-up, so a loaded bundle fills it with the others.
  static inline const bool kRegistered = NimboKit::SettingsRegistry::Register<T>();
};
