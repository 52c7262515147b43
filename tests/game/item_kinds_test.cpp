/*
 * Checks the functions that classify, convert and build item kinds against the numbers of the
 * kinds. ExpectedFor works out the right answers for a number by its own arithmetic, and the first
 * test compares them with every predicate over a range that reaches past both ends of the table.
 * The later tests cover conversions within a colour, the choice of a line breaker from a gesture,
 * building kinds from a number, and the colour words. The arithmetic here must stay independent of
 * the tested functions, or an error shared by both would go unnoticed.
 */
#include "game/item_kinds.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Turns a raw number into a kind, so the sweep can also ask about numbers beyond the table, such
// as 74.
ITEM_TYPE Kind(int32_t value) {
  return static_cast<ITEM_TYPE>(value);
}

// The kinds of every value, written from the value table rather than from the code: for colour
// c the cookie is 4c - 1, column 4c, row 4c + 1, bomb 4c + 2, gingerbread 28 + c,
// rock candy 41 + c, X breaker 47 + c.
struct Expected {
  // The families do not overlap, so at most one flag is set for a number. With no flag set and
  // colour 0, the number belongs to none of them.
  bool cookie = false, column = false, row = false, bomb = false, x = false;
  bool gingerbread = false, marshmallow = false, chocolate = false, rockCandy = false, collectible = false;
  int32_t color = 0;
};

// Tries all six colours against each formula. For 13, c = 3 fits 4c + 1, giving a row breaker of
// colour 3; 28 and 41 fit nothing, because their neighbouring ranges start at c = 1, with 29 and
// 42.
Expected ExpectedFor(int32_t v) {
  Expected e;
  for (int32_t c = 1; c <= 6; ++c) {
    if (v == 4 * c - 1) e.cookie = true, e.color = c;
    if (v == 4 * c) e.column = true, e.color = c;
    if (v == 4 * c + 1) e.row = true, e.color = c;
    if (v == 4 * c + 2) e.bomb = true, e.color = c;
    if (v == 28 + c) e.gingerbread = true, e.color = c;
    if (v == 41 + c) e.rockCandy = true, e.color = c;
    if (v == 47 + c) e.x = true, e.color = c;
  }
  e.marshmallow = v == 27;
  // Chocolate has six values as well, but they count layers, so the colour stays 0.
  e.chocolate = v >= 35 && v <= 40;
  // For a collectible, color holds its number instead of one of the six colours: 54 gives 1 and 73
  // gives 20.
  if (v >= 54 && v <= 73) e.collectible = true, e.color = v - 53;
  return e;
}

TEST(ItemKindsTest, PredicatesFollowTheValueTable) {
  for (int32_t v = -1; v <= 75; ++v) {
    SCOPED_TRACE(v);
    Expected e = ExpectedFor(v);
    ITEM_TYPE k = Kind(v);
    EXPECT_EQ(IsCookie(k), e.cookie);
    EXPECT_EQ(IsColumnBreaker(k), e.column);
    EXPECT_EQ(IsRowBreaker(k), e.row);
    EXPECT_EQ(IsBombBreaker(k), e.bomb);
    EXPECT_EQ(IsXBreaker(k), e.x);
    EXPECT_EQ(IsBreaker(k), e.column || e.row || e.bomb || e.x);
    EXPECT_EQ(IsGingerbread(k), e.gingerbread);
    EXPECT_EQ(IsMarshmallow(k), e.marshmallow);
    EXPECT_EQ(IsChocolate(k), e.chocolate);
    EXPECT_EQ(IsRockCandy(k), e.rockCandy);
    EXPECT_EQ(IsCollectible(k), e.collectible);
    EXPECT_EQ(ColorOfKind(k), e.color);
    // Movable, Matchable and Destroyable are expected by exclusion, so a number outside every
    // family, such as 74, answers true to all three.
    EXPECT_EQ(Movable(k), !e.chocolate && !e.rockCandy);
    // 2 sets no flag in Expected, so it has to be excluded by its number.
    EXPECT_EQ(Matchable(k), v != 2 && !e.marshmallow && !e.chocolate && !e.rockCandy && !e.collectible);
    EXPECT_EQ(Destroyable(k), !e.collectible);
  }
}

