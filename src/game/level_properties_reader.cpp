/*
 * Turns the property values of a level map into the fields of a LevelLoader. A Properties object
 * looks each value up by key, converts it to text, a whole number or a list, and shares the
 * level's warning list with the helper functions. Values the game cannot play stop the read
 * through Fail; values that merely look mistaken are kept or dropped with a warning. Read runs the
 * groups one after another, and the board size in `level` must be set before it, since marker
 * lists are checked against the rows and columns.
 */
#include "game/level_properties_reader.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/item_kinds.h"
#include "game/level_json_values.h"
#include "game/level_loader.h"
#include "game/level_property_table.h"
#include "game/text_values.h"

namespace game {

namespace {

using level_json::Fail;
using level_json::IntegerOf;
using level_json::Quoted;
using level_json::Shown;
using nlohmann::json;

// Keeps the sum of all colour weights inside the random generator's range.
constexpr int32_t kMaxWeight = 1000000;
// Below this many drawable colours a level is still accepted, with a note; none or a single one is
// refused before this limit is looked at.
constexpr int32_t kLeastDrawableColors = 3;

// The level properties: texts, with whole numbers also allowed as JSON numbers (and read as
// their decimal text where a text is read). What is read leniently or left out is noted in
// `warnings`.
class Properties {
 public:
  // Building the table already refuses a map whose properties are missing or misshapen. The
  // warning list is held by reference and must outlive this object; Read passes the level's own
  // list.
  Properties(const json& map, std::vector<std::string>& warnings) : _table(map), _warnings(warnings) {}

  // Const although it appends: the list belongs to the level, so helpers can take the reader as a
  // const reference and still leave notes.
  void Warn(std::string text) const { _warnings.push_back(std::move(text)); }

  // An absent key gives nothing, but a key with a type the table does not accept throws from here,
  // even when the property is optional.
  std::optional<json> Find(const char* key) const { return _table.Find(key); }

  // An empty text counts as present, so a caller that needs content has to check for it.
  std::string RequiredText(const char* key) const {
    std::optional<json> value = Find(key);
    if (!value) Fail("property " + Quoted(key) + " is missing");
    return Text(key, *value);
  }

  // Present and not the empty text.
  std::optional<std::string> OptionalText(const char* key) const {
    std::optional<json> value = Find(key);
    if (!value) return std::nullopt;
    std::string text = Text(key, *value);
    // Only a text of length zero counts as unset; one made of blanks is passed on.
    if (text.empty()) return std::nullopt;
    return text;
  }

  int32_t RequiredInt(const char* key) const {
    std::optional<json> value = Find(key);
    if (!value) Fail("property " + Quoted(key) + " is missing");
    return Integer(key, *value);
  }

  std::optional<int32_t> OptionalInt(const char* key) const {
    std::optional<json> value = Find(key);
    // The empty text is tested before the conversion, so a number left blank in the editor counts
    // as unset and does not reach Integer.
    if (!value || (value->is_string() && value->get_ref<const std::string&>().empty())) return std::nullopt;
    return Integer(key, *value);
  }

  // A comma-separated list of whole numbers; empty entries are skipped.
  std::vector<int32_t> OptionalIntList(const char* key) const {
    std::vector<int32_t> numbers;
    std::optional<std::string> text = OptionalText(key);
    if (!text) return numbers;
    // The parts are views into `text`, which has to stay alive until the loop is done.
    std::vector<std::string_view> parts = TextValues::SplitCommas(*text);
    for (size_t k = 0; k < parts.size(); ++k) {
      // Skipped entries still count in `k`: for "3,,x" the error names entry 3, its place in the
      // file.
      if (TextValues::Trim(parts[k]).empty()) continue;
      numbers.push_back(ListEntry(key, parts, k));
    }
    return numbers;
  }

  // Public and static so that the colour lists, which are split outside this class, are parsed
  // with the same error text. `k` counts from 0, the message from 1.
  static int32_t ListEntry(const char* key, const std::vector<std::string_view>& parts, size_t k) {
    std::optional<int32_t> number = TextValues::ParseInt32(parts[k]);
    if (!number) {
      Fail("property " + Quoted(key) + " entry " + std::to_string(k + 1) + " (" + Quoted(parts[k]) +
           ") is not a whole number");
    }
    return *number;
  }

 private:
  static std::string Text(const char* key, const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // The table has already turned whole floats into integers, so 21.0 gives "21" here and not
    // "21.0".
    if (value.is_number_integer()) return value.dump();
    Fail("property " + Quoted(key) + " is not text: " + Shown(value));
  }

  static int32_t Integer(const char* key, const json& value) {
    std::optional<int32_t> number = IntegerOf(value);
    if (!number) Fail("property " + Quoted(key) + " is not a whole number: " + Shown(value));
    return *number;
  }

