#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/turn/turn_fixture.h"

// Animation times of 0 (as the bot plays) change only when things happen: the objective is still
// counted on the bar, the score still reaches the top bar, and the finishing play still scores
// and rates its stars.

namespace game::testing {
namespace {

struct InstantCase {
  const char* name;
  std::vector<std::string> settings;  // "field=value"
};

const InstantCase kInstantCases[] = {
    {"DefaultTimes", {}},
    {"CollectFlight", {"collectFlightBase=0", "collectFlightPerCopy=0"}},
    {"CollectFlightBaseOnly", {"collectFlightBase=0"}},
    {"ScoreCount", {"scoreCountTime=0"}},
    {"CakePunch", {"cakePunchTime=0"}},
    {"StarFlight", {"starFlightTime=0"}},
    {"StripeSweep", {"stripeSweepTime=0"}},
    {"StripeFade", {"stripeFadeTime=0"}},
    {"Everything",
     {"swapTime=0", "destroyTime=0", "dropTime=0", "changingTime=0", "collectFlightBase=0",
      "collectFlightPerCopy=0", "scoreCountTime=0", "cakePunchTime=0", "starFlightTime=0",
      "stripeSweepTime=0", "stripeFadeTime=0"}},
};

void PrintTo(const InstantCase& instant, std::ostream* out) {
  *out << instant.name;
}

class InstantAnimationsTest : public TurnTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantAnimationsTest, TheWonLevelCountsTheObjectiveScoreAndStarsAsWithTimedAnimations) {
  for (const std::string& setting : GetParam().settings) {
    size_t equals = setting.find('=');
    std::string error;
    ASSERT_TRUE(
        Configure::instance().SetByName(setting.substr(0, equals), setting.substr(equals + 1), &error))
        << error;
  }
  BoardLevel setup{kTwoMoves};
  setup.moves = 5;
  setup.target1Amount = 3;
  Board& board = StartTurnBoard(setup, true, [](LevelLoader& level) {
    level.score1Star = 10;
    level.score2Star = 100;
    level.score3Star = 100000;
  });
  QueueSwap(board, 1, 2, SWAP_DIRECTION::RIGHT);
  DrainInput();
  ASSERT_TRUE(StepUntil([&] { return Count(popups_, "winPopup") == 1 && board.IsQuiet(); }, 6000));
  // Let the last count-up and bar refresh of the top bar end.
  StepUntil([] { return false; }, 120);

  // The three blues reached the bar, which ticks the met slot.
  EXPECT_EQ(board.target1Left, 0);
  EXPECT_EQ(board.flyingItems, 0);
  EXPECT_EQ(hud_.targets->AmountShown(1), 0);
  EXPECT_TRUE(hud_.targets->target1Tick->gameObject()->activeSelf());
  EXPECT_EQ(Count(sounds_, "CollectTargetAudio"), 3);
  // Every remaining move became a breaker whose pieces scored at the finishing rate.
  EXPECT_EQ(board.moveLeft, 0);
  EXPECT_EQ(hud_.top->movesText->text, "0");
  int32_t finishing = 0;
  for (const BoardEvent& event : EventsOf(BoardEvent::Kind::Score)) {
    if (event.value > 30) {
      EXPECT_EQ(event.delta, Configure::instance().finishedScoreItem);
      ++finishing;
    }
  }
  EXPECT_GT(finishing, 8);
  EXPECT_EQ(board.score, 30 + finishing * Configure::instance().finishedScoreItem);
  EXPECT_EQ(hud_.top->scoreText->text, std::to_string(board.score));
  EXPECT_EQ(board.star, 2);
  EXPECT_TRUE(board.GetAllSpecialItems().empty());
  EXPECT_EQ(engine::GameObject::Find("StarGold(Clone)"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fields, InstantAnimationsTest, ::testing::ValuesIn(kInstantCases),
                         [](const ::testing::TestParamInfo<InstantCase>& param) { return param.param.name; });

}  // namespace
}  // namespace game::testing
