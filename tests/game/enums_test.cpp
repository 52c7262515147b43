/*
 * Checks that each enum and its name functions agree in both directions, then pins numbers and
 * spellings that must not move. One template does the round trip for eleven enums; the other tests
 * cover what it cannot see, such as a shifted value or a near-miss name.
 */
#include "game/enums.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace game {
namespace {

// Every member's name leads back to the member, names are unique, and values run 0, 1, 2, ...
template <typename E, typename FromName>
void ExpectNamesRoundTrip(FromName fromName) {
  std::set<std::string_view> seen;
  int32_t expectedValue = 0;
  for (E value : AllValues<E>()) {
    SCOPED_TRACE(ToName(value));
    EXPECT_EQ(static_cast<int32_t>(value), expectedValue++);
    ASSERT_FALSE(ToName(value).empty());
    EXPECT_TRUE(seen.insert(ToName(value)).second);
    // fromName gives an optional, so a name it does not know fails this comparison too.
    EXPECT_EQ(fromName(ToName(value)), value);
  }
  // The counter has run one past the last member, to 74 for ITEM_TYPE, so this and -1 are the
  // nearest values without a member; both must have an empty name.
  EXPECT_EQ(ToName(static_cast<E>(expectedValue)), "");
  EXPECT_EQ(ToName(static_cast<E>(-1)), "");
}

TEST(EnumsTest, EveryNameLeadsBackToItsMember) {
  ExpectNamesRoundTrip<ITEM_TYPE>(ItemTypeFromName);
  ExpectNamesRoundTrip<TILE_TYPE>(TileTypeFromName);
  ExpectNamesRoundTrip<WAFFLE_TYPE>(WaffleTypeFromName);
  ExpectNamesRoundTrip<CAGE_TYPE>(CageTypeFromName);
  ExpectNamesRoundTrip<GAME_STATE>(GameStateFromName);
  ExpectNamesRoundTrip<BOOSTER_TYPE>(BoosterTypeFromName);
  ExpectNamesRoundTrip<BREAKER_EFFECT>(BreakerEffectFromName);
  ExpectNamesRoundTrip<TARGET_TYPE>(TargetTypeFromName);
  ExpectNamesRoundTrip<SWAP_DIRECTION>(SwapDirectionFromName);
  ExpectNamesRoundTrip<FIND_DIRECTION>(FindDirectionFromName);
  ExpectNamesRoundTrip<MAP_LEVEL_STATUS>(MapLevelStatusFromName);
}

// The values level files and stored data rely on, with the game's spellings.
TEST(EnumsTest, FixedValuesAndSpellings) {
  struct Case {
    std::string_view name;
    int32_t value;
  };
  // A member inserted in the middle would still pass the round trip, which asks only for
  // consecutive values, but it would shift the later ones and fail here.
  const Case items[] = {{"COOKIE_RAMDOM", 1},          {"COOKIE_RAINBOW", 2},     {"COOKIE_1", 3},
                        {"COOKIE_6_BOMB_BREAKER", 26}, {"MARSHMALLOW", 27},       {"GINGERBREAD_RANDOM", 28},
                        {"CHOCOLATE_6_LAYER", 40},     {"ROCK_CANDY_RANDOM", 41}, {"ROCK_CANDY_6", 47},
                        {"COOKIE_1_X_BREAKER", 48},    {"COLLECTIBLE_1", 54},     {"COLLECTIBLE_20", 73}};
  for (const auto& [name, value] : items) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ItemTypeFromName(name).has_value());
    EXPECT_EQ(static_cast<int32_t>(*ItemTypeFromName(name)), value);
  }
  EXPECT_EQ(AllValues<ITEM_TYPE>().size(), 74u);
  EXPECT_EQ(TileTypeFromName("DARD_TILE"), TILE_TYPE::DARD_TILE);
  EXPECT_EQ(static_cast<int32_t>(BREAKER_EFFECT::NONE), 6);
  EXPECT_EQ(static_cast<int32_t>(TARGET_TYPE::ROCK_CANDY), 13);
  EXPECT_EQ(static_cast<int32_t>(BOOSTER_TYPE::BEGIN_BOMB_BREAKER), 8);
  EXPECT_EQ(static_cast<int32_t>(GAME_STATE::DESTROYING_ITEMS), 5);
}

TEST(EnumsTest, NamesMatchExactly) {
  EXPECT_EQ(ItemTypeFromName("COOKIE_RANDOM"), std::nullopt);  // the game spells it RAMDOM
  EXPECT_EQ(ItemTypeFromName("cookie_ramdom"), std::nullopt);
  EXPECT_EQ(TileTypeFromName("DARK_TILE"), std::nullopt);
  // Unknown values have an empty name, so an empty name must not lead back to a member.
  EXPECT_EQ(GameStateFromName(""), std::nullopt);
  EXPECT_EQ(SwapDirectionFromName(" TOP"), std::nullopt);
}

TEST(EnumsTest, PrintsNamesAndUnknownValuesAsNumbers) {
  std::ostringstream out;
  // 9 is no CAGE_TYPE member, so it has no name and the number is printed instead.
  out << ITEM_TYPE::COOKIE_RAMDOM << " " << TILE_TYPE::DARD_TILE << " " << static_cast<CAGE_TYPE>(9);
  EXPECT_EQ(out.str(), "COOKIE_RAMDOM DARD_TILE 9");
}

}  // namespace
}  // namespace game
