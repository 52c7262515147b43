#pragma once

// Strict parsing of the small texts found in level files and tuning switches: whole numbers,
// decimal numbers, switches and comma-separated lists.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

struct TextValues {
  // A signed 32-bit decimal number with an optional sign; blanks around it are allowed.
  // Nothing for empty text, other characters, or a value outside the 32-bit range.
  static std::optional<int32_t> ParseInt32(std::string_view text);
  // A finite decimal number such as "0.05", "2" or "-1.5e-2"; blanks around it are allowed.
  static std::optional<float> ParseFloat(std::string_view text);
  // "true"/"false" or "1"/"0" (case-insensitive words).
  static std::optional<bool> ParseBool(std::string_view text);
  // The text split at every comma, empty parts kept ("2,,5" gives "2", "", "5").
  static std::vector<std::string_view> SplitCommas(std::string_view text);
  // The text without leading and trailing blanks.
  static std::string_view Trim(std::string_view text);
};

}  // namespace game
