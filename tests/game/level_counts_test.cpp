// Counts in level files at the edges of their range: the game plays what it can without
// overflowing (and refuses only what would overflow), and check-levels hears of the counts a
// designer would hardly mean.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/debug.h"
#include "engine/random.h"
#include "game/level_json.h"
#include "game/level_loader.h"

namespace game {
namespace {

using game::testing::LevelJson;

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

// A 4 x 3 board: 12 cells.
LevelJson SmallLevel() {
  return LevelJson(4, 3);
}

TEST(LevelCountsTest, ImplausibleCountsLoadAsWrittenAndAreReported) {
  struct Case {
    const char* key;
    std::string value;
    const char* warning;
  } cases[] = {
      {"moves", std::to_string(kMost),
       "property \"moves\" is 2147483647, more than the 999 moves a level could use"},
      {"moves", "1000", "property \"moves\" is 1000, more than the 999"},
      {"target_1", "2," + std::to_string(kMost) + ",1",
       "the amount of objective 1 (COOKIE) is 2147483647, more than the 9999 an objective could ask for"},
      {"target_2", "1,100000000",
       "the amount of objective 2 (SCORE) is 100000000, more than the 99999999 points"},
      {"score_3_star", std::to_string(kMost),
       "property \"score_3_star\" is 2147483647, more than the 99999999"},
      {"marshmallow_more_than_target", std::to_string(kMost),
       "property \"marshmallow_more_than_target\" is 2147483647, more than the 12 cells of the board"},
      {"collectible_max_on_board", "13",
       "property \"collectible_max_on_board\" is 13, more than the 12 cells"},
      {"gingerbread_max_on_board", "100",
       "property \"gingerbread_max_on_board\" is 100, more than the 12 cells"},
      {"cookies_weight", "10,-5,10,10,10,0",
       "property \"cookies_weight\" entry 2 is negative (-5); it draws nothing, as 0 would"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    LevelJson level = SmallLevel();
    level.Property(c.key, c.value);
    LevelLoader loader;
    std::string error;
    engine::LogCapture quiet;
    ASSERT_TRUE(loader.LoadFromText(level.Text(), "Levels/9.json", &error)) << error;
    ASSERT_EQ(loader.warnings.size(), 1u);
    EXPECT_NE(loader.warnings.front().find(c.warning), std::string::npos) << loader.warnings.front();
  }
}

TEST(LevelCountsTest, PlausibleCountsAtTheirBoundsAreNotReported) {
  LevelJson level = SmallLevel();
  level.Property("moves", "999").Property("target_1", "2,9999,1").Property("target_2", "1,99999999");
  level.Property("score_3_star", "99999999").Property("marshmallow_more_than_target", "12");
  LevelLoader loader;
  std::string error;
  ASSERT_TRUE(loader.LoadFromText(level.Text(), "Levels/9.json", &error)) << error;
  EXPECT_TRUE(loader.warnings.empty()) << loader.warnings.front();
}

// A negative weight stands in the colour list (the colour is spawnable) but puts nothing in the
// draw; the gingerbread weights read the same way.
TEST(LevelCountsTest, NegativeWeightsDrawNothing) {
  LevelJson level = SmallLevel();
  level.Property("cookies", "1,1,1,1,0,0").Property("cookies_weight", "5,-1000000,5,5,0,0");
  level.Property("gingerbread", "1,1,0,0,0,0").Property("gingerbread_weight", "-3,4,0,0,0,0");
  LevelLoader loader;
  std::string error;
  engine::LogCapture quiet;
  ASSERT_TRUE(loader.LoadFromText(level.Text(), "Levels/9.json", &error)) << error;
  EXPECT_EQ(loader.warnings.size(), 2u);
  EXPECT_TRUE(loader.isColorSpawnable(2));
  engine::Random::Shared().Seed(11);
  for (int draw = 0; draw < 300; ++draw) {
    EXPECT_NE(loader.RandomCookie(), ITEM_TYPE::COOKIE_2);
    EXPECT_EQ(loader.RandomGingerbread(), ITEM_TYPE::GINGERBREAD_2);
  }
}

// The draw adds every weight up: one past the bound is refused, the bound itself plays.
TEST(LevelCountsTest, WeightsTooLargeForTheDrawAreRefused) {
  const std::pair<const char*, bool> weights[] = {
      {"1000000,1000000,1000000,1000000,1000000,1000000", true},
      {"10,1000001,10,10,10,0", false},
      {"10,10,10,10,10,2147483647", false},
  };
  for (const auto& [list, loads] : weights) {
    SCOPED_TRACE(list);
    LevelJson level = SmallLevel();
    level.Property("cookies", "1,1,1,1,1,1").Property("cookies_weight", list);
    LevelLoader loader;
    std::string error;
    engine::LogCapture quiet;
    EXPECT_EQ(loader.LoadFromText(level.Text(), "Levels/9.json", &error), loads) << error;
    if (!loads) {
      EXPECT_NE(error.find("is larger than 1000000"), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace game
