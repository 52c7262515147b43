/*
 * Holds the state of one loaded level and answers lookups and random draws from it. LoadLevel
 * fetches the text for `level` and hands it to LoadFromText, which parses into a copy, validates
 * that and moves it over the live object. Grid lookups go through `names`, and the draws pair each
 * kind list with its weights. OnSceneLoaded changes `moves` in place, so the level has to be
 * loaded before the play scene reports in.
 */
#include "game/level_loader.h"

#include <algorithm>
#include <limits>

#include "engine/debug.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "game/item_kinds.h"
#include "game/level_file_parser.h"
#include "game/level_validator.h"
#include "game/text_values.h"
#include "game/tile_names.h"

namespace game {

namespace {

// Levels from this one on are never turned.
constexpr int32_t kFirstUnrotatedLevel = 11;
constexpr int32_t kDebugLevel = 7;
constexpr int32_t kFirstLevelBonusMoves = 10;
// Grid values that keep their cell when a layer is turned (collectibles 1 and 2 of our tile set).
constexpr int32_t kAnchoredValues[] = {15, 47};

bool IsAnchored(int32_t value) {
  return std::find(std::begin(kAnchoredValues), std::end(kAnchoredValues), value) !=
         std::end(kAnchoredValues);
}

// Draws from a bag holding each kind weight-many times, in list order. Walking the running sums
// picks the same entry the bag would, without building it.
ITEM_TYPE WeightedDraw(const std::vector<ITEM_TYPE>& kinds, const std::vector<int32_t>& weights) {
  // The sum is 64-bit so that several large weights cannot overflow it. Negative weights count as
  // 0 here and in the walk below, and entries without a partner in the other list are left out of
  // both.
  int64_t total = 0;
  for (size_t k = 0; k < kinds.size() && k < weights.size(); ++k) total += std::max(weights[k], 0);
  if (total <= 0) return ITEM_TYPE::NONE;
  total = std::min<int64_t>(total, std::numeric_limits<int>::max());
  int64_t index = engine::Random::Shared().Range(0, static_cast<int>(total));
  for (size_t k = 0; k < kinds.size() && k < weights.size(); ++k) {
    // With weights 2, 0, 3 a draw of 3 goes to 1, stays 1, then falls to -2 and picks the third
    // kind. A zero weight leaves the index unchanged, so its entry cannot be picked.
    index -= std::max(weights[k], 0);
    if (index < 0) return kinds[k];
  }
  return ITEM_TYPE::NONE;
}

bool ContainsPlay(std::string_view sceneName) {
  std::string lower(sceneName);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower.find("play") != std::string::npos;
}

}  // namespace

LevelLoader& LevelLoader::instance() {
  static LevelLoader loader;
  return loader;
}

// Level files are resources like any other: one resources folder for the whole game.
void LevelLoader::SetResourcesRoot(std::filesystem::path root) {
  engine::Resources::SetRoot(std::move(root));
}

const std::filesystem::path& LevelLoader::ResourcesRoot() {
  return engine::Resources::root();
}

std::string LevelLoader::LevelFileName(int32_t number) {
  return "Levels/" + std::to_string(number) + ".json";
}

// With `debug` the change to level 7 stays even when the load fails, while the board fields still
// hold the previous level.
bool LevelLoader::LoadLevel(bool debug) {
  if (debug) level = kDebugLevel;
  std::string fileName = LevelFileName(level);
  std::optional<std::string> text = engine::Resources::LoadText("Levels/" + std::to_string(level));
  if (!text) {
    engine::Debug::Log("Can not load level data");
    engine::Debug::LogError(fileName + ": no such level file in " + ResourcesRoot().string());
    return false;
  }
  std::string error;
  if (!LoadFromText(*text, fileName, &error)) {
    engine::Debug::LogError(error);
    return false;
  }
  return true;
}

std::filesystem::path LevelLoader::TileSetFolder() {
  return ResourcesRoot() / "tileset";
}

// `level` must be set before the call: `fileName` just labels messages, and IsRotateLevels decides
// by `level` whether the parser turns the layers.
bool LevelLoader::LoadFromText(std::string_view json, std::string_view fileName, std::string* error,
                               const TileSetFileReader& tileSets) {
  // The file is read into a copy so that a broken file leaves the level loaded before intact.
  // The copy also starts with no tile names: every file names its own tiles.
  LevelLoader loaded = *this;
  loaded.Clear();
  // Clear keeps the names and warnings, so both are emptied separately; otherwise those of the
  // previous file would carry over.
  loaded.names.clear();
  loaded.warnings.clear();
  std::string problem;
  const TileSetFileReader& files = tileSets ? tileSets : LevelTileSet::FilesIn(TileSetFolder());
  if (!LevelFileParser::Parse(json, IsRotateLevels(), files, loaded, &problem)) {
    if (error) *error = std::string(fileName) + ": " + problem;
    return false;
  }
  if (std::optional<std::string> unplayable = LevelValidator::FindProblem(loaded)) {
    if (error) *error = std::string(fileName) + ": " + *unplayable;
    return false;
  }
  LevelValidator::AddWarnings(loaded);
  for (const std::string& warning : loaded.warnings)
    engine::Debug::LogWarning(std::string(fileName) + ": " + warning);
  // Reset on the copy, so the level 1 bonus becomes available again only once the new level is
  // accepted.
  loaded._firstLevelBonusGiven = false;
  *this = std::move(loaded);
  return true;
}

// `level`, `column`, `row`, `moves`, the star scores, `targetText`, `cake` and `warnings` also
// stay as they are. In the copy made by LoadFromText the first seven groups therefore hold the
// earlier level's values until something writes them.
void LevelLoader::Clear() {
  tileLayerData.clear();
  waffleLayerData.clear();
  itemLayerData.clear();
  cageLayerData.clear();
  usingCookies.clear();
  usingColors.clear();
  cookieWeight.clear();
  usingGingerbreads.clear();
  gingerbreadWeight.clear();
  gingerbreadMarkers.clear();
  collectibleCollectColumnMarkers.clear();
  collectibleCollectNodeMarkers.clear();
  collectibleGenerateMarkers.clear();
  maxGingerbread = 0;
  for (int32_t slot = 1; slot <= 4; ++slot) SetTarget(slot, LevelTarget{});
  collectibleMaxOnBoard = 0;
  marshmallowMoreThanTarget = 0;
}

namespace {

// The tile name behind a grid value, or "" when there is none.
std::string NameOfKey(const std::map<std::string, std::string>& names, int32_t key) {
  if (key <= 0) return {};
  // Grid values are one above the tile id, which leaves 0 for an empty cell: 15 looks up the name
  // under "14".
  auto found = names.find(std::to_string(int64_t{key} - 1));
  return found == names.end() ? std::string() : found->second;
}

}  // namespace

TILE_TYPE LevelLoader::DataToTileType(int32_t key) const {
  return TileNames::TileType(NameOfKey(names, key)).value_or(TILE_TYPE::NONE);
}

WAFFLE_TYPE LevelLoader::DataToWaffleType(int32_t key) const {
  return TileNames::WaffleType(NameOfKey(names, key)).value_or(WAFFLE_TYPE::NONE);
}

ITEM_TYPE LevelLoader::DataToItemType(int32_t key) const {
  return TileNames::ItemType(NameOfKey(names, key)).value_or(ITEM_TYPE::NONE);
}

CAGE_TYPE LevelLoader::DataToCageType(int32_t key) const {
  return TileNames::CageType(NameOfKey(names, key)).value_or(CAGE_TYPE::NONE);
}

TARGET_TYPE LevelLoader::DataToTargetType(int32_t data) {
  // The cast relies on the enumerators from SCORE to ROCK_CANDY being consecutive. A type added
  // after ROCK_CANDY reads as NONE until this upper bound moves.
  if (data < static_cast<int32_t>(TARGET_TYPE::SCORE) ||
      data > static_cast<int32_t>(TARGET_TYPE::ROCK_CANDY)) {
    return TARGET_TYPE::NONE;
  }
  return static_cast<TARGET_TYPE>(data);
}

std::optional<LevelTarget> LevelLoader::ParseTarget(std::string_view text, std::string* error) {
  std::vector<std::string_view> parts = TextValues::SplitCommas(text);
  LevelTarget target;
  if (parts.size() < 2) return target;
  // Only exactly three parts give a colour; parts past the second are otherwise not read.
  size_t read = parts.size() == 3 ? 3 : 2;
  std::optional<int32_t> numbers[3];
  // "2,30,4" sets colour 4. "2,30,4,x" has four parts, so the loop ends after 30, x is not parsed
  // and the colour stays 0.
  for (size_t k = 0; k < read; ++k) {
    numbers[k] = TextValues::ParseInt32(parts[k]);
    if (!numbers[k]) {
      static constexpr const char* kPartNames[] = {"type", "amount", "colour"};
      if (error) *error = std::string("the objective ") + kPartNames[k] + " is not a whole number";
      return std::nullopt;
    }
  }
  target.typeNumber = *numbers[0];
  target.type = DataToTargetType(*numbers[0]);
  target.amount = *numbers[1];
  if (read == 3) target.color = *numbers[2];
  return target;
}

// `typeNumber` is rebuilt from the stored type because SetTarget does not keep it: a slot set with
// the unknown number 99 and type NONE reads back with the number of NONE. A slot outside 1 to 4
// gives an empty target.
LevelTarget LevelLoader::Target(int32_t slot) const {
  switch (slot) {
    case 1:
      return {target1Type, target1Amount, target1Color, static_cast<int32_t>(target1Type)};
    case 2:
      return {target2Type, target2Amount, target2Color, static_cast<int32_t>(target2Type)};
    case 3:
      return {target3Type, target3Amount, target3Color, static_cast<int32_t>(target3Type)};
    case 4:
      return {target4Type, target4Amount, target4Color, static_cast<int32_t>(target4Type)};
    default:
      return {};
  }
}

void LevelLoader::SetTarget(int32_t slot, const LevelTarget& target) {
  auto set = [&](TARGET_TYPE& type, int32_t& amount, int32_t& color) {
    type = target.type;
    amount = target.amount;
    color = target.color;
  };
  switch (slot) {
    case 1:
      set(target1Type, target1Amount, target1Color);
      break;
    case 2:
      set(target2Type, target2Amount, target2Color);
      break;
    case 3:
      set(target3Type, target3Amount, target3Color);
      break;
    case 4:
      set(target4Type, target4Amount, target4Color);
      break;
    default:
      break;
  }
}

ITEM_TYPE LevelLoader::RandomCookie() const {
  ITEM_TYPE kind = WeightedDraw(usingCookies, cookieWeight);
  if (kind == ITEM_TYPE::NONE)
    engine::Debug::LogError("RandomCookie: the level has no colour with a positive weight");
  return kind;
}

// Makes a draw of its own, so it does not tell the colour of a cookie drawn earlier.
int32_t LevelLoader::RandomColor() const {
  return CookieTypeToInt(RandomCookie());
}

bool LevelLoader::isColorSpawnable(int32_t id) const {
  // Id 0 is excluded because CookieTypeToInt gives 0 for a kind that is no plain cookie, and such
  // an entry would otherwise match.
  return std::any_of(usingCookies.begin(), usingCookies.end(),
                     [id](ITEM_TYPE kind) { return CookieTypeToInt(kind) == id && id != 0; });
}

int32_t LevelLoader::CookieTypeToInt(ITEM_TYPE type) {
  return IsCookie(type) ? ColorOfKind(type) : 0;
}

ITEM_TYPE LevelLoader::RandomGingerbread() const {
  ITEM_TYPE kind = WeightedDraw(usingGingerbreads, gingerbreadWeight);
  if (kind == ITEM_TYPE::NONE) {
    engine::Debug::LogError("RandomGingerbread: the level has no gingerbread colour with a positive weight");
  }
  return kind;
}

bool LevelLoader::IsRotateLevels() const {
  // Calling an empty std::function throws, so the switch is tested for being set first. Level 10
  // can be turned, level 11 cannot.
  return _remote.rotateLevels && _remote.rotateLevels() && level < kFirstUnrotatedLevel;
}

std::vector<int32_t> LevelLoader::Invert(const std::vector<int32_t>& data) {
  engine::Debug::Log("Invert");
  const size_t n = data.size();
  std::vector<int32_t> result(data.rbegin(), data.rend());
  // An anchored entry's mirror cell takes a neighbour of the entry instead of the entry itself.
  auto neighbour = [&](size_t k) {
    // The entry before is preferred to the one after. When neither exists unanchored, the mirror
    // cell gets 0, the empty value.
    if (k > 0 && !IsAnchored(data[k - 1])) return data[k - 1];
    if (k + 1 < n && !IsAnchored(data[k + 1])) return data[k + 1];
    return 0;
  };
  // The loops stay separate because an anchored entry's mirror cell can itself be anchored. For
  // 15, 3, 47 the reversal is 47, 3, 15; this loop puts 3 in both end cells and the next restores
  // 15 and 47. In a single loop, k = 2 would write 3 over the 15 already restored in cell 0.
  for (size_t k = 0; k < n; ++k) {
    if (IsAnchored(data[k])) result[n - 1 - k] = neighbour(k);
  }
  for (size_t k = 0; k < n; ++k) {
    if (!IsAnchored(data[k])) continue;
    engine::Debug::Log(std::to_string(n) + "  " + std::to_string(k));
    result[k] = data[k];
  }
  return result;
}

void LevelLoader::OnSceneLoaded(std::string_view sceneName) {
  if (!ContainsPlay(sceneName)) return;
  if (level != 1) {
    engine::Debug::Log("### Level " + std::to_string(level));
    return;
  }
  if (!(_remote.level1MoreMoves && _remote.level1MoreMoves())) {
    engine::Debug::Log("### It's level 1 but no additional moves!");
    return;
  }
  // Ties the bonus to one load: re-entering the play scene finds the flag set, and the next
  // successful LoadFromText clears it.
  if (_firstLevelBonusGiven) {
    engine::Debug::Log("### It's level 1. The 10 moves were already added");
    return;
  }
  engine::Debug::Log("### It's level 1. Add 10 moves");
  // 20 moves become 30; the saturating add keeps a huge count at the limit instead of overflowing.
  moves = engine::SaturatingAdd(moves, kFirstLevelBonusMoves);
  _firstLevelBonusGiven = true;
}

}  // namespace game
