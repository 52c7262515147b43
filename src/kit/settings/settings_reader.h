#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace NimboKit {

// Reads the fields of one settings object from its section of the configuration bundle.
// A missing field keeps the value it has (the class default); a field of the wrong type or
// out of range logs an error naming it and also keeps the default.
class SettingsReader {
 public:
  SettingsReader(std::string section, const nlohmann::json& object)
      : section_(std::move(section)), object_(object) {}

  // Booleans, integers, floating-point numbers and texts are checked strictly; any other
  // type is read with its nlohmann::json conversion (from_json), whose errors count as bad.
  template <class V>
  void Read(std::string_view name, V& value) {
    const nlohmann::json* field = Find(name);
    if (!field) return;
    if constexpr (std::is_same_v<V, bool>) {
      if (!field->is_boolean()) return ReportBadValue(name, *field, "a boolean");
      value = field->get<bool>();
    } else if constexpr (std::is_integral_v<V>) {
      if (!field->is_number_integer()) return ReportBadValue(name, *field, "an integer");
      bool fits = field->is_number_unsigned() ? std::in_range<V>(field->get<uint64_t>())
                                              : std::in_range<V>(field->get<int64_t>());
      if (!fits) return ReportBadValue(name, *field, "an integer in range");
      value = field->is_number_unsigned() ? static_cast<V>(field->get<uint64_t>())
                                          : static_cast<V>(field->get<int64_t>());
    } else if constexpr (std::is_floating_point_v<V>) {
      if (!field->is_number()) return ReportBadValue(name, *field, "a number");
      double number = field->get<double>();
      if (number > static_cast<double>(std::numeric_limits<V>::max()) ||
          number < static_cast<double>(std::numeric_limits<V>::lowest()))
        return ReportBadValue(name, *field, "a number in range");
      value = static_cast<V>(number);
    } else if constexpr (std::is_same_v<V, std::string>) {
      if (!field->is_string()) return ReportBadValue(name, *field, "a text");
      value = field->get<std::string>();
    } else {
      try {
        value = field->get<V>();
      } catch (const nlohmann::json::exception& error) {
        ReportBadValue(name, *field, std::string("of the right form (") + error.what() + ")");
      }
    }
  }

  const std::string& section() const { return section_; }
  // Keys of the section that no Read asked for: usually a misspelt setting.
  std::vector<std::string> UnreadKeys() const;

 private:
  const nlohmann::json* Find(std::string_view name);
  void ReportBadValue(std::string_view name, const nlohmann::json& value, std::string_view expected) const;

  std::string section_;
  const nlohmann::json& object_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace NimboKit
