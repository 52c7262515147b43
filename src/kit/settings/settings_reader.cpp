/*
 * Looks up the fields of one section, remembers which were asked for and logs values that do not
 * fit. The Read template calls Find for each field, so UnreadKeys is meaningful only once the
 * settings class has finished reading.
 */
#include "kit/settings/settings_reader.h"

#include "engine/debug.h"
#include "engine/outside_json.h"

namespace NimboKit {

const nlohmann::json* SettingsReader::Find(std::string_view name) {
  // Recorded before the lookup, so a key with a bad value is not also listed as unknown.
  read_.emplace(name);
  auto it = object_.find(name);
  return it == object_.end() ? nullptr : &*it;
}

std::vector<std::string> SettingsReader::UnreadKeys() const {
  std::vector<std::string> unread;
  for (const auto& [key, value] : object_.items()) {
    if (!read_.count(key)) unread.push_back(key);
  }
  return unread;
}

void SettingsReader::ReportBadValue(std::string_view name, const nlohmann::json& value,
                                    std::string_view expected) const {
  std::string shown = engine::ShortJsonText(value, 80);
  // The engine log, not NimboLogger: the logger's own settings may be the ones being read.
  engine::Debug::LogError("Configs: " + section_ + "." + std::string(name) + " should be " +
                          std::string(expected) + " but is " + shown + "; the default is kept");
}

}  // namespace NimboKit
