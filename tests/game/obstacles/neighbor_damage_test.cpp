#include <gtest/gtest.h>

#include "game/obstacles/obstacle_fixture.h"

namespace game::testing {
namespace {

// A piece in the middle with marshmallows above and right, chocolate below and a green rock
// candy on the left; no cell in the corners.
ObstacleLevel Surrounded(ITEM_TYPE middle) {
  return {.rows = {"# M #", "b b M", "# C #"},
          .targets = {Slot(TARGET_TYPE::MARSHMALLOW, 5), Slot(TARGET_TYPE::CHOCOLATE, 5),
                      Slot(TARGET_TYPE::ROCK_CANDY, 5)},
          .items = {{1, 0, RockCandyOfColor(2)}, {1, 1, middle}}};
}

TEST_F(ObstacleTest, ADestroyedPieceDamagesTheObstaclesBesideItAndEachCountsOnce) {
  struct Case {
    const char* name;
    ITEM_TYPE middle;
    bool autoPlaying;
    Cells destroyed;  // besides the middle
    int32_t marshmallowsLeft, chocolateLeft, rockCandyLeft;
  } cases[] = {
      {"green cookie", ITEM_TYPE::COOKIE_2, false, {{0, 1}, {1, 2}, {2, 1}, {1, 0}}, 3, 4, 4},
      {"blue cookie spares the green rock candy",
       ITEM_TYPE::COOKIE_1,
       false,
       {{0, 1}, {1, 2}, {2, 1}},
       3,
       4,
       5},
      {"a marshmallow hurts nothing", ITEM_TYPE::MARSHMALLOW, false, {}, 4, 5, 5},
      {"the finishing play hurts nothing", ITEM_TYPE::COOKIE_2, true, {}, 5, 5, 5},
      // The row blast takes the marshmallow the neighbour damage takes too: one count.
      {"row blast", ITEM_TYPE::COOKIE_1_ROW_BREAKER, false, {{0, 1}, {1, 2}, {2, 1}, {1, 0}}, 3, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    events_.clear();
    Board& board = StartObstacleBoard(Surrounded(c.middle));
    if (c.autoPlaying) board.state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    At(1, 1)->Destroy(false);
    Step(3);  // the destructions begin; nothing has fallen yet
    Cells expected = c.destroyed;
    expected.insert({1, 1});
    EXPECT_EQ(DestroyedCells(), expected);
    EXPECT_EQ(board.target1Left, c.marshmallowsLeft);
    EXPECT_EQ(board.target2Left, c.chocolateLeft);
    EXPECT_EQ(board.target3Left, c.rockCandyLeft);
  }
}

}  // namespace
}  // namespace game::testing
