/*
 * Reads remote texts as numbers and switches, giving nothing when a text does not fit. Numbers
 * lose their outer blanks and a leading plus, then go through from_chars, which ignores the locale
 * and must use up the whole text. Switches are compared with two fixed word lists.
 */
#include "remote/remote_value_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace remote_text {

namespace {

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes a minus but no plus.
std::optional<std::string_view> WithoutPlus(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // Without this "+-5" would lose its plus and be read as -5. A lone "+" ends as an empty text
    // and is refused below.
    if (text.starts_with('-') || text.starts_with('+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  auto digits = WithoutPlus(text);
  if (!digits) return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
  // Text left over is a failure, so "12px" is refused although from_chars reads 12. So is a number
  // too large for T, such as "3000000000" as int32_t.
  if (error != std::errc() || end != digits->data() + digits->size()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
  auto digits = WithoutPlus(text);
  if (!digits) return std::nullopt;
  T value{};
  auto [end, error] =
      std::from_chars(digits->data(), digits->data() + digits->size(), value, std::chars_format::general);
  // from_chars also accepts "inf" and "nan"; the isfinite test keeps them out.
  if (error != std::errc() || end != digits->data() + digits->size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// `word` must already be lower case, since only `text` is lowered. The sizes are compared first
// because std::equal walks `word` for the length of `text`. The cast to unsigned char is needed
// because tolower is undefined for negative values.
bool SameWord(std::string_view text, std::string_view word) {
  return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
           return static_cast<char>(std::tolower(static_cast<unsigned char>(a))) == b;
         });
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
  return ParseWhole<int32_t>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
  return ParseWhole<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseReal<double>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  std::string pointed(text);
  // Every comma becomes a point, so a comma never groups thousands: "1,5" is 1.5, and "1,000.5"
  // has two points and is refused.
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  return ParseReal<float>(pointed);
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  constexpr std::array<std::string_view, 4> kTrue = {"true", "1", "yes", "on"};
  // The empty word also matches a text of blanks only, since Trim has run by now.
  constexpr std::array<std::string_view, 5> kFalse = {"false", "0", "no", "off", ""};
  for (std::string_view word : kTrue)
    if (SameWord(text, word)) return true;
  for (std::string_view word : kFalse)
    if (SameWord(text, word)) return false;
  return std::nullopt;
}

}  // namespace remote_text
