#include <gtest/gtest.h>

#include <limits>

#include "game/obstacles/obstacle_fixture.h"

namespace game::testing {
namespace {

// Two marshmallows on the board; new ones may come while fewer are there than the objectives
// still need plus the level's allowance.
TEST_F(ObstacleTest, MarshmallowsEnterOnlyWhileTheObjectivesNeedMore) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* name;
    std::vector<LevelTarget> targets;
    int32_t moreThanTarget;
    bool generates;
  } cases[] = {
      {"no marshmallow objective", {Slot(TARGET_TYPE::COOKIE, 9, 1)}, 5, false},
      {"needs three", {Slot(TARGET_TYPE::MARSHMALLOW, 3)}, 0, true},
      {"needs two", {Slot(TARGET_TYPE::MARSHMALLOW, 2)}, 0, false},
      {"needs two, one more allowed", {Slot(TARGET_TYPE::MARSHMALLOW, 2)}, 1, true},
      {"two slots add up",
       {Slot(TARGET_TYPE::MARSHMALLOW, 1), Slot(TARGET_TYPE::COOKIE, 9, 1),
        Slot(TARGET_TYPE::MARSHMALLOW, 2)},
       0,
       true},
      // Amounts and the allowance from a file may sit at the top of the 32-bit range; their sum
      // must not wrap round to a negative number and stop the marshmallows.
      {"one amount at the top of the range, one more allowed",
       {Slot(TARGET_TYPE::MARSHMALLOW, kMost)},
       1,
       true},
      {"amounts and allowance at the top of the range",
       {Slot(TARGET_TYPE::MARSHMALLOW, kMost), Slot(TARGET_TYPE::MARSHMALLOW, kMost)},
       kMost,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWorld();
    Board& board = StartObstacleBoard(
        {.rows = {"M b M", "o g o"}, .targets = c.targets, .adjust = [&](LevelLoader& level) {
           level.marshmallowMoreThanTarget = c.moreThanTarget;
         }});
    EXPECT_EQ(board.MarshmallowOnBoard(), 2);
    EXPECT_EQ(board.CheckGenerateMarshmallow(), c.generates);
  }
}

}  // namespace
}  // namespace game::testing
