/*
 * Checks the lookup rules that tie board pieces to a level's objectives, with no board involved. A
 * collected piece maps to an objective type, a name for its flying copy and a picture; type and
 * colour then choose the slot that takes it, and they also choose the icon a slot shows on the
 * objective bar. The tests feed these functions tables of cases, so the expected names and
 * pictures are spelled out here.
 */
#include "game/turn/objective_kinds.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/board/board_templates.h"
#include "game/board/platform_items_storage_so.h"
#include "game/configure.h"

namespace game {
namespace {

// The last field repeats the type as its number, so that both describe the same objective.
LevelTarget Slot(TARGET_TYPE type, int32_t amount, int32_t color = 0) {
  return {type, amount, color, static_cast<int32_t>(type)};
}

TEST(ObjectiveKindsTest, TheFirstOpenSlotOfTheTypeAndColourTakesTheCollection) {
  // The first two slots ask for the same colour on purpose: only then does the order of the search
  // show.
  std::array<LevelTarget, 4> slots = {Slot(TARGET_TYPE::COOKIE, 5, 1), Slot(TARGET_TYPE::COOKIE, 5, 1),
                                      Slot(TARGET_TYPE::MARSHMALLOW, 5),
                                      Slot(TARGET_TYPE::COLLECTIBLE, 2, 7)};
  struct Case {
    const char* name;
    // What each slot still needs, kept apart from the amounts above, which are the same in every
    // case. A slot at 0 is passed over.
    std::array<int32_t, 4> left;
    TARGET_TYPE type;
    int32_t color;
    // Slots are numbered from 1, so 0 is free to mean that none takes the piece.
    int32_t slot;
  } cases[] = {
      {"two slots of one colour: the first", {5, 5, 5, 2}, TARGET_TYPE::COOKIE, 1, 1},
      {"the first is done: the second", {0, 5, 5, 2}, TARGET_TYPE::COOKIE, 1, 2},
      {"both done: none, so no counter goes below 0", {0, 0, 5, 2}, TARGET_TYPE::COOKIE, 1, 0},
      {"another colour: none", {5, 5, 5, 2}, TARGET_TYPE::COOKIE, 2, 0},
      {"obstacles have no colour to match", {5, 5, 5, 2}, TARGET_TYPE::MARSHMALLOW, 4, 3},
      {"collectibles match their number", {5, 5, 5, 2}, TARGET_TYPE::COLLECTIBLE, 7, 4},
      {"a collectible of another number: none", {5, 5, 5, 2}, TARGET_TYPE::COLLECTIBLE, 8, 0},
      {"a type no slot asks for: none", {5, 5, 5, 2}, TARGET_TYPE::WAFFLE, 0, 0},
      {"NONE never counts", {5, 5, 5, 2}, TARGET_TYPE::NONE, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With {0, 5, 5, 2} and colour 1, slot 1 matches but needs nothing more, so the answer is 2. A
    // marshmallow asked for with colour 4 still gets slot 3, although that slot stores colour 0:
    // colour is not compared for obstacles.
    EXPECT_EQ(FirstOpenSlot(slots, c.left, c.type, c.color), c.slot);
  }
}

TEST(ObjectiveKindsTest, EachPieceKindCountsTowardItsObjectiveAndFliesUnderItsName) {
  // Several kinds share one objective: column and row breakers both count as COLUMN_ROW_BREAKER
  // and fly under the same picture. Rock candy and gingerbread fly under a generic picture without
  // their colour, and the three-layer chocolate flies as chocolate_1.
  struct Case {
    ITEM_TYPE kind;
    int32_t color;
    TARGET_TYPE target;
    const char* flyingName;
    const char* picture;
  } cases[] = {
      {ITEM_TYPE::COOKIE_3, 3, TARGET_TYPE::COOKIE, "Flying Cookie", "Pictures/Cookies/orange"},
      {ITEM_TYPE::COOKIE_2_COLUMN_BREAKER, 2, TARGET_TYPE::COLUMN_ROW_BREAKER, "Flying Column Row Breaker",
       "Pictures/Items/column_row_breaker"},
      {ITEM_TYPE::COOKIE_5_ROW_BREAKER, 5, TARGET_TYPE::COLUMN_ROW_BREAKER, "Flying Column Row Breaker",
       "Pictures/Items/column_row_breaker"},
      {ITEM_TYPE::COOKIE_1_BOMB_BREAKER, 1, TARGET_TYPE::BOMB_BREAKER, "Flying Bomb Breaker",
       "Pictures/Items/generic_bomb_breaker"},
      {ITEM_TYPE::COOKIE_6_X_BREAKER, 6, TARGET_TYPE::X_BREAKER, "Flying X Breaker",
       "Pictures/Items/generic_x_breaker"},
      {ITEM_TYPE::COOKIE_RAINBOW, 0, TARGET_TYPE::RAINBOW, "Flying Rainbow", "Pictures/Cookies/rainbow"},
      {ITEM_TYPE::MARSHMALLOW, 0, TARGET_TYPE::MARSHMALLOW, "Flying Marshmallow",
       "Pictures/Items/marshmallow"},
      {ITEM_TYPE::CHOCOLATE_3_LAYER, 0, TARGET_TYPE::CHOCOLATE, "Flying Chocolate",
       "Pictures/Items/chocolate_1"},
      {ITEM_TYPE::ROCK_CANDY_2, 2, TARGET_TYPE::ROCK_CANDY, "Flying Rock Candy",
       "Pictures/Items/rock_candy_generic"},
      {ITEM_TYPE::GINGERBREAD_4, 4, TARGET_TYPE::GINGERBREAD, "Flying Gingerbread",
       "Pictures/Items/gingerbread_generic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToName(c.kind));
    std::optional<CollectedKind> collected = CollectedPiece(c.kind, c.color);
    // The result is empty for a piece that does not count when destroyed, so it is checked before
    // its fields are read.
    ASSERT_TRUE(collected);
    EXPECT_EQ(collected->target, c.target);
    EXPECT_EQ(collected->flyingName, c.flyingName);
    EXPECT_EQ(collected->picture, c.picture);
    EXPECT_EQ(collected->scale, 1);
  }
  // Collectibles count when they leave through an exit, never when destroyed.
  EXPECT_FALSE(CollectedPiece(ITEM_TYPE::COLLECTIBLE_3, 3));
  // Collectibles, waffles and cages have functions of their own, which return the kind directly,
  // so there is no empty result to rule out.
  EXPECT_EQ(CollectedCollectible(3).flyingName, "Flying Collectible");
  EXPECT_EQ(CollectedWaffle().scale, 0.75f);
  EXPECT_EQ(CollectedCage().flyingName, "Flying Cage");
}

TEST(ObjectiveKindsTest, TheObjectiveBarHidesEmptySlotsShowsScoresAndPrefersTheItemsStorage) {
  // A slot without an objective gets no icon at all rather than a blank picture.
  EXPECT_FALSE(ObjectiveIcon(TARGET_TYPE::NONE, 0, nullptr));
  EXPECT_EQ(ObjectiveIcon(TARGET_TYPE::SCORE, 0, nullptr)->picture,
            PictureForTemplate(Configure::ScoreTarget()));
  std::optional<SlotIcon> waffle = ObjectiveIcon(TARGET_TYPE::WAFFLE, 0, nullptr);
  ASSERT_TRUE(waffle);
  EXPECT_EQ(waffle->picture, "Pictures/Items/waffle_1");
  EXPECT_EQ(waffle->scale, 0.9f);
  // Icon sizes are separate from flying sizes: a waffle's icon is 0.9, while its flying copy is
  // 0.75.
  EXPECT_EQ(ObjectiveIcon(TARGET_TYPE::CAGE, 0, nullptr)->scale, 0.75f);
  // For a collectible the second argument is its number, which ends the picture's name.
  EXPECT_EQ(ObjectiveIcon(TARGET_TYPE::COLLECTIBLE, 12, nullptr)->picture, "Pictures/Items/collectible_12");

  PlatformItemsStorageSO storage;
  // Storing COOKIE_4 alone lets the next two lines show both paths: purple comes from the storage,
  // with the Android picture chosen of the two, and COOKIE_5 falls back to the usual red.
  storage.m_items.push_back({ITEM_TYPE::COOKIE_4, "Pictures/Android/purple", "Pictures/Ios/purple"});
  EXPECT_EQ(ObjectiveIcon(TARGET_TYPE::COOKIE, 4, &storage)->picture, "Pictures/Android/purple");
  EXPECT_EQ(ObjectiveIcon(TARGET_TYPE::COOKIE, 5, &storage)->picture, "Pictures/Cookies/red");
}

}  // namespace
}  // namespace game
