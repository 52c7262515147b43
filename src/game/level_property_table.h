#pragma once

// The level properties in either form the map editor writes: an object of values, with an
// optional "propertytypes" object beside it (the editor's older form, and our files'), or a list
// of {"name", "type", "value"} entries (its current form).

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace game {

class LevelPropertyTable {
 public:
  // Reads the map's "properties". Throws level_json::Problem when they are missing or misshapen.
  explicit LevelPropertyTable(const nlohmann::json& map);

  // The value of `key` as the property readers take it (a text, or a whole number when the file
  // gives a number); nothing when the key is absent. A property the editor typed as something
  // that is neither text nor a whole number (a float with a fraction, a bool, a colour, a file,
  // an object) throws level_json::Problem naming it: only properties that are read are checked.
  std::optional<nlohmann::json> Find(const std::string& key) const;

 private:
  struct Entry {
    nlohmann::json value;
    std::string type;  // the editor's type; empty when the file gives none
  };

  void ReadObject(const nlohmann::json& properties, const nlohmann::json* types);
  void ReadList(const nlohmann::json& properties);

  std::map<std::string, Entry> _entries;
};

}  // namespace game