TEST(ItemKindsTest, PlaceholdersAndRainbowAreNoColouredKind) {
  // A placeholder must not pass for a member of the family it is named after, or code that asks
  // for a gingerbread or a rock candy would take it for a finished piece.
  for (ITEM_TYPE k :
       {ITEM_TYPE::COOKIE_RAMDOM, ITEM_TYPE::GINGERBREAD_RANDOM, ITEM_TYPE::ROCK_CANDY_RANDOM}) {
    EXPECT_TRUE(IsPlaceholder(k));
    EXPECT_FALSE(IsGingerbread(k) || IsRockCandy(k) || IsCookie(k));
  }
  EXPECT_FALSE(IsBreaker(ITEM_TYPE::COOKIE_RAINBOW));
  EXPECT_TRUE(IsRainbow(ITEM_TYPE::COOKIE_RAINBOW));
  EXPECT_FALSE(IsPlaceholder(ITEM_TYPE::NONE));
}

TEST(ItemKindsTest, ConversionsKeepTheColour) {
  // The conversion is held as a function pointer, so one loop can run all five functions. Only a
  // cookie or a breaker of a colour converts; GINGERBREAD_3 and ROCK_CANDY_2 have a colour too,
  // yet give NONE.
  struct Case {
    ITEM_TYPE (*convert)(ITEM_TYPE);
    ITEM_TYPE from, to;
  };
  const Case cases[] = {
      {GetBombBreaker, ITEM_TYPE::COOKIE_4_ROW_BREAKER, ITEM_TYPE::COOKIE_4_BOMB_BREAKER},
      {GetCookie, ITEM_TYPE::COOKIE_2_X_BREAKER, ITEM_TYPE::COOKIE_2},
      {GetRowBreaker, ITEM_TYPE::MARSHMALLOW, ITEM_TYPE::NONE},
      {GetColumnBreaker, ITEM_TYPE::COOKIE_1_BOMB_BREAKER, ITEM_TYPE::COOKIE_1_COLUMN_BREAKER},
      {GetXBreaker, ITEM_TYPE::COOKIE_6, ITEM_TYPE::COOKIE_6_X_BREAKER},
      {GetRowBreaker, ITEM_TYPE::COOKIE_5_X_BREAKER, ITEM_TYPE::COOKIE_5_ROW_BREAKER},
      {GetCookie, ITEM_TYPE::GINGERBREAD_3, ITEM_TYPE::NONE},
      {GetColumnBreaker, ITEM_TYPE::ROCK_CANDY_2, ITEM_TYPE::NONE},
      {GetBombBreaker, ITEM_TYPE::COOKIE_RAINBOW, ITEM_TYPE::NONE},
      {GetXBreaker, ITEM_TYPE::COOKIE_RAMDOM, ITEM_TYPE::NONE},
      {GetCookie, ITEM_TYPE::COLLECTIBLE_3, ITEM_TYPE::NONE},
      {GetRowBreaker, ITEM_TYPE::NONE, ITEM_TYPE::NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from);
    EXPECT_EQ(c.convert(c.from), c.to);
  }
  // Every member of a colour's family converts to every other member of the same colour.
  for (int32_t color = 1; color <= 6; ++color) {
    // Five members by five conversions make 25 checks per colour, including each member converted
    // to its own kind.
    for (ITEM_TYPE member : {CookieOfColor(color), ColumnBreakerOfColor(color), RowBreakerOfColor(color),
                             BombBreakerOfColor(color), XBreakerOfColor(color)}) {
      SCOPED_TRACE(::testing::Message() << member);
      EXPECT_EQ(ColorOfKind(member), color);
      // The expected kinds come from numbers, not from CookieOfColor and its siblings, so a wrong
      // builder cannot confirm itself. Colour 2 must give 7, 8, 9, 10 and 49.
      EXPECT_EQ(GetCookie(member), Kind(4 * color - 1));
      EXPECT_EQ(GetColumnBreaker(member), Kind(4 * color));
      EXPECT_EQ(GetRowBreaker(member), Kind(4 * color + 1));
      EXPECT_EQ(GetBombBreaker(member), Kind(4 * color + 2));
      EXPECT_EQ(GetXBreaker(member), Kind(47 + color));
    }
  }
}

