/*
 * Copies a map's properties from either of two JSON shapes into one table of values and type
 * names, and hands them out by key. The constructor picks the shape and throws on errors in it,
 * such as a list entry without a name. Whether a type can be used is decided only in Find, which
 * also turns whole floats into integers, so callers need not handle floats.
 */
#include "game/level_property_table.h"

#include <cmath>

#include "game/level_json_values.h"

namespace game {

namespace {

using level_json::Fail;
using level_json::Quoted;
using level_json::Shown;
using nlohmann::json;

// Doubles hold every whole number up to 2^53 exactly; larger ones are far outside any count.
constexpr double kLargestExactWhole = 9007199254740992.0;

std::string Named(const std::string& key) {
  return "property " + Quoted(key);
}

// A whole number written as a float ("moves": 21.0, what the editor writes for a float
// property) reads as that number; a fraction cannot stand for a count.
json WholeFromFloat(const std::string& key, const json& value) {
  double number = value.get<double>();
  // 21.0 equals its floor and becomes 21, while 21.5 does not and fails. The size limit also keeps
  // the cast below within int64_t.
  if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > kLargestExactWhole) {
    Fail(Named(key) + " is a float with a fraction (" + Shown(value) +
         "); the game reads it as a whole number");
  }
  return json(static_cast<int64_t>(number));
}

}  // namespace

LevelPropertyTable::LevelPropertyTable(const json& map) {
  auto found = map.find("properties");
  if (found != map.end() && found->is_object()) {
    // Without this object, or for a name it does not list, the type stays empty, which Find
    // accepts.
    auto types = map.find("propertytypes");
    ReadObject(*found, types != map.end() && types->is_object() ? &*types : nullptr);
    return;
  }
  if (found != map.end() && found->is_array()) {
    ReadList(*found);
    return;
  }
  Fail("the map has no \"properties\" object or list");
}

void LevelPropertyTable::ReadObject(const json& properties, const json* types) {
  for (const auto& [name, value] : properties.items()) {
    std::string type;
    if (types) {
      auto typed = types->find(name);
      if (typed != types->end() && typed->is_string()) type = typed->get<std::string>();
    }
    _entries.emplace(name, Entry{value, type});
  }
}

void LevelPropertyTable::ReadList(const json& properties) {
  for (size_t k = 0; k < properties.size(); ++k) {
    const json& entry = properties[k];
    auto name = entry.is_object() ? entry.find("name") : entry.end();
    if (!entry.is_object() || name == entry.end() || !name->is_string()) {
      Fail("property " + std::to_string(k + 1) + " of the list has no \"name\" text");
    }
    const std::string& key = name->get_ref<const std::string&>();
    auto value = entry.find("value");
    if (value == entry.end()) Fail(Named(key) + " has no \"value\"");
    auto type = entry.find("type");
    std::string typeName = type != entry.end() && type->is_string() ? type->get<std::string>() : "string";
    // emplace keeps the first entry and reports the repeat, so a doubled name is refused and
    // neither value wins silently.
    if (!_entries.emplace(key, Entry{*value, typeName}).second) Fail(Named(key) + " is given twice");
  }
}

std::optional<json> LevelPropertyTable::Find(const std::string& key) const {
  auto found = _entries.find(key);
  if (found == _entries.end()) return std::nullopt;
  const Entry& entry = found->second;
  if (!entry.type.empty() && entry.type != "string" && entry.type != "int" && entry.type != "float") {
    Fail(Named(key) + " has the type " + Quoted(entry.type) +
         "; the game reads it as text or a whole number (give it the type string or int)");
  }
  // Goes by the JSON value and not by the type name, so an untyped 21.0 is converted as well.
  if (entry.value.is_number_float()) return WholeFromFloat(key, entry.value);
  return entry.value;
}

}  // namespace game
