#pragma once

// The enumerations of the board and their member names. Values are fixed: level data, stored
// progress and the headless sim's output use them.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace game {

enum class ITEM_TYPE : int32_t {
  NONE = 0,
  COOKIE_RAMDOM = 1,
  COOKIE_RAINBOW = 2,
  COOKIE_1 = 3,
  COOKIE_1_COLUMN_BREAKER = 4,
  COOKIE_1_ROW_BREAKER = 5,
  COOKIE_1_BOMB_BREAKER = 6,
  COOKIE_2 = 7,
  COOKIE_2_COLUMN_BREAKER = 8,
  COOKIE_2_ROW_BREAKER = 9,
  COOKIE_2_BOMB_BREAKER = 10,
  COOKIE_3 = 11,
  COOKIE_3_COLUMN_BREAKER = 12,
  COOKIE_3_ROW_BREAKER = 13,
  COOKIE_3_BOMB_BREAKER = 14,
  COOKIE_4 = 15,
  COOKIE_4_COLUMN_BREAKER = 16,
  COOKIE_4_ROW_BREAKER = 17,
  COOKIE_4_BOMB_BREAKER = 18,
  COOKIE_5 = 19,
  COOKIE_5_COLUMN_BREAKER = 20,
  COOKIE_5_ROW_BREAKER = 21,
  COOKIE_5_BOMB_BREAKER = 22,
  COOKIE_6 = 23,
  COOKIE_6_COLUMN_BREAKER = 24,
  COOKIE_6_ROW_BREAKER = 25,
  COOKIE_6_BOMB_BREAKER = 26,
  MARSHMALLOW = 27,
  GINGERBREAD_RANDOM = 28,
  GINGERBREAD_1 = 29,
  GINGERBREAD_2 = 30,
  GINGERBREAD_3 = 31,
  GINGERBREAD_4 = 32,
  GINGERBREAD_5 = 33,
  GINGERBREAD_6 = 34,
  CHOCOLATE_1_LAYER = 35,
  CHOCOLATE_2_LAYER = 36,
  CHOCOLATE_3_LAYER = 37,
  CHOCOLATE_4_LAYER = 38,
  CHOCOLATE_5_LAYER = 39,
  CHOCOLATE_6_LAYER = 40,
  ROCK_CANDY_RANDOM = 41,
  ROCK_CANDY_1 = 42,
  ROCK_CANDY_2 = 43,
  ROCK_CANDY_3 = 44,
  ROCK_CANDY_4 = 45,
  ROCK_CANDY_5 = 46,
  ROCK_CANDY_6 = 47,
  COOKIE_1_X_BREAKER = 48,
  COOKIE_2_X_BREAKER = 49,
  COOKIE_3_X_BREAKER = 50,
  COOKIE_4_X_BREAKER = 51,
  COOKIE_5_X_BREAKER = 52,
  COOKIE_6_X_BREAKER = 53,
  COLLECTIBLE_1 = 54,
  COLLECTIBLE_2 = 55,
  COLLECTIBLE_3 = 56,
  COLLECTIBLE_4 = 57,
  COLLECTIBLE_5 = 58,
  COLLECTIBLE_6 = 59,
  COLLECTIBLE_7 = 60,
  COLLECTIBLE_8 = 61,
  COLLECTIBLE_9 = 62,
  COLLECTIBLE_10 = 63,
  COLLECTIBLE_11 = 64,
  COLLECTIBLE_12 = 65,
  COLLECTIBLE_13 = 66,
  COLLECTIBLE_14 = 67,
  COLLECTIBLE_15 = 68,
  COLLECTIBLE_16 = 69,
  COLLECTIBLE_17 = 70,
  COLLECTIBLE_18 = 71,
  COLLECTIBLE_19 = 72,
  COLLECTIBLE_20 = 73,
};

// Floor of a cell: no cell, a passage pieces fall through, or a playable light or dark cell.
enum class TILE_TYPE : int32_t { NONE = 0, PASS_THROUGH = 1, LIGHT_TILE = 2, DARD_TILE = 3 };

// Waffle under a piece, by its number of layers.
enum class WAFFLE_TYPE : int32_t { NONE = 0, WAFFLE_1 = 1, WAFFLE_2 = 2, WAFFLE_3 = 3 };

enum class CAGE_TYPE : int32_t { NONE = 0, CAGE_1 = 1 };

enum class GAME_STATE : int32_t {
  PREPARING_LEVEL = 0,
  WAITING_USER_SWAP = 1,
  PRE_WIN_AUTO_PLAYING = 2,
  OPENING_POPUP = 3,
  NO_MATCHES_REGENERATING = 4,
  DESTROYING_ITEMS = 5,
};

enum class BOOSTER_TYPE : int32_t {
  NONE = 0,
  SINGLE_BREAKER = 1,
  COLUMN_BREAKER = 2,
  ROW_BREAKER = 3,
  RAINBOW_BREAKER = 4,
  OVEN_BREAKER = 5,
  BEGIN_FIVE_MOVES = 6,
  BEGIN_RAINBOW_BREAKER = 7,
  BEGIN_BOMB_BREAKER = 8,
};