// In these cases a row breaker needs a gesture wider than it is high, whatever the sign: (-2, 1)
// gives a row, while (0.5, -1), the ties (1, 1) and (-1, -1) and no movement at all give a column.
TEST(ItemKindsTest, LineBreakerFollowsTheGesture) {
  struct Case {
    float x, y;
    ITEM_TYPE expected;
  };
  const Case cases[] = {
      {1, 1, ITEM_TYPE::COOKIE_3_COLUMN_BREAKER}, {2, 1, ITEM_TYPE::COOKIE_3_ROW_BREAKER},
      {-2, 1, ITEM_TYPE::COOKIE_3_ROW_BREAKER},   {0.5f, -1, ITEM_TYPE::COOKIE_3_COLUMN_BREAKER},
      {0, 0, ITEM_TYPE::COOKIE_3_COLUMN_BREAKER}, {-1, -1, ITEM_TYPE::COOKIE_3_COLUMN_BREAKER}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(GetColRowBreaker(ITEM_TYPE::COOKIE_3, c.x, c.y), c.expected);
  }
  // The gesture is plainly sideways, but a marshmallow has no breakers to choose from.
  EXPECT_EQ(GetColRowBreaker(ITEM_TYPE::MARSHMALLOW, 1, 0), ITEM_TYPE::NONE);
}

TEST(ItemKindsTest, KindsOfANumberRejectNumbersOutOfRange) {
  // The bounds matter because the formulas run on into the next family: colour 7 would make cookie
  // 27, a marshmallow, gingerbread 35, a chocolate, and X breaker 54, a collectible.
  for (int32_t bad : {-1, 0, 7}) {
    EXPECT_EQ(CookieOfColor(bad), ITEM_TYPE::NONE);
    EXPECT_EQ(XBreakerOfColor(bad), ITEM_TYPE::NONE);
    EXPECT_EQ(GingerbreadOfColor(bad), ITEM_TYPE::NONE);
    EXPECT_EQ(RockCandyOfColor(bad), ITEM_TYPE::NONE);
    EXPECT_EQ(ChocolateOfLayers(bad), ITEM_TYPE::NONE);
  }
  // Collectibles have a limit of their own, 20, so the bound of six must not be applied to them.
  EXPECT_EQ(CollectibleOfNumber(20), ITEM_TYPE::COLLECTIBLE_20);
  EXPECT_EQ(CollectibleOfNumber(21), ITEM_TYPE::NONE);
  EXPECT_EQ(ChocolateOfLayers(6), ITEM_TYPE::CHOCOLATE_6_LAYER);
  EXPECT_EQ(ChocolateLayers(ITEM_TYPE::CHOCOLATE_4_LAYER), 4);
  EXPECT_EQ(ChocolateLayers(ITEM_TYPE::COOKIE_4), 0);
}

TEST(ItemKindsTest, ColourWords) {
  // Ordered by colour number, so colour c has the word at c - 1.
  const char* words[] = {"blue", "green", "orange", "purple", "red", "yellow"};
  for (int32_t color = 1; color <= 6; ++color) {
    EXPECT_EQ(ColorWord(color), words[color - 1]);
    EXPECT_EQ(ColorFromWord(words[color - 1]), color);
  }
  EXPECT_EQ(CapitalColorWord(4), "Purple");
  EXPECT_EQ(ColorWord(0), "");
  EXPECT_EQ(ColorWord(7), "");
  // The lookup is case-sensitive: the capitalised form that CapitalColorWord returns is not read
  // back.
  EXPECT_EQ(ColorFromWord("Blue"), std::nullopt);
}

}  // namespace
}  // namespace game
