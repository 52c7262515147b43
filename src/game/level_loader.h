#pragma once

// The loaded level: its board layers, colours and weights, moves, objectives and star scores, and
// the random draws that depend on them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/enums.h"
#include "game/level_tile_set.h"

namespace game {

// Remote switches the loader reads. Unset switches read as off, their remote default.
struct LevelLoaderRemote {
  std::function<bool()> rotateLevels;     // "rotate_levels": turn levels 1 ... 10 by 180 degrees
  std::function<bool()> level1MoreMoves;  // "level_1_more_moves": ten extra moves on level 1
};

// One objective slot as a level file writes it ("2,30,4": 30 cookies of colour 4).
struct LevelTarget {
  TARGET_TYPE type = TARGET_TYPE::NONE;
  int32_t amount = 0;
  int32_t color = 0;
  int32_t typeNumber = 0;  // the type as written, also when it is no known type
};

class LevelLoader {
 public:
  static LevelLoader& instance();

  // Level files are read from "<root>/Levels/<level>.json".
  static void SetResourcesRoot(std::filesystem::path root);
  static const std::filesystem::path& ResourcesRoot();
  // "Levels/12.json": how errors name the file of a level.
  static std::string LevelFileName(int32_t level);

  // Loads the file of `level` (with `debug`, level 7 is chosen first). On any problem the
  // fields keep the level loaded before, the problem is logged, and the result is false.
  bool LoadLevel(bool debug = false);
  // Reads one level file's text. On success every level field is replaced, and what the file
  // holds that the game reads leniently or ignores is in `warnings` (each also logged as a
  // warning). Refused, only data that would crash, hang, overflow or divide by zero, or a level
  // that could never be won or never settle: then nothing changes and `error` (when given)
  // holds "<fileName>: <what is wrong>". A tile set the file keeps in a file of its own is read
  // through `tileSets`; without one, from the game's tile set folder (TileSetFolder()).
  bool LoadFromText(std::string_view json, std::string_view fileName, std::string* error,
                    const TileSetFileReader& tileSets = {});
  // "<resources>/tileset": where the shipped levels' tile set paths lead.
  static std::filesystem::path TileSetFolder();
  // Empties the lists (except `names`) and zeroes the obstacle and objective values.
  void Clear();

  // One grid value of a layer as its kind: 0 is NONE, v names the tile with id v - 1; a tile
  // that is unknown or of another layer gives NONE.
  TILE_TYPE DataToTileType(int32_t key) const;
  WAFFLE_TYPE DataToWaffleType(int32_t key) const;
  ITEM_TYPE DataToItemType(int32_t key) const;
  CAGE_TYPE DataToCageType(int32_t key) const;
  // 1 ... 13 as that objective type, anything else NONE.
  static TARGET_TYPE DataToTargetType(int32_t data);
  // An objective text split at commas: fewer than two parts leave the slot empty; the first two
  // give type and amount, and exactly three add the colour (more are not read). Nothing when a
  // part that is read is not a whole number (`error` says).
  static std::optional<LevelTarget> ParseTarget(std::string_view text, std::string* error);
  // Objective slot 1 ... 4 as one value, and the reverse.
  LevelTarget Target(int32_t slot) const;
  void SetTarget(int32_t slot, const LevelTarget& target);

  // A plain cookie of the level drawn by the colour weights; NONE when no colour has weight.
  ITEM_TYPE RandomCookie() const;
  // The colour of RandomCookie(); 0 when no colour has weight.
  int32_t RandomColor() const;
  // The level uses this colour (its weight may still be 0).
  bool isColorSpawnable(int32_t id) const;
  // Colour 1 ... 6 of a plain cookie kind, 0 for any other kind.
  static int32_t CookieTypeToInt(ITEM_TYPE type);
  // A gingerbread kind drawn by the gingerbread weights; NONE when none has weight.
  ITEM_TYPE RandomGingerbread() const;

  // Levels below 11 are turned by 180 degrees while the remote switch is on.
  bool IsRotateLevels() const;
  // A layer's grid values turned by 180 degrees. Entries of the values 15 and 47 (collectibles
  // 1 and 2 in our tile set) keep their cell, so collectibles still start at the top; the cell
  // they would have turned to takes its neighbour's value instead.
  static std::vector<int32_t> Invert(const std::vector<int32_t>& data);

  // Called on every scene load: entering the play scene on level 1 may add the bonus moves.
  void OnSceneLoaded(std::string_view sceneName);
  void SetRemote(LevelLoaderRemote remote) { _remote = std::move(remote); }

  int32_t level = 0;
  int32_t column = 0;
  int32_t row = 0;
  int32_t moves = 0;
  std::vector<TILE_TYPE> tileLayerData;
  std::vector<WAFFLE_TYPE> waffleLayerData;
  std::vector<ITEM_TYPE> itemLayerData;
  std::vector<CAGE_TYPE> cageLayerData;
  std::map<std::string, std::string> names;  // tile id -> tile name, of the file last loaded
  std::vector<ITEM_TYPE> usingCookies;
  std::vector<int32_t> usingColors;
  std::vector<int32_t> cookieWeight;
  std::vector<ITEM_TYPE> usingGingerbreads;
  std::vector<int32_t> gingerbreadWeight;
  std::vector<int32_t> gingerbreadMarkers;
  int32_t maxGingerbread = 0;
  TARGET_TYPE target1Type = TARGET_TYPE::NONE;
  TARGET_TYPE target2Type = TARGET_TYPE::NONE;
  TARGET_TYPE target3Type = TARGET_TYPE::NONE;
  TARGET_TYPE target4Type = TARGET_TYPE::NONE;
  int32_t target1Amount = 0;
  int32_t target2Amount = 0;
  int32_t target3Amount = 0;
  int32_t target4Amount = 0;
  int32_t target1Color = 0;
  int32_t target2Color = 0;
  int32_t target3Color = 0;
  int32_t target4Color = 0;
  int32_t score1Star = 0;
  int32_t score2Star = 0;
  int32_t score3Star = 0;
  std::string targetText;
  std::vector<int32_t> collectibleCollectColumnMarkers;
  std::vector<int32_t> collectibleCollectNodeMarkers;
  std::vector<int32_t> collectibleGenerateMarkers;
  int32_t collectibleMaxOnBoard = 0;
  int32_t marshmallowMoreThanTarget = 0;
  int32_t cake = 0;
  // What the last level file held that was read leniently or left out; crumblix-sim
  // check-levels reports each as a problem.
  std::vector<std::string> warnings;

 private:
  LevelLoaderRemote _remote;
  // The level-1 bonus is given once per loaded level, however often the play scene reloads.
  bool _firstLevelBonusGiven = false;
};

}  // namespace game
