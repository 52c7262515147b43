/*
 * Turns doubles into text and back; parsing trims blanks first, then demands that the whole
 * remainder be one number.
 */
#include "kit/prefs/number_text.h"

#include <array>
#include <charconv>

namespace NimboKit {

std::string FormatDouble(double value) {
  // Tiny values need the most room, about 330 characters of sign, zeros and digits.
  std::array<char, 400> buffer{};  // the largest double has 309 integer digits
  auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  if (error != std::errc()) return "nan";
  return std::string(buffer.data(), end);
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<double> ParseDouble(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars rejects a leading plus, so one is dropped: "+5" reads 5, while "++5" gives none.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early is a failure too, so "12abc" gives none rather than 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace NimboKit
