#include <gtest/gtest.h>

#include <algorithm>

#include "game/obstacles/obstacle_fixture.h"

namespace game::testing {
namespace {

// Each hit counts one and leaves the chocolate one layer thinner; five and six layers go at once.
TEST_F(ObstacleTest, ChocolateStepsDownOneLayerPerHit) {
  using K = ITEM_TYPE;
  struct Case {
    K start;
    std::vector<K> after;  // the cell's kind after each hit
  } cases[] = {
      {K::CHOCOLATE_3_LAYER, {K::CHOCOLATE_2_LAYER, K::CHOCOLATE_1_LAYER, K::NONE}},
      {K::CHOCOLATE_4_LAYER, {K::CHOCOLATE_3_LAYER}},
      {K::CHOCOLATE_5_LAYER, {K::NONE}},
      {K::CHOCOLATE_6_LAYER, {K::NONE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToName(c.start));
    NewWorld();
    Board& board = StartObstacleBoard(
        {.rows = {"b C"}, .targets = {Slot(TARGET_TYPE::CHOCOLATE, 9)}, .items = {{0, 1, c.start}}});
    int32_t left = 9;
    for (K kind : c.after) {
      At(0, 1)->Destroy(false);
      ASSERT_TRUE(Quiet());
      EXPECT_EQ(KindAt(0, 1), kind);
      EXPECT_EQ(board.target1Left, --left);
    }
  }
}

// Every obstacle and collectible goes off with its own sound.
TEST_F(ObstacleTest, DestroyedObstaclesPlayTheirOwnSound) {
  using K = ITEM_TYPE;
  struct Case {
    K kind;
    const char* sound;
  } cases[] = {{K::MARSHMALLOW, "MarshmallowExplodeAudio"},
               {K::CHOCOLATE_1_LAYER, "ChocolateExplodeAudio"},
               {K::ROCK_CANDY_3, "RockCandyExplodeAudio"},
               {K::GINGERBREAD_2, "GingerbreadExplodeAudio"},
               {K::COLLECTIBLE_4, "CollectibleExplodeAudio"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    NewWorld();
    sounds_.clear();
    StartObstacleBoard({.rows = {"b o"}, .items = {{0, 1, c.kind}}});
    At(0, 1)->Destroy(true);
    Step(3);
    EXPECT_EQ(Count(sounds_, c.sound), 1);
  }
}

}  // namespace
}  // namespace game::testing
