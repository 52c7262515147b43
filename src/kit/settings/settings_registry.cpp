#include "kit/settings/settings_registry.h"

#include <algorithm>

#include "engine/debug.h"

namespace NimboKit {

namespace {
// Registrations may run during static initialisation, so the list is made on first use; a
// deque keeps entries in place while later classes register.
std::deque<SettingsRegistry::Entry>& Registered() {
  static std::deque<SettingsRegistry::Entry> entries;
  return entries;
}
}  // namespace

bool SettingsRegistry::Add(std::type_index type, std::string fieldName, Builder build) {
  auto& entries = Registered();
  auto clash =
      std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.fieldName == fieldName; });
  if (clash != entries.end()) {
    if (clash->type == type) return true;
    engine::Debug::LogError("Configs: two settings classes claim the field " + fieldName +
                            "; the second is ignored");
    return false;
  }
  entries.push_back({type, std::move(fieldName), std::move(build)});
  return true;
}

const SettingsRegistry::Entry* SettingsRegistry::Find(std::type_index type) {
  for (const auto& entry : Registered()) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

const std::deque<SettingsRegistry::Entry>& SettingsRegistry::Entries() {
  return Registered();
}

}  // namespace NimboKit
