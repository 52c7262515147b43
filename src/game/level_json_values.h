#pragma once

// Reading helpers shared by the level file readers. A problem is thrown as Problem and caught by
// LevelFileParser, which turns it into the error text; nothing else sees these exceptions.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace game::level_json {

struct Problem {
  std::string text;
};

[[noreturn]] void Fail(std::string text);
// The text in double quotes, as messages show names and values.
std::string Quoted(std::string_view text);
// A JSON value as the file writes it, shortened for messages.
std::string Shown(const nlohmann::json& value);
// A signed 32-bit whole number given as a JSON number or as decimal text.
std::optional<int32_t> IntegerOf(const nlohmann::json& value);

}  // namespace game::level_json
