/*
 * Turns the player's progress into compact JSON and back. One table pairs each count's key with
 * its field, and writing, reading, setting by key and listing the keys all loop over it. Reading
 * fills a local object and hands it over only when every member has been accepted; a ParseError
 * thrown on the way becomes the result's error text. Counts out of range are corrected with a
 * warning, while missing or mistyped members refuse the whole text.
 */
#include "progress/player_progress.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/outside_json.h"
#include "progress/game_data_keys.h"

namespace progress {

namespace {

using nlohmann::json;

// One top-level count: its key and where it lives.
struct CountMember {
  std::string_view key;
  // A pointer to member names the field without an object; it is applied to a given progress with
  // `.*`.
  int32_t PlayerProgress::*field;
};

// The order of the rows is the order of the members in the written text. A new row also makes its
// key required when reading, so texts stored without it would be refused.
constexpr CountMember kCounts[] = {
    {keys::player_coin, &PlayerProgress::playerCoin},
    {keys::opened_level, &PlayerProgress::openedLevel},
    {keys::single_breaker, &PlayerProgress::singleBreaker},
    {keys::row_breaker, &PlayerProgress::rowBreaker},
    {keys::column_breaker, &PlayerProgress::columnBreaker},
    {keys::rainbow_breaker, &PlayerProgress::rainbowBreaker},
    {keys::oven_breaker, &PlayerProgress::ovenBreaker},
    {keys::begin_five_moves, &PlayerProgress::beginFiveMoves},
    {keys::begin_rainbow, &PlayerProgress::beginRainbow},
    {keys::begin_bomb_breaker, &PlayerProgress::beginBombBreaker},
};

// Thrown by the reading helpers and caught in ParseProgressJson, so it does not reach callers.
struct ParseError {
  std::string message;
};

// An integer written as decimal text ("500", " -3 "): the form the progress store reads every
// integer through. Nothing for other text or a value beyond 64 bits.
std::optional<int64_t> TextInteger(const std::string& text) {
  std::string_view digits = text;
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.remove_prefix(1);
  while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.remove_suffix(1);
  // from_chars does not accept a plus sign, so one is dropped here. "+-3" keeps its plus and is
  // refused instead of being read as -3.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  int64_t number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The number must use up the whole text: "12a" stops at the letter and gives nothing, as does a
  // value too large for 64 bits.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

int32_t ReadInt32(const json& object, std::string_view key, std::string_view where) {
  auto it = object.find(key);
  if (it == object.end()) throw ParseError{fmt::format("member \"{}\"{} is missing", key, where)};
  // A copy, so that text such as "500" can be replaced by its number and then pass the same checks
  // as a plain number. Text that is no integer stays a string and is refused below.
  json value = *it;
  if (value.is_string()) {
    if (std::optional<int64_t> number = TextInteger(value.get<std::string>())) value = *number;
  }
  if (!value.is_number_integer()) {
    throw ParseError{
        fmt::format("member \"{}\"{} is not an integer: {}", key, where, engine::ShortJsonText(value))};
  }
  // Unsigned values are compared as unsigned: 18446744073709551615 converted to int64_t would
  // become -1 and wrongly seem to fit.
  bool fits = value.is_number_unsigned()
                  ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                  : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                        value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!fits)
    throw ParseError{
        fmt::format("member \"{}\"{} does not fit in 32 bits: {}", key, where, engine::ShortJsonText(value))};
  return static_cast<int32_t>(value.get<int64_t>());
}

}  // namespace

// Stores the value as given; the lower bounds that ParseProgressJson applies are not applied here.
// An unknown key changes nothing.
bool SetProgressCount(PlayerProgress& progress, std::string_view key, int32_t value) {
  for (const CountMember& member : kCounts) {
    if (member.key != key) continue;
    progress.*member.field = value;
    return true;
  }
  return false;
}

std::vector<std::string_view> ProgressCountKeys() {
  std::vector<std::string_view> names;
  for (const CountMember& member : kCounts) names.push_back(member.key);
  return names;
}

std::string WriteProgressJson(const PlayerProgress& progress) {
  std::string text = "{";
  for (const CountMember& member : kCounts) {
    // Each count can end with a comma because the list of level records always follows. Keys are
    // written without escaping, so they must not contain quotes or backslashes.
    fmt::format_to(std::back_inserter(text), "\"{}\":{},", member.key, progress.*member.field);
  }
  fmt::format_to(std::back_inserter(text), "\"{}\":[", keys::level_statistics);
  bool first = true;
  for (const LevelStatistic& record : progress.levelStatistics) {
    if (!first) text += ',';
    first = false;
    fmt::format_to(std::back_inserter(text), "{{\"{}\":{},\"{}\":{},\"{}\":{}}}", keys::level_number,
                   record.levelNumber, keys::level_score, record.levelScore, keys::level_star,
                   record.levelStar);
  }
  text += "]}";
  return text;
}

ParsedProgress ParseProgressJson(std::string_view text) {
  ParsedProgress result;
  std::string parseError;
  std::optional<json> parsed = engine::ParseOutsideJson(text, &parseError);
  if (!parsed) {
    result.error = parseError;
    return result;
  }
  json document = std::move(*parsed);
  try {
    if (!document.is_object()) throw ParseError{"the JSON text is not an object"};
    PlayerProgress progress;
    for (const CountMember& member : kCounts) {
      int32_t value = ReadInt32(document, member.key, "");
      // The opened level has a lower bound of 1 and the other counts 0: a stored -4 coins reads as
      // 0, an opened level of 0 as 1. The warning is built before the value is replaced, so it
      // quotes the stored one.
      if (member.field == &PlayerProgress::openedLevel) {
        if (value < 1) {
          result.warnings.push_back(fmt::format("\"{}\" {} read as 1", member.key, value));
          value = 1;
        }
      } else if (value < 0) {
        result.warnings.push_back(fmt::format("\"{}\" {} is negative, read as 0", member.key, value));
        value = 0;
      }
      progress.*member.field = value;
    }
    auto records = document.find(keys::level_statistics);
    if (records == document.end())
      throw ParseError{fmt::format("member \"{}\" is missing", keys::level_statistics)};
    if (!records->is_array())
      throw ParseError{fmt::format("member \"{}\" is not a list", keys::level_statistics)};
    for (size_t i = 0; i < records->size(); ++i) {
      const json& record = (*records)[i];
      // Completes the messages of ReadInt32, so that an error tells which record, counted from 0,
      // holds the bad member.
      std::string where = fmt::format(" of level record {}", i);
      if (!record.is_object()) throw ParseError{fmt::format("level record {} is not an object", i)};
      // A braced list is evaluated from left to right, so the first bad member in this order is
      // the one reported.
      progress.levelStatistics.push_back({ReadInt32(record, keys::level_number, where),
                                          ReadInt32(record, keys::level_score, where),
                                          ReadInt32(record, keys::level_star, where)});
    }
    // The result receives the progress here and nowhere earlier, so a refused text leaves it
    // empty, not half filled.
    result.progress = std::move(progress);
  } catch (const ParseError& error) {
    result.error = error.message;
    // The warnings describe values of a progress that is now refused, so they are dropped with it.
    result.warnings.clear();
  }
  return result;
}

}  // namespace progress
