/*
 * Covers the life of the saved progress: loading or creating the file, saving each field, merging
 * level records and keeping a single instance. Most tests start a GameData through the fixture,
 * call its savers and compare the decoded file with the object in memory. Restart() stands for a
 * relaunch, since the folder stays while the world is replaced. The developer unlock is static
 * state that also outlives a restart, so its order with the start of GameData matters.
 */
#include "progress/game_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/files.h"
#include "engine/game_object.h"
#include "engine/scene_manager.h"
#include "game_data_fixture.h"
#include "progress/debug_menu.h"
#include "progress/nrbf_string_file.h"
#include "progress/player_progress.h"

namespace progress {
namespace {

namespace fs = std::filesystem;
using engine::LogCapture;

// Kept in 64 bits so that kInt32Max + 1 is a real value and not an overflow.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// ---- start-up and loading

TEST_F(GameDataTest, FirstRunWritesEveryCountZeroOpenedLevelOneAndNoRecords) {
  LogCapture log;
  GameData* data = StartGameData();
  // Compares the whole text, so the names, their order and the missing spaces are all part of what
  // is checked.
  EXPECT_EQ(
      StoredJson(),
      R"({"player_coin":0,"opened_level":1,"single_breaker":0,"row_breaker":0,"column_breaker":0,)"
      R"("rainbow_breaker":0,"oven_breaker":0,"begin_five_moves":0,"begin_rainbow":0,"begin_bomb_breaker":0,)"
      R"("level_statistics":[]})");
  EXPECT_EQ(data->GetOpendedLevel(), 1);
  EXPECT_TRUE(log.Contains("writing the initial one"));
}

TEST_F(GameDataTest, StartingValuesServeOnlyANewPlayer) {
  // The values are set after the component is added but before its first frame, when they still
  // count as starting values.
  StartGameData([](GameData& data) {
    data.playerCoin = 500;
    data.rowBreaker = 3;
    data.beginBombBreaker = 2;
  });
  PlayerProgress stored = StoredProgress();
  EXPECT_EQ(stored.playerCoin, 500);
  EXPECT_EQ(stored.rowBreaker, 3);
  EXPECT_EQ(stored.beginBombBreaker, 2);

  Restart();
  // The file now exists, so the 500 in it must win over the 9999 set here.
  GameData* data = StartGameData([](GameData& d) { d.playerCoin = 9999; });
  EXPECT_EQ(data->GetPlayerCoin(), 500);
}

TEST_F(GameDataTest, ProgressSurvivesARestart) {
  GameData* data = StartGameData();
  // Each field gets a different value, so two fields swapped in writing or reading would show.
  data->SavePlayerCoin(120);
  data->SaveOpendedLevel(3);
  data->SaveSingleBreaker(1);
  data->SaveRowBreaker(2);
  data->SaveColumnBreaker(3);
  data->SaveRainbowBreaker(4);
  data->SaveOvenBreaker(5);
  data->SaveBeginFiveMoves(6);
  data->SaveBeginRainbow(7);
  data->SaveBeginBombBreaker(8);
  data->SaveLevelStatistics(2, 1800, 1);
  data->SaveLevelStatistics(1, 4200, 3);
  // Copies just the progress part, because the restart destroys the GameData it came from.
  PlayerProgress before = *data;

  Restart();
  LogCapture log;
  data = StartGameData();
  EXPECT_EQ(static_cast<PlayerProgress&>(*data), before);
  EXPECT_EQ(data->GetOvenBreaker(), 5);
  EXPECT_EQ(data->GetLevelScore(1), 4200);
  // The message is built only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST_F(GameDataTest, OpenedLevelZeroInTheFileLoadsAsOne) {
  PlayerProgress stored;
  stored.openedLevel = 0;
  WriteProgress(stored);
  EXPECT_EQ(StartGameData()->GetOpendedLevel(), 1);
}

// Negative counts are repaired one by one: the valid 4 survives, and the file is not treated as
// damaged.
TEST_F(GameDataTest, NegativeCountsInTheFileReadAsZeroWithAWarning) {
  PlayerProgress stored;
  stored.playerCoin = -250;
  stored.ovenBreaker = -1;
  stored.beginRainbow = 4;
  WriteProgress(stored);
  LogCapture log;
  GameData* data = StartGameData();
  EXPECT_EQ(data->GetPlayerCoin(), 0);
  EXPECT_EQ(data->GetOvenBreaker(), 0);
  EXPECT_EQ(data->GetBeginRainbow(), 4);
  EXPECT_TRUE(log.Contains("\"player_coin\" -250 is negative"));
  EXPECT_FALSE(fs::exists(folder() / "cookie.dat.damaged-1"));
}

TEST_F(GameDataTest, CallsBeforeStartLoadTheFileFirst) {
  PlayerProgress stored;
  stored.playerCoin = 300;
  stored.levelStatistics = {{1, 100, 2}};
  WriteProgress(stored);
  GameData* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  data->playerCoin = 25;  // a starting value, which must not replace the stored coins
  // Called before any frame has run, so this save has to load the file itself; otherwise it would
  // write the defaults over the stored coins and records.
  data->SaveRowBreaker(2);
  PlayerProgress expected = stored;
  expected.rowBreaker = 2;
  EXPECT_EQ(StoredProgress(), expected);
  // The regular start comes after the early load and must not replace what is already there.
  world().Step();
  EXPECT_EQ(data->GetPlayerCoin(), 300);
}

// ---- the instance

TEST_F(GameDataTest, TheFirstInstanceWinsAndOutlivesSceneLoads) {
  GameData* first = StartGameData();
  first->SavePlayerCoin(40);
  // The Ref turns false once its object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::GameObject> secondObject = engine::GameObject::Create("GameData");
  GameData* second = secondObject->AddComponent<GameData>();
  EXPECT_EQ(GameData::instance(), first);
  LogCapture log;
  // A save on the second instance is refused with a log line, so the 40 coins in the file remain.
  second->SavePlayerCoin(999);
  EXPECT_TRUE(log.Contains("not the instance"));
  EXPECT_EQ(StoredProgress().playerCoin, 40);
  // The surplus object disappears within a frame, together with its component.
  world().Step();
  EXPECT_FALSE(secondObject);

  engine::SceneManager::RegisterScene("Map", [] {});
  // Loading a scene normally removes the objects of the old one; the first instance has to survive
  // it.
  ASSERT_TRUE(engine::SceneManager::LoadSceneImmediately("Map"));
  world().Step();
  engine::SceneManager::Clear();
  ASSERT_EQ(GameData::instance(), first);
  EXPECT_EQ(first->GetPlayerCoin(), 40);

  // After the only instance is destroyed, instance() must give null and not a stale pointer.
  engine::GameObject::Destroy(first->gameObject());
  world().Step();
  EXPECT_EQ(GameData::instance(), nullptr);
}

// ---- level records

TEST_F(GameDataTest, LevelRecordsKeepTheBestScoreAndTheBestStarsSeparately) {
  GameData* data = StartGameData();
  data->SaveLevelStatistics(5, 900, 3);
  // A better score with fewer stars: the score rises from 900 to 1500 while the 3 stars stay.
  data->SaveLevelStatistics(5, 1500, 1);
  data->SaveLevelStatistics(2, 300, 2);
  // 1200 points and 2 stars are both below the best, so the record stays at 1500 and 3.
  data->SaveLevelStatistics(5, 1200, 2);
  const std::vector<LevelStatistic> expected = {{5, 1500, 3}, {2, 300, 2}};  // in the order first played
  EXPECT_EQ(data->levelStatistics, expected);
  EXPECT_EQ(StoredProgress().levelStatistics, expected);
  EXPECT_EQ(data->GetLevelScore(5), 1500);
  EXPECT_EQ(data->GetLevelStar(5), 3);
  // A level without a record reads as 0 for both values.
  EXPECT_EQ(data->GetLevelScore(9), 0);
  EXPECT_EQ(data->GetLevelStar(9), 0);
}

TEST_F(GameDataTest, LevelLookupsUseTheFirstRecordOfALevel) {
  PlayerProgress stored;
  stored.levelStatistics = {{4, 700, 1}, {4, 9000, 3}};
  WriteProgress(stored);
  GameData* data = StartGameData();
  EXPECT_EQ(data->GetLevelScore(4), 700);
  // 800 beats the 700 of the first record, though not the 9000 of the second, so the first is
  // updated and the second is left alone.
  data->SaveLevelStatistics(4, 800, 2);
  EXPECT_EQ(StoredProgress().levelStatistics, (std::vector<LevelStatistic>{{4, 800, 2}, {4, 9000, 3}}));
}

// ---- savers

struct Saver {
  const char* name;
  // Takes 64 bits, wider than the field, so that out-of-range values reach the saver uncut.
  std::function<void(GameData&, int64_t)> save;
  // Names the field the saver must change, to be read from memory and from the file alike.
  int32_t PlayerProgress::*field;
};

// One table serves both saver tests; a new saver added here is covered by each of them.
const std::vector<Saver>& Savers() {
  static const std::vector<Saver> savers = {
      {"SaveOpendedLevel", &GameData::SaveOpendedLevel, &PlayerProgress::openedLevel},
      {"SavePlayerCoin", &GameData::SavePlayerCoin, &PlayerProgress::playerCoin},
      {"SaveBeginFiveMoves", &GameData::SaveBeginFiveMoves, &PlayerProgress::beginFiveMoves},
      {"SaveBeginRainbow", &GameData::SaveBeginRainbow, &PlayerProgress::beginRainbow},
      {"SaveBeginBombBreaker", &GameData::SaveBeginBombBreaker, &PlayerProgress::beginBombBreaker},
      {"SaveSingleBreaker", &GameData::SaveSingleBreaker, &PlayerProgress::singleBreaker},
      {"SaveRowBreaker", &GameData::SaveRowBreaker, &PlayerProgress::rowBreaker},
      {"SaveColumnBreaker", &GameData::SaveColumnBreaker, &PlayerProgress::columnBreaker},
      {"SaveRainbowBreaker", &GameData::SaveRainbowBreaker, &PlayerProgress::rainbowBreaker},
      {"SaveOvenBreaker", &GameData::SaveOvenBreaker, &PlayerProgress::ovenBreaker},
  };
  return savers;
}

TEST_F(GameDataTest, EverySaverSetsItsFieldAndRewritesTheWholeFile) {
  GameData* data = StartGameData();
  // Records are stored first to show that saving a single count does not drop them from the file.
  data->SaveLevelStatistics(1, 4200, 3);
  data->SaveLevelStatistics(2, 1800, 1);
  data->SaveLevelStatistics(3, 50, 0);
  int64_t value = 11;
  for (const Saver& saver : Savers()) {
    SCOPED_TRACE(saver.name);
    // With the file gone, whatever is read below must have been written by this one save.
    ASSERT_TRUE(fs::remove(FilePath()));
    // The value goes up for each saver, from 12 on, so a saver that wrote to another field would
    // be noticed.
    saver.save(*data, ++value);
    EXPECT_EQ(data->*saver.field, value);
    PlayerProgress stored = StoredProgress();
    EXPECT_EQ(stored.*saver.field, value);
    // Comparing everything also catches a saver that changes a second field in the file only.
    EXPECT_EQ(stored, static_cast<PlayerProgress&>(*data));
    EXPECT_EQ(stored.levelStatistics.size(), 3u);
  }
}

TEST_F(GameDataTest, SaversClampToThe32BitRangeAndLogIt) {
  struct Case {
    int64_t given;
    int32_t kept;
  };
  const std::vector<Case> cases = {
      {-1, 0},
      {std::numeric_limits<int64_t>::min(), 0},
      {kInt32Max + 1, std::numeric_limits<int32_t>::max()},
      {std::numeric_limits<int64_t>::max(), std::numeric_limits<int32_t>::max()},
  };
  GameData* data = StartGameData();
  for (const Saver& saver : Savers()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(saver.name) + " " + std::to_string(c.given));
      // The opened level has a lower limit of 1, so -1 becomes 1 there and 0 in the other fields.
      int32_t kept = saver.field == &PlayerProgress::openedLevel && c.kept == 0 ? 1 : c.kept;
      // A new capture for each call, so that an earlier clamp message cannot satisfy the check.
      LogCapture log;
      saver.save(*data, c.given);
      EXPECT_EQ(data->*saver.field, kept);
      EXPECT_EQ(StoredProgress().*saver.field, kept);
      EXPECT_TRUE(log.Contains("clamped to")) << "no clamp logged";
    }
  }
  LogCapture log;
  // The largest 32-bit value is still in range and must be stored without a warning.
  data->SavePlayerCoin(kInt32Max);
  EXPECT_EQ(data->GetPlayerCoin(), kInt32Max);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameDataTest, LevelRecordsClampScoreAndStars) {
  GameData* data = StartGameData();
  LogCapture log;
  data->SaveLevelStatistics(1, -10, -1);
  // The score is cut to the largest 32-bit value and the stars to 3, each on its own.
  data->SaveLevelStatistics(2, kInt32Max + 5, 7);
  EXPECT_EQ(StoredProgress().levelStatistics, (std::vector<LevelStatistic>{{1, 0, 0}, {2, kInt32Max, 3}}));
  EXPECT_TRUE(log.Contains("\"level_star\" 7 is outside [0, 3]; clamped to 3"));
}

