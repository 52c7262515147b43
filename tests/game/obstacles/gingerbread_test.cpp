/*
 * Exercises the two halves of a gingerbread turn: MoveGingerbread, which lifts a gingerbread one
 * cell or lets it escape from the top row, and GenerateGingerbread, which turns a cookie in a
 * marked bottom cell into a new one. Both act once per player move, and an escape sets
 * skipGenerateGingerbread so that nothing is made that turn. The first tests call them directly on
 * a still board; the last two queue a swap and let the whole turn run them in order.
 */
#include <gtest/gtest.h>

#include "game/obstacles/obstacle_fixture.h"

namespace game::testing {
namespace {

using K = ITEM_TYPE;

// The level can generate only GINGERBREAD_4, so a test can name the exact kind it expects. Markers
// are column numbers whose bottom cell may turn.
ObstacleLevel GingerbreadLevel(std::vector<std::string> rows, std::vector<PutItem> items,
                               std::vector<int32_t> markers = {0}, int32_t maxGingerbread = 3) {
  return {.rows = std::move(rows),
          .targets = {Slot(TARGET_TYPE::GINGERBREAD, 5)},
          .items = std::move(items),
          .adjust = [=](LevelLoader& level) {
            level.gingerbreadMarkers = markers;
            level.maxGingerbread = maxGingerbread;
            level.usingGingerbreads = {K::GINGERBREAD_4};
            level.gingerbreadWeight = {10};
          }};
}

TEST_F(ObstacleTest, AGingerbreadClimbsOneCellUnlessBlockedAndEscapesAtTheTop) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<PutItem> items;
    // Start and end are equal when the piece is blocked and also when it escapes, because escaping
    // turns it into a cookie in its own cell.
    std::pair<int32_t, int32_t> from, to;
    bool escapes;
  } cases[] = {
      {"climbs", {"b o", "o b", "g o"}, {{2, 0, K::GINGERBREAD_4}}, {2, 0}, {1, 0}, false},
      {"under chocolate", {"b o", "C b", "g o"}, {{2, 0, K::GINGERBREAD_4}}, {2, 0}, {2, 0}, false},
      {"caged", {"b o", "o b", "g^ o"}, {{2, 0, K::GINGERBREAD_4}}, {2, 0}, {2, 0}, false},
      // Blocked above a pass-through cell: the walk stays on the board, so it must not escape.
      {"blocked over a pass-through cell",
       {"C o", "- b", "g o"},
       {{2, 0, K::GINGERBREAD_4}},
       {2, 0},
       {2, 0},
       false},
      {"under another gingerbread",
       {"C o", "g b", "g o"},
       {{1, 0, K::GINGERBREAD_5}, {2, 0, K::GINGERBREAD_4}},
       {2, 0},
       {2, 0},
       false},
      {"top row", {"g o", "o b", "b o"}, {{0, 0, K::GINGERBREAD_4}}, {0, 0}, {0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartObstacleBoard(GingerbreadLevel(c.rows, c.items));
    // Held before the move, so the checks below follow this very piece and not whatever stands in
    // the cell.
    engine::Ref<Item> gingerbread = At(c.from.first, c.from.second);
    // True in the blocked cases too, so the result does not say that a piece changed cell.
    EXPECT_TRUE(board.MoveGingerbread());
    EXPECT_FALSE(board.MoveGingerbread());  // once per player move
    Step(60);
    ASSERT_TRUE(gingerbread);
    EXPECT_EQ(At(c.to.first, c.to.second), gingerbread.get());
    EXPECT_EQ(IsGingerbread(gingerbread->type), !c.escapes);
    EXPECT_EQ(IsCookie(gingerbread->type), c.escapes);
    EXPECT_EQ(board.skipGenerateGingerbread, c.escapes);
    EXPECT_EQ(board.target1Left, 5);  // escaping counts nothing
    EXPECT_LT(engine::Vector3::Distance(gingerbread->transform().position(), gingerbread->node->Position()),
              0.01f);
  }
}

TEST_F(ObstacleTest, OnlyAnUncagedPlainCookieInAMarkedBottomCellBecomesAGingerbread) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<PutItem> items;
    std::vector<int32_t> markers;
    int32_t maxGingerbread;
    bool made;
  } cases[] = {
      {"plain cookie", {"b o", "o b"}, {}, {0}, 3, true},
      {"no markers", {"b o", "o b"}, {}, {}, 3, false},
      {"marker off the board", {"b o", "o b"}, {}, {9}, 3, false},
      {"board holds its most", {"b o", "o b"}, {{0, 1, K::GINGERBREAD_4}}, {0}, 1, false},
      {"chocolate", {"b o", "C b"}, {}, {0}, 3, false},
      {"rock candy", {"b o", "o b"}, {{1, 0, K::ROCK_CANDY_3}}, {0}, 3, false},
      {"collectible", {"b o", "o b"}, {{1, 0, K::COLLECTIBLE_2}}, {0}, 3, false},
      {"caged cookie", {"b o", "o^ b"}, {}, {0}, 3, false},
      {"breaker", {"b o", "o@ b"}, {}, {0}, 3, false},
      {"under a gingerbread", {"b o", "o b"}, {{0, 0, K::GINGERBREAD_5}}, {0}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartObstacleBoard(GingerbreadLevel(c.rows, c.items, c.markers, c.maxGingerbread));
    K before = KindAt(1, 0);
    board.skipGingerbreadCount = 2;  // this turn does not wait
    EXPECT_EQ(board.GenerateGingerbread(), c.made);
    EXPECT_EQ(KindAt(1, 0), c.made ? K::GINGERBREAD_4 : before);
    EXPECT_FALSE(board.GenerateGingerbread());  // once per player move
  }
}

TEST_F(ObstacleTest, GingerbreadWaitsAtMostTwoTurnsInARow) {
  Board& board = StartObstacleBoard(GingerbreadLevel({"b o", "o b"}, {}));
  int32_t waited = 0;
  for (int turn = 0; turn < 30 && !IsGingerbread(KindAt(1, 0)); ++turn) {
    // Clearing the flag stands for a new player move. The cell stays a plain cookie under a
    // marker, so waiting is the one reason left to return false.
    board.generatingGingerbread = false;
    if (!board.GenerateGingerbread()) ++waited;
  }
  EXPECT_TRUE(IsGingerbread(KindAt(1, 0)));
  EXPECT_LE(waited, 2);
}

// After the player's move the top-row gingerbread escapes, and no new one comes that turn.
TEST_F(ObstacleTest, AMoveLetsATopRowGingerbreadEscapeWithoutMakingANewOne) {
  Board& board = StartObstacleBoard(
      GingerbreadLevel({"b o b b p", "g y g o y"}, {{0, 4, K::GINGERBREAD_5}}, {0, 1, 2, 3, 4}, 3));
  engine::Ref<Item> gingerbread = At(0, 4);
  // The match clears columns 1 to 3 of the top row. All five columns are marked and the limit is
  // 3, so there would be room for a new gingerbread.
  QueueSwap(board, 0, 0, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(gingerbread);
  EXPECT_TRUE(IsCookie(gingerbread->type));
  EXPECT_TRUE(board.GingerbreadOnBoard().empty());
  EXPECT_EQ(board.target1Left, 5);
  EXPECT_EQ(board.moveLeft, 19);
}

// The climb lines the gingerbread up with two purples; the new gingerbread is only made once that
// line is gone and everything has fallen, and the destroyed gingerbread counts.
TEST_F(ObstacleTest, ANewGingerbreadWaitsForTheClimbsCascade) {
  Board& board = StartObstacleBoard(GingerbreadLevel({"o b o y o y y", "p g p b g b g", "b p o g b g b"},
                                                     {{2, 1, K::GINGERBREAD_4}}, {0, 2}, 3));
  // At 2 the turn may not wait, so the new gingerbread is due in this same move.
  board.skipGingerbreadCount = 2;
  // One entry per gingerbread sound: how many pieces were being destroyed or falling at that
  // moment. Expecting exactly {0} checks both that one was made and that the board was at rest.
  std::vector<int32_t> busyWhenMade;
  board.hooks.playSound = [&](std::string_view cue) {
    if (cue == "GingerbreadAudio") busyWhenMade.push_back(board.destroyingItems + board.droppingItems);
  };
  // Three yellows line up in the top row; the gingerbread then climbs from row 2 to row 1, between
  // the purples in columns 0 and 2.
  QueueSwap(board, 0, 3, SWAP_DIRECTION::RIGHT);
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(busyWhenMade, std::vector<int32_t>{0});
  EXPECT_EQ(board.target1Left, 4);
}

}  // namespace
}  // namespace game::testing