// How a destroyed piece explodes.
enum class BREAKER_EFFECT : int32_t {
  NORMAL = 0,
  BIG_ROW_BREAKER = 1,
  BIG_COLUMN_BREAKER = 2,
  CROSS = 3,
  CROSS_X_BREAKER = 4,
  BOMB_X_BREAKER = 5,
  NONE = 6,
};

// Kinds of level objectives.
enum class TARGET_TYPE : int32_t {
  NONE = 0,
  SCORE = 1,
  COOKIE = 2,
  MARSHMALLOW = 3,
  WAFFLE = 4,
  COLLECTIBLE = 5,
  COLUMN_ROW_BREAKER = 6,
  BOMB_BREAKER = 7,
  X_BREAKER = 8,
  CAGE = 9,
  RAINBOW = 10,
  GINGERBREAD = 11,
  CHOCOLATE = 12,
  ROCK_CANDY = 13,
};

enum class SWAP_DIRECTION : int32_t { NONE = 0, TOP = 1, RIGHT = 2, BOTTOM = 3, LEFT = 4 };

// Which lines a match search follows.
enum class FIND_DIRECTION : int32_t { NONE = 0, ROW = 1, COLUMN = 2 };

// State of a level button on the map.
enum class MAP_LEVEL_STATUS : int32_t { LOCKED = 0, CURRENT = 1, OPENED = 2 };

// The member's name as written above ("COOKIE_RAMDOM"), or "" for a value outside the enumeration.
std::string_view ToName(ITEM_TYPE value);
std::string_view ToName(TILE_TYPE value);
std::string_view ToName(WAFFLE_TYPE value);
std::string_view ToName(CAGE_TYPE value);
std::string_view ToName(GAME_STATE value);
std::string_view ToName(BOOSTER_TYPE value);
std::string_view ToName(BREAKER_EFFECT value);
std::string_view ToName(TARGET_TYPE value);
std::string_view ToName(SWAP_DIRECTION value);
std::string_view ToName(FIND_DIRECTION value);
std::string_view ToName(MAP_LEVEL_STATUS value);

// The member with exactly this name (case-sensitive), or nothing.
std::optional<ITEM_TYPE> ItemTypeFromName(std::string_view name);
std::optional<TILE_TYPE> TileTypeFromName(std::string_view name);
std::optional<WAFFLE_TYPE> WaffleTypeFromName(std::string_view name);
std::optional<CAGE_TYPE> CageTypeFromName(std::string_view name);
std::optional<GAME_STATE> GameStateFromName(std::string_view name);
std::optional<BOOSTER_TYPE> BoosterTypeFromName(std::string_view name);
std::optional<BREAKER_EFFECT> BreakerEffectFromName(std::string_view name);
std::optional<TARGET_TYPE> TargetTypeFromName(std::string_view name);
std::optional<SWAP_DIRECTION> SwapDirectionFromName(std::string_view name);
std::optional<FIND_DIRECTION> FindDirectionFromName(std::string_view name);
std::optional<MAP_LEVEL_STATUS> MapLevelStatusFromName(std::string_view name);

// Every member of an enumeration in value order (the values run 0, 1, 2, ... without gaps).
template <typename E>
std::span<const E> AllValues();
template <>
std::span<const ITEM_TYPE> AllValues<ITEM_TYPE>();
template <>
std::span<const TILE_TYPE> AllValues<TILE_TYPE>();
template <>
std::span<const WAFFLE_TYPE> AllValues<WAFFLE_TYPE>();
template <>
std::span<const CAGE_TYPE> AllValues<CAGE_TYPE>();
template <>
std::span<const GAME_STATE> AllValues<GAME_STATE>();
template <>
std::span<const BOOSTER_TYPE> AllValues<BOOSTER_TYPE>();
template <>
std::span<const BREAKER_EFFECT> AllValues<BREAKER_EFFECT>();
template <>
std::span<const TARGET_TYPE> AllValues<TARGET_TYPE>();
template <>
std::span<const SWAP_DIRECTION> AllValues<SWAP_DIRECTION>();
template <>
std::span<const FIND_DIRECTION> AllValues<FIND_DIRECTION>();
template <>
std::span<const MAP_LEVEL_STATUS> AllValues<MAP_LEVEL_STATUS>();

// Prints the member name (or the number for a value outside the enumeration); used by test
// failure messages and logs.
std::ostream& operator<<(std::ostream& out, ITEM_TYPE value);
std::ostream& operator<<(std::ostream& out, TILE_TYPE value);
std::ostream& operator<<(std::ostream& out, WAFFLE_TYPE value);
std::ostream& operator<<(std::ostream& out, CAGE_TYPE value);
std::ostream& operator<<(std::ostream& out, GAME_STATE value);
std::ostream& operator<<(std::ostream& out, BOOSTER_TYPE value);
std::ostream& operator<<(std::ostream& out, BREAKER_EFFECT value);
std::ostream& operator<<(std::ostream& out, TARGET_TYPE value);
std::ostream& operator<<(std::ostream& out, SWAP_DIRECTION value);
std::ostream& operator<<(std::ostream& out, FIND_DIRECTION value);
std::ostream& operator<<(std::ostream& out, MAP_LEVEL_STATUS value);

}  // namespace game
