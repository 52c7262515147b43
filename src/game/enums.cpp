/*
 * Maps the members of eleven enumerations to their text and back, and lists their values. One
 * constexpr table per enumeration holds rows of value and name, and a few templates read them:
 * NameIn indexes by value, FindIn scans by text, ValuesOf copies out the values, and Print writes
 * a name or a number. The public functions further down pick the table for their type and pass it
 * on. Static assertions tie each table's order to the numeric values, which is what lets NameIn
 * index without a search. The tables are constant and no other state exists, so calls may come in
 * any order.
 */
#include "game/enums.h"

#include <array>
#include <cstddef>
#include <ostream>

namespace game {

namespace {

// One table row. The name views the string literal that NAMED makes, and a literal lives as long
// as the program, so a name handed out from a row stays valid.
template <typename E>
struct Named {
  E value;
  std::string_view name;
};

// The text is made from the member itself, so a name can never drift from its member.
#define NAMED(E, member) (Named<E>{E::member, #member})

// The row type and the length are deduced from the rows. A new member needs its enumerator, its
// row at the index equal to its value, and the new count in the assertion below. The X_BREAKER
// rows stand apart from the other breakers because their values are 48 to 53.
constexpr std::array kItemTypes = {
    NAMED(ITEM_TYPE, NONE),
    NAMED(ITEM_TYPE, COOKIE_RAMDOM),
    NAMED(ITEM_TYPE, COOKIE_RAINBOW),
    NAMED(ITEM_TYPE, COOKIE_1),
    NAMED(ITEM_TYPE, COOKIE_1_COLUMN_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_1_ROW_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_1_BOMB_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_2),
    NAMED(ITEM_TYPE, COOKIE_2_COLUMN_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_2_ROW_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_2_BOMB_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_3),
    NAMED(ITEM_TYPE, COOKIE_3_COLUMN_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_3_ROW_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_3_BOMB_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_4),
    NAMED(ITEM_TYPE, COOKIE_4_COLUMN_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_4_ROW_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_4_BOMB_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_5),
    NAMED(ITEM_TYPE, COOKIE_5_COLUMN_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_5_ROW_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_5_BOMB_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_6),
    NAMED(ITEM_TYPE, COOKIE_6_COLUMN_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_6_ROW_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_6_BOMB_BREAKER),
    NAMED(ITEM_TYPE, MARSHMALLOW),
    NAMED(ITEM_TYPE, GINGERBREAD_RANDOM),
    NAMED(ITEM_TYPE, GINGERBREAD_1),
    NAMED(ITEM_TYPE, GINGERBREAD_2),
    NAMED(ITEM_TYPE, GINGERBREAD_3),
    NAMED(ITEM_TYPE, GINGERBREAD_4),
    NAMED(ITEM_TYPE, GINGERBREAD_5),
    NAMED(ITEM_TYPE, GINGERBREAD_6),
    NAMED(ITEM_TYPE, CHOCOLATE_1_LAYER),
    NAMED(ITEM_TYPE, CHOCOLATE_2_LAYER),
    NAMED(ITEM_TYPE, CHOCOLATE_3_LAYER),
    NAMED(ITEM_TYPE, CHOCOLATE_4_LAYER),
    NAMED(ITEM_TYPE, CHOCOLATE_5_LAYER),
    NAMED(ITEM_TYPE, CHOCOLATE_6_LAYER),
    NAMED(ITEM_TYPE, ROCK_CANDY_RANDOM),
    NAMED(ITEM_TYPE, ROCK_CANDY_1),
    NAMED(ITEM_TYPE, ROCK_CANDY_2),
    NAMED(ITEM_TYPE, ROCK_CANDY_3),
    NAMED(ITEM_TYPE, ROCK_CANDY_4),
    NAMED(ITEM_TYPE, ROCK_CANDY_5),
    NAMED(ITEM_TYPE, ROCK_CANDY_6),
    NAMED(ITEM_TYPE, COOKIE_1_X_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_2_X_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_3_X_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_4_X_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_5_X_BREAKER),
    NAMED(ITEM_TYPE, COOKIE_6_X_BREAKER),
    NAMED(ITEM_TYPE, COLLECTIBLE_1),
    NAMED(ITEM_TYPE, COLLECTIBLE_2),
    NAMED(ITEM_TYPE, COLLECTIBLE_3),
    NAMED(ITEM_TYPE, COLLECTIBLE_4),
    NAMED(ITEM_TYPE, COLLECTIBLE_5),
    NAMED(ITEM_TYPE, COLLECTIBLE_6),
    NAMED(ITEM_TYPE, COLLECTIBLE_7),
    NAMED(ITEM_TYPE, COLLECTIBLE_8),
    NAMED(ITEM_TYPE, COLLECTIBLE_9),
    NAMED(ITEM_TYPE, COLLECTIBLE_10),
    NAMED(ITEM_TYPE, COLLECTIBLE_11),
    NAMED(ITEM_TYPE, COLLECTIBLE_12),
    NAMED(ITEM_TYPE, COLLECTIBLE_13),
    NAMED(ITEM_TYPE, COLLECTIBLE_14),
    NAMED(ITEM_TYPE, COLLECTIBLE_15),
    NAMED(ITEM_TYPE, COLLECTIBLE_16),
    NAMED(ITEM_TYPE, COLLECTIBLE_17),
    NAMED(ITEM_TYPE, COLLECTIBLE_18),
    NAMED(ITEM_TYPE, COLLECTIBLE_19),
    NAMED(ITEM_TYPE, COLLECTIBLE_20),
};
// The text follows the enumerator's exact spelling, so DARD_TILE is the name to look up here, as
// COOKIE_RAMDOM is above. Renaming an enumerator changes both the text printed and the text
// accepted.
constexpr std::array kTileTypes = {NAMED(TILE_TYPE, NONE), NAMED(TILE_TYPE, PASS_THROUGH),
                                   NAMED(TILE_TYPE, LIGHT_TILE), NAMED(TILE_TYPE, DARD_TILE)};
constexpr std::array kWaffleTypes = {NAMED(WAFFLE_TYPE, NONE), NAMED(WAFFLE_TYPE, WAFFLE_1),
                                     NAMED(WAFFLE_TYPE, WAFFLE_2), NAMED(WAFFLE_TYPE, WAFFLE_3)};
// Two rows, so 0 and 1 have names and 2 is already outside.
constexpr std::array kCageTypes = {NAMED(CAGE_TYPE, NONE), NAMED(CAGE_TYPE, CAGE_1)};
// This enumeration has no NONE: value 0 is PREPARING_LEVEL, so a zero-initialized GAME_STATE has
// that name.
constexpr std::array kGameStates = {
    NAMED(GAME_STATE, PREPARING_LEVEL),         NAMED(GAME_STATE, WAITING_USER_SWAP),
    NAMED(GAME_STATE, PRE_WIN_AUTO_PLAYING),    NAMED(GAME_STATE, OPENING_POPUP),
    NAMED(GAME_STATE, NO_MATCHES_REGENERATING), NAMED(GAME_STATE, DESTROYING_ITEMS)};
constexpr std::array kBoosterTypes = {NAMED(BOOSTER_TYPE, NONE),
                                      NAMED(BOOSTER_TYPE, SINGLE_BREAKER),
                                      NAMED(BOOSTER_TYPE, COLUMN_BREAKER),
                                      NAMED(BOOSTER_TYPE, ROW_BREAKER),
                                      NAMED(BOOSTER_TYPE, RAINBOW_BREAKER),
                                      NAMED(BOOSTER_TYPE, OVEN_BREAKER),
                                      NAMED(BOOSTER_TYPE, BEGIN_FIVE_MOVES),
                                      NAMED(BOOSTER_TYPE, BEGIN_RAINBOW_BREAKER),
                                      NAMED(BOOSTER_TYPE, BEGIN_BOMB_BREAKER)};
// NONE comes last here because its value is 6. Moved to the front as in the other tables, it would
// put 6 at index 0 and fail IsDense.
constexpr std::array kBreakerEffects = {NAMED(BREAKER_EFFECT, NORMAL),
                                        NAMED(BREAKER_EFFECT, BIG_ROW_BREAKER),
                                        NAMED(BREAKER_EFFECT, BIG_COLUMN_BREAKER),
                                        NAMED(BREAKER_EFFECT, CROSS),
                                        NAMED(BREAKER_EFFECT, CROSS_X_BREAKER),
                                        NAMED(BREAKER_EFFECT, BOMB_X_BREAKER),
                                        NAMED(BREAKER_EFFECT, NONE)};
// Some names occur in other tables too: MARSHMALLOW is 3 here and 27 in ITEM_TYPE. Text therefore
// has meaning only together with its enumeration.
constexpr std::array kTargetTypes = {NAMED(TARGET_TYPE, NONE),
                                     NAMED(TARGET_TYPE, SCORE),
                                     NAMED(TARGET_TYPE, COOKIE),
                                     NAMED(TARGET_TYPE, MARSHMALLOW),
                                     NAMED(TARGET_TYPE, WAFFLE),
                                     NAMED(TARGET_TYPE, COLLECTIBLE),
                                     NAMED(TARGET_TYPE, COLUMN_ROW_BREAKER),
                                     NAMED(TARGET_TYPE, BOMB_BREAKER),
                                     NAMED(TARGET_TYPE, X_BREAKER),
                                     NAMED(TARGET_TYPE, CAGE),
                                     NAMED(TARGET_TYPE, RAINBOW),
                                     NAMED(TARGET_TYPE, GINGERBREAD),
                                     NAMED(TARGET_TYPE, CHOCOLATE),
                                     NAMED(TARGET_TYPE, ROCK_CANDY)};
// After NONE the values run clockwise, from TOP at 1 to LEFT at 4.
constexpr std::array kSwapDirections = {NAMED(SWAP_DIRECTION, NONE), NAMED(SWAP_DIRECTION, TOP),
                                        NAMED(SWAP_DIRECTION, RIGHT), NAMED(SWAP_DIRECTION, BOTTOM),
                                        NAMED(SWAP_DIRECTION, LEFT)};
constexpr std::array kFindDirections = {NAMED(FIND_DIRECTION, NONE), NAMED(FIND_DIRECTION, ROW),
                                        NAMED(FIND_DIRECTION, COLUMN)};
constexpr std::array kMapLevelStatuses = {NAMED(MAP_LEVEL_STATUS, LOCKED), NAMED(MAP_LEVEL_STATUS, CURRENT),
                                          NAMED(MAP_LEVEL_STATUS, OPENED)};

#undef NAMED

// Every table lists its members in value order with no gaps, so a value indexes its entry.
template <typename E, std::size_t Count>
constexpr bool IsDense(const std::array<Named<E>, Count>& table) {
  for (std::size_t i = 0; i < Count; ++i) {
    // A swapped, repeated or skipped row shows up as the first index that differs from its value.
    // A negative value becomes a huge unsigned number in the cast and fails as well.
    if (static_cast<std::size_t>(table[i].value) != i) return false;
  }
  return true;
}

// A table that lacks only its last row is still dense, so the size is checked too: the last value
// is 73, which makes 74 rows.
static_assert(IsDense(kItemTypes) && kItemTypes.size() == 74);
// These assertions check order and gaps, not length. A member added at the end of one of these
// enumerations must get its row by hand; without it the value counts as outside and its name is
// empty.
static_assert(IsDense(kTileTypes) && IsDense(kWaffleTypes) && IsDense(kCageTypes) && IsDense(kGameStates));
static_assert(IsDense(kBoosterTypes) && IsDense(kBreakerEffects) && IsDense(kTargetTypes));
static_assert(IsDense(kSwapDirections) && IsDense(kFindDirections) && IsDense(kMapLevelStatuses));

// Takes one index step instead of a search, which is correct only because the assertions above
// hold for the tables passed in.
template <typename E, std::size_t Count>
std::string_view NameIn(const std::array<Named<E>, Count>& table, E value) {
  // The wider signed type keeps a negative value negative, so the range test can reject it before
  // the cast to an unsigned index.
  auto index = static_cast<int64_t>(value);
  // An enum class can hold any number of its underlying type through a cast, so the range is
  // tested. For ITEM_TYPE, 73 gives COLLECTIBLE_20, while 74 and -1 give an empty view.
  if (index < 0 || index >= static_cast<int64_t>(Count)) return {};
  return table[static_cast<std::size_t>(index)].name;
}

// Scans from the first row, so the cost grows with the table, up to 74 comparisons for ITEM_TYPE.
// Names are unique within a table, so the first match is the only one.
template <typename E, std::size_t Count>
std::optional<E> FindIn(const std::array<Named<E>, Count>& table, std::string_view name) {
  for (const auto& entry : table) {
    if (entry.name == name) return entry.value;
  }
  // An unknown or empty name gives no value rather than NONE, since NONE is a real member that a
  // caller may have asked for, and some enumerations lack it.
  return std::nullopt;
}

// Drops the names and keeps the table's order. It is constexpr so that AllValues can build its
// arrays at compile time.
template <typename E, std::size_t Count>
constexpr std::array<E, Count> ValuesOf(const std::array<Named<E>, Count>& table) {
  std::array<E, Count> values{};
  for (std::size_t i = 0; i < Count; ++i) values[i] = table[i].value;
  return values;
}

template <typename E, std::size_t Count>
std::ostream& Print(std::ostream& out, const std::array<Named<E>, Count>& table, E value) {
  std::string_view name = NameIn(table, value);
  // Table names are never empty, so an empty result means the value is outside the table. The cast
  // is needed: streaming the value itself would call the operator that called Print, without end.
  if (name.empty()) return out << static_cast<int32_t>(value);
  return out << name;
}

}  // namespace

std::string_view ToName(ITEM_TYPE value) {
  return NameIn(kItemTypes, value);
}
std::optional<ITEM_TYPE> ItemTypeFromName(std::string_view name) {
  return FindIn(kItemTypes, name);
}
// The header declares this specialization and gives the general template no body, so each
// enumeration needs its own definition here.
template <>
std::span<const ITEM_TYPE> AllValues<ITEM_TYPE>() {
  // Static storage keeps the array alive after the return. The span only points at it, so an
  // ordinary local would leave the caller with a dangling view.
  static constexpr auto values = ValuesOf(kItemTypes);
  return values;
}
std::ostream& operator<<(std::ostream& out, ITEM_TYPE value) {
  return Print(out, kItemTypes, value);
}

std::string_view ToName(TILE_TYPE value) {
  return NameIn(kTileTypes, value);
}
// NONE resolves to TILE_TYPE::NONE here and to another type's member elsewhere, which is why each
// enumeration has a separately named lookup.
std::optional<TILE_TYPE> TileTypeFromName(std::string_view name) {
  return FindIn(kTileTypes, name);
}
template <>
std::span<const TILE_TYPE> AllValues<TILE_TYPE>() {
  static constexpr auto values = ValuesOf(kTileTypes);
  return values;
}
std::ostream& operator<<(std::ostream& out, TILE_TYPE value) {
  return Print(out, kTileTypes, value);
}

std::string_view ToName(WAFFLE_TYPE value) {
  return NameIn(kWaffleTypes, value);
}
std::optional<WAFFLE_TYPE> WaffleTypeFromName(std::string_view name) {
  return FindIn(kWaffleTypes, name);
}
template <>
std::span<const WAFFLE_TYPE> AllValues<WAFFLE_TYPE>() {
  static constexpr auto values = ValuesOf(kWaffleTypes);
  return values;
}
// WAFFLE_2 prints as its name, and a value of 4 prints as 4.
std::ostream& operator<<(std::ostream& out, WAFFLE_TYPE value) {
  return Print(out, kWaffleTypes, value);
}

std::string_view ToName(CAGE_TYPE value) {
  return NameIn(kCageTypes, value);
}
std::optional<CAGE_TYPE> CageTypeFromName(std::string_view name) {
  return FindIn(kCageTypes, name);
}
template <>
std::span<const CAGE_TYPE> AllValues<CAGE_TYPE>() {
  static constexpr auto values = ValuesOf(kCageTypes);
  return values;
}
std::ostream& operator<<(std::ostream& out, CAGE_TYPE value) {
  return Print(out, kCageTypes, value);
}

std::string_view ToName(GAME_STATE value) {
  return NameIn(kGameStates, value);
}
// The match covers the whole text: OPENING_POPUP is found, OPENING or opening_popup is not.
std::optional<GAME_STATE> GameStateFromName(std::string_view name) {
  return FindIn(kGameStates, name);
}
template <>
std::span<const GAME_STATE> AllValues<GAME_STATE>() {
  static constexpr auto values = ValuesOf(kGameStates);
  return values;
}
std::ostream& operator<<(std::ostream& out, GAME_STATE value) {
  return Print(out, kGameStates, value);
}

std::string_view ToName(BOOSTER_TYPE value) {
  return NameIn(kBoosterTypes, value);
}
std::optional<BOOSTER_TYPE> BoosterTypeFromName(std::string_view name) {
  return FindIn(kBoosterTypes, name);
}
template <>
std::span<const BOOSTER_TYPE> AllValues<BOOSTER_TYPE>() {
  static constexpr auto values = ValuesOf(kBoosterTypes);
  return values;
}
std::ostream& operator<<(std::ostream& out, BOOSTER_TYPE value) {
  return Print(out, kBoosterTypes, value);
}

std::string_view ToName(BREAKER_EFFECT value) {
  return NameIn(kBreakerEffects, value);
}
// NONE gives the member with value 6 here, not 0.
std::optional<BREAKER_EFFECT> BreakerEffectFromName(std::string_view name) {
  return FindIn(kBreakerEffects, name);
}
// The span starts with NORMAL and ends with NONE, so a loop that must skip NONE cannot just drop
// the first element.
template <>
std::span<const BREAKER_EFFECT> AllValues<BREAKER_EFFECT>() {
  static constexpr auto values = ValuesOf(kBreakerEffects);
  return values;
}
std::ostream& operator<<(std::ostream& out, BREAKER_EFFECT value) {
  return Print(out, kBreakerEffects, value);
}

std::string_view ToName(TARGET_TYPE value) {
  return NameIn(kTargetTypes, value);
}
std::optional<TARGET_TYPE> TargetTypeFromName(std::string_view name) {
  return FindIn(kTargetTypes, name);
}
template <>
std::span<const TARGET_TYPE> AllValues<TARGET_TYPE>() {
  static constexpr auto values = ValuesOf(kTargetTypes);
  return values;
}
std::ostream& operator<<(std::ostream& out, TARGET_TYPE value) {
  return Print(out, kTargetTypes, value);
}

std::string_view ToName(SWAP_DIRECTION value) {
  return NameIn(kSwapDirections, value);
}
std::optional<SWAP_DIRECTION> SwapDirectionFromName(std::string_view name) {
  return FindIn(kSwapDirections, name);
}
template <>
std::span<const SWAP_DIRECTION> AllValues<SWAP_DIRECTION>() {
  static constexpr auto values = ValuesOf(kSwapDirections);
  return values;
}
std::ostream& operator<<(std::ostream& out, SWAP_DIRECTION value) {
  return Print(out, kSwapDirections, value);
}

std::string_view ToName(FIND_DIRECTION value) {
  return NameIn(kFindDirections, value);
}
std::optional<FIND_DIRECTION> FindDirectionFromName(std::string_view name) {
  return FindIn(kFindDirections, name);
}
template <>
std::span<const FIND_DIRECTION> AllValues<FIND_DIRECTION>() {
  static constexpr auto values = ValuesOf(kFindDirections);
  return values;
}
std::ostream& operator<<(std::ostream& out, FIND_DIRECTION value) {
  return Print(out, kFindDirections, value);
}

// Value 0 is LOCKED, so a zero-initialized status has that name rather than an empty one.
std::string_view ToName(MAP_LEVEL_STATUS value) {
  return NameIn(kMapLevelStatuses, value);
}
std::optional<MAP_LEVEL_STATUS> MapLevelStatusFromName(std::string_view name) {
  return FindIn(kMapLevelStatuses, name);
}
template <>
std::span<const MAP_LEVEL_STATUS> AllValues<MAP_LEVEL_STATUS>() {
  static constexpr auto values = ValuesOf(kMapLevelStatuses);
  return values;
}
std::ostream& operator<<(std::ostream& out, MAP_LEVEL_STATUS value) {
  return Print(out, kMapLevelStatuses, value);
}

}  // namespace game
