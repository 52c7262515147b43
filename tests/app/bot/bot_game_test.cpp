// Bot games on a shipped level: the idle-frame skip changes nothing, and the random policy
// only ever plays swaps that the board keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/bot_command.h"
#include "app/bot/bot_game.h"
#include "app/resources_setup.h"
#include "app/sim/board_state_json.h"
#include "app/sim/play_settings.h"
#include "app/sim/sim_level.h"
#include "app/sim/temporary_data_folder.h"
#include "engine/time.h"
#include "game/board/board.h"
#include "game/configure.h"
#include "game/level_loader.h"

namespace app {
namespace {

// Level 1 with the bot's settings (animation times 0) and fewer moves, in a temporary data folder.
class BotGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(UseResources(std::filesystem::path(CRUMBLIX_TEST_RESOURCES), nullptr), std::nullopt);
    ASSERT_EQ(folder_.Create(), std::nullopt);
    game::Configure::instance().Reset();
    ASSERT_EQ(ApplySettings(BotDefaultSettings(), game::Configure::instance()), std::nullopt);
    ASSERT_EQ((SimLevel{.number = 1, .file = std::nullopt}.Load()), std::nullopt);
    game::LevelLoader::instance().moves = 6;
  }
  void TearDown() override { game::Configure::instance().Reset(); }

  TemporaryDataFolder folder_;
};

// Every board event of a game, with its frame.
struct Recorded {
  BotGameResult result;
  std::vector<std::string> events;
};

Recorded Play(BotGameOptions options) {
  Recorded recorded;
  options.onBoardBuilt = [&recorded](game::Board& board) {
    board.hooks.onEvent = [&recorded](const game::BoardEvent& event) {
      recorded.events.push_back(BoardEventJson(event, engine::Time::frameCount()).dump());
    };
  };
  recorded.result = PlayBotGame(options);
  return recorded;
}

TEST_F(BotGameTest, SkippingIdleFramesPlaysTheSameGameFrameForFrame) {
  const struct {
    uint64_t seed;
    BotPolicy policy;
  } cases[] = {{11, BotPolicy::Random}, {12, BotPolicy::Greedy}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ToName(c.policy)) + " " + std::to_string(c.seed));
    Recorded stepped =
        Play({.seed = c.seed, .policy = c.policy, .skipIdleFrames = false, .onBoardBuilt = nullptr});
    Recorded skipped =
        Play({.seed = c.seed, .policy = c.policy, .skipIdleFrames = true, .onBoardBuilt = nullptr});
    ASSERT_GT(stepped.result.movesMade, 0);
    EXPECT_EQ(skipped.events, stepped.events);
    EXPECT_EQ(skipped.result.outcome, stepped.result.outcome);
    EXPECT_EQ(skipped.result.score, stepped.result.score);
    EXPECT_EQ(skipped.result.stars, stepped.result.stars);
    EXPECT_EQ(skipped.result.movesMade, stepped.result.movesMade);
    EXPECT_EQ(skipped.result.frames, stepped.result.frames);
    // The point of the skip: fewer frames actually run.
    EXPECT_LT(skipped.result.steps, stepped.result.steps);
  }
}

TEST_F(BotGameTest, RandomPolicyPlaysOnlySwapsThatStand) {
  int swaps = 0;
  for (uint64_t seed : {21, 22, 23}) {
    Recorded game =
        Play({.seed = seed, .policy = BotPolicy::Random, .skipIdleFrames = true, .onBoardBuilt = nullptr});
    for (const std::string& event : game.events) {
      if (event.find(R"("event":"swap")") == std::string::npos) continue;
      ++swaps;
      EXPECT_NE(event.find(R"("stood":true)"), std::string::npos) << event;
    }
    EXPECT_NE(game.result.outcome, BotOutcome::SwapNotTaken);
    EXPECT_NE(game.result.outcome, BotOutcome::Hung);
  }
  EXPECT_GT(swaps, 6);
}

TEST_F(BotGameTest, GamesOfOneSeedRepeatInOneProcess) {
  // The game changes process-wide state as it plays; each game must still start alike.
  BotGameOptions options{
      .seed = 31, .policy = BotPolicy::Greedy, .skipIdleFrames = true, .onBoardBuilt = nullptr};
  Recorded first = Play(options);
  Recorded second = Play(options);
  EXPECT_EQ(second.events, first.events);
}

TEST_F(BotGameTest, GameSeedsDependOnRunLevelAndGame) {
  uint64_t base = BotGameSeed(1, 1, 0);
  EXPECT_EQ(BotGameSeed(1, 1, 0), base);
  EXPECT_NE(BotGameSeed(2, 1, 0), base);
  EXPECT_NE(BotGameSeed(1, 2, 0), base);
  EXPECT_NE(BotGameSeed(1, 1, 1), base);
}

}  // namespace
}  // namespace app
