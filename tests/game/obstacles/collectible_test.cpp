/*
 * Checks how collectibles leave and enter a board. Leaving is driven by calling CollectCollectible
 * directly or by a swap whose cascade reaches it; entering is checked through the list
 * CheckGenerateCollectible returns and through real refills. WithCollectibles builds the usual
 * layout of two rows and three columns, whose rows a test may replace before starting the board.
 * An objective's count falls as soon as a collectible is taken, while the piece itself needs Quiet
 * to finish disappearing.
 */
#include <gtest/gtest.h>

#include "game/obstacles/obstacle_fixture.h"

namespace game::testing {
namespace {

// A marked column lets a collectible out at its bottom cell. A marked cell is a row-major index,
// so with three columns index 2 is row 0, column 2.
struct Exits {
  std::vector<int32_t> columns;
  std::vector<int32_t> cells;
};

ObstacleLevel WithCollectibles(std::vector<PutItem> items, Exits exits, std::vector<LevelTarget> targets,
                               int32_t maxOnBoard = 0) {
  return {.rows = {"b o b", "o g o"},
          .targets = std::move(targets),
          .items = std::move(items),
          .adjust = [=](LevelLoader& level) {
            // The lambda copies the exits and the limit because it runs when the board is started,
            // after this function has returned.
            level.collectibleCollectColumnMarkers = exits.columns;
            level.collectibleCollectNodeMarkers = exits.cells;
            level.collectibleMaxOnBoard = maxOnBoard;
          }};
}

TEST_F(ObstacleTest, ACollectibleLeavesOnlyAtAnExitWhileItsColourStillCounts) {
  struct Case {
    const char* name;
    std::pair<int32_t, int32_t> at;
    // The last case marks columns 7 and -1 and cell 99 on a board of three columns and six cells;
    // such markers must open no exit.
    Exits exits;
    int32_t objectiveColor;
    bool leaves;
  } cases[] = {
      {"bottom of an exit column", {1, 1}, {{1}, {}}, 3, true},
      {"exit cell", {0, 2}, {{}, {2}}, 3, true},
      {"exit column, not its bottom", {0, 1}, {{1}, {}}, 3, false},
      {"no exit there", {1, 1}, {{0, 2}, {}}, 3, false},
      {"colour not needed", {1, 1}, {{1}, {}}, 4, false},
      {"exit column out of range", {1, 1}, {{7, -1}, {99}}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board =
        StartObstacleBoard(WithCollectibles({{c.at.first, c.at.second, ITEM_TYPE::COLLECTIBLE_3}}, c.exits,
                                            {Slot(TARGET_TYPE::COLLECTIBLE, 2, c.objectiveColor)}));
    EXPECT_EQ(board.CollectCollectible(), c.leaves);
    // Still shrinking in its cell, it is not collected again.
    EXPECT_FALSE(board.CollectCollectible());
    EXPECT_EQ(board.target1Left, c.leaves ? 1 : 2);
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(KindAt(c.at.first, c.at.second) == ITEM_TYPE::COLLECTIBLE_3, !c.leaves);
  }
}

TEST_F(ObstacleTest, CollectiblesAtExitsTogetherLeaveOneAfterTheOther) {
  Board& board = StartObstacleBoard(
      WithCollectibles({{1, 0, ITEM_TYPE::COLLECTIBLE_3}, {1, 2, ITEM_TYPE::COLLECTIBLE_5}}, {{0, 2}, {}},
                       {Slot(TARGET_TYPE::COLLECTIBLE, 4, 5), Slot(TARGET_TYPE::COLLECTIBLE, 4, 3)}));
  // The left piece, kind 3, goes first and lowers slot 2 from 4 to 3; the second call takes kind 5
  // for slot 1.
  ASSERT_TRUE(board.CollectCollectible());
  EXPECT_EQ(board.target2Left, 3);
  EXPECT_EQ(board.target1Left, 4);
  ASSERT_TRUE(board.CollectCollectible());
  EXPECT_EQ(board.target1Left, 3);
  EXPECT_FALSE(board.CollectCollectible());
}

TEST_F(ObstacleTest, CollectiblesEnterAsManyAsTheirObjectivesStillNeed) {
  using K = ITEM_TYPE;
  struct Case {
    const char* name;
    std::vector<LevelTarget> targets;
    int32_t maxOnBoard;
    // One entry per piece to bring in. With two colours, colour 3 needs 1 and has 1 on the board,
    // while colour 7 needs 2 and has none, which gives two COLLECTIBLE_7.
    std::vector<K> kinds;
  } cases[] = {
      {"two needed, one on the board", {Slot(TARGET_TYPE::COLLECTIBLE, 2, 3)}, 5, {K::COLLECTIBLE_3}},
      {"the board holds its most", {Slot(TARGET_TYPE::COLLECTIBLE, 2, 3)}, 1, {}},
      {"no collectible objective", {Slot(TARGET_TYPE::COOKIE, 9, 1)}, 5, {}},
      {"two colours",
       {Slot(TARGET_TYPE::COLLECTIBLE, 1, 3), Slot(TARGET_TYPE::COLLECTIBLE, 2, 7)},
       5,
       {K::COLLECTIBLE_7, K::COLLECTIBLE_7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board =
        StartObstacleBoard(WithCollectibles({{0, 1, K::COLLECTIBLE_3}}, {}, c.targets, c.maxOnBoard));
    EXPECT_EQ(board.CollectibleOnBoard(0), 1);
    EXPECT_EQ(board.CheckGenerateCollectible(), c.kinds);
  }
}

// Refills bring collectibles in from the top, never more than the objective still needs.
TEST_F(ObstacleTest, ARefillBringsNoMoreCollectiblesThanNeeded) {
  // Summed over the seeds, because the limit of 2 would hold even if nothing ever came in.
  int32_t entered = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    NewWorld(seed);
    ObstacleLevel setup =
        WithCollectibles({{1, 0, ITEM_TYPE::COLLECTIBLE_3}}, {}, {Slot(TARGET_TYPE::COLLECTIBLE, 2, 3)}, 5);
    setup.rows = {"b o b b", "g y g o"};  // the swap clears three cells of the top row
    Board& board = StartObstacleBoard(setup);
    QueueSwap(board, 0, 0, SWAP_DIRECTION::RIGHT);
    ASSERT_TRUE(Quiet());
    ASSERT_LE(board.CollectibleOnBoard(3), 2);
    // No exits are marked, so the starting collectible is still there and is subtracted.
    entered += board.CollectibleOnBoard(3) - 1;
  }
  EXPECT_GT(entered, 0);
}

// A move's cascade takes the collectible standing at its exit.
TEST_F(ObstacleTest, TheCascadeCollectsACollectibleStandingAtAnExit) {
  Board& board =
      StartObstacleBoard({.rows = {"b o b b", "g b g o"},
                          .targets = {Slot(TARGET_TYPE::COLLECTIBLE, 2, 1)},
                          .items = {{1, 1, ITEM_TYPE::COLLECTIBLE_1}},
                          .adjust = [](LevelLoader& level) { level.collectibleCollectColumnMarkers = {1}; }});
  QueueSwap(board, 0, 0, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(board.target1Left, 1);
  EXPECT_EQ(board.CollectibleOnBoard(0), 0);
}

}  // namespace
}  // namespace game::testing
