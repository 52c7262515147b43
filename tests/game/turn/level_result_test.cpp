/*
 * Checks what winning a level writes to the player's stored progress: the best score and stars,
 * the highest opened level and the coins. Each test records wins through the store of the current
 * world, then throws that world away and reads the result back from the same folder through a new
 * one, so only what reached the disk counts.
 */
#include "game/turn/level_result.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/files.h"
#include "engine/game_object.h"
#include "support/scratch_folder.h"
#include "engine/world.h"
#include "game/configure.h"
#include "progress/game_data.h"
#include "progress/nrbf_string_file.h"

namespace game {
namespace {

class LevelResultTest : public ::testing::Test {
 protected:
  LevelResultTest() {
    configure_.Reset();
    engine::DataFolder::SetPath(folder_.path());
    world_.emplace();
  }
  ~LevelResultTest() override {
    // The world goes while the data folder still points at the scratch folder; folder_ is declared
    // first and so is destroyed last.
    world_.reset();
    engine::DataFolder::SetPath({});
  }

  // A new run on the same folder: what a later launch of the game reads.
  progress::PlayerProgress Relaunched() {
    // Ends the run that held the store in memory, so references taken from TheGameData() earlier
    // must not be used after this call. The result is returned by value and stays usable.
    world_.reset();
    world_.emplace();
    progress::GameData& data = TheGameData();
    data.GetOpendedLevel();  // loads
    return data;
  }

  crumblix_test::ScratchFolder folder_;
  std::optional<engine::World> world_;
  Configure configure_;
};

TEST_F(LevelResultTest, AWonLevelStoresItsBestResultOpensTheNextLevelAndPaysTheStarBonus) {
  struct Case {
    const char* name;
    int32_t openedBefore, level, stars;
    // Coins are the 100 saved before the win plus the star bonus: 10, 20 or 30 for one, two or
    // three stars.
    int32_t openedAfter, coinsAfter;
  } cases[] = {
      {"the highest opened level opens the next", 4, 4, 2, 5, 100 + 20},
      {"an earlier level opens nothing", 6, 4, 3, 6, 100 + 30},
      {"the last level opens nothing", 100, 100, 1, 100, 100 + 10},
      {"no stars, no coins, still the next level", 4, 4, 0, 5, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.reset();
    // Removed while no world exists, so the next store starts from nothing and one case's coins
    // and statistics cannot reach the next.
    std::filesystem::remove(folder_ / "cookie.dat");
    world_.emplace();
    progress::GameData& data = TheGameData();
    data.SaveOpendedLevel(c.openedBefore);
    data.SavePlayerCoin(100);
    RecordWonLevel(data, c.level, 1234, c.stars, configure_);
    progress::PlayerProgress stored = Relaunched();
    EXPECT_EQ(stored.openedLevel, c.openedAfter);
    EXPECT_EQ(stored.playerCoin, c.coinsAfter);
    ASSERT_EQ(stored.levelStatistics.size(), 1u);
    EXPECT_EQ(stored.levelStatistics[0], (progress::LevelStatistic{c.level, 1234, c.stars}));
  }
}

TEST_F(LevelResultTest, ALaterWinKeepsTheBestScoreAndStarsAndCoinsNeverWrap) {
  progress::GameData& data = TheGameData();
  EXPECT_EQ(&TheGameData(), &data);  // one store for the run
  RecordWonLevel(data, 1, 900, 3, configure_);
  // Score and stars are kept separately: 900 with 3 stars and then 1500 with 1 star are stored as
  // 1500 with 3.
  RecordWonLevel(data, 1, 1500, 1, configure_);
  // Leaves room for 5 coins, less than the three-star bonus, so the sum has to stop at the
  // maximum.
  data.SavePlayerCoin(std::numeric_limits<int32_t>::max() - 5);
  RecordWonLevel(data, 2, 10, 3, configure_);
  progress::PlayerProgress stored = Relaunched();
  ASSERT_EQ(stored.levelStatistics.size(), 2u);
  EXPECT_EQ(stored.levelStatistics[0], (progress::LevelStatistic{1, 1500, 3}));
  EXPECT_EQ(stored.openedLevel, 3);
  EXPECT_EQ(stored.playerCoin, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace game