  // Holds its own copies of the values, so look-ups do not depend on the map staying alive.
  LevelPropertyTable _table;
  std::vector<std::string>& _warnings;
};

// Shared by the failing and the warning check, so both word the same breach alike.
std::string TooSmall(const char* key, int32_t value, int32_t least) {
  return "property " + Quoted(key) + " must be at least " + std::to_string(least) + ", got " +
         std::to_string(value);
}

void RequireAtLeast(const char* key, int32_t value, int32_t least) {
  if (value < least) Fail(TooSmall(key, value, least));
}

// A value below its useful range that the game reads as it is (a negative most-on-board is
// never reached, a negative cake has no picture).
int32_t WarnBelow(const Properties& properties, const char* key, int32_t value, int32_t least) {
  // The value is not raised to `least`: -3 with a least of 0 is noted and still returned as -3.
  if (value < least) properties.Warn(TooSmall(key, value, least) + "; it is read as it is");
  return value;
}

// One colour's weight. Too large ones are refused, as the draw adds them all up; a negative one
// puts nothing in the draw, like 0.
int32_t ReadWeight(const Properties& properties, const char* key, const std::vector<std::string_view>& parts,
                   size_t k) {
  int32_t weight = Properties::ListEntry(key, parts, k);
  std::string entry = "property " + Quoted(key) + " entry " + std::to_string(k + 1);
  // The limit itself passes. Six colours at 1000000 each add up to 6000000, well within int32_t.
  if (weight > kMaxWeight) Fail(entry + " is larger than " + std::to_string(kMaxWeight));
  // The negative number stays in the weight list, so code that counts or sums the weights has to
  // skip it, as CountPositive does.
  if (weight < 0)
    properties.Warn(entry + " is negative (" + std::to_string(weight) + "); it draws nothing, as 0 would");
  return weight;
}

// A colour list ("1,0,1,0,0,1") with its weights: enabled colours append their kind (made by
// `kindOf`), their colour (when `colors` is given) and their weight.
// Entries past the sixth enable no colour and add no weight.
void ReadColorWeights(const Properties& properties, const char* flagKey, const std::string& flagText,
                      const char* weightKey, const std::string& weightText, ITEM_TYPE (*kindOf)(int32_t),
                      std::vector<ITEM_TYPE>& kinds, std::vector<int32_t>* colors,
                      std::vector<int32_t>& weights) {
  std::vector<std::string_view> flags = TextValues::SplitCommas(flagText);
  std::vector<std::string_view> weightParts = TextValues::SplitCommas(weightText);
  if (flags.size() > static_cast<size_t>(kCookieColorCount)) {
    properties.Warn("property " + Quoted(flagKey) + " has " + std::to_string(flags.size()) +
                    " entries, but there are only " + std::to_string(kCookieColorCount) +
                    " colours; the entries past the sixth are ignored");
  }
  // More weights than flags are accepted: the loop below ends with the flags, so the extra weights
  // are not even parsed.
  if (weightParts.size() < flags.size()) {
    Fail("property " + Quoted(weightKey) + " has " + std::to_string(weightParts.size()) +
         " entries, fewer than the " + std::to_string(flags.size()) + " of " + Quoted(flagKey));
  }
  // Flags "1,0,1" with weights "10,20,30" append colours 1 and 3 with weights 10 and 30. The lists
  // grow together, so one index means the same colour in each of them; code that pairs colours and
  // weights by position relies on this.
  for (size_t k = 0; k < flags.size(); ++k) {
    // Flag and weight are both parsed before the colour can be skipped, so a malformed entry or a
    // too large weight stops the read even for a colour that is switched off.
    int32_t flag = Properties::ListEntry(flagKey, flags, k);
    int32_t weight = ReadWeight(properties, weightKey, weightParts, k);
    // Only the value 1 enables a colour; other whole numbers count as off.
    if (flag != 1 || k >= static_cast<size_t>(kCookieColorCount)) continue;
    // Colours are numbered from 1, list positions from 0.
    auto color = static_cast<int32_t>(k) + 1;
    kinds.push_back(kindOf(color));
    if (colors) colors->push_back(color);
    weights.push_back(weight);
  }
}

// Tells how many colours can really be drawn, which may be fewer than are enabled, since a weight
// of 0 or less adds nothing to the draw.
int32_t CountPositive(const std::vector<int32_t>& weights) {
  int32_t count = 0;
  for (int32_t weight : weights) count += weight > 0 ? 1 : 0;
  return count;
}

// Markers off the board could mark nothing: they are left out.
std::vector<int32_t> MarkersOnBoard(const Properties& properties, const char* key, const char* noun,
                                    int32_t count) {
  std::vector<int32_t> markers;
  for (int32_t marker : properties.OptionalIntList(key)) {
    // `count` is one past the last valid marker: with 9 columns, 8 is kept and 9 is dropped. Kept
    // markers stay in file order, repeated ones included.
    if (marker >= 0 && marker < count) {
      markers.push_back(marker);
      continue;
    }
    properties.Warn("property " + Quoted(key) + " names " + noun + " " + std::to_string(marker) +
                    ", the board has " + noun + "s 0 ... " + std::to_string(count - 1) +
                    "; the marker is ignored");
  }
  return markers;
}

// A marker here names a whole column, so the bound is the number of columns.
std::vector<int32_t> ColumnMarkers(const Properties& properties, const char* key, int32_t column) {
  return MarkersOnBoard(properties, key, "column", column);
}

// A marker here names a single cell, so the bound is rows times columns, as worked out in Read.
std::vector<int32_t> CellMarkers(const Properties& properties, const char* key, int32_t cells) {
  return MarkersOnBoard(properties, key, "cell", cells);
}

// Refuses objectives that parse well but could not be met. Type NONE with an amount of 0 passes:
// that is an unused slot.
void CheckTarget(const char* key, const std::string& text, const LevelTarget& target) {
  std::string where = "property " + Quoted(key) + " (" + Quoted(text) + ")";
  if (target.amount < 0) Fail(where + ": the amount must not be negative");
  if (target.type == TARGET_TYPE::NONE && target.amount != 0) {
    Fail(where + ": objective type " + std::to_string(target.typeNumber) +
         " is not one of 1 ... 13, so the amount could never be collected");
  }
  // The colour is checked whatever the amount is, so a COOKIE slot that asks for 0 still needs a
  // valid colour.
  if (target.type == TARGET_TYPE::COOKIE && (target.color < 1 || target.color > kCookieColorCount)) {
    Fail(where + ": a COOKIE objective needs a colour 1 ... 6, got " + std::to_string(target.color));
  }
  if (target.type == TARGET_TYPE::COLLECTIBLE && (target.color < 1 || target.color > kCollectibleCount)) {
    Fail(where + ": a COLLECTIBLE objective needs a collectible number 1 ... 20, got " +
         std::to_string(target.color));
  }
}

// All four keys must be in the file, even for unused slots. Each slot is parsed, checked and only
// then stored, so a bad one stops the read before it reaches `level`.
void ReadTargets(const Properties& properties, LevelLoader& level) {
  static constexpr const char* kKeys[] = {"target_1", "target_2", "target_3", "target_4"};
  bool anyObjective = false;
  for (int32_t slot = 1; slot <= 4; ++slot) {
    const char* key = kKeys[slot - 1];
    std::string text = properties.RequiredText(key);
    std::string error;
    std::optional<LevelTarget> target = LevelLoader::ParseTarget(text, &error);
    if (!target) Fail("property " + Quoted(key) + " (" + Quoted(text) + "): " + error);
    // The text is split again just to count its parts: up to three pass without a note, a fourth
    // is reported.
    if (size_t parts = TextValues::SplitCommas(text).size(); parts > 3) {
      properties.Warn("property " + Quoted(key) + " (" + Quoted(text) + ") has " + std::to_string(parts) +
                      " parts; only the type and the amount are read");
    }
    CheckTarget(key, text, *target);
    level.SetTarget(slot, *target);
    // A slot needs both a type and an amount above 0 to count; a COOKIE slot with amount 0 leaves
    // the flag unset.
    if (target->type != TARGET_TYPE::NONE && target->amount > 0) anyObjective = true;
  }
  // Nothing to collect: the level is won with the first move that settles.
  if (!anyObjective) properties.Warn("the level has no objective: every target slot is empty or asks for 0");
}

// The three scores are read before they are compared, so a missing one is reported ahead of a
// wrong order.
void ReadStarScores(const Properties& properties, LevelLoader& level) {
  level.score1Star = properties.RequiredInt("score_1_star");
  level.score2Star = properties.RequiredInt("score_2_star");
  level.score3Star = properties.RequiredInt("score_3_star");
  // The score bar divides by the first score and by the gaps between the three.
  RequireAtLeast("score_1_star", level.score1Star, 1);
  // Equal scores are refused too: 1000, 1000, 2000 would leave a gap of 0 to divide by. As the
  // first is at least 1, rising scores are also positive.
  if (level.score2Star <= level.score1Star || level.score3Star <= level.score2Star) {
    Fail("the star scores must rise: score_1_star " + std::to_string(level.score1Star) + ", score_2_star " +
         std::to_string(level.score2Star) + ", score_3_star " + std::to_string(level.score3Star));
  }
}

// Fills the cookie kinds, colours and weights, then judges the level by the colours that can be
// drawn, not by those enabled: flags "1,1,1" with weights "5,0,0" count as one colour and are
// refused.
void ReadCookieColors(const Properties& properties, LevelLoader& level) {
  std::string cookies = properties.RequiredText("cookies");
  std::string weights = properties.RequiredText("cookies_weight");
  ReadColorWeights(properties, "cookies", cookies, "cookies_weight", weights, CookieOfColor,
                   level.usingCookies, &level.usingColors, level.cookieWeight);
  int32_t drawable = CountPositive(level.cookieWeight);
  if (drawable == 0) {
    Fail("no colour of \"cookies\" has a positive weight in \"cookies_weight\", so no cookie could be drawn");
  }
  // One colour lines up with every refill: the board could never settle.
  if (drawable == 1) {
    Fail(
        "only 1 colour of \"cookies\" has a positive weight; at least 2 are needed so that the board "
        "can settle");
  }
  // Two colours settle, but keep lining up new pieces: long cascades and few real choices.
  if (drawable < kLeastDrawableColors) {
    properties.Warn("only " + std::to_string(drawable) +
                    " colours of \"cookies\" have a positive weight; at least " +
                    std::to_string(kLeastDrawableColors) + " make the refill settle quickly");
  }
}

// Gingerbread colours are read only with their weights, as a pair.
void ReadGingerbreadColors(const Properties& properties, LevelLoader& level) {
  std::optional<std::string> gingerbread = properties.OptionalText("gingerbread");
  std::optional<std::string> gingerbreadWeight = properties.OptionalText("gingerbread_weight");
  // OptionalText treats an empty text as absent, so a blank weight list beside a filled colour
  // list is also unpaired. The pair is then dropped and the level still loads; when both are
  // absent there is nothing to note.
  if (gingerbread.has_value() != gingerbreadWeight.has_value()) {
    properties.Warn(std::string("property ") + (gingerbread ? "\"gingerbread\"" : "\"gingerbread_weight\"") +
                    " is set without " + (gingerbread ? "\"gingerbread_weight\"" : "\"gingerbread\"") +
                    "; neither is read");
    return;
  }
  if (gingerbread) {
    // No colour list is passed, as only kinds and weights are kept for gingerbread. Unlike for
    // cookies, a positive weight is not demanded here; LevelValidator::AddWarnings notes markers
    // that are set without one.
    ReadColorWeights(properties, "gingerbread", *gingerbread, "gingerbread_weight", *gingerbreadWeight,
                     GingerbreadOfColor, level.usingGingerbreads, nullptr, level.gingerbreadWeight);
  }
}

}  // namespace

// Fields are written as they are read, so after a thrown problem `level` holds only what came
// before it.
void LevelPropertiesReader::Read(const json& map, LevelLoader& level) {
  Properties properties(map, level.warnings);

  // The colour readers append to the lists in `level` without clearing them, so these must be
  // empty on entry; a second read into the same level would double them.
  ReadCookieColors(properties, level);
  ReadGingerbreadColors(properties, level);
  // Optional settings are assigned only when given, so an absent or blank key leaves the value
  // that `level` came with.
  if (auto most = properties.OptionalInt("gingerbread_max_on_board"))
    level.maxGingerbread = WarnBelow(properties, "gingerbread_max_on_board", *most, 0);
  level.gingerbreadMarkers = ColumnMarkers(properties, "gingerbread_generate_marker", level.column);

  level.moves = properties.RequiredInt("moves");
  RequireAtLeast("moves", level.moves, 1);
  ReadTargets(properties, level);
  ReadStarScores(properties, level);
  // The key is required, but a negative number is only noted, unlike a move count below 1, which
  // is refused.
  level.cake = WarnBelow(properties, "cake", properties.RequiredInt("cake"), 0);
  level.targetText = properties.RequiredText("target_text");

  // Uses the size read earlier: 9 rows of 9 columns allow the cell markers 0 to 80.
  int32_t cells = level.row * level.column;
  level.collectibleCollectColumnMarkers =
      ColumnMarkers(properties, "collectible_collect_marker", level.column);
  level.collectibleCollectNodeMarkers = CellMarkers(properties, "collectible_collect_node_marker", cells);
  level.collectibleGenerateMarkers = ColumnMarkers(properties, "collectible_generate_marker", level.column);
  if (auto most = properties.OptionalInt("collectible_max_on_board"))
    level.collectibleMaxOnBoard = WarnBelow(properties, "collectible_max_on_board", *most, 0);
  if (auto extra = properties.OptionalInt("marshmallow_more_than_target"))
    level.marshmallowMoreThanTarget = WarnBelow(properties, "marshmallow_more_than_target", *extra, 0);
}

}  // namespace game