// ---- developer unlock

TEST_F(GameDataTest, DeveloperUnlockOpensTheChosenLevelInMemoryUntilTheNextSave) {
  // Must be set before GameData starts, which is when the unlock is applied.
  DebugMenu::SetUnlock(true);
  GameData* data = StartGameData();
  EXPECT_EQ(data->GetOpendedLevel(), DebugMenu::kDefaultLevel);
  // The start itself leaves the file alone, so the real level is still stored.
  EXPECT_EQ(StoredProgress().openedLevel, 1);
  // A coin save writes the whole progress, and with it the unlocked level.
  data->SavePlayerCoin(1);
  EXPECT_EQ(StoredProgress().openedLevel, 76);

  Restart();
  // The unlock is still on, because a restart replaces the world and not the menu's static values.
  ASSERT_TRUE(DebugMenu::SetUnlockedLevel("12"));
  EXPECT_EQ(StartGameData()->GetOpendedLevel(), 12);

  Restart();
  DebugMenu::SetUnlock(false);
  // The 12 was in memory only and no save followed it, so the file still holds 76.
  EXPECT_EQ(StartGameData()->GetOpendedLevel(), 76);  // as saved above
}

// Runs without the fixture, so it resets the static menu itself, before each case and at the end.
TEST(DebugMenu, TakesOnlyWholeNumbersAsTheUnlockedLevel) {
  struct Case {
    const char* text;
    bool taken;
    int32_t level;
  };
  // A refused text leaves the default of 76 in place. Signs are accepted, but not two of them, nor
  // spaces, fractions or trailing letters; 2147483648 is one more than 32 bits can hold.
  const std::vector<Case> cases = {
      {"12", true, 12},   {"+5", true, 5},    {"-3", true, -3},          {"0", true, 0},
      {"", false, 76},    {"abc", false, 76}, {"12a", false, 76},        {" 12", false, 76},
      {"1.5", false, 76}, {"+-5", false, 76}, {"2147483648", false, 76},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this, a level taken in one case would remain and hide the default expected in the
    // next.
    DebugMenu::Reset();
    EXPECT_EQ(DebugMenu::SetUnlockedLevel(c.text), c.taken);
    EXPECT_EQ(DebugMenu::level, c.level);
  }
  DebugMenu::Reset();
}

}  // namespace
}  // namespace progress
