/*
 * Converts JSON values into 32-bit numbers and message text for the level file readers, and gives
 * them one way, Fail, to abandon a file.
 */
#include "game/level_json_values.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/outside_json.h"
#include "game/text_values.h"

namespace game::level_json {

void Fail(std::string text) {
  throw Problem{std::move(text)};
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string Shown(const nlohmann::json& value) {
  return engine::ShortJsonText(value, 40);
}

std::optional<int32_t> IntegerOf(const nlohmann::json& value) {
  // Unsigned comes first because is_number_integer is also true for unsigned values, and one
  // beyond the int64 range would not survive being read as signed. 2147483648 gives nothing, and
  // so does 3.0, a float.
  if (value.is_number_unsigned()) {
    auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(number);
  }
  if (value.is_number_integer()) {
    auto number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int32_t>(number);
  }
  if (value.is_string()) return TextValues::ParseInt32(value.get_ref<const std::string&>());
  return std::nullopt;
}

}  // namespace game::level_json
