/*
 * The parsers trim blanks, then accept a text only if the whole of it fits, and answer nullopt
 * otherwise, so a caller can tell a bad value from a real zero or false. Trim and SplitCommas
 * return views into the caller's text, which must outlive them.
 */
#include "game/text_values.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Changes A to Z and no other characters, whatever the locale.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string_view TextValues::Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int32_t> TextValues::ParseInt32(std::string_view text) {
  text = Trim(text);
  // from_chars takes no leading '+'; the level editor never writes one, but people do.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  // from_chars stops at the first character it cannot use: "12x" gives 12 with end at the x, so
  // the check on end is what rejects it. "+-5" keeps its plus above and fails here.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> TextValues::ParseFloat(std::string_view text) {
  text = Trim(text);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  float value = 0.0f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan" without an error; isfinite turns them away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> TextValues::ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoringCase(text, "true") || text == "1") return true;
  if (EqualsIgnoringCase(text, "false") || text == "0") return false;
  return std::nullopt;
}

// There is one more part than there are commas: empty text gives one empty part, and "2," gives
// "2" and an empty one. Parts are not trimmed here.
std::vector<std::string_view> TextValues::SplitCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

}  // namespace game
